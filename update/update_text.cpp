/*
 * Turns information-file bytes into text and fills in a message's placeholders. DecodeInfText
 * tries a stateless UTF-8 decode of the whole input; on any error it decodes the input again as a
 * double-byte code through KsToUnicode.
 */
#include "update/update_text.h"

#include <QStringDecoder>

#include "engine/ks_unicode.h"

namespace lumora {

QString DecodeInfText(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  if (!utf8.hasError()) return text;
  text.clear();
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      text += QChar(lead);
    } else if (i + 1 < bytes.size() && bytes[i + 1] != 0) {
      // For example, 0x81 followed by 0x41 is passed as 0x8141; a code KsToUnicode maps to 0
      // becomes the replacement character. A zero trail byte is left to be read next as a
      // character of its own.
      const char16_t ch = KsToUnicode(lead << 8 | static_cast<unsigned char>(bytes[++i]));
      text += ch ? QChar(ch) : QChar(QChar::ReplacementCharacter);
    } else {
      text += QChar(QChar::ReplacementCharacter);
    }
  }
  return text;
}

QString ExpandUpdateMessage(const QString& text, const QString& curVersion, const QString& newVersion) {
  // Line breaks are expanded before the versions are put in, so a backslash and "n" inside a
  // version string stay as written.
  return QString(text)
      .replace(QStringLiteral("\\n"), QStringLiteral("\n"), Qt::CaseInsensitive)
      .replace(QStringLiteral("($ver.cur)"), curVersion, Qt::CaseInsensitive)
      .replace(QStringLiteral("($ver.new)"), newVersion, Qt::CaseInsensitive);
}

}  // namespace lumora
