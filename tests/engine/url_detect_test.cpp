/*
 * Tests the address detector GetUrlString on single lines of KS bytes with a pointer position.
 * Each case names a line, the byte under the pointer, and the address, kind and word start
 * expected back. The detector takes the position and the length by reference: when it finds an
 * address, it rewrites them to the word's start and the address's length; when it finds none, it
 * leaves both alone. Detect copies each line into a buffer of exactly its size and gathers the
 * returned string and the three rewritten values into a Found.
 */
#include "engine/url_detect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora {
namespace {

// KS bytes of Hangul written after an address.
const std::string kEseo = "\xBF\xA1\xBC\xAD";     // 에서
// Both constants are two double-byte KS characters, four bytes each, with every byte above 0x80.
const std::string kHangeul = "\xC7\xD1\xB1\xDB";  // 한글

// The detector's results for one call. pos and length go in as the pointer and the line size and
// come back as the word start and the address length.
struct Found {
  std::string address;
  // Starts at ukNone so that a call that sets no kind reads as no address.
  int kind = ukNone;
  int pos = 0;
  int length = 0;
};

// Runs the detector on an exactly sized copy, so that a read past the line shows up.
Found Detect(const std::string& text, int pos) {
  std::vector<unsigned char> line(text.begin(), text.end());
  Found found;
  found.pos = pos;
  found.length = int(line.size());
  found.address = GetUrlString(found.pos, line.data(), found.length, found.kind);
  return found;
}

// One row of the table below; a line holding Hangul is built by appending the KS constants.
struct UrlCase {
  const char* what;
  std::string line;
  int pos;              // byte under the pointer
  std::string address;  // empty: no address
  int kind;
  int wordStart;
};

// Grouped by prefixed addresses, mail, bare hosts and pointer positions. Where an address is cut
// short, the expected string shows where it ends: a sentence dot, Hangul after a part, '=' or a
// delimiter.
const UrlCase kCases[] = {
    // Known prefixes.
    {"http with host and path", "see http://www.example.com/path here", 10, "http://www.example.com/path", ukPrefix, 4},
    {"https is found by its own prefix", "https://secure.example.org/x", 0, "https://secure.example.org/x", ukPrefix,
     0},
    {"prefixes ignore case", "HTTP://EXAMPLE.COM", 17, "HTTP://EXAMPLE.COM", ukPrefix, 0},
    {"www and a dot", "www.example.com", 5, "www.example.com", ukPrefix, 0},
    {"www followed by two dots", "www..example.com", 5, "", ukNone, 0},
    {"a dot right after ://", "http://.example.com", 3, "", ukNone, 0},
    {"a double dot in the tail", "ftp://ftp..x.org", 3, "", ukNone, 0},
    {"a dot and a slash in the tail", "ftp://ftp./x.org", 3, "", ukNone, 0},
    {"prefix + 5 bytes is long enough", "www.abcd", 0, "www.abcd", ukPrefix, 0},
    {"prefix + 4 bytes is too short for the prefix", "www.abc", 0, "www.abc", ukHost, 0},
    {"prefix without a separator", "httpd.conf.sample", 0, "httpd.conf.sample", ukHost, 0},
    {"sentence dot after a prefixed address", "go to www.example.com.", 8, "www.example.com", ukPrefix, 6},
    {"Hangul after the address", "www.naver.com" + kEseo, 2, "www.naver.com", ukPrefix, 0},
    {"Hangul after a path part", "http://a.com/docs" + kHangeul + " x", 0, "http://a.com/docs", ukPrefix, 0},
    {"a last part that begins with Hangul stays", "http://a.com/" + kHangeul, 0, "http://a.com/" + kHangeul, ukPrefix,
     0},
    {"the word ends at delimiters", "(http://example.com/a)", 9, "http://example.com/a", ukPrefix, 1},
    {"the word ends at the line end", "x\thttp://example.com/a\r\n", 5, "http://example.com/a", ukPrefix, 2},
    {"= ends the word", "http://x.com/a?q=1", 2, "http://x.com/a?q", ukPrefix, 0},
    // Mail.
    {"mailto: is taken by the mail test", "mailto:someone@example.com", 3, "mailto:someone@example.com", ukMail, 0},
    {"mail with a sentence dot", "write to someone@example.com.", 12, "someone@example.com", ukMail, 9},
    {"mail with Hangul after it", "a.b@example.com" + kEseo, 0, "a.b@example.com", ukMail, 0},
    {"two dots before the @", "a.b.c@example.com", 0, "", ukNone, 0},
    {"a dot just before the @", "user.@example.com", 0, "", ukNone, 0},
    {"a colon just before the @", "user:@example.com", 0, "", ukNone, 0},
    {"nothing before the @", "@example.com", 3, "", ukNone, 0},
    {"a dot right after the @", "user@.example.com", 0, "", ukNone, 0},
    {"nothing after the @", "user@", 0, "", ukNone, 0},
    {"a second @", "user@example@x.com", 0, "", ukNone, 0},
    {"a double dot after the @", "user@example..com", 0, "", ukNone, 0},
    {"no letter or digit after the @", "user@~.~", 0, "", ukNone, 0},
    {"an @ that is the second byte of a character", "ab\x88@example.com", 0, "", ukNone, 0},
    // Bare hosts.
    {"6-byte host", "abc.de", 0, "", ukNone, 0},
    {"7-byte host", "abc.def", 6, "abc.def", ukHost, 0},
    {"a hyphen", "my-site.com", 0, "", ukNone, 0},
    {"four groups of digits", "ip 192.168.0.1 up", 5, "192.168.0.1", ukHost, 3},
    {"shortest numeric host", "1.2.3.4", 0, "1.2.3.4", ukHost, 0},
    {"a digit first and a letter", "123abc.com", 0, "", ukNone, 0},
    {"a letter first and digits", "a123456.com", 0, "a123456.com", ukHost, 0},
    {"no dot", "abcdefgh", 0, "", ukNone, 0},
    {"five dots", "a.b.c.d.e.f", 0, "a.b.c.d.e.f", ukHost, 0},
    {"six dots", "a.b.c.d.e.f.g", 0, "", ukNone, 0},
    {"a single tilde", "host.com/~user", 0, "host.com/~user", ukHost, 0},
    {"two tildes", "host.com/~~user", 0, "", ukNone, 0},
    {"a double slash", "host.com//x", 0, "", ukNone, 0},
    {"a trailing slash", "host.com/", 0, "host.com/", ukHost, 0},
    {"Hangul after a host", "naver.com" + kEseo, 0, "naver.com", ukHost, 0},
    {"a sentence dot takes one of the dots", "see mail.example.com.", 6, "mail.example.com", ukHost, 4},
    {"a sentence dot after a one-dot host", "see example.com.", 6, "", ukNone, 0},
    {"a colon", "host.com:80", 0, "", ukNone, 0},
    // The pointer.
    {"on a delimiter", "www.example.com www.example.org", 15, "", ukNone, 0},
    {"on the last byte", "www.example.com", 14, "www.example.com", ukPrefix, 0},
    {"before the line", "www.example.com", -1, "", ukNone, 0},
    {"past the line", "www.example.com", 15, "", ukNone, 0},
    {"an empty line", "", 0, "", ukNone, 0},
};

TEST(GetUrlStringTest, Cases) {
  for (const UrlCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const Found found = Detect(c.line, c.pos);
    EXPECT_EQ(found.address, c.address);
    EXPECT_EQ(found.kind, c.kind);
    // A found address moves pos to its word start and sets length to the address size. A miss must
    // leave pos as given and length as the full line, so a stray rewrite on failure would show up
    // here.
    if (c.kind != ukNone) {
      EXPECT_EQ(found.pos, c.wordStart);
      EXPECT_EQ(found.length, int(c.address.size()));
    } else {
      EXPECT_EQ(found.pos, c.pos);
      EXPECT_EQ(found.length, int(c.line.size()));
    }
  }
}

TEST(GetUrlStringTest, NullLineIsNoAddress) {
  int pos = 0, length = 10, kind = ukHost;
  // A null line gives an empty string and resets kind to ukNone, though it came in as ukHost.
  EXPECT_EQ(GetUrlString(pos, nullptr, length, kind), "");
  EXPECT_EQ(kind, ukNone);
}

}  // namespace
}  // namespace lumora
