// The main window's texts in Korean and English: messages, status texts, menu captions,
// tool-bar hints and the drop-down lists of the mouse and key actions.
#pragma once
#include "base/program_version.h"
#include "chrome/language.h"

namespace lumora {

enum TMessage : int {
  msgUniCode,          // status panel 0 for Unicode documents
  msgSaveChanges,      // close of a modified document
  msgFileExists,       // save dialog: overwrite or append
  msgPackageQuestion,  // package documents
  msgCaution,          // caption of the two questions above
  msgError,            // caption of the print messages
  msgFileSaveError,
  msgSaveLosesContent,  // saving over the file read: what is lost (%1), then the question
  msgSaveLosesChars,    // saving elsewhere in a code that cannot keep every character
  msgLostMarkup,        // the items of %1
  msgLostFormat,
  msgLostCharacters,  // %1 characters, %2 the code's name
  msgCannotFindWord,
  msgCannotOpenFile,
  msgBinaryFile,
  msgNoPrinter,
  msgNoDocument,
  msgNearFile,  // a recent file that vanished
  msgFolderAdded,
  msgFirstFile,
  msgLastFile,
  msgNormalMode,
  msgFastMode,
  msgSaveAs,     // save dialog title
  msgSaveBlock,  // save dialog title with a marked block
  msgAbout,      // the status bar's last panel
  msgLinesCut,   // the last panel (and a flash message) for a document past the line limit
  msgCharsetOverruled,  // the last panel for a page read by its bytes against its named charset
  msgCount
};

inline constexpr TTextPair kMessages[] = {
    {"유니코드", "UniCode"},
    {"변경된 내용을 저장하시겠습니까?", "Save changes to file?"},
    {"이미 파일이 존재합니다. \r\n덮어쓸려면 '예'를, 덧붙여 쓰려면 '아니요'를 선택하세요.",
     "File aleady exist.\r\nSelect 'Yes' for overwrite, 'No' for attatch."},
    {"루모 꾸러미 형식입니다.\r\n꾸러미형식으로 열겠습니까?",
     "File is Lumo project documents.\nOpen for Lumo project type?"},
    {"주의", "Caution"},
    {"에러", "Error"},
    {"파일 저장 에러", "File save error"},
    {"원래 파일에 덮어쓰면 다음 내용을 잃습니다.\r\n%1\r\n그래도 덮어쓰시겠습니까? ('아니요'는 파일을 그대로 둡니다.)",
     "Saving over the file loses what it holds:\r\n%1\r\nSave over it anyway? ('No' keeps the file as it is.)"},
    {"이 코드로 저장하면 다음 내용을 잃습니다.\r\n%1\r\n그래도 저장하시겠습니까? ('아니요'는 아무것도 쓰지 않습니다.)",
     "Saving in this code loses:\r\n%1\r\nSave anyway? ('No' writes nothing.)"},
    {"- HTML 태그 (보이는 글만 저장됩니다)", "- the HTML markup (only the text on show is written)"},
    {"- 원래 파일 형식 (변환된 글만 저장됩니다)", "- the file's own format (only the converted text is written)"},
    {"- %2 코드에 없는 글자 %1개 ('?', '##' 또는 빈칸이 됩니다)",
     "- %1 characters that %2 has no place for (they become '?', '##' or blanks)"},
    {"더이상 단어를 찾을 수 없습니다.", "Cannot find this word."},
    {"파일을 열 수 없습니다.", "Cannot open this file."},
    {"바이너리 파일입니다.", "This file type is Binary format."},
    {"설정된 프린터가 없습니다.", "There is no default printer currently selected."},
    {"열려진 문서가 없습니다.", "Not open a file."},
    {"비슷한 유형의 문서를 열었습니다..", "Open the near file.."},
    {"즐겨찾기에 추가했습니다.", "Added folder..."},
    {"처음 문서입니다.", "First file..."},
    {"마지막 문서입니다.", "Last file..."},
    {"정상출력 모드로 바꿨습니다.", "Changed to Normal Mode"},
    {"빠른출력 모드로 바꿨습니다.", "Changed to Fast Mode"},
    {"새이름으로 저장", "Save As..."},
    {"블럭 저장", "Save Block..."},
    {"루모라 " LUMORA_VERSION " - 한글 문서 뷰어", "Lumora " LUMORA_VERSION " - Korean text viewer"},
    {"처음 512,000줄만 보입니다", "first 512,000 lines shown"},
    {"선언된 문자 코드가 아닌 실제 바이트대로 읽었습니다", "read by its bytes, not by the charset it names"},
};
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) == msgCount, "one pair per message");

inline QString Tr(TMessage message) { return Tr(kMessages[message]); }

