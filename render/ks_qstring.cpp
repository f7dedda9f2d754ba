/*
 * Converts between the KS bytes the reading windows hold and Qt's Unicode strings, and decodes
 * legacy-coded file names for display.
 */
#include "render/ks_qstring.h"

#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/ks_unicode.h"
#include "engine/lum_document.h"
#include "render/path_text.h"

namespace lumora {

QString KsToQString(const std::string& ks) {
  std::string utf8;
  // The flag that PathForDisplay sets for Shift-JIS lines is off here, so the bytes are decoded as
  // KS.
  AppendKsLineAsUtf8(utf8, reinterpret_cast<const unsigned char*>(ks.data()), int(ks.size()), false);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string QStringToKs(const QString& text) {
  std::string ks;
  // Two bytes per unit is the most a KS character takes.
  ks.reserve(size_t(text.size()) * 2);
  for (const QChar ch : text) {
    const char16_t unit = ch.unicode();
    if (unit < 0x80) {
      ks += char(unit);
      continue;
    }
    if (ch.isLowSurrogate()) continue;  // its high half already gave the '?'
    const unsigned code = UnicodeToKs(unit);
    if (code == 0) {
      ks += '?';
      continue;
    }
    // The KS code is written high byte first.
    ks += char(code >> 8);
    ks += char(code & 0xFF);
  }
  return ks;
}

QString PathForDisplay(const QString& path) {
  std::string bytes = QStringToPath(path);
  // A name that is already valid UTF-8 is shown unchanged.
  if (IsUtf8(bytes)) return path;
  TDisplayOptions options;
  options.JisFileExist = TLumDocument::JisFileExist;
  int lineCode = hcKS;
  unsigned char* text = reinterpret_cast<unsigned char*>(bytes.data());
  const int length = int(bytes.size());
  // lineCode starts as KS, and GetStrHanCode may replace it with the code it detects; only
  // Shift-JIS changes the decoding below.
  GetStrHanCode(text, length, hcMix, options, lineCode);
  std::string utf8;
  AppendKsLineAsUtf8(utf8, text, length, lineCode == hcShiftJis);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace lumora
