// The font catalogue: "Font.ini" / "Font24.ini" read into the four lists, the folder search
// and the catalogue written back, the chosen paths, and the shipped "Font" sets.
#include "options/font_catalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/bitmap_font.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::ReadBytes;
using test::TempFolder;
using Entries = std::vector<std::string>;

// Each test makes its own temporary folder the LUMORA_HOME, where catalogues and font folders are
// written. The variable is unset afterwards so that later tests do not read it.
class FontCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("LUMORA_HOME", home.Path().c_str(), 1); }
  void TearDown() override { unsetenv("LUMORA_HOME"); }

  // Creates the folder under the home and writes each name there as a one-byte file. An existing
  // folder is accepted, so a second call only adds files.
  void MakeFonts(const std::string& folder, const Entries& names) {
    std::filesystem::create_directories(home.File(folder));
    for (const std::string& name : names) home.Write(folder + "/" + name, "x");
  }

  TempFolder home;
  // The current font paths given to FillFontLists, one per kind. "Default" names no file in the
  // folder.
  const TFontPaths defaults = {"Default", "Default", "Default", "Default"};
};

// With no catalogue, each 16-dot list holds only "Default", selected, and the chosen path is the
// font folder plus that name. The 24-dot lists are empty, with Selected -1 and an empty path.
TEST_F(FontCatalogueTest, MissingCataloguesGiveDefaultOrNothing) {
  const TFontLists lists16 = FillFontLists(false, defaults);
  for (const TFontList& list : lists16.Lists) {
    EXPECT_EQ(list.Entries, Entries{"Default"});
    EXPECT_EQ(list.Selected, 0);
  }
  EXPECT_EQ(lists16.FontFolder, home.Path() + "/Font/");
  EXPECT_EQ(ChosenFontPath(lists16, fkHan), home.Path() + "/Font/Default");

  const TFontLists lists24 = FillFontLists(true, defaults);
  for (int kind = 1; kind <= kFontKindCount; ++kind) {
    EXPECT_TRUE(lists24.Of(kind).Entries.empty());
    EXPECT_EQ(lists24.Of(kind).Selected, -1);
    EXPECT_EQ(ChosenFontPath(lists24, kind), "");
  }
}

TEST_F(FontCatalogueTest, CountsDecideWhichEntriesAreListed) {
  // Han lists only two of its three entries, since the count says 2. Eng gets both entries despite
  // its huge count and their order in the file, because entries are taken by number. Kgr skips the
  // empty Font1 and the misspelt Font02. Spc, with a negative count, reads nothing and falls back
  // to "Default".
  home.Write("Font.ini",
             "[HanFont]\r\nFontCount=2\r\nFont1=A.HAN\r\nFont2=B.HAN\r\nFont3=C.HAN\r\n"  // count below entries
             "[EngFont]\r\nFontCount=2000000000\r\nFont2=B.ENG\r\nFont1=A.ENG\r\n"        // count far above
             "[KgrFont]\r\nFontCount=3\r\nFont1=\r\nFont02=X.KSG\r\nFont3=C.KSG\r\n"      // empty, misspelt
             "[SpcFont]\r\nFontCount=-4\r\nFont1=A.SPC\r\n");
  const TFontLists lists = FillFontLists(false, defaults);
  EXPECT_EQ(lists.Of(fkHan).Entries, (Entries{"A.HAN", "B.HAN"}));
  EXPECT_EQ(lists.Of(fkEng).Entries, (Entries{"A.ENG", "B.ENG"}));
  EXPECT_EQ(lists.Of(fkKgr).Entries, Entries{"C.KSG"});
  EXPECT_EQ(lists.Of(fkSpc).Entries, Entries{"Default"});
}

TEST_F(FontCatalogueTest, CurrentFileNameIsSelectedWithoutRegardToCase) {
  home.Write("Font.ini",
             "[HanFont]\nFontCount=3\nFont1=Default\nFont2=A.HAN\nFont3=B.HAN\n"
             "[EngFont]\nFontCount=2\nFont1=A.ENG\nFont2=B.ENG\n");
  // The current paths are matched by file name alone, ignoring folder and case: "b.han" selects
  // B.HAN at index 2. The missing ENG file leaves index 0, and an empty path still selects
  // "Default".
  const TFontLists lists = FillFontLists(false, {"/old/place/b.han", "/x/missing.eng", "", "Default"});
  EXPECT_EQ(lists.Of(fkHan).Selected, 2);
  EXPECT_EQ(lists.Of(fkEng).Selected, 0);  // not listed: the first entry
  EXPECT_EQ(lists.Of(fkKgr).SelectedText(), "Default");
}

