// The options dialog from the main window.
#include "chrome/my_tray_icon.h"
#include "chrome/tarn_page_control.h"
#include "options/ui/option_form.h"
#include "options/ui/option_target.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"

namespace lumora {

// What the options dialog reads and changes in the main window.
class TMainFormOptionTarget : public TOptionTarget {
 public:
  // The target keeps only a reference to the form, so it must not outlive it; OpenAtPage keeps it
  // on the stack for exactly as long as its dialog runs.
  explicit TMainFormOptionTarget(TMainForm& form) : form_(form) {}

  QWidget* MainWindow() override { return &form_; }
  TSettings& Settings() override { return form_.Settings; }
  void CenterOnMainForm(QWidget* dialog) override { form_.CenterOnMainForm(dialog); }
  TLumView* CurrentView() override { return form_.CurrentView; }
  void SwitchLanguage(int index) override { form_.SwitchLanguage(index); }
  // The setting and the menu item's check mark change together, so the menu never shows a mode
  // other than the one in use.
  void SetFastViewMode(bool on) override {
    form_.Settings.FastMode = on;
    form_.SetActionChecked("mnuFastViewMode", on);
  }
  void CloseAllDocuments() override { form_.CloseAllDocuments(); }
  void AddFavoriteFolder(const QString& folder) override { form_.AddFavoriteFolder(folder); }
  void ApplyViewSettings() override { form_.ApplyViewSettings(); }
  void PublishInstance() override { form_.PublishInstance(); }
  void UpdateStatusBar() override { form_.UpdateStatusBar(); }
  void WriteSettings() override { form_.WriteSettingsFile(); }
  // With no tray icon there is nothing to switch, and the request is dropped.
  void SetTrayActive(bool active) override {
    if (form_.TrayIcon) form_.TrayIcon->SetActive(active);
  }
  void ShowTaskBarEntry(bool shown) override {
    if (shown) form_.show();
    else form_.HideTaskBarEntry();
  }
  void ApplyEnterSpaceKeys() override { form_.ApplyEnterSpaceKeys(); }

 private:
  TMainForm& form_;
};

// Each call builds a fresh target and dialog for one modal run, opening on the given tab; the
// double-click choice 5 opens it at page 0. It stays on top only when the main window is set to,
// so it cannot end up behind it.
void TMainForm::OpenAtPage(int page) {
  TMainFormOptionTarget target(*this);
  TOptionForm form(target);
  if (Settings.TopWindow) form.setWindowFlag(Qt::WindowStaysOnTopHint);
  form.PageControl->setCurrentIndex(page);
  // When the hook is set it replaces the modal run, and the dialog is never executed here.
  if (TOptionForm::ExecHook) TOptionForm::ExecHook(form);
  else form.exec();
}

}  // namespace lumora