// Code names by code index 0 .. 4 (KS, Johab, ASCII, Mix, Shift-JIS).
inline constexpr TTextPair kCodeNames[] = {
    {"완성형", "KS"}, {"조합형", "KSSM"}, {"ASCII", "ASCII"}, {"혼합", "Mix"}, {"S-JIS", "S-JIS"}};

// The name of a code index; an index outside 0 .. 4 gets the name of code 0.
inline const TTextPair& CodeName(int code) { return kCodeNames[code >= 0 && code <= 4 ? code : 0]; }

// Status panel 0 of an open document: UTF-8 by its name, UTF-16 as "Unicode", else the code.
inline constexpr TTextPair kUtf8Name = {"UTF-8", "UTF-8"};
inline const TTextPair& DocumentCodeName(bool utf8, bool unicode, int code) {
  return utf8 ? kUtf8Name : unicode ? kMessages[msgUniCode] : CodeName(code);
}

// Status panels 1 and 2: the second text while Hanja (kana) are shown as Hangul.
inline constexpr TTextPair kHanjaIndicator[] = {{"漢字", "Hanja"}, {"한글", "Han"}};
inline constexpr TTextPair kKanaIndicator[] = {{"あ", "Jap"}, {"일", "Kor"}};

// Captions of the main menu in menu order; "\t" leads the key text. mnuNextPage2 is hidden
// and keeps its text in both languages.
inline constexpr TNamedText kMainMenuTexts[] = {
    {"mnuFile", {"파일(&F)", "File(&F)"}},
    {"mnuFileOpen", {"파일 열기(&O)", "Open File(&O)"}},
    {"mnuSaveFile", {"저장하기", "Save(&S)"}},
    {"mnuSaveAsFile", {"새이름 저장(&A)", "Save &As"}},
    {"mnuReloadFile", {"문서 다시 읽기", "ReLoad File"}},
    {"mnuFilePrev", {"이전문서 열기\t<", "Open Prev File\t<"}},
    {"mnuFileNext", {"다음문서 열기\t>", "Open Next File\t<"}},
    {"mnuOpenLastFile", {"최근 작업문서", "File List..."}},
    {"mnuOpenFolder", {"즐겨찾기 열기", "Folder List..."}},
    {"mnuCloseFile", {"현재문서 닫기", "Close File"}},
    {"mnuCloseAllFile", {"모든문서 닫기", "Close All"}},
    {"mnuDelFile", {"현재문서 삭제(&D)\tDel", "Delete File(&D)\tDel"}},
    {"mnuPrintFile", {"인쇄(&P)", "Print(&P)"}},
    {"mnuFileExit", {"종료(&X)", "Exit(&X)"}},
    {"mnuEdit", {"편집/검색(&E)", "Edit/Find(&E)"}},
    {"mnuCopyAll", {"전체 복사(&A)", "Copy All(&C)"}},
    {"mnuCopyBlock", {"복사 하기(&C)", "Copy(&C)"}},
    {"mnuDelBlock", {"블럭 삭제(&D)", "Del Block(&D)"}},
    {"mnuFindText", {"문자열 찾기(&F)", "&Find Text"}},
    {"mnuFindNext", {"다음 찾기(&N)", "&Next Find..."}},
    {"mnuLineMove", {"줄 이동", "Goto Line"}},
    {"mnuBookMark", {"책갈피", "BookMark"}},
    {"mnuBookMarkView", {"책갈피 보기\tZ", "Goto BookMark\tZ"}},
    {"mnuBookMarkAdd", {"책갈피 추가", "Add BookMark"}},
    {"mnuFavor", {"즐겨찾기", "Favorites"}},
    {"mnuFolderAdd", {"즐겨찾기 추가", "Add Folder"}},
    {"mnuFolderEdit", {"즐겨찾기 설정", "Edit Folder"}},
    {"mnuListTitle", {"제목리스트 보기\tT", "View Title list\tT"}},
    {"mnuListTypeEdit", {"제목리스트 유형편집", "Title List Option"}},
    {"mnuViewHtml", {"HTML문서 보기\tH", "View HTML\tH"}},
    {"mnuEditFile", {"문서 편집(&E)", "Edit File(&E)"}},
    {"mnuSpecial", {"특수기능(&P)", "Special(&P)"}},
    {"mnuChangeHanCode", {"문서 코드 바꾸기", "Code Change"}},
    {"mnuChangeHanja", {"한자를 한글로 바꿈", "Hanja<->Hangul"}},
    {"mnuChangeJapan", {"일어를 한글로 바꿈", "Japan<->Hangul"}},
    {"mnuSetFont", {"비트맵<->윈도우즈", "TTF<->Bitmap Font"}},
    {"mnuWordWrap", {"자동 줄바꿈", "WordWrap"}},
    {"mnuAutoScrollMenu", {"자동 스크롤", "Auto Scroll"}},
    {"mnuAutoScroll", {"자동 스크롤\tSpace", "Auto Scroll\tSpace"}},
    {"mnuAutoScrollFast", {"스크롤 속도 빠르게\t*", "Faster Scroll\t*"}},
    {"mnuAutoScrollSlow", {"스크롤 속도 느리게\t/", "Slower scroll\t/"}},
    {"mnuLineSpace", {"글자/줄 간격", "Line Spacing"}},
    {"mnuLineSpaceUp", {"줄간 늘리기\t+", "Inc LineSpace\t+"}},
    {"mnuLineSpaceDn", {"줄간 줄이기\t-", "Dec LineSpace\t-"}},
    {"mnuCharSpaceUp", {"자간 늘리기\tCtrl +", "Inc CharSpace\tCtrl +"}},
    {"mnuCharSpaceDn", {"자간 줄이기\tCtrl -", "Dec CharSpace\tCtrl -"}},
    {"mnuNextPage2", {"다음 페이지", "다음 페이지"}},
    {"mnuFullScreen", {"전체 화면(&F)\tF", "&Full Screen\tF"}},
    {"mnuViewPos", {"뷰어출력위치 설정", "Screen Position"}},
    {"mnuViewPosLeft", {"왼쪽으로 이동\tCtrl+Left", "Move Left\tCtrl+Left"}},
    {"mnuViewPosRight", {"오른쪽으로 이동\tCtrl+Right", "Move Right\tCtrl+Right"}},
    {"mnuTopWindow", {"최상단 윈도우로...", "Top Window"}},
    {"mnuFastViewMode", {"빠른 화면모드", "Fast ViewMode"}},
    {"mnuInterface", {"화면구성(&V)", "&Viewer Interface"}},
    {"mnuShowMainMenu", {"메인 메뉴 보이기", "Show MainMenu"}},
    {"mnuShowToolBar", {"아이콘메뉴 보이기", "Show ToolBar"}},
    {"mnuShowStatusBar", {"상태표시줄 보이기", "Show StatusLine"}},
    {"mnuUserInterface", {"사용자 인터페이스(&U)", "&User Interface"}},
    {"mnuLangEng", {"영문(&E)", "&English"}},
    {"mnuLangKor", {"한글(&K)", "&Korean"}},
    {"mnuOption", {"환경설정(&O)", "Option(&O)"}},
    {"mnuHelp", {"도움말(&H)", "Help(&H)"}},
    {"mnuAbout", {"루모라는(&A)", "&About"}},
    {"mnuUpdate", {"루모라 업데이트", "Lumora &Update"}},
    {"mnuLumHelp", {"루모라 도움말(&H)", "Lumora &Help"}},
    {"mnuLumora", {"루모라란?", "Lumora?"}},
    {"mnuUpdateText", {"업데이트 내용(&U)", "Last Update"}},
};

