/*
 * Runs the bookmark window: a four-column list of name, text, offset and a hidden path, filled
 * from a bookmark file. Each row keeps the bookmark's own path and KS text bytes under kBytesRole,
 * so Rows can rebuild the bookmarks exactly for writing. The host supplies CurrentView and
 * OpenDocument: Add takes the current view's place through GetBookmarkInfo and AddBookmark, and Go
 * opens the row's document and scrolls to its offset. Deleting a row rewrites the default file
 * from the rows on show. The list font is read from ListTypeFileName's ini in the constructor and
 * written back in done.
 */
#include "reading/ui/book_mark_form.h"

#include <algorithm>
#include <cerrno>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/own_file.h"
#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "chrome/tarn_form.h"
#include "engine/program_home.h"
#include "reading/list_types.h"
#include "reading/ui/list_window_font.h"
#include "render/ks_qstring.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// The order follows the header labels; only bcPath is hidden.
enum TBookmarkColumn : int { bcName, bcText, bcPos, bcPath };
// The row keeps the bookmark's own bytes (path and KS text) beside what it shows, so that
// writing the rows back loses nothing the desktop cannot show.
constexpr int kBytesRole = Qt::UserRole;
// The ini section under which the constructor reads the list font and done writes it.
constexpr char kFontSection[] = "BookMark";

// Paths are the file system's bytes; texts are KS.
QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
// Turns a dialog-chosen name into file-system bytes; such names have no stored bytes of their own.
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

TBookMarkForm::TBookMarkForm(QWidget* parent)
    : TTarnDialog(parent),
      BookMarkListView(new QTreeWidget(TarnForm2)),
      OkButton(new QPushButton(LangText("찾아가기", "Go"), TarnForm2)),
      AddButton(new QPushButton(LangText("추가", "Add"), TarnForm2)),
      DelButton(new QPushButton(LangText("삭제", "Del"), TarnForm2)),
      OpenButton(new QPushButton(LangText("열기", "Open"), TarnForm2)),
      SaveButton(new QPushButton(LangText("저장", "Save"), TarnForm2)),
      CloseButton(new QPushButton(LangText("닫기", "Close"), TarnForm2)) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(LangText("책갈피", "BookMark"));
  // Open and Save reach the dialog only through this member, so a caller may put another chooser
  // in its place.
  ChooseFile = [this](bool save) { return DefaultChooseFile(save); };

  BookMarkListView->setColumnCount(4);
  BookMarkListView->setAccessibleName(LangText("책갈피", "Bookmarks"));
  BookMarkListView->setHeaderLabels({"Name", "Text", "Pos", "Path"});
  // The hidden path column keeps each row's full path, while Name shows only the file name.
  BookMarkListView->setColumnHidden(bcPath, true);
  BookMarkListView->setRootIsDecorated(false);
  BookMarkListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  BookMarkListView->setSelectionMode(QAbstractItemView::SingleSelection);
  BookMarkListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QHeaderView* header = BookMarkListView->header();
  header->setSectionsClickable(false);
  header->setStretchLastSection(false);
  header->setSectionResizeMode(bcText, QHeaderView::Stretch);
  header->resizeSection(bcName, 100);
  header->resizeSection(bcPos, 56);
  BookMarkListView->headerItem()->setTextAlignment(bcPos, Qt::AlignRight | Qt::AlignVCenter);
  // eventFilter takes Enter, Delete, O and S pressed in the list.
  BookMarkListView->installEventFilter(this);
  BookMarkListView->setFont(ReadListFont(TIniFile(ListTypeFileName()), kFontSection, BookMarkListView->font()));

  // The "Go" button is the default, so Enter in the window goes as it does in the list.
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &TBookMarkForm::GotoBookmark);
  connect(AddButton, &QPushButton::clicked, this, &TBookMarkForm::AddButtonClick);
  connect(DelButton, &QPushButton::clicked, this, &TBookMarkForm::DelButtonClick);
  connect(OpenButton, &QPushButton::clicked, this, &TBookMarkForm::OpenButtonClick);
  connect(SaveButton, &QPushButton::clicked, this, &TBookMarkForm::SaveButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(BookMarkListView, &QTreeWidget::itemDoubleClicked, this, [this] { GotoBookmark(); });

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {OkButton, AddButton, DelButton, OpenButton, SaveButton}) {
    // With autoDefault off, a focused Add, Del, Open or Save button does not take Enter away from
    // Go.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* layout = new QHBoxLayout(TarnForm2);
  layout->addWidget(BookMarkListView, 1);
  layout->addLayout(buttons);
  resize(520, 260);

  // Selecting the first row lets Go and Del act at once.
  ShowBookmarks(kDefaultBookmarkFile);
  if (BookMarkListView->topLevelItemCount() > 0) BookMarkListView->setCurrentItem(BookMarkListView->topLevelItem(0));
}

