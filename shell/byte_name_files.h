// Qt spells every file name in UTF-8, so its file dialogs can neither list nor open a file
// whose name is in a legacy code (CP949 bytes in old archives). While a TByteNameFiles lives,
// Qt's file classes reach such files under a spelling of their own: each byte that is not
// part of a UTF-8 character is written as the character U+10FF00 + byte (a private-use
// character, which Qt's name filters can match, unlike the lone surrogates of PathToQString).
// A folder that holds such names is listed with those spellings, and such a spelling finds
// the file by its bytes.
#pragma once
#include <QtCore/private/qabstractfileengine_p.h>
#include <sys/stat.h>

#include <map>
#include <mutex>
#include <string>

class QFileDialog;

namespace lumora {

class TByteNameFiles : public QAbstractFileEngineHandler {
 public:
  QAbstractFileEngine* create(const QString& fileName) const override;

  // A path as PathToQString carries it, in the dialog's spelling, and back.
  static QString ToDialog(const QString& path);
  static QString FromDialog(const QString& path);

 private:
  struct TFolderState {
    bool Seen = false;
    timespec Changed{};  // the folder's modification time when it was read
    bool ByteNames = false;
  };
  // Qt asks from its own threads too.
  mutable std::mutex foldersLock_;
  mutable std::map<std::string, TFolderState> folders_;
};

// The dialog's file list and tree show each name as the title bar would (decoded with the
// code it is in); what they hold stays the name's spelling.
void ShowDecodedNames(QFileDialog& dialog);

}  // namespace lumora
