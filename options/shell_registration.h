// The "File Type" page's data side: the viewer in the desktop's file menus and associations,
// in the freedesktop form under the user's own folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME):
//   applications/Lumora.File.desktop   the file class "Lumora TextFile" and its open command;
//                                      its MimeType lists the types associated with it
//   applications/Lumora.View.desktop   "루모라로 보기": open any file in the viewer
//   applications/Lumora.Edit.desktop   "퀼로로 편집": open any file in the editor
//   mimeapps.list (config folder)      [Default Applications] type=Lumora.File.desktop;...
//   mime/packages/lumora.xml           text/x-lumora-<ext> for extensions that the MIME database
//                                      knows by no text type of their own (a binary format's
//                                      type, with its other globs, is never claimed)
// Only these entries are ours: every other line, file and desktop id is left as it stands.
#pragma once
#include <array>
#include <string>

namespace lumora {

// The extension check boxes CheckBox1..CheckBox9 in the order of the page.
constexpr int kExtensionBoxCount = 9;
constexpr int kOtherExtensionBox = 8;  // CheckBox9, "Other": the text of OtherExtEdit
using TExtensionBoxes = std::array<bool, kExtensionBoxCount>;

struct TShellState {
  bool View = false;             // chkView
  bool Memo = false;             // chkMemo
  TExtensionBoxes Extensions{};  // "Other" is never checked by reading
};

// Why an operation was refused or failed, in both languages (UTF-8); empty when it went well.
struct TShellMessage {
  std::string Korean;
  std::string English;

  bool Ok() const { return Korean.empty(); }
};

// The state shown when the page opens.
TShellState ReadShellState();

// The context-menu entries of the checked boxes. `programPath` is the running executable;
// `editorPath` the editor field's text: an empty one, or the desktop's opener (xdg-open),
// is refused, since the entry for every file would hand the file back to itself.
TShellMessage RegisterShellMenu(bool view, bool memo, const std::string& programPath, const std::string& editorPath);
TShellMessage RemoveShellMenu(bool view, bool memo);

// Associates the extensions of the checked boxes with the file class, which is written in any
// case; removal takes back only associations that are ours. `otherExtension` is without its
// dot; an empty one stands for nothing.
TShellMessage RegisterExtensions(const TExtensionBoxes& boxes, const std::string& otherExtension,
                                 const std::string& programPath);
TShellMessage RemoveExtensions(const TExtensionBoxes& boxes, const std::string& otherExtension);

}  // namespace lumora