// Starts in the program home with a .bmk filter. Save mode accepts new names and adds bmk when no
// suffix is typed. Returns an empty string on cancel, which Open and Save treat as doing nothing.
QString TBookMarkForm::DefaultChooseFile(bool save) {
  const QString folder = QString::fromStdString(ProgramHome());
  const QString filter = QStringLiteral("북마크 파일 (*.bmk)");
  QFileDialog dialog(this, save ? "Save BookMark" : "Open BookMark", folder, filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("bmk");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// Shown when StorableBookmark refuses a bookmark.
void TellUnstorableBookmark(QWidget* parent) {
  ShowMessageBox(parent, QMessageBox::Warning, Tr(msgCaution),
                 LangText("파일 이름이나 글에 줄바꿈 문자가 있어 책갈피에 넣을 수 없습니다.",
                          "Cannot add the bookmark: its file name or text holds a line break."));
}

// The reason comes from errno, so this must follow the failed write before anything else sets
// errno. It always names the default bookmark file.
void TellBookmarkNotWritten(QWidget* parent) {
  const QString reason = QString::fromStdString(OwnFileProblem(errno));
  const QString path = QFile::decodeName(BookmarkFilePath(kDefaultBookmarkFile).c_str());
  ShowMessageBox(
      parent, QMessageBox::Warning, Tr(msgCaution),
      LangText("책갈피 파일에 쓸 수 없습니다", "Unable to write to the bookmark file") + " (" + reason + "):\n" + path);
}

// Appends the row at the end and makes it current, so a full ShowBookmarks leaves the last row
// current.
void TBookMarkForm::AddBookmarkItem(const TBookmark& bookmark) {
  auto* item = new QTreeWidgetItem(BookMarkListView);
  const QString path = PathText(bookmark.Path), text = KsToQString(bookmark.Text);
  item->setText(bcName, QFileInfo(path).fileName());
  item->setText(bcText, text);
  item->setText(bcPos, QString::number(bookmark.Offset));
  item->setTextAlignment(bcPos, Qt::AlignRight | Qt::AlignVCenter);
  item->setText(bcPath, path);
  // The path and text bytes are stored as read, so Rows writes back the same bytes even when the
  // shown strings would not convert back to them.
  item->setData(bcPath, kBytesRole, QByteArray::fromStdString(bookmark.Path));
  item->setData(bcText, kBytesRole, QByteArray::fromStdString(bookmark.Text));
  const QString tip = path + "\r\n\r\n" + text;
  for (int column = bcName; column <= bcPos; ++column) item->setToolTip(column, tip);
  BookMarkListView->setCurrentItem(item);
}

// Replaces every row without writing any file; updates stay off while filling so the list is not
// repainted once per row.
void TBookMarkForm::ShowBookmarks(const std::string& file) {
  BookMarkListView->setUpdatesEnabled(false);
  BookMarkListView->clear();
  for (const TBookmark& bookmark : ReadBookmarkRows(file)) AddBookmarkItem(bookmark);
  BookMarkListView->setUpdatesEnabled(true);
}

// The offset comes from the shown number, while the path and text come from the stored bytes
// rather than the shown strings.
std::vector<TBookmark> TBookMarkForm::Rows() const {
  std::vector<TBookmark> rows;
  for (int i = 0; i < BookMarkListView->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = BookMarkListView->topLevelItem(i);
    TBookmark row;
    row.Path = item->data(bcPath, kBytesRole).toByteArray().toStdString();
    row.Offset = item->text(bcPos).toInt();
    row.Text = item->data(bcText, kBytesRole).toByteArray().toStdString();
    rows.push_back(row);
  }
  return rows;
}

// No result is checked, so a failed write here goes unreported.
void TBookMarkForm::WriteBookmarkView(const std::string& file) const { WriteBookmarkRows(file, Rows()); }

// Does nothing without a view or when GetBookmarkInfo fails. Only Added appends a row; a Replaced
// bookmark leaves the list on show as it was.
void TBookMarkForm::AddButtonClick() {
  TLumView* view = CurrentView ? CurrentView() : nullptr;
  TBookmark bookmark;
  if (!view || !GetBookmarkInfo(view->Doc, view->DisplayOptions(), bookmark)) return;
  if (!StorableBookmark(bookmark)) {
    TellUnstorableBookmark(this);
    return;
  }
  switch (AddBookmark(bookmark)) {
    case TBookmarkAdd::Added: AddBookmarkItem(bookmark); break;
    case TBookmarkAdd::NotWritten: TellBookmarkNotWritten(this); break;
    case TBookmarkAdd::Replaced:
    case TBookmarkAdd::Refused: break;
  }
}

// The index is taken before the delete so the selection can move to the row that took its place.
// Example: deleting the third of three rows gives min(2, 1) = 1, which selects the new last row.
void TBookMarkForm::DelButtonClick() {
  const int count = BookMarkListView->topLevelItemCount();
  QTreeWidgetItem* item = BookMarkListView->currentItem();
  if (count == 0 || !item) return;
  const int index = BookMarkListView->indexOfTopLevelItem(item);
  delete item;
  if (BookMarkListView->topLevelItemCount() > 0)
    BookMarkListView->setCurrentItem(
        BookMarkListView->topLevelItem(std::min(index, BookMarkListView->topLevelItemCount() - 1)));
  // The default file takes the rows on show, even those of a file opened here.
  WriteBookmarkView(kDefaultBookmarkFile);
}

// Only the list on show changes; the next delete writes these rows to the default file.
void TBookMarkForm::OpenButtonClick() {
  const QString file = ChooseFile(false);
  if (!file.isEmpty()) ShowBookmarks(PathBytes(file));
}

// Saves the rows on show under the chosen name.
void TBookMarkForm::SaveButtonClick() {
  const QString file = ChooseFile(true);
  if (!file.isEmpty()) WriteBookmarkView(PathBytes(file));
}

void TBookMarkForm::GotoBookmark() {
  const QTreeWidgetItem* item = BookMarkListView->currentItem();
  if (!item || !OpenDocument) return;
  const int offset = item->text(bcPos).toInt();
  TLumView* view = OpenDocument(PathText(item->data(bcPath, kBytesRole).toByteArray().toStdString()), offset);
  if (!view) {
    DelButtonClick();  // a document that cannot be opened loses its bookmark
    return;
  }
  if (view->HasLines())
    view->ShowText(BookmarkTopLine(view->Doc, std::clamp(offset, 0, view->Doc.TextLength), view->PageLines));
  if (CloseOnGo) accept();
}

// Keys with Ctrl or Alt, and keys not listed here, go on to the base dialog. Plain O and S open
// and save.
bool TBookMarkForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BookMarkListView && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: GotoBookmark(); return true;
      case Qt::Key_Delete: DelButtonClick(); return true;
      case Qt::Key_O: OpenButtonClick(); return true;
      case Qt::Key_S: SaveButtonClick(); return true;
    }
  }
  return TTarnDialog::eventFilter(watched, event);
}

// Runs on every close, by Go or Close, so the list font is saved each time.
void TBookMarkForm::done(int result) {
  TIniFile ini(ListTypeFileName());
  WriteListFont(ini, kFontSection, BookMarkListView->font());
  ini.UpdateFile();
  TTarnDialog::done(result);
}

}  // namespace lumora
