// The bookmark window: add, go, delete, open and save, with the files it writes.
#include "reading/ui/book_mark_form.h"

#include <QPushButton>
#include <QTreeWidget>

#include "base/ini_file.h"
#include "engine/program_home.h"
#include "reading_ui_fixture.h"

namespace lumora {
namespace {

class BookMarkForm : public test::ReadingUiTest {
 protected:
  BookMarkForm() {
    std::string text;
    for (int i = 0; i < 60; ++i) text += i == 30 ? "\r\n" : "line " + std::to_string(i) + "\r\n";
    LoadText(text);
  }
  // Reads the default bookmark file from the private program home as raw bytes, so separators and
  // line endings are compared exactly.
  std::string DefaultFile() const { return test::ReadBytes(HomeFilePath("BookMark.bmk")); }
  // A window whose Go opens documents into the test's view.
  void Prepare(TBookMarkForm& form) {
    form.CurrentView = [this] { return &view; };
    // Records each path Go asks to open. Only the loaded document's own path yields a view, so any
    // other path counts as one that cannot be opened.
    form.OpenDocument = [this](const QString& path, int) -> TLumView* {
      opened.push_back(path);
      return path.toStdString() == view.Doc.FileName ? &view : nullptr;
    };
  }
  // Collects one column's text from every top-level row, in display order: column 0 holds the file
  // name, 1 the text and 2 the offset.
  QStringList Column(const TBookMarkForm& form, int column) const {
    QStringList texts;
    for (int i = 0; i < form.BookMarkListView->topLevelItemCount(); ++i)
      texts << form.BookMarkListView->topLevelItem(i)->text(column);
    return texts;
  }

  // Paths passed to OpenDocument, oldest first.
  std::vector<QString> opened;
};

TEST_F(BookMarkForm, AddKeepsOneBookmarkPerPlace) {
  TBookMarkForm form;
  Prepare(form);
  view.ShowText(30);  // an empty top line: the text comes from the line below
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  // A second Add at the same top line must not add a second row.
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  ASSERT_EQ(form.BookMarkListView->topLevelItemCount(), 1);
  EXPECT_EQ(Column(form, 0), QStringList{"doc.txt"});
  EXPECT_EQ(Column(form, 1), QStringList{"line 31"});
  const std::string offset = std::to_string(view.Doc.LineStart[30]);
  EXPECT_EQ(Column(form, 2), QStringList{QString::fromStdString(offset)});
  // Fields are split by byte 0x05 (full path, offset, text) and this line ends in a plain line
  // feed. The rewrite after Delete in GoDeleteAndTheDefaultFile ends its lines in \r\r\n.
  EXPECT_EQ(DefaultFile(), "Book1=" + view.Doc.FileName + "\x05" + offset + "\x05line 31\n");
  const QTreeWidgetItem* item = form.BookMarkListView->topLevelItem(0);
  // The text column's tooltip is the full path, a blank line, then the text.
  EXPECT_EQ(item->toolTip(1), QString::fromStdString(view.Doc.FileName) + "\r\n\r\nline 31");
}

// A line break in the file name would split the bookmark's line in the file: it is left out
// and the user told, and the file keeps what it held.
TEST_F(BookMarkForm, AFileNameWithALineBreakIsLeftOutAndTold) {
  // The one bookmark already in the default file must survive the refused Add byte for byte.
  home.Write("BookMark.bmk",
             "Book1=/d/a.txt\x05"
             "5\x05kept\n");
  // The loaded file's name holds a line feed.
  Load(files.Write("two\nlines.txt", "first line\r\nsecond line\r\n"));
  TBookMarkForm form;
  Prepare(form);
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8("주의: "))) << boxes[0].toStdString();
  EXPECT_EQ(Column(form, 1), QStringList{"kept"});
  EXPECT_EQ(DefaultFile(),
            "Book1=/d/a.txt\x05"
            "5\x05kept\n");
}

