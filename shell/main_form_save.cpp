// Saving the document or its marked block in KS, KSSM, Shift-JIS or UTF-8, and the code change.
#include <sys/stat.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QTabBar>

#include "base/atomic_file.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "engine/han_code.h"
#include "engine/unicode_text.h"
#include "render/path_text.h"
#include "shell/byte_name_files.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// The save dialog's entries and the code each one writes.
constexpr const char* kSaveFilters[] = {"KS text(*.txt)", "KSSM text(*.txt)", "S-JIS text(*.txt)", "UTF-8 text(*.txt)"};
constexpr int kSaveFilterCodes[] = {0, 1, 4, kTargetUtf8};

// The code a document is saved in without a dialog: a UTF-8 document stays UTF-8.
int OwnSaveCode(const TLumDocument& doc) { return doc.Encoding == teUtf8 ? kTargetUtf8 : doc.HanCode; }

// The entry that matches a document's code; a Mix document takes KS (it has no entry of its
// own), ASCII keeps the entry chosen last.
int SaveFilterFor(int code, int last) {
  switch (code) {
    case kTargetUtf8: return 3;
    case 1: return 1;
    case 4: return 2;
    case 2: return last;
    default: return 0;
  }
}

// The same file on disk (through links and other spellings); false when either is missing.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// What is lost, one item a line, for the question before saving over the file.
QString LossItems(const TContentLoss& loss, int code) {
  QStringList items;
  if (loss.Markup) items << Tr(msgLostMarkup);
  if (loss.Format) items << Tr(msgLostFormat);
  if (loss.Characters > 0)
    items
        << Tr(msgLostCharacters).arg(loss.Characters).arg(code == kTargetUtf8 ? QString("UTF-8") : Tr(CodeName(code)));
  return items.join("\r\n");
}

// Converted files are proposed as text files.
QString ProposedName(const QString& fileName) {
  const QFileInfo info(fileName);
  const QString suffix = info.suffix().toLower();
  if (suffix == "hwp" || suffix == "gal" || suffix == "iss") return info.completeBaseName() + ".txt";
  return info.fileName();
}

}  // namespace

void TMainForm::SaveCommand() {
  if (!HasDocument()) return;
  if (CurrentView->Doc.HasBlock()) {
    SaveAsCommand();
    return;
  }
  WriteDocument(PathToQString(CurrentView->Doc.FileName), OwnSaveCode(CurrentView->Doc), false);
}

void TMainForm::SaveAsCommand() {
  if (!HasDocument()) return;
  QString path;
  int code = 0;
  bool append = false;
  if (RunSaveDialog(path, code, append)) WriteDocument(path, code, append);
}

bool TMainForm::RunSaveDialog(QString& path, int& code, bool& append) {
  const TByteNameFiles byteNames;  // before the dialog, which lists folders until it goes
  const QString current = PathToQString(CurrentView->Doc.FileName);
  QFileDialog dialog(this, Tr(CurrentView->Doc.HasBlock() ? msgSaveBlock : msgSaveAs));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the overwrite-or-append question follows
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix("txt");
  QStringList filters;
  for (const char* filter : kSaveFilters) filters << QString::fromLatin1(filter);
  dialog.setNameFilters(filters);
  // The entry first: choosing an entry gives the proposed name the entry's extension.
  dialog.selectNameFilter(filters[SaveFilterFor(OwnSaveCode(CurrentView->Doc), saveFilterIndex_)]);
  dialog.setDirectory(TByteNameFiles::ToDialog(current.left(current.lastIndexOf('/') + 1)));
  dialog.selectFile(TByteNameFiles::ToDialog(ProposedName(current)));
  ShowDecodedNames(dialog);
  QStringList chosen;
  if (FileDialogHook) chosen = FileDialogHook(dialog);
  else if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
  path = TByteNameFiles::FromDialog(chosen.first());
  if (QFileInfo(path).suffix().isEmpty() && !path.endsWith('.')) path += ".txt";
  saveFilterIndex_ = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
  code = kSaveFilterCodes[saveFilterIndex_];
  append = false;
  struct stat existing;
  if (stat(QStringToPath(path).c_str(), &existing) == 0) {  // by the name's bytes
    switch (ShowMessageBox(this, QMessageBox::Question, Tr(msgCaution), Tr(msgFileExists),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
      case QMessageBox::Yes: break;
      case QMessageBox::No: append = true; break;
      default: return false;
    }
  }
  return true;
}

// The file is replaced (or extended) in one step, so a failed write leaves the old file and
// the document as they were. Writing asks first when that loses content: characters the code
// has no place for, and, over the file the document was read from, markup or a converted
// format; any answer but Yes writes nothing. Afterwards the document is what was written, under
// that name.
bool TMainForm::WriteDocument(const QString& path, int code, bool append) {
  TLumDocument& doc = CurrentView->Doc;
  const bool whole = !doc.HasBlock();
  const int oldStart = doc.BlockStart, oldEnd = doc.BlockEnd;
  const bool oldBox = doc.BoxBlock;
  auto restoreBlock = [&] {
    doc.BlockStart = oldStart;
    doc.BlockEnd = oldEnd;
    doc.BoxBlock = oldBox;
  };
  if (whole) {
    // The line end that loading appended is no part of the file.
    doc.BlockStart = 0;
    doc.BlockEnd = doc.OwnTextLength();
    doc.BoxBlock = false;
  }
  TContentLoss loss = doc.LoadLoss;
  const std::string text = doc.GetBlockBuffer(code, &loss.Characters);
  const std::string file = QStringToPath(path);
  // Markup and a converted format are lost only by replacing the file they came from;
  // characters the code has no place for are lost wherever the text goes.
  const bool overSource = !append && SameFile(file, doc.FileName);
  if (!overSource) loss.Markup = loss.Format = false;
  if (loss.Any() && ShowMessageBox(this, QMessageBox::Warning, Tr(msgCaution),
                                   Tr(overSource ? msgSaveLosesContent : msgSaveLosesChars).arg(LossItems(loss, code)),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    restoreBlock();
    return false;
  }
  // A FIFO or a device is no place for a document, and writing to one could wait for ever.
  struct stat target {};
  bool written = !(stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode));
  if (written && (!text.empty() || !append))
    written = append ? AppendFileAtomically(file, text.data(), text.size())
                     : WriteFileAtomically(file, text.data(), text.size());
  if (!written || text.empty()) restoreBlock();
  if (!written) {
    ShowMessageBox(this, QMessageBox::Warning, path.mid(path.lastIndexOf('/') + 1), Tr(msgFileSaveError));
    return false;
  }
  if (text.empty()) return true;
  doc.ReplaceText(text, file, code);
  NoteDocumentFile(CurrentView);
  CurrentView->SetTextWordWrap();
  CurrentView->ShowText(CurrentView->TopLine());
  SetTabCaption(TabSetFileName->currentIndex(), path);
  SetDocumentCaption(path);
  UpdateStatusBar();
  return true;
}

void TMainForm::ChangeHanCode() {
  if (!HasDocument() || CurrentView->Doc.IsUnicode()) return;
  TLumDocument& doc = CurrentView->Doc;
  const int old = doc.HanCode;
  doc.HanCode = old >= 0 && old < 4 ? old + 1 : 0;
  // ASCII counts every byte as a character of its own: entering or leaving it changes the
  // line breaks.
  if (doc.HanCode == 2 || old == 2) CurrentView->SetTextWordWrap();
  CurrentView->ShowText(CurrentView->TopLine());
  // The titles were read in the old code.
  FollowTitleList(true);
}

}  // namespace lumora
