#include "engine/html_strip.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/ascii_fold.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/kanji_table.h"
#include "engine/ks_unicode.h"

namespace lumora {
namespace {

// A character entity; replacements above 0xFF are KS codes written first byte high.
struct Entity {
  std::string_view name;
  unsigned short replacement;
  bool exactCase;
};

// Searched in order, first match wins. The leading rows fold case (their names are lower
// case), except that "&rArr;" and "&hArr;" have their own rows only when written exactly so
// (they come before "&rarr;" and "&harr;", which take every other spelling); the Greek
// letters and the rest are exact.
constexpr Entity kEntities[] = {
    {"&nbsp;", ' ', false},      {"&lt;", '<', false},        {"&gt;", '>', false},        {"&quot;", '"', false},
    {"&amp;", '&', false},       {"&copy;", 0xA8CF, false},   {"&hellip;", 0xA1A6, false}, {"&trade;", 0xA2E2, false},
    {"&larr;", 0xA1E7, false},   {"&uarr;", 0xA1E8, false},   {"&rArr;", 0xA2A1, true},    {"&rarr;", 0xA1E6, false},
    {"&darr;", 0xA1E9, false},   {"&hArr;", 0xA2A2, true},    {"&harr;", 0xA1EA, false},   {"&forall;", 0xA2A3, false},
    {"&part;", 0xA1D3, false},   {"&exist;", 0xA2A4, false},  {"&nabla;", 0xA1D4, false},  {"&isin;", 0xA1F4, false},
    {"&ni;", 0xA1F5, false},     {"&prod;", 0xA2B3, false},   {"&sum;", 0xA2B2, false},    {"&radic;", 0xA1EE, false},
    {"&prop;", 0xA1F0, false},   {"&infin;", 0xA1C4, false},  {"&ang;", 0xA1D0, false},    {"&and;", 0xA1FC, false},
    {"&or;", 0xA1FD, false},     {"&cap;", 0xA1FB, false},    {"&cup;", 0xA1FA, false},    {"&int;", 0xA1F2, false},
    {"&there4;", 0xA1C5, false}, {"&sim;", 0xA1AD, false},    {"&ne;", 0xA1C1, false},     {"&equiv;", 0xA1D5, false},
    {"&le;", 0xA1C2, false},     {"&ge;", 0xA1C3, false},     {"&sub;", 0xA1F8, false},    {"&sup;", 0xA1F9, false},
    {"&sube;", 0xA1F6, false},   {"&supe;", 0xA1F7, false},   {"&perp;", 0xA1D1, false},   {"&spades;", 0xA2BC, false},
    {"&clubs;", 0xA2C0, false},  {"&hearts;", 0xA2BE, false}, {"&lsquo;", 0xA1AE, false},  {"&rsquo;", 0xA1AF, false},
    {"&ldquo;", 0xA1B0, false},  {"&rdquo;", 0xA1B1, false},  {"&permil;", 0xA2B6, false},

    {"&alpha;", 'a', true},      {"&beta;", 'b', true},       {"&gamma;", 'g', true},      {"&delta;", 'd', true},
    {"&epsilon;", 0xA5E5, true}, {"&zeta;", 0xA5E6, true},    {"&eta;", 0xA5E7, true},     {"&theta;", 0xA5E8, true},
    {"&iota;", 0xA5E9, true},    {"&kappa;", 0xA5EA, true},   {"&lambda;", 0xA5EB, true},  {"&mu;", 0xA5EC, true},
    {"&nu;", 0xA5ED, true},      {"&xi;", 0xA5EE, true},      {"&omicron;", 0xA5EF, true}, {"&pi;", 'p', true},
    {"&rho;", 0xA5F1, true},     {"&sigma;", 0xA5F2, true},   {"&tau;", 0xA5F3, true},     {"&upsilon;", 0xA5F4, true},
    {"&phi;", 0xA5F5, true},     {"&chi;", 0xA5F6, true},     {"&psi;", 0xA5F7, true},     {"&omega;", 0xA5F8, true},
    {"&OElig;", 0xA8AB, true},   {"&oelig;", 0xA9AB, true},   {"&dagger;", 0xA2D3, true},  {"&Dagger;", 0xA2D4, true},
    {"&Alpha;", 0xA5C1, true},   {"&Beta;", 0xA5C2, true},    {"&Gamma;", 0xA5C3, true},   {"&Delta;", 0xA5C4, true},
    {"&Epsilon;", 0xA5C5, true}, {"&Zeta;", 0xA5C6, true},    {"&Eta;", 0xA5C7, true},     {"&Theta;", 0xA5C8, true},
    {"&Iota;", 0xA5C9, true},    {"&Kappa;", 0xA5CA, true},   {"&Lambda;", 0xA5CB, true},  {"&Mu;", 0xA5CC, true},
    {"&Nu;", 0xA5CD, true},      {"&Xi;", 0xA5CE, true},      {"&Omicron;", 0xA5CF, true}, {"&Pi;", 0xA5D0, true},
    {"&Rho;", 0xA5D1, true},     {"&Sigma;", 0xA5D2, true},   {"&Tau;", 0xA5D3, true},     {"&Upsilon;", 0xA5D4, true},
    {"&Phi;", 0xA5D5, true},     {"&Chi;", 0xA5D6, true},     {"&Psi;", 0xA5D7, true},     {"&Omega;", 0xA5D8, true},
    {"&prime;", 0xA1C7, true},   {"&Prime;", 0xA1C8, true},
};

constexpr size_t kLongestEntityName = [] {
  size_t longest = 0;
  for (const Entity& entity : kEntities) longest = std::max(longest, entity.name.size());
  return longest;
}();

// Tags that end a line, compared as prefixes. "<pre" needs no row: "<p" covers it. "<td" and
// the headings need a look at the byte after the prefix and are tested apart.
constexpr std::string_view kBlockTags[] = {
    "<li",      "</pre",   "<br>",       "</dt>",       "<dt",           "</table>", "</th>",
    "<p",       "<dl>",    "<ul>",       "</ul>",       "</div>",        "</head>",  "<title>",
    "</title>", "</body>", "<img align", "<blockquote", "</blockquote>",
};

constexpr size_t kRuleLength = 60;

bool IsWhite(unsigned char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Value of a hex digit, or -1.
int HexDigit(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  c = FoldAscii(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A KS code (first byte high; below 0x100 a single byte) in the document's code, or 0 when
// that code has no place for it.
unsigned KsCodeIn(int code, unsigned ks) {
  if (ks < 0x80 || code == hcKS) return ks;
  if (code == hcJohab) return KsToJohabCode(ks);
  const TKanjiTable* kanji = code == hcShiftJis ? SharedKanjiTable() : nullptr;
  if (!kanji) return ks;
  unsigned char pair[3] = {static_cast<unsigned char>(ks >> 8), static_cast<unsigned char>(ks & 0xFF), 0};
  return kanji->HanToShiftJis(hcKS, pair, 2) == 0 ? PairCode(pair[0], pair[1]) : 0;
}

// Index of the first `c` in text[from, to), or `to` when there is none.
size_t FindByte(const unsigned char* text, size_t from, size_t to, unsigned char c) {
  const void* hit = std::memchr(text + from, c, to - from);
  return hit ? static_cast<size_t>(static_cast<const unsigned char*>(hit) - text) : to;
}

class HtmlStripper {
 public:
  HtmlStripper(const unsigned char* text, size_t size, int code) : text_(text), size_(size), code_(code) {}

  std::string Run() {
    out_.reserve(size_ + 1);
    while (pos_ < size_) {
      // An XMP tag hands the byte behind it straight on to the tag or text handling below.
      if (text_[pos_] == '<' && SwitchVerbatim() && pos_ >= size_) break;
      if (text_[pos_] == '<' && !verbatim_) HandleTag();
      else HandleText();
    }
    out_ += '\n';
    return std::move(out_);
  }

 private:
  // Case-folding prefix test at `at` (the prefix is lower case).
  bool Matches(size_t at, std::string_view prefix) const {
    if (size_ - at < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (FoldAscii(text_[at + i]) != static_cast<unsigned char>(prefix[i])) return false;
    return true;
  }

  bool Matches(std::string_view prefix) const { return Matches(pos_, prefix); }

  bool MatchesEntity(const Entity& entity) const {
    if (!entity.exactCase) return Matches(entity.name);
    return size_ - pos_ >= entity.name.size() && std::memcmp(text_ + pos_, entity.name.data(), entity.name.size()) == 0;
  }

  // Every name ends at its only ';', so only rows as long as the text up to its first ';'
  // can match; that spares the full table walk at every '&'.
  const Entity* FindEntity() const {
    const size_t windowEnd = pos_ + std::min(size_ - pos_, kLongestEntityName);
    const size_t semicolon = FindByte(text_, pos_, windowEnd, ';');
    if (semicolon == windowEnd) return nullptr;
    const size_t nameLength = semicolon - pos_ + 1;
    for (const Entity& entity : kEntities)
      if (entity.name.size() == nameLength && MatchesEntity(entity)) return &entity;
    return nullptr;
  }

  // A numeric character reference at pos_ ("&#" digits ";" or "&#x" hex digits ";"): its
  // character and its length; length 0 when there is none.
  std::pair<char32_t, size_t> NumericReference() const {
    if (!Matches("&#")) return {0, 0};
    size_t i = pos_ + 2;
    const bool hex = i < size_ && FoldAscii(text_[i]) == 'x';
    if (hex) ++i;
    const size_t first = i;
    char32_t value = 0;
    for (; i < size_ && i - first < 8; ++i) {
      const int digit = hex ? HexDigit(text_[i]) : IsDigit(text_[i]) ? text_[i] - '0' : -1;
      if (digit < 0) break;
      value = value * (hex ? 16 : 10) + char32_t(digit);
    }
    if (i == first || i >= size_ || text_[i] != ';') return {0, 0};
    return {value, i + 1 - pos_};
  }

  bool ByteAfterIs(std::string_view prefix, bool (*test)(unsigned char)) const {
    return Matches(prefix) && pos_ + prefix.size() < size_ && test(text_[pos_ + prefix.size()]);
  }

  bool IsBlockTag() const {
    for (std::string_view tag : kBlockTags)
      if (Matches(tag)) return true;
    return ByteAfterIs("<td", [](unsigned char c) { return c == '>' || c == ' '; }) || ByteAfterIs("</h", IsDigit) ||
           ByteAfterIs("<h", IsDigit);
  }

  // Moves just past the next `c` (to the end when there is none), then optionally over blanks,
  // CR, LF and TAB.
  void SkipPast(unsigned char c, bool skipWhite) {
    pos_ = std::min(FindByte(text_, pos_, size_, c) + 1, size_);
    if (skipWhite)
      while (pos_ < size_ && IsWhite(text_[pos_])) ++pos_;
  }

  void SkipScript() {
    constexpr std::string_view kScriptEnd = "</script>";
    for (size_t at = FindByte(text_, pos_ + 1, size_, '<'); at < size_; at = FindByte(text_, at + 1, size_, '<')) {
      if (Matches(at, kScriptEnd)) {
        pos_ = at + kScriptEnd.size();
        return;
      }
    }
    pos_ = size_;
  }

  bool SwitchVerbatim() {
    if (Matches("<xmp>")) verbatim_ = true;
    else if (Matches("</xmp>")) verbatim_ = false;
    else return false;
    SkipPast('>', !pre_);
    return true;
  }

  void HandleTag() {
    if (Matches("<!--")) {
      SkipPast('-', true);
      SkipPast('-', true);
      SkipPast('>', true);
      return;
    }
    if (Matches("<script")) {
      SkipScript();
      return;
    }
    const bool listItem = Matches("<li");
    if (IsBlockTag()) {
      if (listItem && !out_.empty() && out_.back() != '\n') out_ += '\n';
      if (Matches("<pre")) pre_ = true;
      else if (Matches("</pre")) pre_ = false;
      out_ += '\n';
    }
    if (Matches("<hr ")) {
      out_ += '\n';
      out_.append(kRuleLength, '-');
      out_ += '\n';
    }
    if (Matches("<center>")) out_.append(3, '\t');
    if (listItem) out_ += ". ";
    // A style element is dropped up to the first '>' after its opening tag.
    if (Matches("<style")) SkipPast('>', !pre_);
    SkipPast('>', !pre_);
  }

  void HandleText() {
    const unsigned char c = text_[pos_];
    if (c == '&') {
      if (const Entity* entity = FindEntity()) {
        WritePendingBlank();
        WriteCode(entity->replacement);
        SkipPast(';', true);
        return;
      }
      if (const auto [ch, length] = NumericReference(); length > 0) {
        WritePendingBlank();
        // NUL and the other controls but the blanks are no text.
        const bool text = ch >= 0x20 ? ch != 0x7F : ch == '\t' || ch == '\n' || ch == '\r';
        const unsigned ks = !text ? 0 : ch < 0x80 ? unsigned(ch) : ch < 0x10000 ? UnicodeToKs(char16_t(ch)) : 0;
        WriteCode(ks);
        pos_ += length;
        return;
      }
      if (Matches("&nbsp")) {
        WritePendingBlank();
        out_ += ' ';
        pos_ += 5;
        return;
      }
    }
    ++pos_;
    if (c == '\t' || c == '\r') return;
    if (verbatim_) {
      WritePendingBlank();
      out_ += static_cast<char>(c);
    } else if (c == '\n') {
      if (pre_) out_ += '\n';
    } else if (c == ' ') {
      pendingBlank_ = true;
    } else {
      WritePendingBlank();
      out_ += static_cast<char>(c);
    }
  }

  void WritePendingBlank() {
    if (!pendingBlank_) return;
    out_ += ' ';
    pendingBlank_ = false;
  }

  // A KS code (0: none) written in the document's code.
  void WriteCode(unsigned ks) {
    const unsigned code = KsCodeIn(code_, ks);
    if (code == 0) {
      out_ += '?';
      return;
    }
    if (code > 0xFF) out_ += static_cast<char>(code >> 8);
    out_ += static_cast<char>(code & 0xFF);
  }

  const unsigned char* const text_;
  const size_t size_;
  const int code_;
  size_t pos_ = 0;
  std::string out_;
  bool pendingBlank_ = false;
  bool pre_ = false;
  bool verbatim_ = false;
};

}  // namespace

std::string StripHtml(const unsigned char* text, size_t length, int code) {
  if (!text || length == 0) return "\n";
  return HtmlStripper(text, FindByte(text, 0, length, 0), code).Run();
}

}  // namespace lumora