TEST_F(BookMarkForm, GoDeleteAndTheDefaultFile) {
  const std::string path = view.Doc.FileName;
  const std::string gone = files.File("gone.txt");
  // The entries are written out of order. Book3 names a file that is never created, and the line
  // without "=" is skipped, leaving four rows.
  home.Write("BookMark.bmk", "Book1=" + path + "\x05" + "100\x05hundred\n" + "Book2=" + path + "\x05" +
                                 std::to_string(view.Doc.LineStart[58]) + "\x05near the end\n" + "no equals sign\n" +
                                 "Book3=" + gone + "\x05" + "5\x05vanished\n" + "Book4=" + path + "\x05" +
                                 "20\x05twenty\n");
  TBookMarkForm form;
  Prepare(form);
  // Ordered by path, then by the offset's digits as text: 100 before 20.
  ASSERT_EQ(Column(form, 1), QStringList({"hundred", "twenty", "near the end", "vanished"}));
  EXPECT_EQ(form.BookMarkListView->currentItem(), form.BookMarkListView->topLevelItem(0));

  form.BookMarkListView->setCurrentItem(form.BookMarkListView->topLevelItem(2));
  QTest::keyClick(form.BookMarkListView, Qt::Key_Return);
  EXPECT_EQ(view.TopLine(), view.LineCount() - view.PageLines);  // the last full page

  form.BookMarkListView->setCurrentItem(form.BookMarkListView->topLevelItem(3));
  QTest::keyClick(form.BookMarkListView, Qt::Key_Return);  // cannot be opened: removed
  EXPECT_EQ(opened.back(), QString::fromStdString(gone));
  EXPECT_EQ(Column(form, 1), QStringList({"hundred", "twenty", "near the end"}));
  // The current row moves to index 2, the new last row.
  EXPECT_EQ(form.BookMarkListView->currentItem(), form.BookMarkListView->topLevelItem(2));

  form.BookMarkListView->setCurrentItem(form.BookMarkListView->topLevelItem(0));
  QTest::keyClick(form.BookMarkListView, Qt::Key_Delete);
  // The rest are renumbered from Book1, each line ending in \r\r\n, and the removed vanished entry
  // is not written back.
  EXPECT_EQ(DefaultFile(), "Book1=" + path + "\x05" + "20\x05twenty\r\r\n" + "Book2=" + path + "\x05" +
                               std::to_string(view.Doc.LineStart[58]) + "\x05near the end\r\r\n");
  TBookMarkForm reopened;  // the window's file is read back whole
  EXPECT_EQ(Column(reopened, 1), QStringList({"twenty", "near the end"}));
}

TEST_F(BookMarkForm, OpenAndSaveOtherFilesAndTheFontSetting) {
  // A bookmark file outside the program home, in the \r\r\n form that Delete writes.
  const std::string other = files.Write("other.bmk",
                                        "Book1=/a/b.txt\x05"
                                        "7\x05"
                                        "seven\r\r\n");
  TBookMarkForm form;
  Prepare(form);
  std::vector<bool> asked;
  // Stands in for the file dialog: records whether a save was asked and returns saved.bmk for a
  // save, other.bmk for an open.
  form.ChooseFile = [&](bool save) {
    asked.push_back(save);
    return QString::fromStdString(save ? files.File("saved.bmk") : other);
  };
  // The O key opens a file; column 0 then shows only the file name of /a/b.txt.
  QTest::keyClick(form.BookMarkListView, Qt::Key_O);
  EXPECT_EQ(Column(form, 0), QStringList{"b.txt"});
  QTest::mouseClick(form.SaveButton, Qt::LeftButton);
  EXPECT_EQ(asked, std::vector<bool>({false, true}));
  // Save writes the opened bookmark back exactly as it was read.
  EXPECT_EQ(test::ReadBytes(files.File("saved.bmk")),
            "Book1=/a/b.txt\x05"
            "7\x05"
            "seven\r\r\n");

  // Deleting a row of the opened file writes the rest into the default file.
  QTest::keyClick(form.BookMarkListView, Qt::Key_Delete);
  EXPECT_EQ(DefaultFile(), "");

  // A bold list font is stored in the list-type settings file when the window closes, with
  // FontStyle 1, and a new window reads it back.
  QFont font = form.BookMarkListView->font();
  font.setBold(true);
  form.BookMarkListView->setFont(font);
  QTest::mouseClick(form.CloseButton, Qt::LeftButton);
  const TIniFile ini(ListTypeFileName());
  EXPECT_EQ(ini.ReadInteger("BookMark", "FontStyle", -1), 1);
  EXPECT_GT(ini.ReadInteger("BookMark", "FontSize", -1), 0);
  TBookMarkForm again;
  EXPECT_TRUE(again.BookMarkListView->font().bold());
}

}  // namespace
}  // namespace lumora
