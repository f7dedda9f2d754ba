/*
 * Converts double-byte characters between the KS and Johab codes, one code at a time or across a
 * NUL-terminated line. Hangul goes through the generated tables, indexed by lead and trail
 * offsets. Symbol and Hanja rows are computed, since each Johab lead in those areas holds two KS
 * rows. The Johab D4 80..FF area and a few single codes are mapped one by one. ConvertHanCode
 * picks one direction per call and rewrites each pair in place.
 */
#include "engine/han_convert.h"

#include <cstdint>

#include "engine/kanji_table.h"

namespace lumora {
namespace {

#include "engine/generated/han_johab_table.inc"

// Johab D4 80..D4 FF, the program's own special area, as KS codes (0 = none).
constexpr std::uint16_t kSpecialAreaKs[128] = {
    0xA1D8, 0xA1D9, 0xA1DA, 0xA2BE, 0xA1DF, 0xA2C0, 0xA2BC, 0xA1DC, 0xA1E0, 0xA1DB, 0xA1E1, 0xA1CE, 0xA1CF,
    0xA2DC, 0xA2DD, 0xA2B4, 0xA2BA, 0xA2B8, 0xA2D5, 0xA3A1, 0xA2D2, 0xA1D7, 0xA1AA, 0xA2D9, 0xA1E8, 0xA1E9,
    0xA1E6, 0xA1E7, 0xA1D0, 0xA1EA, 0xA1E3, 0xA1E5, 0xECED, 0xEAC5, 0xFBFD, 0xE2A9, 0xD9CA, 0xD0DD, 0xF7CF,
    0xD2B4, 0xA2CF, 0xA1B8, 0xA1B9, 0xA8F6, 0xA8F9, 0xA3DF, 0xA1AD, 0xA1C5, 0xA2C6, 0xA2C7, 0xA2C8, 0xA6A2,
    0xA6A9, 0xA6BE, 0xA6B9, 0xA6C1, 0xA6C2, 0xA6B4, 0xA6AD, 0xA6AF, 0xA6B0, 0xA6C3, 0xA6C4, 0xA6A4, 0xA6A6,
    0xA6AA, 0xA6A8, 0xA6A7, 0xA6A1, 0xA6AB, 0xA6BC, 0xA6B7, 0xA6B1, 0xA6AE, 0xA6B5, 0xA6B3, 0xA6B2, 0xA6AC,
    0xA6B6, 0xA6BA, 0xA6BF, 0xA6B8, 0xA6BD, 0xA6C5, 0xA6C6, 0xA6C8, 0xA6C7, 0xA6C0, 0xA6BB, 0xA6A5, 0xA6A3,
    0xA2C3, 0xA2C9, 0xA2CA, 0xA2CB, 0xA2CC, 0xA5E1, 0xA9AC, 0xA5C3, 0xA5F0, 0xA5D2, 0xA5F2, 0xA5EC, 0xA5F3,
    0xA5D5, 0xA5E8, 0xA7D9, 0xA5E4, 0xA1C4, 0xA9AA, 0xA1F4, 0xA1FB, 0xA1D5, 0xA1BE, 0xA1C3, 0xA1C2, 0xA1F2,
    0xA1F3, 0xA1C0, 0xA2CD, 0xA1A3, 0xA1A4, 0xA1E7, 0xA1EE, 0xA9FA, 0xA9F7, 0x0000, 0xAEC2,
};

bool InRange(unsigned value, unsigned first, unsigned last) { return value >= first && value <= last; }

// KS symbol and Hanja rows come in pairs; the first row of a pair takes the Johab trail
// bytes 31..7E and 91..A0, the second keeps A1..FE.
unsigned KsPairedRowsToJohab(unsigned johabLeadBase, unsigned rowOffset, unsigned trail) {
  // Example: KS A1A1 has row offset 0, lead D9 and trail A1 - 70 = 31, giving D931; KS A1FE takes
  // FE - 5E = A0, giving D9A0; KS A2A1 has odd offset 1, keeps its trail and gives D9A1.
  const unsigned lead = johabLeadBase + rowOffset / 2;
  if (rowOffset % 2 == 1) return lead << 8 | trail;
  return lead << 8 | (trail <= 0xEE ? trail - 0x70 : trail - 0x5E);
}

// Inverse of KsPairedRowsToJohab: D931 gives 31 + 70 = A1 in the even row, so A1A1; D9A0 gives A0
// + 5E = FE, so A1FE; D9A1 keeps its trail in the odd row, so A2A1.
unsigned JohabPairedRowsToKs(unsigned ksLeadBase, unsigned johabRow, unsigned trail) {
  if (trail >= 0xA1) return (ksLeadBase + 1 + 2 * johabRow) << 8 | trail;
  return (ksLeadBase + 2 * johabRow) << 8 | (trail <= 0x7E ? trail + 0x70 : trail + 0x5E);
}

bool IsJohabPairedTrail(unsigned trail) { return InRange(trail, 0x30, 0x7E) || InRange(trail, 0x91, 0xFE); }

}  // namespace

unsigned KsToJohabCode(unsigned ks) {
  const unsigned lead = ks >> 8, trail = ks & 0xFF;
  // A value wider than 16 bits has no code.
  if (lead > 0xFF) return 0;
  if (InRange(trail, 0xA1, 0xFE)) {
    if (InRange(lead, 0xA1, 0xAC)) return KsPairedRowsToJohab(0xD9, lead - 0xA1, trail);
    // KS row AD, trails A1..FE, lands on Johab D480..D4DD; row AE up to trail C1 continues at
    // D4DE..D4FE, and AEC2 takes D4FF.
    if (lead == 0xAD) return 0xD400 | (trail - 0x21);
    if (lead == 0xAE && trail <= 0xC1) return 0xD400 | (trail + 0x3D);
    if (ks == 0xAEC2) return 0xD4FF;
    // KS rows CA..FD pair up onto Johab leads E0..F9; CAA1 becomes E031.
    if (InRange(lead, 0xCA, 0xFD)) return KsPairedRowsToJohab(0xE0, lead - 0xCA, trail);
  }
  // Hangul is looked up only after the symbol rows, so a code matched above never reaches the
  // table.
  if (InRange(lead, kKsHangulLeadFirst, kKsHangulLeadLast) && InRange(trail, kTrailFirst, kTrailLast))
    return kKsHangulJohab[(lead - kKsHangulLeadFirst) * kTrailCount + trail - kTrailFirst];
  return 0;
}

unsigned JohabToKsCode(unsigned johab) {
  const unsigned lead = johab >> 8, trail = johab & 0xFF;
  // Checked before the paired-row rule, which would turn D9E6 into A2E6.
  if (johab == 0xD9E6) return 0xA8CF;
  // The whole D4 80..FF area comes from kSpecialAreaKs; its zero entry yields no KS code.
  if (lead == 0xD4 && trail >= 0x80) return kSpecialAreaKs[trail - 0x80];
  if (InRange(lead, kJohabLeadFirst, kJohabLeadLast) && InRange(trail, kTrailFirst, kTrailLast))
    return kJohabHangulKs[(lead - kJohabLeadFirst) * kTrailCount + trail - kTrailFirst];
  if (!IsJohabPairedTrail(trail)) return 0;
  // Leads D9..DE give KS rows A1..AC and E0..F9 give CA..FD; DE, the sixth lead, reaches A1 + 1 +
  // 2 × 5 = AC.
  if (InRange(lead, 0xD9, 0xDE)) return JohabPairedRowsToKs(0xA1, lead - 0xD9, trail);
  if (InRange(lead, 0xE0, 0xF9)) return JohabPairedRowsToKs(0xCA, lead - 0xE0, trail);
  return 0;
}

int ConvertHanCode(int source, int target, unsigned char* text, bool shiftJisLine) {
  if (source == target) return 0;
  int unkept = 0;
  // Only source picks the direction; target serves solely in the equality test above.
  unsigned (*const convert)(unsigned) = source == 0 ? KsToJohabCode : JohabToKsCode;
  for (unsigned char* p = text; *p != 0; ++p) {
    if (*p < 0x80) continue;
    // A lead byte just before the NUL is left unconverted.
    if (p[1] == 0) break;
    const unsigned code = unsigned(p[0]) << 8 | p[1];
    // Kept kanji are skipped but still consume both bytes.
    if (!(shiftJisLine && IsKeptKanji(code))) {
      const unsigned converted = convert(code);
      if (converted == 0) ++unkept;
      // Two spaces keep the line's byte length unchanged, so positions after this pair stay valid.
      p[0] = converted == 0 ? ' ' : static_cast<unsigned char>(converted >> 8);
      p[1] = converted == 0 ? ' ' : static_cast<unsigned char>(converted & 0xFF);
    }
    ++p;
  }
  return unkept;
}

}  // namespace lumora
