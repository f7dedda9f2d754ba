// The rules of "update.inf" and of the release manifest, the version order, the message
// placeholders, the key setting and the look of a program file.
#include <gtest/gtest.h>

#include <string>

#include "update/program_file_check.h"
#include "update/signature_check.h"
#include "update/update_info.h"
#include "update/update_manifest.h"
#include "update/update_text.h"

namespace lumora {
namespace {

TEST(UpdateManifest, TakesOneVersionAndOneWholeDigest) {
  // Sixty-four hex digits, so 32 bytes: 00, ff, then thirty bytes of aa, as digest below holds.
  const std::string hex = "00ff" + std::string(60, 'a');
  const std::string digest = std::string("\x00\xff", 2) + std::string(30, '\xaa');
  struct TCase {
    std::string text;
    bool parses;
  } cases[] = {
      {"Version=Lumora 2.5\r\nSHA256=" + hex + "\r\n", true},
      {"SHA256=" + hex.substr(0, 4) + std::string(60, 'A') + "\n\nSize=9\nVersion=Lumora 2.5", true},  // any order
      {"Version=Lumora 2.5\n", false},
      {"SHA256=" + hex + "\n", false},
      {"Version=\nSHA256=" + hex + "\n", false},
      {"Version=Lumora 2.5\nVersion=Lumora 2.6\nSHA256=" + hex + "\n", false},  // which one was signed?
      {"Version=Lumora 2.5\nSHA256=" + hex + "\nSHA256=" + hex + "\n", false},
      {"Version=Lumora 2.5\nSHA256=" + hex.substr(2) + "\n", false},
      {"Version=Lumora 2.5\nSHA256=" + hex + "0\n", false},
      {"Version=Lumora 2.5\nSHA256=" + hex.substr(2) + "xy\n", false},
      {"Version=Lumora 2.5\nSHA256=" + hex + "\ngarbage\n", false},
      {"version=Lumora 2.5\nSHA256=" + hex + "\n", false},
      {"", false},
  };
  // Passing cases allow either order, upper-case hex, blank lines, an unknown Size line and no
  // final break; refused are a missing, empty or repeated field, 62 or 65 digits, non-hex digits,
  // a line without "=", and a lower-case key name.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto manifest = ParseUpdateManifest(c.text);
    ASSERT_EQ(c.parses, manifest.has_value());
    if (manifest) {
      // Every passing case must yield the same version and the decoded raw digest bytes.
      EXPECT_EQ("Lumora 2.5", manifest->Version);
      EXPECT_EQ(digest, manifest->Sha256);
    }
  }
}

TEST(InfValue, FindsTheFirstLineWhoseNameMatchesWithoutCase) {
  struct TCase {
    std::string text, name, value;
  } cases[] = {
      {"Lumora=Lumora 2.48\r\nMsg=none\r\n", "Lumora", "Lumora 2.48"},
      {"LUMORA=a\nlumora=b\n", "Lumora", "a"},                 // first line wins
      {"Msg=one\rMsgUpdateAsk=two\r", "msgupdateask", "two"},  // CR alone ends a line
      {"Msg=a=b=c", "Msg", "a=b=c"},                           // value runs to the line end
      {"Lumora = Lumora 9\r\n", "Lumora", ""},                 // blanks around "=" hide the entry
      {"Other=1\r\n\r\nMsg=\r\n", "Msg", ""},
      {"Lumora\r\nLumora2=x\r\n", "Lumora", ""},  // no "=", a longer name
      {"=x\nMsg", "Msg", ""},
      {"", "Msg", ""},
      {"\xB0\xA1=ks\n\xB0\xC1=other\n", "\xB0\xC1", "other"},  // a trail byte is no letter to fold
  };
  // Unlike the manifest, names here match without case, and a line's value is everything after the
  // first "=".
  for (const TCase& c : cases) EXPECT_EQ(c.value, InfValue(c.text, c.name)) << c.text;
}

TEST(IsNewerVersion, ComparesByteByByteWithoutReadingNumbers) {
  struct TCase {
    const char* newVersion;
    const char* curVersion;
    bool newer;
  } cases[] = {
      {"Lumora 2.47 p2", "Lumora 2.47 p2", false},
      {"Lumora 2.47 p3", "Lumora 2.47 p2", true},
      {"Lumora 2.5", "Lumora 2.47 p2", true},
      {"Lumora 2.10", "Lumora 2.9", false},
      {"Lumora 2.47 p2 b", "Lumora 2.47 p2", true},
      {"Lumora 2.47", "Lumora 2.47 p2", false},
      {"", "Lumora 2.47 p2", false},
      {"\xC0", "z", true},  // bytes are unsigned
      {"lumora 1.0", "Lumora 2.47 p2", true},
  };
  // "2.10" against "2.9" stops at '1' below '9', so it is not newer; a shorter prefix is older and
  // a longer one newer; 'l' above 'L' makes "lumora 1.0" newer.
  for (const TCase& c : cases) EXPECT_EQ(c.newer, IsNewerVersion(c.newVersion, c.curVersion)) << c.newVersion;
}

TEST(ExpandUpdateMessage, ReplacesLineBreaksAndBothVersionsInAnyCase) {
  EXPECT_EQ("New: Lumora 2.5\nNow: Lumora 2.47 p2\nLumora 2.5",
            ExpandUpdateMessage("New: ($ver.new)\\nNow: ($VER.CUR)\\N($Ver.New)", "Lumora 2.47 p2", "Lumora 2.5"));
  // Line breaks first, then the current version, then the new one.
  EXPECT_EQ("a\\nb", ExpandUpdateMessage("($ver.cur)", "a\\nb", "x"));
  // The current version is put in before the new one, so "($ver.new)" brought in by it is then
  // filled with x.
  EXPECT_EQ("x", ExpandUpdateMessage("($ver.cur)", "($ver.new)", "x"));
  EXPECT_EQ("", ExpandUpdateMessage("", "a", "b"));
}

TEST(DecodeInfText, ReadsUtf8ElseTheKsCode) {
  EXPECT_EQ(QString::fromUtf8("새 버전"), DecodeInfText("\xEC\x83\x88 \xEB\xB2\x84\xEC\xA0\x84"));
  // Bytes that are not valid UTF-8 are read in the two-byte legacy code and must give the same
  // text.
  EXPECT_EQ(QString::fromUtf8("새 버전"), DecodeInfText("\xBB\xF5 \xB9\xF6\xC0\xFC"));
  // A lead byte at the end or before a NUL stands for nothing.
  EXPECT_EQ(QString::fromUtf8("a\uFFFD"), DecodeInfText("a\xB0"));
  // The NUL after the lone lead byte is kept as a character of its own.
  EXPECT_EQ(QString::fromUtf8("\uFFFD") + QChar(0) + "b", DecodeInfText(std::string("\xB0\0b", 3)));
}

TEST(PublicKeyFromText, TakesHexOrBase64OfThirtyTwoBytes) {
  const QByteArray key = QByteArray::fromHex("33dc25a4f2bad7d252adff9efe4ed15671bad07d2146ea816d3229e5b9afec06");
  // The same 32 bytes written in lower-case hex, upper-case hex and Base64 must all give one key.
  EXPECT_EQ(key, PublicKeyFromText("33dc25a4f2bad7d252adff9efe4ed15671bad07d2146ea816d3229e5b9afec06"));
  EXPECT_EQ(key, PublicKeyFromText("33DC25A4F2BAD7D252ADFF9EFE4ED15671BAD07D2146EA816D3229E5B9AFEC06"));
  EXPECT_EQ(key, PublicKeyFromText(QString::fromLatin1(key.toBase64())));
  // Each bad text must give an empty key: empty, too short, with non-hex characters, or not
  // well-formed Base64 of 32 bytes.
  for (const char* bad : {"", "33dc25", "zz dc25a4f2bad7d252adff9efe4ed15671bad07d2146ea816d3229e5b9afec06",
                          "M9wlpPK619JSrf+e/k7RVnG60H0hRuqBbTIp5bmv7A==", "not base64 at all!"})
    EXPECT_TRUE(PublicKeyFromText(bad).isEmpty()) << bad;
  // The built-in publisher key must hold 32 bytes.
  EXPECT_EQ(32, PublisherPublicKey().size());
}

TEST(LooksLikeProgramFile, NeedsSizeMagicAndAZeroInTheHead) {
  std::string file(256, 'x');
  file.replace(0, 4,
               "\x7F"
               "ELF");
  // With the magic at the start and a zero at index 255, these 256 bytes are the smallest file
  // that passes.
  file[255] = 0;
  const auto check = [](const std::string& bytes) {
    return LooksLikeProgramFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  };
  EXPECT_TRUE(check(file));
  EXPECT_FALSE(check(file.substr(0, 255)));  // 255 bytes
  std::string noZero = file;
  noZero[255] = 'x';
  EXPECT_FALSE(check(noZero + std::string(10, '\0')));  // the zero must lie in the first 256
  std::string windows = file;
  // A Windows-style MZ start is refused even though a zero sits in its head.
  windows.replace(0, 4, "MZ\x90\0", 4);
  EXPECT_FALSE(check(windows));
  // Plenty of zeros cannot make up for a missing ELF magic.
  EXPECT_FALSE(check("<html><body>404</body></html>" + std::string(300, '\0')));
  EXPECT_FALSE(LooksLikeProgramFile(nullptr, 0));
}

}  // namespace
}  // namespace lumora
