/*
 * Carries file names as raw bytes inside a QString. Well-formed UTF-8 is decoded, and each byte
 * that starts no well-formed sequence becomes the code unit 0xDC00 plus that byte. QStringToPath
 * turns those units back into the bytes, so a name in a legacy code comes back byte for byte.
 */
#include "render/path_text.h"

namespace lumora {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at text[i] (shortest form, no surrogates,
// at most U+10FFFF), 0 when there is none.
int SequenceLength(const std::string& text, size_t i) {
  // Past the end a byte reads as 0, which fails the continuation test, so a sequence cut off at
  // the end is not well-formed.
  const auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const unsigned lead = byte(i);
  const auto continuation = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned second = byte(i + 1);
    // E0 needs a second byte of at least A0, which rules out overlong forms; ED needs one below
    // A0, which rules out the surrogates D800 to DFFF.
    const bool ok = (lead == 0xE0 ? second >= 0xA0 : lead == 0xED ? second < 0xA0 : true);
    return ok && continuation(i + 1) && continuation(i + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned second = byte(i + 1);
    // F0 below 90 would be overlong, and F4 from 90 on would pass U+10FFFF.
    const bool ok = (lead == 0xF0 ? second >= 0x90 : lead == 0xF4 ? second < 0x90 : true);
    return ok && continuation(i + 1) && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
  }
  // C0, C1, F5 to FF and lone continuation bytes start no sequence.
  return 0;
}

}  // namespace

bool IsUtf8(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const int length = SequenceLength(bytes, i);
    if (length == 0) return false;
    i += size_t(length);
  }
  return true;
}

QString PathToQString(const std::string& bytes) {
  QString path;
  path.reserve(qsizetype(bytes.size()));
  for (size_t i = 0; i < bytes.size();) {
    const int length = SequenceLength(bytes, i);
    if (length == 0) {
      // Any ASCII byte is a sequence of one, so an escaped byte is 0x80 or above and its unit lies
      // in DC80 to DCFF.
      path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    path += QString::fromUtf8(bytes.data() + i, length);
    i += size_t(length);
  }
  return path;
}

std::string QStringToPath(const QString& path) {
  std::string bytes;
  bytes.reserve(size_t(path.size()));
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i].unicode();
    const bool pair = QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate();
    if (!pair && unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes += char(unit - kEscapeBase);
      continue;
    }
    bytes += path.mid(i, pair ? 2 : 1).toStdString();
    if (pair) ++i;
  }
  return bytes;
}

}  // namespace lumora
