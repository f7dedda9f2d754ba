// The options dialog's handlers: colours and fonts of the preview, word wrap, the action lists,
// the editor path and the number fields.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "base/read_number.h"
#include "chrome/tarn_panel.h"
#include "chrome/up_down.h"
#include "engine/program_home.h"
#include "options/ui/option_form.h"
#include "options/ui/wrap_up_down.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// Packs the colour as 0x00BBGGRR. Example: red 0x12, green 0x34 and blue 0x56 give 0x563412.
std::int32_t ToTColor(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

void OnToggle(QAbstractButton* button, std::function<void(bool)> handler) {
  // The button is the connection's context, so the handler is dropped along with the button.
  QObject::connect(button, &QAbstractButton::toggled, button, std::move(handler));
}

// A radio button's click: it runs only for the button that becomes chosen.
void OnChosen(QRadioButton* radio, std::function<void()> handler) {
  // toggled fires both for the button being left and for the one being chosen; filtering on `on`
  // runs the handler only once per choice.
  QObject::connect(radio, &QRadioButton::toggled, radio, [handler = std::move(handler)](bool on) {
    if (on) handler();
  });
}

int FieldNumber(const QLineEdit* edit) { return ReadNumber(edit->text().toLocal8Bit().constData()); }

}  // namespace

void TOptionForm::ConnectHandlers() {
  OnToggle(chkEngMenu, [this](bool on) { ChkEngMenuClick(on); });
  OnToggle(chkUserColor, [this](bool on) { ChkUserColorClick(on); });
  OnToggle(chkUseBitmapFont, [this](bool on) { ChkUseBitmapFontClick(on); });
  connect(SetFontButton, &QPushButton::clicked, this, &TOptionForm::SetFontButtonClick);
  connect(SetFontColorButton, &QPushButton::clicked, this, [this] { SetColorButtonClick(true); });
  connect(SetMemoColorButton, &QPushButton::clicked, this, [this] { SetColorButtonClick(false); });
  // Each list's kind, 1 to 4, is captured for FontComboChange.
  for (int kind = 1; kind <= kFontKindCount; ++kind)
    connect(FontCombos[size_t(kind - 1)], &QComboBox::currentIndexChanged, this,
            [this, kind] { FontComboChange(kind); });
  connect(FindBitmapButton, &QPushButton::clicked, this, &TOptionForm::FindBitmapButtonClick);

  OnChosen(chkWordWrap, [this] { WordWrapClick(1); });
  OnChosen(chkWordWrapUser, [this] { WordWrapClick(2); });
  QRadioButton* scrollModes[3] = {chkScrollMode, chkScrollMode2, chkScrollMode3};
  // The three scroll modes store tags 0, 1 and 2 in the working copy.
  for (int tag = 0; tag < 3; ++tag) OnChosen(scrollModes[tag], [this, tag] { Options.ScrollMode = tag; });

  const std::pair<QComboBox*, std::int32_t*> lists[6] = {{ComboLeftButton, &Options.LeftButton},
                                                         {ComboMiddleButton, &Options.MiddleButton},
                                                         {ComboRightButton, &Options.RightButton},
                                                         {ComboDoubleClick, &Options.DoubleClick},
                                                         {ComboEsc, &Options.EscKey},
                                                         {ComboWheel, &Options.Wheel}};
  // Each action list writes its index straight into its field of the working copy, so these
  // pointers stay valid as long as the dialog does.
  for (const auto& [combo, value] : lists)
    connect(combo, &QComboBox::currentIndexChanged, this, [value = value](int index) { *value = index; });
  connect(OpenFileButton, &QPushButton::clicked, this, &TOptionForm::OpenFileButtonClick);

  for (QLineEdit* edit :
       {EditMaxFile, EditMaxFolder, EditTabSize, EditLeftGap, EditTopGap, EditWordWrap, EditScrollText}) {
    // While typing, each change is clamped and stored. When editing ends, NumberExit writes the
    // stored value back into the field.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { NumberChange(edit); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { NumberExit(edit); });
  }
  // Setting the text runs NumberChange, which clamps the value and sets the up-down's position
  // again.
  UpDownMaxFile->OnClick = [this] { EditMaxFile->setText(QString::number(UpDownMaxFile->Position())); };
  UpDownMaxFolder->OnClick = [this] { EditMaxFolder->setText(QString::number(UpDownMaxFolder->Position())); };

  connect(FavorListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    // The move arrows follow the selection; -1, meaning no row, is ignored.
    if (row >= 0) FavorMove->SetPosition(row);
  });
  FavorMove->OnClick = [this](TWrapUpDown::TButton) { FavorMoveClick(); };
  connect(FavorAddButton, &QPushButton::clicked, this, &TOptionForm::FavorAddButtonClick);
  connect(FavorDelButton, &QPushButton::clicked, this, &TOptionForm::FavorDelButtonClick);
  connect(FavorSortButton, &QPushButton::clicked, this, &TOptionForm::FavorSortButtonClick);

  connect(RegEditButton, &QPushButton::clicked, this, [this] { RegisterShellMenu(true); });
  connect(DelRegEditButton, &QPushButton::clicked, this, [this] { RegisterShellMenu(false); });
  connect(RegExtButton, &QPushButton::clicked, this, [this] { RegisterExtensions(true); });
  connect(DelRegExtButton, &QPushButton::clicked, this, [this] { RegisterExtensions(false); });

  connect(OkButton, &QPushButton::clicked, this, [this] {
    // Applied before accept() so the options are stored before the dialog closes.
    ApplyOptions();
    accept();
  });
  connect(NoButton, &QPushButton::clicked, this, &TOptionForm::reject);
  connect(ApplyButton, &QPushButton::clicked, this, &TOptionForm::ApplyOptions);
}

