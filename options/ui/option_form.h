// TOptionForm: the options dialog. It edits a working copy of the options record on six pages
// (two of general options, mouse and keys, font and colour with a live preview, favourite
// folders, desktop registration) and hands everything back on Apply: to the settings, the
// main window, the open document and at once to "Lumora.ini".
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <functional>

#include "chrome/language.h"
#include "chrome/tarn_dialog.h"
#include "options/font_catalogue.h"
#include "options/viewer_options.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lumora {

class TLumView;
struct TSettings;
class TOptionTarget;
class TTarnPageControl;
class TUpDown;
class TWrapUpDown;

class TOptionForm : public TTarnDialog {
  Q_OBJECT

 public:
  // Creates the dialog for the main window behind `target` (FormCreate): the working copy,
  // every control and the preview are filled from the live settings.
  explicit TOptionForm(TOptionTarget& target);
  ~TOptionForm() override;

  // Tests answer the dialogs this one opens. Each hook gets the starting value, changes it to
  // the choice and returns whether the choice was confirmed.
  static std::function<bool(QFont& font)> FontDialogHook;
  static std::function<bool(QColor& color)> ColorDialogHook;
  static std::function<bool(QString& path)> EditorDialogHook;    // the editor's open dialog
  static std::function<bool(QString& folder)> FolderDialogHook;  // TDirForm
  // Runs the dialog in place of its modal loop when set (OpenAtPage).
  static std::function<void(TOptionForm& form)> ExecHook;

  // Apply (ApplyButton, and OkButton before it closes).
  void ApplyOptions();
  // The cancel step (NoButton, the caption's "X", Esc): the bitmap fonts as they were.
  void CancelOptions();

  // ---- State ----
  TViewerOptions Options;  // the working copy
  bool ViewChanged = false;
  int TabSize = 1;       // 1 .. 8
  TFontLists FontLists;  // the font folder and the four lists of the font page
  bool Font24AtOpen = false;

  // ---- Controls ----
  TTarnPageControl* PageControl;
  QWidget* Pages[6];
  QPushButton* OkButton;
  QPushButton* NoButton;
  QPushButton* ApplyButton;
  QCheckBox* chkEngMenu;  // never visible: carries the language

  // Page 1
  QGroupBox* grpLumora;
  QCheckBox *chkSaveSize, *chkSavePos, *chkMultiWin, *chkOneExec, *chkTray, *chkTaskBar, *chkFastMode;
  QLabel *LabelMaxFile, *LabelMaxFolder;
  QLineEdit *EditMaxFile, *EditMaxFolder;
  TUpDown *UpDownMaxFile, *UpDownMaxFolder;
  QGroupBox* grpHanCode;
  QRadioButton *chkHanCode, *chkMixedFile, *chkAsciiMode;
  QCheckBox *chkAutoHwp, *chkAutoHtml, *chkReadBin;
  QGroupBox* grpStartMode;
  QCheckBox *chkAutoOpen, *chkOpenLastFile, *chkFullScreen;

  // Page 2
  QGroupBox* grpWindow;
  QLabel *LabelTabSize, *LabelLeftGap, *LabelTopGap, *LabelWordRap, *LabelAutoScroll;
  QLineEdit *EditTabSize, *EditLeftGap, *EditTopGap, *EditWordWrap, *EditScrollText;
  QRadioButton *chkWordWrap, *chkWordWrapUser;
  QRadioButton *chkScrollMode, *chkScrollMode2, *chkScrollMode3;
  QCheckBox* chkScrollStop;
  QGroupBox* grpEtc;
  QCheckBox *chkUrlEnable, *chkScrollBar, *chkPreview, *chkLastLine, *chkEnterSpace, *chkNextFile, *chkDelFile,
      *chkCloseBookMark;