// Captions of the context menu PopupMenuMain in menu order; the hidden items keep their text
// in both languages.
inline constexpr TNamedText kPopupMenuTexts[] = {
    {"popCopyText", {"블럭복사(&C)", "Copy(&C)"}},
    {"popBlockDel", {"블럭삭제(&D)", "Del Block(&D)"}},
    {"popBlockSave", {"저장하기", "Save Block(&S)"}},
    {"popCloseFile", {"현재 문서 닫기(&F)", "Close File(&F)"}},
    {"popCloseAllFile", {"모든 문서 닫기(&A)", "Close All(&A)"}},
    {"popOpenFile", {"파일 열기(&O)", "Open File(&O)"}},
    {"popOpenLastFile", {"최근 작업 문서", "File List..."}},
    {"popOpenFolder", {"즐겨 찾기", "Folder List..."}},
    {"popEdit", {"현재 문서 편집(&E)", "Edit File(&E)"}},
    {"popWordWrap", {"자동 줄바꿈(&W)", "WordWrap(&W)"}},
    {"popAutoScroll", {"자동 스크롤(&S)", "Auto Scroll(&S)"}},
    {"popListTitle", {"제목 리스트(&T)", "Title List(&T)"}},
    {"popListEdit", {"제목 리스트 편집", "List Type Edit"}},
    {"popViewHtml", {"HTML문서 보기", "View HTML"}},
    {"popFullScreen", {"전체 화면(&F)", "Full Screen(&F)"}},
    {"popInterface", {"화면구성", "Menu Interface"}},
    {"popMainMenu", {"메인 메뉴 보이기", "Show MainMenu"}},
    {"popToolBar", {"아이콘메뉴 보이기", "Show ToolBar"}},
    {"popStatusBar", {"상태표시줄 보이기", "Show StatusLine"}},
    {"popOption", {"환경설정(&M)", "Option"}},
    {"popExit", {"종료(&X)", "Exit(&X)"}},
    {"mnuNextPage", {"다음 페이지", "다음 페이지"}},
    {"N9", {"파일삭제", "파일삭제"}},
    {"N17", {"책갈피 보기", "책갈피 보기"}},
};

