// The status bar: six panels (code, Hanja, kana, position, size, about text) and its clicks.
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>
#include <climits>

#include "chrome/language_texts.h"
#include "chrome/transparent_button.h"
#include "engine/lum_document.h"
#include "engine/unicode_text.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// The designed sizes: the least a panel and the bar get, whatever the font.
constexpr int kPanelWidths[] = {52, 36, 24, 88, 92};
constexpr int kStatusBarHeight = 20;
// The bar keeps this much room above and below its row of panels.
constexpr int kStatusRowMargins = 3 + 2;

QString PositionText(int top, int lines) { return QString::asprintf("%6d/%6d", top, lines); }
QString SizeText(long long size) { return QString::asprintf("%6lld bytes", size); }

// The texts a panel can show, in both languages; figures at their largest.
QStringList PanelTexts(int panel) {
  QStringList texts;
  const auto both = [&texts](const TTextPair& pair) {
    texts << QString::fromUtf8(pair.Korean) << QString::fromUtf8(pair.English);
  };
  switch (panel) {
    case 0:
      for (const TTextPair& name : kCodeNames) both(name);
      both(kMessages[msgUniCode]);
      both(kUtf8Name);
      break;
    case 1:
      for (const TTextPair& indicator : kHanjaIndicator) both(indicator);
      break;
    case 2:
      for (const TTextPair& indicator : kKanaIndicator) both(indicator);
      break;
    case 3: texts << PositionText(TLumDocument::kMaxLines, TLumDocument::kMaxLines); break;
    // A file that opens holds fewer than INT_MAX bytes.
    case 4: texts << SizeText(INT_MAX); break;
    default: break;
  }
  return texts;
}

// Every digit as the font's widest one, so that no figure of as many digits is wider.
QString WidestFigures(QString text, const QFontMetrics& metrics) {
  QChar widest = '0';
  for (QChar digit = '1'; digit <= '9'; digit = QChar(digit.unicode() + 1))
    if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest)) widest = digit;
  for (QChar& c : text)
    if (c.isDigit()) c = widest;
  return text;
}

}  // namespace

// Panels fit the widest text they can show in the bar's font (the window font), and the bar
// its height; the designed sizes are the least. The font changes with the settings.
void TMainForm::SizeStatusPanels() {
  QStatusBar* bar = statusBar();
  const QFontMetrics metrics(bar->font());
  for (int i = 0; i < 5; ++i) {
    QLabel* panel = StatusPanels[i];
    // The frame on both sides, and the label's indent of half an "x" on either.
    const int room = 2 * panel->frameWidth() + metrics.horizontalAdvance(QLatin1Char('x')) + 2;
    int width = kPanelWidths[i];
    for (const QString& text : PanelTexts(i))
      width = std::max(width, metrics.horizontalAdvance(WidestFigures(text, metrics)) + room);
    panel->setFixedWidth(width);
  }
  const int height = std::max(kStatusBarHeight, metrics.height() + 2 * StatusPanels[0]->frameWidth() + 2);
  // Panels of a fixed size let a new figure repaint its panel alone: a panel that may grow
  // lays out the whole window again on every line that auto-scroll moves.
  for (QLabel* panel : StatusPanels) panel->setFixedHeight(height - kStatusRowMargins);
  bar->setProperty("Tag", height);
  if (bar->height() > 1) bar->setFixedHeight(height);
}

// Runs on every line that auto-scroll moves: the two items are kept, not looked up.
void TMainForm::ShowAutoScrollChecked(bool on) {
  for (QAction* item : AutoScrollItems)
    if (item) item->setChecked(on);
}

const TTextPair& TMainForm::StatusNote() const {
  if (!HasDocument()) return kMessages[msgAbout];
  const TLumDocument& doc = CurrentView->Doc;
  if (doc.TextCut()) return kMessages[msgLinesCut];
  return doc.CharsetOverruled ? kMessages[msgCharsetOverruled] : kMessages[msgAbout];
}

void TMainForm::UpdateStatusBar() {
  const bool open = HasDocument();
  const TLumDocument* doc = open ? &CurrentView->Doc : nullptr;
  if (open) ShowAutoScrollChecked(CurrentView->AutoScroll());
  if (CopyButton) CopyButton->setEnabled(open && doc->HasBlock());
  QString code;
  if (!open) code = Tr(CodeName(Settings.Options.MixedFile ? 3 : 0));
  else code = Tr(DocumentCodeName(doc->Encoding == teUtf8, doc->IsUnicode(), doc->HanCode));
  const int top = open && doc->LineCount > 0 ? CurrentView->TopLine() + 1 : 0;
  const int lines = open ? std::max(0, doc->LineCount - 1) : 0;
  const long long size = open ? doc->FileSize : 0;
  StatusPanels[0]->setText(code);
  StatusPanels[1]->setText(Tr(kHanjaIndicator[Settings.HanjaToHangul ? 1 : 0]));
  StatusPanels[2]->setText(Tr(kKanaIndicator[Settings.JapanToHangul ? 1 : 0]));
  StatusPanels[3]->setText(PositionText(top, lines));
  StatusPanels[4]->setText(SizeText(size));
  StatusPanels[5]->setText(Tr(StatusNote()));
}

// Only left clicks inside the bar count; the panel under the click picks the command, and
// everywhere else (between the panels, the last panel) opens the web page.
void TMainForm::StatusBarMouseUp(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !statusBar()->rect().contains(point)) return;
  const auto onPanel = [this, x = point.x()](int panel) {
    const QRect area = StatusPanels[panel]->geometry();
    return x >= area.left() && x <= area.right();
  };
  if (onPanel(0)) ChangeHanCode();
  else if (onPanel(1)) TriggerAction("mnuChangeHanja");
  else if (onPanel(2)) TriggerAction("mnuChangeJapan");
  else if (onPanel(3)) ShowMoveForm();
  else TriggerAction("mnuUpdate");
}

}  // namespace lumora