void TOptionForm::ChkUserColorClick(bool checked) {
  Options.UserColor = checked ? 1 : 0;
  const QPalette system = QApplication::palette();
  // Without user colours, the preview falls back to the application palette's Base and Text
  // colours.
  LumView->SetColor(checked ? TColorToQColor(unsigned(Options.MemoColor)) : system.color(QPalette::Base));
  LumView->SetTextColor(checked ? TColorToQColor(unsigned(Options.FontColor)) : system.color(QPalette::Text));
  ViewChanged = true;
}

void TOptionForm::SetFontButtonClick() {
  QFont font = LumView->font();
  bool ok = false;
  if (FontDialogHook) ok = FontDialogHook(font);
  else font = QFontDialog::getFont(&ok, font, this);
  if (!ok) return;
  QFont preview = LumView->font();
  preview.setFamily(font.family());
  // A point size is kept as points, otherwise the pixel size is used. Example: point size -1 and
  // pixel size 16 store FontSize 16.
  if (font.pointSize() > 0) preview.setPointSize(font.pointSize());
  else preview.setPixelSize(font.pixelSize());
  // Only the family, the size and bold pass to the preview; other attributes of the preview font
  // stay as they were.
  preview.setBold(font.bold());
  LumView->setFont(preview);
  Options.FontSize = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
  Options.FontStyle = font.bold() ? 1 : 0;
  LumView->UpdateScrollBar();
  ViewChanged = true;
}

void TOptionForm::SetColorButtonClick(bool text) {
  std::int32_t& value = text ? Options.FontColor : Options.MemoColor;
  QColor color = TColorToQColor(unsigned(value));
  bool ok = false;
  if (ColorDialogHook) {
    ok = ColorDialogHook(color);
  } else {
    // getColor returns an invalid colour when it is cancelled.
    color = QColorDialog::getColor(color, this);
    ok = color.isValid();
  }
  if (!ok) return;
  // The colour is stored even with user colours off, but the preview changes only when they are
  // on.
  value = ToTColor(color);
  if (!Options.UserColor) return;
  if (text) LumView->SetTextColor(color);
  else LumView->SetColor(color);
  LumView->ShowText(LumView->TopLine());
  ViewChanged = true;
}