  // Page 3
  QGroupBox* grpMouseButton;
  QLabel *LabelLeftButton, *LabelMiddleButton, *LabelRightButton, *LabelDoubleClick, *LabelESC, *LabelWheel;
  QComboBox *ComboLeftButton, *ComboMiddleButton, *ComboRightButton, *ComboDoubleClick, *ComboEsc, *ComboWheel;
  QGroupBox* grpButtonOption;
  QCheckBox *chkMouseExit, *chkLeftRightScroll, *chkChangeMouseButton, *chkAutoCopy, *chkBlockFree, *chkAutoPopupMenu;
  QGroupBox* frmEditor;
  QLineEdit* EditMemo;
  QPushButton* OpenFileButton;
  QCheckBox* chkMemoKill;

  // Page 4
  QCheckBox* chkUserColor;
  TLumView* LumView;
  QPushButton *SetFontButton, *SetFontColorButton, *SetMemoColorButton;
  QCheckBox* chkUseBitmapFont;
  QCheckBox* chkFont24;  // never visible
  QPushButton* FindBitmapButton;
  QComboBox *ComboHan, *ComboEng, *ComboKgr, *ComboSpc;
  std::array<QComboBox*, 4> FontCombos;  // font kinds 1 .. 4

  // Page 5
  QListWidget* FavorListBox;
  TWrapUpDown* FavorMove;
  QPushButton *FavorAddButton, *FavorDelButton, *FavorSortButton;
  QCheckBox* chkAutoFolder;

  // Page 6
  QGroupBox* grpShellMenu;
  QLabel *LabelShellMenu, *WarnLabel;
  QCheckBox *chkView, *chkMemo;
  QPushButton *RegEditButton, *DelRegEditButton;
  QGroupBox* grpFileType;
  std::array<QCheckBox*, 9> ExtensionBoxes;  // CheckBox1 .. CheckBox9
  QLineEdit* OtherExtEdit;
  QPushButton *RegExtButton, *DelRegExtButton;
  QTableWidget* FilterGrid;

 protected:
  void reject() override;

 private:
  // Building (option_form_pages.cpp).
  void CreatePages();
  // Names for assistive technology in the interface language (option_form_accessibility.cpp).
  void NameControls();
  QWidget* CreateOptionPage1();
  QWidget* CreateOptionPage2();
  QWidget* CreateMousePage();
  QWidget* CreateFontPage();
  QWidget* CreateFavoritesPage();
  QWidget* CreateFileTypePage();
  QWidget* CreateButtons();
  // A control whose caption and hint hold the Korean and English texts and follow the language.
  template <typename T>
  T* Captioned(T* control, const TTextPair& text);
  void ConnectHandlers();

  // Creation (option_form.cpp).
  void FormCreate();
  void PreparePreview();
  void LoadControls();
  void ChkEngMenuClick(bool checked);
  void FillActionLists();

  // Handlers (option_form_handlers.cpp).
  void ChkUserColorClick(bool checked);
  void SetFontButtonClick();
  void SetColorButtonClick(bool text);
  void ChkUseBitmapFontClick(bool checked);
  void FontComboChange(int kind);
  void WordWrapClick(int tag);
  void OpenFileButtonClick();
  void NumberChange(QLineEdit* edit);
  void NumberExit(QLineEdit* edit);

  // Favourites (option_form_favorites.cpp).
  void FavorMoveClick();
  void FavorAddButtonClick();
  void FavorDelButtonClick();
  void FavorSortButtonClick();
  void FavorRangeChanged();

  // Fonts and the desktop page (option_form_fonts.cpp, option_form_shell.cpp).
  void ShowFontLists();
  void FindBitmapButtonClick();
  void StoreFontChoice();
  void ShowLookInMainWindow();
  void ReadShellState();
  void FillFilterGrid();
  std::string StoreFilterGrid() const;
  void RegisterShellMenu(bool add);
  void RegisterExtensions(bool add);

  // The pieces of ApplyOptions (option_form_apply.cpp).
  void TakeControls(TViewerOptions& o) const;
  void StoreRecentAndFavorites(TSettings& settings, const TViewerOptions& o);
  void RefreshViews(const TSettings& settings);

  TOptionTarget& target_;
  TLanguageSwitch language_;
};

}  // namespace lumora
