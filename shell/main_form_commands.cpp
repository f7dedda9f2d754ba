// The simple commands of the main window: display modes of the document, auto scroll and
// its speed, spacing, copying, the external editor, the help texts and the web page.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <algorithm>
#include <string>

#include "chrome/desktop.h"
#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "chrome/up_down.h"
#include "engine/program_home.h"
#include "options/ui/apply_view_settings.h"
#include "render/path_text.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

// The product's web page; a build may name its own.
#ifndef LUMORA_HOME_PAGE
#define LUMORA_HOME_PAGE "https://lumora.example.org/"
#endif

namespace lumora {

namespace {

constexpr int kMaxScrollTime = 1000000;
constexpr int kMaxLeftGap = 400;

// A file's address with its name's bytes percent-encoded: a name that is not UTF-8 has no
// spelling in Qt's own file addresses.
QUrl FileUrl(const std::string& path) {
  return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

}  // namespace

// Code 1 exits after asking, 2 minimizes and 3 closes the current document; any other code is
// ignored.
void TMainForm::RunAction(int code) {
  switch (code) {
    case 1: ExitWithQuery(); break;
    case 2: MinimizeApplication(); break;
    case 3: CloseDocument(); break;
    default: break;
  }
}

void TMainForm::ToggleAutoScroll() {
  if (!HasDocument()) return;
  // The new state is the opposite of the first auto scroll item's check mark, so the menu leads,
  // not the view. Time and mode reach the view before scrolling starts, so it starts with the
  // current settings.
  const bool on = !AutoScrollItems[0]->isChecked();
  ShowAutoScrollChecked(on);
  CurrentView->SetScrollTime(Settings.Options.ScrollText);
  CurrentView->SetScrollMode(Settings.Options.ScrollMode);
  CurrentView->SetAutoScroll(on);
}

void TMainForm::ChangeScrollSpeed(int delta) {
  int& time = Settings.Options.ScrollText;
  // The sum is taken in long long, so a large delta cannot overflow int before the clamp to 1 ..
  // kMaxScrollTime; time 5 with delta -10 gives 1. The setting changes even with no document open,
  // and ToggleAutoScroll later hands it to the view.
  time = static_cast<int>(std::clamp<long long>(static_cast<long long>(time) + delta, 1, kMaxScrollTime));
  if (HasDocument()) CurrentView->SetScrollTime(time);
}

void TMainForm::LineSpaceClick() {
  // The up-down control's position is the source: the setting, the number label and the view all
  // follow it. StepLineSpace calls this after moving the position.
  const int space = UpDownLineSpace->Position();
  Settings.Options.LineSpace = space;
  EditLineSpace->setText(QString::asprintf("%d", space));
  if (HasDocument()) CurrentView->SetLineSpace(space);
}

void TMainForm::CharSpaceClick() {
  const int space = UpDownCharSpace->Position();
  Settings.Options.CharSpace = space;
  EditCharSpace->setText(QString::asprintf("%d", space));
  if (HasDocument()) CurrentView->SetCharSpace(space);
}

void TMainForm::StepLineSpace(int delta) {
  const int space = UpDownLineSpace->Position() + delta;
  // A step that would leave 0 .. 50 is dropped, not clamped, so the position stays where it was.
  if (space < 0 || space > 50) return;
  UpDownLineSpace->SetPosition(space);
  LineSpaceClick();
}

// The keys step the character spacing only within 0 .. 4; the control itself goes further.
void TMainForm::StepCharSpace(int delta) {
  const int space = UpDownCharSpace->Position() + delta;
  if (space < 0 || space > 4) return;
  UpDownCharSpace->SetPosition(space);
  CharSpaceClick();
}

void TMainForm::ToggleWordWrap() {
  // The check mark is flipped from the menu item's own state. The setting is stored even when no
  // document is open.
  const bool on = !MenuItem("mnuWordWrap")->isChecked();
  SetChecked("mnuWordWrap", on);
  Settings.Options.WordWrap = on;
  if (!HasDocument()) return;
  CurrentView->BeginUpdate();
  lumora::ApplyViewSettings(*CurrentView, Settings, MenuItem("mnuFullScreen")->isChecked());
  CurrentView->SetTextWordWrap();
  CurrentView->EndUpdate();
}

void TMainForm::ToggleHanja() {
  const bool on = !MenuItem("mnuChangeHanja")->isChecked();
  SetChecked("mnuChangeHanja", on);
  Settings.HanjaToHangul = on;
  // The indicator is indexed by the new state, 0 for off and 1 for on. Panel 1 is only written if
  // it exists.
  if (StatusPanels[1]) StatusPanels[1]->setText(Tr(kHanjaIndicator[on]));
  if (HasDocument()) CurrentView->SetHanjaMode(on);
}

void TMainForm::ToggleJapan() {
  const bool on = !MenuItem("mnuChangeJapan")->isChecked();
  SetChecked("mnuChangeJapan", on);
  Settings.JapanToHangul = on;
  if (HasDocument()) CurrentView->SetJapanMode(on);
  UpdateStatusBar();
}

void TMainForm::ToggleBitmapFont() {
  // This toggle has no menu check to mirror, so it flips the setting itself.
  Settings.Options.UseBitmapFont = !Settings.Options.UseBitmapFont;
  if (HasDocument()) lumora::ApplyViewSettings(*CurrentView, Settings, MenuItem("mnuFullScreen")->isChecked());
}

void TMainForm::ToggleViewHtml() {
  if (!HasDocument()) return;
  CurrentView->SetViewHtml(!CurrentView->ViewHtml());
  UpdateStatusBar();
}

void TMainForm::ToggleFastMode() {
  const bool on = !MenuItem("mnuFastViewMode")->isChecked();
  SetChecked("mnuFastViewMode", on);
  Settings.FastMode = on;
  if (HasDocument()) CurrentView->SetPutMode(on ? pmFast : pmNormal);
  ShowFlashMessage(Tr(on ? msgFastMode : msgNormalMode), 1000);
}

void TMainForm::CopyBlock() {
  if (HasDocument()) CurrentView->CopyToClipboard();
}

void TMainForm::CopyAll() {
  if (!HasDocument()) return;
  TLumDocument& doc = CurrentView->Doc;
  // The whole text is made the block, from 0 to TextLength, so that the copy takes everything.
  // Afterwards the block is emptied and the text is redrawn at the same top line, so no selection
  // stays on show.
  doc.BlockStart = 0;
  doc.BlockEnd = doc.TextLength;
  doc.GetBlockPos();
  CurrentView->CopyToClipboard();
  doc.BlockStart = doc.BlockEnd = 0;
  CurrentView->ShowText(CurrentView->TopLine());
}

void TMainForm::DeleteBlock() {
  if (!HasDocument() || !CurrentView->Doc.HasBlock()) return;
  CurrentView->ClearSelection();
  UpdateStatusBar();
  FollowTitleList(true);
}

void TMainForm::NextPage() {
  if (HasDocument()) CurrentView->VScrollBarScroll(3, Settings.Options.LastLine);
}

void TMainForm::MoveViewPosition(int delta) {
  if (!HasDocument()) return;
  // Full screen and windowed modes keep separate gaps, and the full screen menu check chooses
  // which one is stored. For example, gap 390 plus 20 is held at 400.
  const int gap = std::clamp(CurrentView->LeftGap() + delta, 0, kMaxLeftGap);
  if (MenuItem("mnuFullScreen")->isChecked()) Settings.Options.FullLeftGap = gap;
  else Settings.Options.LeftGap = gap;
  CurrentView->SetLeftGap(gap);
}

// The editor gets the document's path as one argument, never through a shell. The editor
// whose file is "Quillo.exe" takes "path?offset?", the offset being the byte position of
// the line twenty below the top. Without an editor the desktop opens the document.
void TMainForm::EditCurrentFile() {
  const QString editor = PathToQString(Settings.Editor);
  if (HasDocument()) {
    const TLumDocument& doc = CurrentView->Doc;
    QString parameter = PathToQString(doc.FileName);
    if (QFileInfo(editor).fileName().compare("Quillo.exe", Qt::CaseInsensitive) == 0) {
      // The line twenty below the top is held to the last line and then to 0. TopLine 100 with
      // LineCount 110 gives 109, and LineCount 0 gives 0.
      const int line = std::max(0, std::min(doc.LineCount - 1, doc.TopLine + 20));
      // A line beyond the LineStart table falls back to offset 0.
      const int offset = line < static_cast<int>(doc.LineStart.size()) ? doc.LineStart[line] : 0;
      parameter += QString::asprintf("?%d?", offset);
    }
    // The offset suffix goes only to the editor; the desktop gets the plain file address.
    if (editor.isEmpty()) Desktop().OpenUrl(FileUrl(doc.FileName));
    else Desktop().StartProgram(editor, {parameter});
  } else if (!editor.isEmpty()) {
    Desktop().StartProgram(editor, {});
  }
  // With ExecuteMemo set, the program then exits after asking. This happens even when nothing was
  // started.
  if (Settings.Options.ExecuteMemo) RunAction(1);
}

void TMainForm::OpenHelpText(int tag) {
  static const char* const kHelpFiles[] = {"help/LumHelp.txt", "help/Lumora.txt", "help/Lum-Up.txt"};
  // Tags 1 .. 3 pick the three help files and other tags do nothing. A position of -1 makes
  // OpenDocument look for a saved recent position.
  if (tag < 1 || tag > 3) return;
  OpenFile(PathToQString(ExeDirPath(kHelpFiles[tag - 1])), -1, -1);
}

void TMainForm::ShowAboutBox() {
  ShowMessageBox(this, QMessageBox::Information, LangText("루모라는", "About"),
                 QString::fromUtf8(kApplicationTitle) + "\n\n" + Tr(msgAbout));
}

void TMainForm::OpenWebPage() { Desktop().OpenUrl(QUrl(QStringLiteral(LUMORA_HOME_PAGE))); }

}  // namespace lumora