TEST_F(FontCatalogueTest, SearchListsUpperCaseNamesAndWritesTheCatalogue) {
  // Only files with a kind's extension are listed, upper-cased and sorted after "Default".
  // "note.txt", "a.ksg.bak" and the folder "dir.han" are left out.
  MakeFonts("Font", {"zeta.han", "Alpha.HAN", "b.eng", "note.txt", "a.ksg.bak"});
  std::filesystem::create_directories(home.File("Font/dir.han"));
  home.Write("Font.ini", "; kept\r\n[HanFont]\r\nFontCount=5\r\nFont1=Default\r\nFont5=OLD.HAN\r\n");
  TFontLists lists = FillFontLists(false, defaults);
  ASSERT_TRUE(SearchFonts(lists));

  EXPECT_EQ(lists.Of(fkHan).Entries, (Entries{"Default", "ALPHA.HAN", "ZETA.HAN"}));
  EXPECT_EQ(lists.Of(fkEng).Entries, (Entries{"Default", "B.ENG"}));
  EXPECT_EQ(lists.Of(fkKgr).Entries, Entries{"Default"});
  const std::string written = ReadBytes(home.File("Font.ini"));
  // The written catalogue keeps the comment line and Font1 in place, sets FontCount to 3, leaves
  // Font5 where it was and appends the new entries. Read again, Font5 lies beyond the count.
  EXPECT_NE(written.find("; kept\r\n[HanFont]\r\nFontCount=3\r\nFont1=Default\r\nFont5=OLD.HAN\r\n"
                         "Font2=ALPHA.HAN\r\nFont3=ZETA.HAN\r\n"),
            std::string::npos)
      << written;
  // Read back: the old fifth entry lies beyond the count.
  const TFontLists again = FillFontLists(false, defaults);
  EXPECT_EQ(again.Of(fkHan).Entries, lists.Of(fkHan).Entries);
  EXPECT_EQ(again.Of(fkEng).Entries, lists.Of(fkEng).Entries);
  // The chosen path is the spelling on disk.
  lists.Of(fkHan).Selected = 1;
  EXPECT_EQ(ChosenFontPath(lists, fkHan), home.Path() + "/Font/Alpha.HAN");
}

TEST_F(FontCatalogueTest, SearchKeepsTheSelectionWhileTheFileExists) {
  MakeFonts("Font", {"A.HAN", "B.HAN"});
  TFontLists lists = FillFontLists(false, defaults);
  ASSERT_TRUE(SearchFonts(lists));
  // Selected indexes Entries: 0 is "Default", 1 is A.HAN and 2 is B.HAN. AA.HAN moves B.HAN to
  // index 3, yet the selection follows the name. Once the file is removed, the selection falls
  // back to 0.
  lists.Of(fkHan).Selected = 2;  // B.HAN
  MakeFonts("Font", {"AA.HAN"});
  ASSERT_TRUE(SearchFonts(lists));
  EXPECT_EQ(lists.Of(fkHan).SelectedText(), "B.HAN");
  std::filesystem::remove(home.File("Font/B.HAN"));
  ASSERT_TRUE(SearchFonts(lists));
  EXPECT_EQ(lists.Of(fkHan).Selected, 0);
}

TEST_F(FontCatalogueTest, SearchOfTheDot24FolderHasNoDefault) {
  // The Font24 lists have no "Default" entry. y.han is not listed, and Eng finds no file at all.
  MakeFonts("Font24", {"x.h24", "y.han"});
  TFontLists lists = FillFontLists(true, defaults);
  ASSERT_TRUE(SearchFonts(lists));
  EXPECT_EQ(lists.Of(fkHan).Entries, Entries{"X.H24"});
  EXPECT_TRUE(lists.Of(fkEng).Entries.empty());
  EXPECT_EQ(FillFontLists(true, defaults).Of(fkHan).Entries, Entries{"X.H24"});
}

TEST_F(FontCatalogueTest, HundredsOfFiles) {
  Entries names;
  // Of the 600 names, the odd i end in .han, so the Han list holds 300 of them plus "Default", 301
  // in all. Sorting is by text, and '.' sorts before '0', so F1.HAN comes before F10x.HAN and
  // F11.HAN.
  for (int i = 0; i < 600; ++i) names.push_back("f" + std::to_string(i) + (i % 2 ? ".han" : ".eng"));
  MakeFonts("Font", names);
  TFontLists lists = FillFontLists(false, defaults);
  ASSERT_TRUE(SearchFonts(lists));
  EXPECT_EQ(lists.Of(fkHan).Entries.size(), 301u);
  EXPECT_EQ(lists.Of(fkHan).Entries[1], "F1.HAN");
  // Reading the catalogue again gives the same Eng list, so the write kept every entry.
  EXPECT_EQ(FillFontLists(false, defaults).Of(fkEng).Entries, lists.Of(fkEng).Entries);
}

