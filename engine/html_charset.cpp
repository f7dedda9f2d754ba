/*
 * Finds the character set an HTML page declares for itself in a meta tag and maps it to the
 * viewer's encoding and legacy code. It lowercases the first 1,024 bytes and walks each "<meta"
 * tag up to its '>'. Inside a tag it looks for "charset", an '=', then a name, so both the charset
 * attribute and the charset inside a content value are found. The first non-empty name decides the
 * result even if the table lacks it. An unnamed or unlisted set returns the default with Known
 * false.
 */
#include "engine/html_charset.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/ascii_fold.h"
#include "engine/han_code.h"
#include "engine/unicode_text.h"

namespace lumora {
namespace {

constexpr size_t kPrescanBytes = 1024;

bool IsNameChar(char c) {
  // Name characters end the name, so a closing quote or ';' stops it.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':';
}

TDeclaredCharset CharsetByName(const std::string& name) {
  static const struct {
    const char* Name;
    int Encoding;
    int Code;
  } kNames[] = {
      {"utf-8", teUtf8, -1},
      {"utf8", teUtf8, -1},
      {"euc-kr", teLegacy, hcKS},
      {"ks_c_5601-1987", teLegacy, hcKS},
      {"ks_c_5601", teLegacy, hcKS},
      {"ksc5601", teLegacy, hcKS},
      {"cp949", teLegacy, hcKS},
      {"uhc", teLegacy, hcKS},
      {"windows-949", teLegacy, hcKS},
      {"x-windows-949", teLegacy, hcKS},
      {"korean", teLegacy, hcKS},
      {"johab", teLegacy, hcJohab},
      {"x-johab", teLegacy, hcJohab},
      {"cp1361", teLegacy, hcJohab},
      {"shift_jis", teLegacy, hcShiftJis},
      {"shift-jis", teLegacy, hcShiftJis},
      {"sjis", teLegacy, hcShiftJis},
      {"x-sjis", teLegacy, hcShiftJis},
      {"windows-31j", teLegacy, hcShiftJis},
      {"cp932", teLegacy, hcShiftJis},
      {"ms_kanji", teLegacy, hcShiftJis},
      {"csshiftjis", teLegacy, hcShiftJis},
  };
  // The head was lowercased, so an exact compare matches any spelling; for example "EUC-KR"
  // becomes "euc-kr", which gives teLegacy with hcKS.
  for (const auto& entry : kNames)
    if (name == entry.Name) return {true, entry.Encoding, entry.Code};
  return {};
}

}  // namespace

TDeclaredCharset DeclaredHtmlCharset(const unsigned char* text, size_t size) {
  const std::string head = LowerAscii(std::string(reinterpret_cast<const char*>(text), std::min(size, kPrescanBytes)));
  for (size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 5)) {
    // Without a '>' the tag runs to the end of the scanned bytes.
    const size_t end = std::min(head.find('>', meta), head.size());
    const std::string tag = head.substr(meta, end - meta);
    for (size_t at = tag.find("charset"); at != std::string::npos; at = tag.find("charset", at + 7)) {
      size_t i = at + 7;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      // A "charset" with no '=' after it, such as plain text in an attribute value, is passed
      // over.
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      // Opening quotes are skipped, so charset="utf-8" and charset=utf-8 read alike.
      while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '"' || tag[i] == '\''))
        ++i;
      size_t nameEnd = i;
      while (nameEnd < tag.size() && IsNameChar(tag[nameEnd])) ++nameEnd;
      // The first charset a page names is the one it means.
      if (nameEnd > i) return CharsetByName(tag.substr(i, nameEnd - i));
    }
  }
  return {};
}

}  // namespace lumora
