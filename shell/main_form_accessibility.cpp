// Names that assistive technology reads for the main window's controls, in the interface
// language. The glyph-only tool buttons and the spacing controls would otherwise have none.
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "chrome/language_texts.h"
#include "chrome/up_down.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

struct TArrowNames {
  const char* UpDown;
  TTextPair Up, Down;
};

constexpr TArrowNames kArrowNames[] = {
    {"UpDownLineSpace", {"줄간격 늘리기", "Increase LineSpace"}, {"줄간격 줄이기", "Decrease LineSpace"}},
    {"UpDownCharSpace", {"글자간격 늘리기", "Increase CharSpace"}, {"글자간격 줄이기", "Decrease CharSpace"}},
};

constexpr TNamedText kAreaNames[] = {
    {"MainMenu", {"주 메뉴", "Main menu"}},
    {"ToolBar", {"도구 모음", "Tool bar"}},
    {"ProgressBar", {"업데이트 내려받기", "Update download"}},
    {"TabSetFileName", {"문서 탭", "Document tabs"}},
    {"StatusBar", {"상태 표시줄", "Status bar"}},
};

}  // namespace

void TMainForm::NameControls() {
  const auto name = [this](const char* control, const TTextPair& text) {
    if (QWidget* widget = findChild<QWidget*>(control)) widget->setAccessibleName(Tr(text));
  };
  for (const TNamedText& entry : kToolBarHints) {
    // A spacing panel is read by its number, which is its label's text; what the number is
    // goes to its description.
    if (auto* number = findChild<QLabel*>(entry.Name)) {
      number->setAccessibleDescription(Tr(entry.Text));
      continue;
    }
    name(entry.Name, entry.Text);
  }
  for (const TNamedText& entry : kAreaNames) name(entry.Name, entry.Text);
  for (const TArrowNames& arrows : kArrowNames) {
    if (auto* upDown = findChild<TUpDown*>(arrows.UpDown)) {
      upDown->UpButton()->setAccessibleName(Tr(arrows.Up));
      upDown->DownButton()->setAccessibleName(Tr(arrows.Down));
    }
  }
  // The preview surface is on show when no document is open; a document's view is named
  // after its file.
  LumView1->setAccessibleName(Tr(msgNoDocument));
}

}  // namespace lumora