inline constexpr TNamedText kTrayMenuTexts[] = {
    {"trayAbout", {"루모라는", "About"}},
    {"trayOpen", {"파일열기", "Open File"}},
    {"trayOption", {"환경설정", "Option"}},
    {"trayExit", {"종료", "Exit"}},
};

// Tool-bar hints as the language switch sets them. Those of OpenLastFileButton,
// FolderButton, ReloadButton, AutoScrollButton and CloseFileButton are the captions of
// mnuOpenLastFile, mnuOpenFolder, mnuReloadFile, mnuAutoScrollMenu and mnuCloseFile.
inline constexpr TNamedText kToolBarHints[] = {
    {"OpenButton", {"파일 열기", "Open File"}},
    {"OpenLastFileButton", {"최근 작업문서", "File List..."}},
    {"FolderButton", {"즐겨찾기 열기", "Folder List..."}},
    {"EditFileButton", {"파일 편집", "Edit File"}},
    {"ReloadButton", {"문서 다시 읽기", "ReLoad File"}},
    {"FindButton", {"문자열 찾기", "Find Text"}},
    {"SetFontButton", {"글꼴 전환", "TTF<->Bitmap Font"}},
    {"OptionButton", {"환경설정", "Option"}},
    {"EditLineSpace", {"줄간격 지정", "Change LineSpace"}},
    {"UpDownLineSpace", {"줄간격 지정", "Change LineSpace"}},
    {"EditCharSpace", {"글자간격 지정", "Change CharSpace"}},
    {"UpDownCharSpace", {"글자간격 지정", "Change CharSpace"}},
    {"CopyButton", {"복사하기", "Copy"}},
    {"FilePrevButton", {"이전 문서", "Prev file"}},
    {"FileNextButton", {"다음 문서", "Next file"}},
    {"DeleteFileButton", {"파일 삭제", "Delete file"}},
    {"BlockButton", {"블럭 지정", "Block"}},
    {"ListButton", {"제목 리스트", "Title List"}},
    {"AutoScrollButton", {"자동 스크롤", "Auto Scroll"}},
    {"CloseFileButton", {"현재문서 닫기", "Close File"}},
    {"FullScreenButton", {"전체화면", "Full Screen"}},
    {"UpdateButton", {"자동 업데이트", "Auto Update"}},
};

// Drop-down lists of the options dialog's mouse page; the settings store the item index.
// The mouse-button lists are in TMouseMode order; in Korean the middle and right buttons
// offer the first eight actions only.
inline constexpr const char* kMouseActionsKorean[] = {"사용안함",      "상하스크롤",  "위로 스크롤",
                                                      "아래로 스크롤", "이전 페이지", "다음 페이지",
                                                      "블럭설정",      "팝업메뉴",    "좌우스크롤"};
inline constexpr const char* kMouseActionsEnglish[] = {"Not Uesd",    "Up, Down",  "Up Scroll",
                                                       "Down Scroll", "Prev Page", "Next Page",
                                                       "Block Mode",  "PopupMenu", "Left, Right"};
inline constexpr TItemListPair kLeftButtonItems = {ItemList(kMouseActionsKorean), ItemList(kMouseActionsEnglish)};
inline constexpr TItemListPair kOtherButtonItems = {{kMouseActionsKorean, 8}, ItemList(kMouseActionsEnglish)};

inline constexpr const char* kDoubleClickKorean[] = {"사용안함", "자동스크롤", "파일열기",  "최소화",
                                                     "전체화면", "옵션설정",   "제목리스트"};
inline constexpr const char* kDoubleClickEnglish[] = {"Not Used",    "Auto Scroll", "Open File", "Minimize",
                                                      "Full Screen", "Option",      "Title List"};
inline constexpr TItemListPair kDoubleClickItems = {ItemList(kDoubleClickKorean), ItemList(kDoubleClickEnglish)};

inline constexpr const char* kEscKeyKorean[] = {"사용안함", "뷰어종료", "최소화", "문서닫기"};
inline constexpr const char* kEscKeyEnglish[] = {"Not Uesd", "Exit", "Minimize", "Close File"};
inline constexpr TItemListPair kEscKeyItems = {ItemList(kEscKeyKorean), ItemList(kEscKeyEnglish)};

inline constexpr const char* kWheelKorean[] = {"3줄씩 이동", "페이지단위 이동"};
inline constexpr const char* kWheelEnglish[] = {"3 lines", "Prev/Next page"};
inline constexpr TItemListPair kWheelItems = {ItemList(kWheelKorean), ItemList(kWheelEnglish)};

}  // namespace lumora
