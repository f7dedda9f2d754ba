// The list-type set-up and edit dialogs: adding, editing and deleting types, the file that OK
// writes, and the texts the editor refuses.
#include "reading/ui/list_option_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "base/ini_file.h"
#include "chrome/tarn_page_control.h"
#include "reading/ui/list_edit_form.h"
#include "reading_ui_fixture.h"

namespace lumora {
namespace {

struct TTypedType {
  QString pos, text, pos2, text2, show = "0", delLen = "0";
  bool word = false, use = true;
};

// A type of one pattern at position 0, with the other fields left as a new type has them.
TTypedType Only(const QString& text) {
  TTypedType type;
  type.pos = "0";
  type.text = text;
  return type;
}

class ListOptionForm : public test::ReadingUiTest {
 protected:
  // Fills the edit dialog that the next Add or Edit opens and presses its OK.
  void Edit(const TTypedType& type) {
    WhenModal([this, type](QWidget& dialog) {
      auto& edit = dynamic_cast<TListEditForm&>(dialog);
      edited.push_back(edit.StringGrid->item(0, 1)->text());
      edit.StringGrid->item(0, 0)->setText(type.pos);
      edit.StringGrid->item(0, 1)->setText(type.text);
      edit.StringGrid->item(1, 0)->setText(type.pos2);
      edit.StringGrid->item(1, 1)->setText(type.text2);
      edit.EditTitleShow->setText(type.show);
      edit.EditDelLen->setText(type.delLen);
      (type.word ? edit.chkDelLenWord : edit.RadioButton1)->setChecked(true);
      edit.chkUseList->setChecked(type.use);
      QTest::mouseClick(edit.OkButton, Qt::LeftButton);
      if (edit.isVisible()) edit.reject();  // a refused text keeps the dialog open
    });
  }
  QStringList Lines(const QListWidget* list) const {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  QStringList edited;
};

TEST_F(ListOptionForm, AddEditDeleteAndTheFileOkWrites) {
  TListOptionForm form;
  Edit({"0", QStringLiteral("게 시 자 : "), "", "", "-2", "21"});
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  Edit({"0", QStringLiteral("보낸이:"), "42", QStringLiteral("조회:"), "-1", "7x"});
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  EXPECT_EQ(edited, QStringList({"", ""}));  // a new type starts empty
  EXPECT_EQ(Lines(form.ListBox[0]), QStringList({QStringLiteral("게 시 자 :    "), QStringLiteral("보낸이: 조회:  ")}));
  EXPECT_EQ(form.ListBox[0]->currentRow(), 1);
  const TListType& second = ListTypeTable(ltBoard).Types[1];
  EXPECT_EQ(second.Patterns[1].Pos, 42);
  EXPECT_EQ(second.ShowLine, -1);
  EXPECT_EQ(second.DelLen, 7);  // read as atol reads it
  EXPECT_EQ(second.Patterns[0].Anywhere, 0);

  // Edit the first type on the mail page: the dialog shows what it holds.
  form.TarnPageControl->setCurrentIndex(2);
  Edit({"0", QStringLiteral("From"), "", "", "0", "2", true});
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  Edit({"0", QStringLiteral("Sent"), "", "", "0", "1", true, false});
  emit form.ListBox[2]->itemDoubleClicked(form.ListBox[2]->item(0));
  EXPECT_EQ(edited.last(), "From");
  EXPECT_EQ(ListTypeTable(ltMail).Count, 1);
  EXPECT_EQ(ListTypeTable(ltMail).Types[0].UseList, 0);
  EXPECT_EQ(ListTypeTable(ltMail).Types[0].DelLenWord, 1);

  form.TarnPageControl->setCurrentIndex(0);
  form.ListBox[0]->setCurrentRow(0);
  QTest::mouseClick(form.DelButton, Qt::LeftButton);
  EXPECT_EQ(Lines(form.ListBox[0]), QStringList({QStringLiteral("보낸이: 조회:  ")}));
  QTest::mouseClick(form.OkButton, Qt::LeftButton);

  const TIniFile ini(ListTypeFileName());
  EXPECT_EQ(ini.ReadString("Version", "Version", ""), "2.3");
  EXPECT_EQ(ini.ReadInteger("Notice", "Count", -1), 1);
  EXPECT_EQ(ini.ReadString("Notice", "Type1", ""),
            test::Ks("7,1,0,-1,0,0,7,0,보낸이:,보낸이:,42,5,0,조회:,조회:,0,0,0,/*,/*,0,0,0,/*,/*,"));
  EXPECT_EQ(ini.ReadString("Mail", "Type1", ""), "1,0,0,0,1,0,4,0,Sent,Sent,0,0,0,/*,/*,0,0,0,/*,/*,0,0,0,/*,/*,");
}

TEST_F(ListOptionForm, CancelKeepsTheChangesInMemoryButNotOnDisk) {
  {
    TListOptionForm form;
    Edit(Only("abc"));
    QTest::mouseClick(form.AddButton, Qt::LeftButton);
    QTest::mouseClick(form.OkButton, Qt::LeftButton);
  }
  TListOptionForm form;
  form.ListBox[0]->setCurrentRow(0);
  QTest::mouseClick(form.DelButton, Qt::LeftButton);
  QTest::mouseClick(form.NoButton, Qt::LeftButton);
  EXPECT_EQ(ListTypeTable(ltBoard).Count, 0);
  EXPECT_EQ(TIniFile(ListTypeFileName()).ReadInteger("Notice", "Count", -1), 1);
}

TEST_F(ListOptionForm, RefusesACommaOrMoreThan99Bytes) {
  TListOptionForm form;
  for (const QString& text : {QStringLiteral("a,b"), QString(50, QChar(0xAC00))}) {
    Edit(Only(text));
    QTest::mouseClick(form.AddButton, Qt::LeftButton);
  }
  EXPECT_EQ(ListTypeTable(ltBoard).Count, 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("쉼표")));
  EXPECT_TRUE(boxes[1].contains(QStringLiteral("99")));

  // "/*" is kept as typed and read back as an unused pattern.
  Edit(Only("/*"));
  QTest::mouseClick(form.AddButton, Qt::LeftButton);
  QTest::mouseClick(form.OkButton, Qt::LeftButton);
  TListTables read;
  ReadListTypes(TIniFile(ListTypeFileName()), read);
  EXPECT_EQ(read[ltBoard].Count, 1);
  EXPECT_EQ(read[ltBoard].Types[0].Patterns[0].Len, 0);
}

}  // namespace
}  // namespace lumora
