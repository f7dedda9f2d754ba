/*
 * Tests TTarnHash, a list of string keys and values with a fixed capacity, kept sorted by key. It
 * covers lookup by key and by index, and what SetValue returns for new, replaced and refused keys.
 * It also covers deletion and clearing, and loading key=value lines from a file.
 */
#include "caption/tarn_hash.h"

#include <gtest/gtest.h>

#include "caption_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

TEST(TarnHash, KeepsKeysInUnsignedByteOrder) {
  TTarnHash list(10);
  for (const char* key : {"b", "\xB0\xA1", "ab", "a", "Z"}) list.SetValue(key, std::string("v") + key);
  // Keys compare as unsigned bytes: "Z" comes before the lower-case keys, and a key whose first
  // byte is 0xB0 comes after all of ASCII.
  EXPECT_EQ(test::KeysOf(list), (std::vector<std::string>{"Z", "a", "ab", "b", "\xB0\xA1"}));
  EXPECT_EQ(list.IndexOfKey("ab"), 2);
  EXPECT_EQ(list.IndexOfKey("abc"), -1);
  EXPECT_EQ(list.ValueOf("\xB0\xA1"), "v\xB0\xA1");
  EXPECT_EQ(list.ValueOf("absent"), "");
  // An absent key and the empty key both give "".
  EXPECT_EQ(list.ValueOf(""), "");
}

TEST(TarnHash, SetValueResults) {
  TTarnHash list(2);
  // SetValue returns the count after the call, and 0 when it stores nothing, as for the empty key.
  EXPECT_EQ(list.SetValue("", "x"), 0);
  EXPECT_EQ(list.SetValue("k1", "a"), 1);
  EXPECT_EQ(list.SetValue("k2", "b"), 2);
  EXPECT_EQ(list.SetValue("k3", "c"), 0) << "a new key when full";
  // Replacing needs no room: a full list still takes a new value for a key it holds.
  EXPECT_EQ(list.SetValue("k1", "A"), 2);
  EXPECT_EQ(list.ValueOf("k1"), "A");
  EXPECT_EQ(list.Count(), 2);
}

TEST(TarnHash, DeletesByIndexAndKey) {
  TTarnHash list(10);
  for (const char* key : {"a", "b", "c", "d"}) list.SetValue(key, key);
  // The out-of-range indexes -1 and 4 are ignored.
  list.DeleteAt(-1);
  list.DeleteAt(4);
  EXPECT_EQ(list.Count(), 4);
  list.DeleteAt(1);
  list.DeleteKey("c");
  list.DeleteKey("absent");
  EXPECT_EQ(test::KeysOf(list), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(test::ValuesOf(list), (std::vector<std::string>{"a", "d"}));
  // The re-added "b" goes back to its sorted place between "a" and "d".
  list.SetValue("b", "again");  // into a freed place
  list.SetValue("e", "new");
  EXPECT_EQ(test::KeysOf(list), (std::vector<std::string>{"a", "b", "d", "e"}));
  EXPECT_EQ(test::ValuesOf(list), (std::vector<std::string>{"a", "again", "d", "new"}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Clear empties the list but keeps its capacity.
  EXPECT_EQ(list.Capacity(), 10);
}

TEST(TarnHash, LoadFileReadsKeyValueLines) {
  test::TempFolder folder;
  using namespace std::string_literals;
  // Lines end at \r, \n or both. Blank lines and lines without '=' are skipped, and the split is
  // at the first '=', so "a=1=one" keeps "1=one". An empty key is dropped and "c=" gives an empty
  // value. Nothing after the NUL byte is taken, so "f" never appears.
  const std::string path = folder.Write("list.txt", "b=2\r\r\n\nno equals sign\na=1=one\r=empty key\rc=\nd=4\0f=6\n"s);
  TTarnHash list(10);
  ASSERT_TRUE(list.LoadFile(path));
  EXPECT_EQ(test::KeysOf(list), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(test::ValuesOf(list), (std::vector<std::string>{"1=one", "2", "", "4"}));

  TTarnHash small(2);
  ASSERT_TRUE(small.LoadFile(path));
  // "b" and "a" are the file's first two good keys, and the list sorts them.
  EXPECT_EQ(test::KeysOf(small), (std::vector<std::string>{"a", "b"})) << "reading stops when the list is full";

  // A missing file gives false.
  EXPECT_FALSE(list.LoadFile(folder.File("missing.txt")));
}

}  // namespace
}  // namespace lumora