void TOptionForm::ChkUseBitmapFontClick(bool checked) {
  // Unchecked means TrueType; checked means 24- or 16-pixel bitmaps, depending on the hidden
  // chkFont24.
  LumView->SetFontType(!checked ? ftTrueType : chkFont24->isChecked() ? ftBitmap24 : ftBitmap16);
  ViewChanged = true;
}

void TOptionForm::FontComboChange(int kind) {
  TFontList& list = FontLists.Of(kind);
  // The selection is recorded even for an empty list, but a font is loaded and the preview redrawn
  // only when the list has entries.
  list.Selected = FontCombos[size_t(kind - 1)]->currentIndex();
  if (!list.Entries.empty()) {
    LoadChosenFont(FontLists, kind);
    LumView->ShowText(LumView->TopLine());
  }
  ViewChanged = true;
}

void TOptionForm::WordWrapClick(int tag) {
  // Tag 1 gives type 0 and tag 2 gives type 1. The width field is enabled only for the user width.
  Options.WordWrapType = tag - 1;
  EditWordWrap->setEnabled(tag == 2);
  ViewChanged = true;
}

void TOptionForm::OpenFileButtonClick() {
  const QString current = EditMemo->text();
  // The editor dialog starts in the program's folder when no editor is set, otherwise in the
  // folder of the current editor path.
  QString path = current.isEmpty() ? QFile::decodeName(ProgramHome().c_str()) : QFileInfo(current).path();
  bool ok = false;
  if (EditorDialogHook) {
    ok = EditorDialogHook(path);
  } else {
    QFileDialog dialog(this, QStringLiteral("Select Editor"), path, QStringLiteral("EXE files(*.exe);;All files(*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    ok = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (ok) path = dialog.selectedFiles().first();
  }
  if (ok) EditMemo->setText(path);
}

void TOptionForm::NumberChange(QLineEdit* edit) {
  const int number = FieldNumber(edit);
  if (edit == EditMaxFile || edit == EditMaxFolder) {
    std::int32_t& value = edit == EditMaxFile ? Options.MaxFile : Options.MaxFolder;
    // Example: typing 1500 stores 999 and moves the up-down to 999.
    value = std::clamp(number, 0, 999);
    (edit == EditMaxFile ? UpDownMaxFile : UpDownMaxFolder)->SetPosition(value);
  } else if (edit == EditTabSize) {
    TabSize = std::clamp(number, 1, 8);
    ViewChanged = true;
  } else if (edit == EditLeftGap) {
    Options.LeftGap = number;
  } else if (edit == EditTopGap) {
    Options.TopGap = number;
  } else if (edit == EditWordWrap) {
    // Widths below 40 become 40, so typing "4" on the way to "45" stores 40 and then 45.
    Options.WordWrapSize = std::max(number, 40);
    ViewChanged = true;
  } else if (edit == EditScrollText) {
    Options.ScrollText = number;
  }
}

void TOptionForm::NumberExit(QLineEdit* edit) {
  int shown = 0;
  if (edit == EditMaxFile) shown = Options.MaxFile;
  else if (edit == EditMaxFolder) shown = Options.MaxFolder;
  else if (edit == EditTabSize) shown = TabSize;
  else if (edit == EditLeftGap) shown = Options.LeftGap;
  else if (edit == EditTopGap) shown = Options.TopGap;
  else if (edit == EditWordWrap) shown = Options.WordWrapSize;
  else return;  // the scroll time stays as typed
  // The field shows the clamped value. Example: a tab size typed as 12 reads 8 once editing ends.
  edit->setText(QString::number(shown));
}

}  // namespace lumora
