/*
 * Builds the print options dialog, keeps its layout and page count in step with the controls, and
 * sends the chosen pages to the printer. The constructor builds the widgets, copies the shown
 * document into a private view, lays the saved settings over the built defaults, wires the events
 * and picks the interface language. Each later change reruns ShowPrintInfo: it recomputes layout_,
 * rewraps the private view to one column and recounts pages_. PrnButtonClick prints from those
 * stored results. PrintFormHook members that are set replace the modal windows.
 */
#include "print/ui/print_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/read_number.h"
#include "chrome/interface_language.h"
#include "chrome/tarn_form.h"
#include "chrome/tarn_panel.h"
#include "engine/han_code.h"
#include "engine/program_home.h"
#include "print/ui/color_swatch.h"
#include "print/ui/print_job.h"
#include "print/ui/radio_group.h"
#include "render/ks_qstring.h"
#include "view/lum_view.h"

namespace lumora {

// Empty by default, so every member is unset and the real Qt dialogs are used.
TPrintFormHook PrintFormHook;

namespace {

// The sizes "50".."150" % are those of a 300-dot printer: the item index + 1 is the factor
// from screen pixels, so "100" (3) prints about as large as the screen shows.
constexpr int kPrinterDpi = 300;
// Paper picture sides in panel pixels; UpdatePaperPicture swaps them for landscape.
constexpr int kPaperLong = 114, kPaperShort = 86;

QColor FromTColor(long value) { return TColorToQColor(unsigned(value)); }
// Packs red into bits 0–7, green into 8–15 and blue into 16–23: pure red (255, 0, 0) gives
// 0x0000FF.
long ToTColor(const QColor& color) { return long(color.red()) | long(color.green()) << 8 | long(color.blue()) << 16; }

int ReadEdit(const QLineEdit* edit) { return ReadNumber(edit->text().toUtf8().constData()); }

// The fixed width suits the short numbers that margins, pages and copies take.
QLineEdit* NumberEdit(const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(40);
  return edit;
}

}  // namespace

TPrintForm::TPrintForm(const TLumView& view, const QFont& font, QWidget* parent)
    : TTarnDialog(parent),
      font_(font),
      fontType_(view.FontType()),
      charSpace_(view.CharSpace()),
      lineSpace_(view.LineSpace()),
      documentName_(view.Doc.FileName),
      printView_(std::make_unique<TLumView>()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setWindowTitle(QStringLiteral("Print Option"));
  UsePdfWhenNoPrinter();
  BuildControls();
  MakePrintView(view);
  // A first layout and wrap, made before the saved settings are applied.
  ShowPrintInfo();
  // The controls as just built are passed as the current values, so anything missing or out of
  // range in the file keeps the defaults.
  ApplySettings(ReadPrintSettings(HomeFilePath("print.set"), Settings()));
  ConnectEvents();
  languages_.Switch(EngMenu);
  // Only the file name, without its directory, goes into the head.
  HeadEdit->setText(QFileInfo(QFile::decodeName(QByteArray::fromStdString(documentName_))).fileName());
  // ApplySettings ran before ConnectEvents, so its changes fired no refresh; this call brings the
  // counts in line with them.
  ShowPrintInfo();
  UpdatePaperPicture();
}

TPrintForm::~TPrintForm() = default;

void TPrintForm::UsePdfWhenNoPrinter() {
  if (QPrinterInfo::availablePrinters().isEmpty()) printer_->setOutputFormat(QPrinter::PdfFormat);
  // Fixing 300 dpi makes width() and height() printer pixels at the resolution the size items
  // assume.
  printer_->setResolution(kPrinterDpi);
}

void TPrintForm::BuildControls() {
  auto* client = new QVBoxLayout(TarnForm2);
  client->setContentsMargins(8, 6, 8, 6);
  auto* top = new QHBoxLayout;
  client->addLayout(top);
  BuildPaperPanel(top);
  BuildLayoutGroups(top);
  BuildHeadAndTail(client);
  BuildButtons(client);
  NameControlsInBothLanguages();
}

// Left: the paper picture and the colour swatch.
void TPrintForm::BuildPaperPanel(QBoxLayout* top) {
  auto* left = new QVBoxLayout;
  top->addLayout(left);
  PrnPanel = new QFrame(TarnForm2);
  PrnPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PrnPanel->setFixedSize(130, 130);
  PrnPaperLabel = new QLabel(PrnPanel);
  PrnPaperLabel->setAutoFillBackground(true);
  PrnPaperLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette paper = PrnPaperLabel->palette();
  paper.setColor(QPalette::Window, Qt::white);
  PrnPaperLabel->setPalette(paper);
  // Three separator frames cover up to four columns. They start hidden, and UpdatePaperPicture
  // places and shows them.
  for (QFrame** shape : {&Shape1, &Shape2, &Shape3}) {
    *shape = new QFrame(PrnPanel);
    (*shape)->setAutoFillBackground(true);
    (*shape)->hide();
  }
  left->addWidget(PrnPanel);
  Panel1 = new QFrame(TarnForm2);
  auto* colorRow = new QHBoxLayout(Panel1);
  colorRow->setContentsMargins(0, 0, 0, 0);
  ColorLabel = new QLabel(Panel1);
  FontColor = new TColorSwatch(Panel1);
  FontColor->setFixedSize(24, 18);
  colorRow->addWidget(ColorLabel);
  colorRow->addWidget(FontColor);
  left->addWidget(Panel1);
  left->addStretch();
}

// Right: margins, size, columns, range.
void TPrintForm::BuildLayoutGroups(QBoxLayout* top) {
  auto* right = new QGridLayout;
  top->addLayout(right);
  grpMargin = new QGroupBox(TarnForm2);
  auto* margins = new QGridLayout(grpMargin);
  LeftLabel = new QLabel(grpMargin);
  // These defaults match TPrintSettings' Left and Top.
  LeftEdit = NumberEdit(QStringLiteral("5"), grpMargin);
  TopLabel = new QLabel(grpMargin);
  TopEdit = NumberEdit(QStringLiteral("20"), grpMargin);
  margins->addWidget(LeftLabel, 0, 0);
  margins->addWidget(LeftEdit, 0, 1);
  margins->addWidget(TopLabel, 1, 0);
  margins->addWidget(TopEdit, 1, 1);
  right->addWidget(grpMargin, 0, 0);

  // Item index + 1 is the print scale. Index 2 ("100") matches TPrintSettings::FontSize.
  grpFontSize = new TRadioGroup({"50", "75", "100", "150"}, 2, TarnForm2);
  grpFontSize->SetItemIndex(2);
  right->addWidget(grpFontSize, 0, 1);

  // Item index + 1 is the column count. Index 1 (two columns) matches TPrintSettings::Split.
  SplitSetup = new TRadioGroup({"1", "2", "3", "4"}, 2, TarnForm2);
  SplitSetup->SetItemIndex(1);
  right->addWidget(SplitSetup, 1, 0);
  chkPrintLine = new QCheckBox(TarnForm2);
  chkPrintLine->setChecked(true);
  right->addWidget(chkPrintLine, 2, 0);

  grpRange = new QGroupBox(TarnForm2);
  auto* range = new QGridLayout(grpRange);
  chkRange = new QCheckBox(grpRange);
  RangeLabel = new QLabel(grpRange);
  StartPageEdit = NumberEdit(QStringLiteral("1"), grpRange);
  EndPageEdit = NumberEdit(QStringLiteral("1"), grpRange);
  CopyLabel = new QLabel(grpRange);
  CopyPageEdit = NumberEdit(QStringLiteral("1"), grpRange);
  range->addWidget(chkRange, 0, 0, 1, 4);
  range->addWidget(RangeLabel, 1, 0);
  range->addWidget(StartPageEdit, 1, 1);
  range->addWidget(new QLabel(QStringLiteral("-"), grpRange), 1, 2);
  range->addWidget(EndPageEdit, 1, 3);
  range->addWidget(CopyLabel, 2, 0);
  range->addWidget(CopyPageEdit, 2, 1);
  right->addWidget(grpRange, 1, 1, 2, 1);
}

void TPrintForm::BuildHeadAndTail(QBoxLayout* client) {
  grpHead = new QGroupBox(TarnForm2);
  auto* head = new QGridLayout(grpHead);
  chkHead = new QCheckBox(grpHead);
  chkHead->setChecked(true);
  HeadEdit = new QLineEdit(grpHead);
  chkTail = new QCheckBox(grpHead);
  chkTail->setChecked(true);
  TailEdit = new QLineEdit(grpHead);
  chkTailStr = new QRadioButton(grpHead);
  chkPageNumber = new QRadioButton(grpHead);
  // The page number is the default tail, as TailType 0 is in TPrintSettings.
  chkPageNumber->setChecked(true);
  head->addWidget(chkHead, 0, 0);
  head->addWidget(HeadEdit, 0, 1, 1, 2);
  head->addWidget(chkTail, 1, 0);
  head->addWidget(TailEdit, 1, 1, 1, 2);
  head->addWidget(chkTailStr, 2, 1);
  head->addWidget(chkPageNumber, 2, 2);
  client->addWidget(grpHead);
}

// The buttons and the line of page information under them.
void TPrintForm::BuildButtons(QBoxLayout* client) {
  auto* buttons = new QHBoxLayout;
  PrnSetButton = new QPushButton(TarnForm2);
  PrnButton = new QPushButton(TarnForm2);
  PrnButton->setDefault(true);
  NoButton = new QPushButton(TarnForm2);
  buttons->addWidget(PrnSetButton);
  buttons->addStretch();
  buttons->addWidget(PrnButton);
  buttons->addWidget(NoButton);
  client->addLayout(buttons);

  InfoPanel = new QLabel(TarnForm2);
  InfoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  client->addWidget(InfoPanel);
}

// Each entry pairs a property with its Korean and English text; languages_.Switch in the
// constructor picks one of them.
void TPrintForm::NameControlsInBothLanguages() {
  languages_.Add(ColorLabel, "text", {"인쇄글꼴 색상", "Print Color"});
  languages_.Add(grpMargin, "title", {"여백(Pixel)", "Margin(Pixel)"});
  languages_.Add(LeftLabel, "text", {"좌우", "Left"});
  languages_.Add(TopLabel, "text", {"상하", "Top"});
  languages_.Add(grpFontSize, "title", {"글꼴크기(%)", "FontSize(%)"});
  languages_.Add(SplitSetup, "title", {"단 설정", "Split"});
  languages_.Add(chkPrintLine, "text", {"분리선 인쇄", "Print Line"});
  languages_.Add(chkRange, "text", {"범위설정", "Set Range"});
  languages_.Add(RangeLabel, "text", {"범위", "Range"});
  languages_.Add(CopyLabel, "text", {"인쇄부수", "Copies"});
  languages_.Add(grpHead, "title", {"머리말/꼬리말/페이지 번호", "Head/Tail/Page Number"});
  languages_.Add(chkHead, "text", {"머리말", "Head"});
  languages_.Add(chkTail, "text", {"꼬리말", "Tail"});
  languages_.Add(chkTailStr, "text", {"꼬리말", "Tail"});
  languages_.Add(chkPageNumber, "text", {"페이지 번호", "Page Number"});
  languages_.Add(PrnSetButton, "text", {"프린터설정", "Setup"});
  languages_.Add(PrnButton, "text", {"인쇄", "Print"});
  languages_.Add(NoButton, "text", {"취소", "Cancel"});
}

void TPrintForm::ConnectEvents() {
  // Choices that change only the layout refresh the counts. The column count and the separator
  // switch also redraw the paper picture.
  const auto info = [this] { ShowPrintInfo(); };
  const auto pictureAndInfo = [this] {
    UpdatePaperPicture();
    ShowPrintInfo();
  };
  connect(chkHead, &QCheckBox::toggled, this, info);
  connect(chkTail, &QCheckBox::toggled, this, info);
  connect(chkTailStr, &QRadioButton::toggled, this, info);
  connect(chkPageNumber, &QRadioButton::toggled, this, info);
  connect(LeftEdit, &QLineEdit::textChanged, this, info);
  connect(TopEdit, &QLineEdit::textChanged, this, info);
  grpFontSize->OnClick = info;
  SplitSetup->OnClick = pictureAndInfo;
  connect(chkPrintLine, &QCheckBox::toggled, this, pictureAndInfo);
  FontColor->OnClick = [this] { FontColorClick(); };
  connect(PrnSetButton, &QPushButton::clicked, this, &TPrintForm::PrnSetButtonClick);
  connect(PrnButton, &QPushButton::clicked, this, &TPrintForm::PrnButtonClick);
  // Cancel also ends in done(), so it saves the settings too.
  connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintForm::MakePrintView(const TLumView& view) {
  TLumView& p = *printView_;
  p.resize(400, 400);
  p.setFont(view.font());
  p.SetMixMode(view.MixMode());
  p.SetPutMode(view.PutMode());
  p.SetFontType(view.FontType());
  p.SetTabSize(view.TabSize());
  p.SetHanjaMode(view.HanjaMode());
  p.SetJapanMode(view.JapanMode());
  // User wrap mode, so ShowPrintInfo can set the wrap width to one column's characters.
  p.SetWordWrap(wrUser);
  // The text without the line end loading added; the copy adds it again.
  const std::string text(
      reinterpret_cast<const char*>(view.Doc.Buffer() ? view.Doc.Buffer() : (const unsigned char*)""),
      size_t(view.Doc.Buffer() ? view.Doc.OwnTextLength() : 0));
  // The view gets its own string built from the buffer, so rewrapping it leaves the shown document
  // as it is.
  p.Doc.ReplaceText(text, view.Doc.FileName, view.Doc.HanCode);
  p.SetTextWordWrap();
}

TPrintSettings TPrintForm::Settings() const {
  TPrintSettings s;
  s.Head = chkHead->isChecked();
  s.Tail = chkTail->isChecked();
  // 1 when the tail-text radio is chosen, 0 for the page number.
  s.TailType = chkTailStr->isChecked();
  s.FontSize = grpFontSize->ItemIndex();
  s.Left = LeftEdit->text().toStdString();
  s.Top = TopEdit->text().toStdString();
  s.Split = SplitSetup->ItemIndex();
  s.SplitLine = chkPrintLine->isChecked();
  s.FontColor = ToTColor(FontColor->Color());
  return s;
}

void TPrintForm::ApplySettings(const TPrintSettings& s) {
  chkHead->setChecked(s.Head != 0);
  chkTail->setChecked(s.Tail != 0);
  (s.TailType ? chkTailStr : chkPageNumber)->setChecked(true);
  // ReadPrintSettings has already limited FontSize and Split to 0..3.
  grpFontSize->SetItemIndex(s.FontSize);
  LeftEdit->setText(QString::fromStdString(s.Left));
  TopEdit->setText(QString::fromStdString(s.Top));
  SplitSetup->SetItemIndex(s.Split);
  chkPrintLine->setChecked(s.SplitLine != 0);
  FontColor->SetColor(FromTColor(s.FontColor));
}

void TPrintForm::ComputeLayout() {
  TPrintChoices c;
  c.MarginX = ReadEdit(LeftEdit);
  c.MarginY = ReadEdit(TopEdit);
  // Items 0..3 give scale factors 1..4.
  c.Scale = grpFontSize->ItemIndex() + 1;
  // Bitmap fonts have fixed cells. Any other font is measured: the advance of 'M' gives the cell
  // width and the full line height gives the cell height.
  switch (fontType_) {
    case ftBitmap16:
      c.CharW = 8;
      c.CharH = 16;
      break;
    case ftBitmap24:
      c.CharW = 12;
      c.CharH = 24;
      break;
    default: {
      const QFontMetrics metrics(font_);
      c.CharW = metrics.horizontalAdvance(QLatin1Char('M'));
      c.CharH = metrics.height();
    }
  }
  c.CharSpace = charSpace_;
  c.LineSpace = lineSpace_;
  c.Columns = SplitSetup->ItemIndex() + 1;
  c.Head = chkHead->isChecked();
  c.Tail = chkTail->isChecked();
  c.TailIsText = chkTailStr->isChecked();
  // Qualified so that it reaches the free function rather than this member. The page size is in
  // 300-dpi printer pixels.
  layout_ = lumora::ComputeLayout(c, printer_->width(), printer_->height());
}

void TPrintForm::ShowPrintInfo() {
  ComputeLayout();
  // Only a valid layout rewraps; otherwise PageCount returns 0 and printing is refused.
  if (layout_.Valid()) printView_->SetWordWrapSize(layout_.ColumnChars());
  // Counted after rewrapping, because a narrower wrap gives more lines.
  pages_ = PageCount(layout_, PrintedLineCount(printView_->Doc));
  // Example: 63 body rows × 2 columns = 126 lines per page.
  const int perPage = layout_.Valid() ? layout_.BodyRows * layout_.Columns : 0;
  InfoPanel->setText(QString::asprintf("%s: %-4d / %s: %-4d",
                                       LangText("페이지당 인쇄줄수", "Line per Page").toUtf8().constData(), perPage,
                                       LangText("총 페이지", "Total Page").toUtf8().constData(), pages_));
}

void TPrintForm::UpdatePaperPicture() {
  const bool landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
  const int width = landscape ? kPaperLong : kPaperShort, height = landscape ? kPaperShort : kPaperLong;
  // Centres the paper in the panel. In portrait, 130 − 86 gives a left of 22 and 130 − 114 gives a
  // top of 8.
  const QRect paper((PrnPanel->width() - width) / 2, (PrnPanel->height() - height) / 2, width, height);
  PrnPaperLabel->setGeometry(paper);
  const int columns = SplitSetup->ItemIndex() + 1;
  QFrame* shapes[] = {Shape1, Shape2, Shape3};
  for (int i = 0; i < 3; ++i) {
    QFrame* shape = shapes[i];
    shape->hide();
    QPalette colours = shape->palette();
    // The separators take the print colour, so a colour change needs this redraw.
    colours.setColor(QPalette::Window, FontColor->Color());
    shape->setPalette(colours);
    // Shape i sits after column i + 1. With 3 columns, 86 / 3 = 28 puts lines at +28 and +56.
    // Shape 3 goes to +84 but stays hidden.
    shape->setGeometry(paper.left() + width / columns * (i + 1), paper.top(), 1, height);
    // Shown only between two columns, and only while separator printing is on.
    if (i + 1 < columns && chkPrintLine->isChecked()) {
      shape->show();
      shape->raise();
    }
  }
}

void TPrintForm::FontColorClick() {
  const QColor chosen = PrintFormHook.ChooseColor ? PrintFormHook.ChooseColor(FontColor->Color())
                                                  : QColorDialog::getColor(FontColor->Color(), this);
  // An invalid colour means the choice was cancelled.
  if (!chosen.isValid()) return;
  FontColor->SetColor(chosen);
  UpdatePaperPicture();
}

void TPrintForm::PrnSetButtonClick() {
  bool accepted;
  if (PrintFormHook.PrinterSetup) {
    accepted = PrintFormHook.PrinterSetup(*printer_);
  } else {
    QPrintDialog dialog(printer_.get(), this);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  if (!accepted) return;
  // A PDF file named in the set-up counts as chosen, so printing does not ask for a file again.
  if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) fileChosen_ = true;
  // Restored after the set-up so the layout keeps using 300-dpi printer pixels.
  printer_->setResolution(kPrinterDpi);
  // The orientation and page size may have changed, so the picture and the counts are redone.
  UpdatePaperPicture();
  ShowPrintInfo();
}

void TPrintForm::PrintToFile(const QString& fileName) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(fileName);
  printer_->setResolution(kPrinterDpi);
  fileChosen_ = true;
  ShowPrintInfo();
}

QString TPrintForm::DefaultPdfName() const {
  const QFileInfo document(QFile::decodeName(QByteArray::fromStdString(documentName_)));
  // Same directory and base name with ".pdf": "/docs/a.b.txt" becomes "/docs/a.b.pdf".
  return document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
}

void TPrintForm::PageRange(int& first, int& last) const {
  first = 1;
  last = pages_;
  if (!chkRange->isChecked()) return;
  // Both ends are clamped to 1..pages_. With 5 pages, a start of 0 becomes 1 and an end of 9
  // becomes 5; an end below the start is raised to it.
  first = std::min(std::max(ReadEdit(StartPageEdit), 1), pages_);
  last = std::min(std::max(ReadEdit(EndPageEdit), 1), pages_);
  last = std::max(last, first);
}

void TPrintForm::PrnButtonClick() {
  // Margins that leave no line or column give no page: nothing to print.
  if (pages_ <= 0) return;
  const int copies = ReadEdit(CopyPageEdit);
  // Zero or negative copies close the dialog as accepted without printing.
  if (copies <= 0) {
    accept();
    return;
  }
  // PDF output with no file chosen asks for one. Cancelling leaves the dialog open.
  if (printer_->outputFormat() == QPrinter::PdfFormat && !fileChosen_) {
    const QString name = PrintFormHook.ChoosePdfFile ? PrintFormHook.ChoosePdfFile(DefaultPdfName())
                                                     : QFileDialog::getSaveFileName(this, QString(), DefaultPdfName(),
                                                                                    QStringLiteral("PDF (*.pdf)"));
    if (name.isEmpty()) return;
    PrintToFile(name);
  }
  int first, last;
  PageRange(first, last);
  // The page record comes from the state of the last ShowPrintInfo, so layout_ and pages_ belong
  // to the same layout.
  TPrintPage page;
  page.Layout = layout_;
  page.PageWidth = printer_->width();
  page.PageHeight = printer_->height();
  page.Pages = pages_;
  page.SplitLine = chkPrintLine->isChecked();
  page.HeadText = QStringToKs(HeadEdit->text());
  page.TailText = QStringToKs(TailEdit->text());
  page.Color = FontColor->Color();
  page.FontType = fontType_;
  // Single-byte drawing only for ASCII documents.
  page.SingleByte = printView_->Doc.HanCode == hcAscii;
  page.TabSize = printView_->TabSize();
  printer_->setDocName(QFileInfo(QFile::decodeName(QByteArray::fromStdString(documentName_))).fileName());
  // Hands over the print view, whose lines are already wrapped to one column.
  PrintCopies(*printer_, page, *printView_, font_, copies, first, last);
  accept();
}

void TPrintForm::done(int result) {
  // Runs on accept and reject alike, so the choices persist however the dialog closes.
  WritePrintSettings(HomeFilePath("print.set"), Settings());
  TTarnDialog::done(result);
}

int TPrintForm::Execute() {
  // With a Show hook, the hook drives the dialog, and result() reports what done() set.
  if (PrintFormHook.Show) {
    PrintFormHook.Show(*this);
    return result();
  }
  return exec();
}

}  // namespace lumora