TEST_F(FontCatalogueTest, UnwritableHomeFailsTheWriteAndKeepsTheFile) {
  // The home is set beneath a plain file, so no folder or catalogue can be created under it. Both
  // the search and the direct write then fail.
  const std::string blocked = home.Write("not-a-folder", "x") + "/home";
  setenv("LUMORA_HOME", blocked.c_str(), 1);
  TFontLists lists = FillFontLists(false, defaults);
  EXPECT_FALSE(SearchFonts(lists));
  EXPECT_FALSE(WriteFontList(lists, fkHan));
  setenv("LUMORA_HOME", home.Path().c_str(), 1);

  // Root ignores the missing write permission, so the rest cannot be checked as root.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  home.Write("Font.ini", "[HanFont]\nFontCount=1\nFont1=OLD.HAN\n");
  MakeFonts("Font", {"A.HAN"});
  lists = FillFontLists(false, defaults);
  // With the home folder not writable, the search reports failure, and the old catalogue must
  // still hold its exact bytes afterwards.
  std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  EXPECT_FALSE(SearchFonts(lists));
  std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_EQ(ReadBytes(home.File("Font.ini")), "[HanFont]\nFontCount=1\nFont1=OLD.HAN\n");
}

TEST_F(FontCatalogueTest, EntriesNamingMissingOrBrokenFilesFallBackToTheBuiltInFont) {
  home.Write("Font.ini", "[HanFont]\nFontCount=2\nFont1=GONE.HAN\nFont2=SHORT.HAN\n");
  MakeFonts("Font", {"SHORT.HAN"});
  // BitmapFont24 is global state that loading may change. It is set false first so the last check
  // shows the failed load left it false.
  BitmapFont24 = false;
  TFontLists lists = FillFontLists(false, defaults);
  EXPECT_TRUE(LoadChosenFont(lists, fkHan));  // missing: the built-in jamo set
  lists.Of(fkHan).Selected = 1;
  EXPECT_FALSE(LoadChosenFont(lists, fkHan));  // wrong size: the whole set falls back
  EXPECT_FALSE(BitmapFont24);
}

// The "Font" folder and catalogue that ship with the program load with the engine's readers.
TEST_F(FontCatalogueTest, ShippedSetsLoad) {
  // Copies the shipped folder and catalogue into the temporary home, where they are read as a
  // user's would be.
  std::filesystem::copy(LUMORA_SOURCE_DATA "/Font", home.File("Font"));
  std::filesystem::copy_file(LUMORA_SOURCE_DATA "/Font.ini", home.File("Font.ini"));
  BitmapFont24 = false;
  TFontLists lists = FillFontLists(false, defaults);
  for (int kind = 1; kind <= kFontKindCount; ++kind) {
    const TFontList& list = lists.Of(kind);
    ASSERT_GE(list.Entries.size(), 2u) << kind;  // "Default" and a set of the folder
    EXPECT_EQ(list.Entries[0], "Default");
    for (size_t i = 1; i < list.Entries.size(); ++i) {
      lists.Of(kind).Selected = int(i);
      const std::string path = ChosenFontPath(lists, kind);
      EXPECT_TRUE(std::filesystem::exists(path)) << path;
      EXPECT_TRUE(LoadChosenFont(lists, kind)) << path;
    }
  }
  const TGlyphImage ga = HangulGlyph(0x8861);  // 가 from the last set loaded
  bool ink = false;
  // Any nonzero byte is a set pixel. An all-zero image would mean no set was loaded for the glyph.
  for (unsigned char byte : ga.bits) ink = ink || byte != 0;
  EXPECT_TRUE(ink);
  // A search of the shipped folder gives the same lists.
  TFontLists searched = lists;
  // The search also writes the catalogue back. Equal lists for every kind show the shipped
  // catalogue names the folder's files in the order the search produces.
  ASSERT_TRUE(SearchFonts(searched));
  for (int kind = 1; kind <= kFontKindCount; ++kind) EXPECT_EQ(searched.Of(kind).Entries, lists.Of(kind).Entries);
}

}  // namespace
}  // namespace lumora
