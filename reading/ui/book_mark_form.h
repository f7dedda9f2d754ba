// TBookMarkForm: the bookmark window. It lists the bookmarks of "BookMark.bmk" (or of a file
// opened in it), goes to one, adds the current place, deletes, opens and saves lists.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "chrome/tarn_dialog.h"
#include "reading/bookmarks.h"

class QPushButton;
class QTreeWidget;

namespace lumora {

class TLumView;

// Tells the user that a bookmark the file cannot hold (StorableBookmark) was not added.
void TellUnstorableBookmark(QWidget* parent);
// Tells the user that the bookmark file could not be read or written (errno says why), so the
// bookmark was not added.
void TellBookmarkNotWritten(QWidget* parent);

class TBookMarkForm : public TTarnDialog {
  Q_OBJECT

 public:
  explicit TBookMarkForm(QWidget* parent = nullptr);

  // The current view, for Add; none while no document is open.
  std::function<TLumView*()> CurrentView;
  // Makes the bookmark's document the current one (opening it when needed) and gives its
  // view, or none when it cannot be opened.
  std::function<TLumView*(const QString& path, int offset)> OpenDocument;
  // The window closes after going to a bookmark (the options' close-bookmark choice).
  bool CloseOnGo = false;
  // The file chosen in the open (save = false) or save dialog, or "" when cancelled.
  std::function<QString(bool save)> ChooseFile;

  void ShowBookmarks(const std::string& file);
  void WriteBookmarkView(const std::string& file) const;
  void AddBookmarkItem(const TBookmark& bookmark);
  void GotoBookmark();
  void AddButtonClick();
  void DelButtonClick();
  void OpenButtonClick();
  void SaveButtonClick();

  // The rows as bookmarks, in list order.
  std::vector<TBookmark> Rows() const;

  QTreeWidget* BookMarkListView;
  QPushButton* OkButton;
  QPushButton* AddButton;
  QPushButton* DelButton;
  QPushButton* OpenButton;
  QPushButton* SaveButton;
  QPushButton* CloseButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  QString DefaultChooseFile(bool save);
};

}  // namespace lumora
