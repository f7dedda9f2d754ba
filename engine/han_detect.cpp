/*
 * Guesses whether a text is KS, Johab or Shift-JIS by reading it as byte pairs and counting votes
 * per code. In whole-document mode, marker codes tied to a single code are checked first; markers
 * of two different kinds make the document Mix. Every other pair that is not ambiguous votes
 * through lists and ranges typical of Johab, the KS symbol, Hangul and Hanja rows, and, when a
 * kanji table is passed, a Shift-JIS lead range. The final counts are compared with a threshold
 * that grows with the number of pairs. CheckByteCode separately classifies one byte by scanning
 * from the start.
 */
#include "engine/han_detect.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/kanji_table.h"

namespace lumora {
namespace {

// Markers are consulted only in whole-document mode; a hit votes for its own code and bypasses
// every other test. Like kAmbiguous and kJohabTypical, these lists must stay ascending, because
// Holds uses a binary search.
constexpr unsigned kKsMarkers[] = {0xB0A1, 0xB4C2, 0xB4CF, 0xB4D9, 0xB8A6, 0xBFE4, 0xC0BA, 0xC0BB};
constexpr unsigned kJohabMarkers[] = {0x8861, 0x9365, 0x93A1, 0x9461, 0x9F69, 0xB661, 0xB765, 0xB769};
constexpr unsigned kShiftJisMarkers[] = {0x82A2, 0x82A8, 0x82B3, 0x82B7, 0x82C5, 0x82CC, 0x82CD};

// Pairs listed here, or lying in most of the B5 row, cast no vote.
constexpr unsigned kAmbiguous[] = {0xA1A1, 0xB1C1, 0xB4E5, 0xB4F6, 0xB6A1, 0xB6E1,
                                   0xB7A1, 0xB7B6, 0xB8E1, 0xBAA1, 0xBBA1, 0xBBA5};

constexpr unsigned kJohabTypical[] = {
    0x8877, 0x8941, 0x8969, 0x8973, 0x89A1, 0x8A61, 0x8B61, 0x8B71, 0x8FA1, 0x9061, 0x9071, 0x9081,
    0x9085, 0x90E1, 0x90FD, 0x9281, 0x9361, 0x93A1, 0x95A5, 0x9641, 0x9761, 0x9C61, 0x9C81, 0x9C91,
    0x9CE1, 0x9E81, 0xA061, 0xA0F5, 0xA2A1, 0xA3A8, 0xA4E1, 0xA4E5, 0xA4F1, 0xA5A1, 0xA5C1, 0xA7A1,
    0xA8B1, 0xACA1, 0xACE1, 0xACE2, 0xACE3, 0xACE4, 0xACE5, 0xACE6, 0xACE7, 0xACE8, 0xACE9, 0xB3A2,
    0xB4A1, 0xB4A2, 0xB4E1, 0xB4F1, 0xB4F4, 0xB541, 0xB5A1, 0xB5E1, 0xB7CF, 0xB7E1, 0xB8E5, 0xB941,
    0xB9A1, 0xB9A5, 0xB9C1, 0xBBA1, 0xBCF3, 0xC7A1, 0xCFA1, 0xCFA2, 0xDBAD, 0xDCCF, 0xE7E6};

// IsJohabTypical treats both bounds as inclusive, while IsInKsRanges treats them as exclusive.
struct TCodeRange {
  unsigned first, last;  // inclusive
};
constexpr TCodeRange kJohabTypicalRanges[] = {{0xD000, 0xD3FF}, {0xDDA1, 0xDE98}, {0xDBA1, 0xDBC8},
                                              {0xC500, 0xC5FF}, {0xB700, 0xB7CD}, {0xB7CF, 0xB7FF},
                                              {0xDA00, 0xDAFF}, {0xD480, 0xD4FF}, {0xD980, 0xD9FF}};

// KS symbol rows, bounds exclusive.
constexpr TCodeRange kKsSymbolRanges[] = {{0xA1A2, 0xA1FF}, {0xA2A0, 0xA2E6}, {0xA3A0, 0xA3FF}, {0xA4A0, 0xA4FF},
                                          {0xA5A0, 0xA5F9}, {0xA6A0, 0xA6E5}, {0xA7A0, 0xA7F0}, {0xA8A0, 0xA8FF},
                                          {0xA9A0, 0xA9FF}, {0xAAA0, 0xAAF4}, {0xABA0, 0xABF7}, {0xACA0, 0xACC2},
                                          {0xACD0, 0xACF2}, {0xADD0, 0xADFF}};

template <size_t N>
bool Holds(const unsigned (&sorted)[N], unsigned code) {
  return std::binary_search(std::begin(sorted), std::end(sorted), code);
}

bool IsAmbiguous(unsigned code) {
  // Every code B500..B5FE is ambiguous except B5A5, B5E1 and B541, which go on to the voting
  // tests.
  if (code >= 0xB500 && code <= 0xB5FE) return code != 0xB5A5 && code != 0xB5E1 && code != 0xB541;
  return Holds(kAmbiguous, code);
}

bool IsJohabTypical(unsigned code) {
  // These three lie inside the typical ranges below and are excluded first; B7AF, for one, would
  // otherwise fall in B700..B7CD.
  if (code == 0xB7E7 || code == 0xB7AF || code == 0xC5B3) return false;
  if (Holds(kJohabTypical, code)) return true;
  for (const TCodeRange& range : kJohabTypicalRanges)
    if (code >= range.first && code <= range.last) return true;
  return false;
}

bool IsInKsRanges(unsigned code) {
  for (const TCodeRange& range : kKsSymbolRanges)
    if (code > range.first && code < range.last) return true;
  if (code == 0xAEC2) return true;
  const unsigned lead = code >> 8, trail = code & 0xFF;
  // Lead C9 is not included, so its pairs vote Johab.
  const bool hangulOrHanja = (lead >= 0xB0 && lead <= 0xC8) || (lead >= 0xCA && lead <= 0xFD);
  return hangulOrHanja && trail >= 0xA1 && trail <= 0xFE;
}

}  // namespace

int DetectHanCode(const unsigned char* text, int length, bool wholeDocument, const TKanjiTable* shiftJisCheck) {
  if (length < 0) length = int(std::strlen(reinterpret_cast<const char*>(text)));
  // Line mode stops as soon as one count reaches 512; both modes stop after 102400 bytes.
  constexpr int kLineModeLimit = 512;
  constexpr int kScanLimit = 102400;
  int ks = 0, johab = 0, shiftJis = 0, pairs = 0;
  int ksMarks = 0, johabMarks = 0, shiftJisMarks = 0;
  bool lastWasB7A1 = false;
  const unsigned char* p = text;
  int position = 0;
  // In line mode a count that reaches the limit decides the line at once.
  auto bump = [&](int& count) { return ++count >= kLineModeLimit && !wholeDocument; };

  for (;;) {
    const unsigned char lead = *p++;
    if (lead == 0) break;
    if (++position >= length || position >= kScanLimit) break;
    if (lead < 0x80) {
      // Only a line break resets the pairing below; single-byte characters between B7A1 and BBA1
      // keep it alive.
      if (lead == '\r' || lead == '\n') lastWasB7A1 = false;
      continue;
    }
    const unsigned char trail = *p++;
    if (trail == 0) break;
    if (++position >= length) break;
    ++pairs;
    const unsigned code = (unsigned(lead) << 8) | trail;

    if (wholeDocument) {
      int* hit = Holds(kKsMarkers, code)         ? &ksMarks
                 : Holds(kJohabMarkers, code)    ? &johabMarks
                 : Holds(kShiftJisMarkers, code) ? &shiftJisMarks
                                                 : nullptr;
      if (hit) {
        ++*hit;
        ++(hit == &ksMarks ? ks : hit == &johabMarks ? johab : shiftJis);
        // Two different marker kinds already settle the result as Mix, so scanning stops.
        if ((ksMarks > 0) + (johabMarks > 0) + (shiftJisMarks > 0) >= 2) break;
        continue;
      }
    }
    // B7A1 and BBA1 are both ambiguous, so this sequence is their only way to vote; lastWasB7A1 is
    // updated before the ambiguity test so that it can track them.
    if (code == 0xBBA1 && lastWasB7A1 && bump(johab)) break;
    lastWasB7A1 = code == 0xB7A1;
    if (IsAmbiguous(code)) continue;

    // A pair with lead 81..97 and trail of at least 41 that is not Johab-typical is a Shift-JIS
    // candidate. It votes Shift-JIS when the table holds it or its lead is at most 83, and
    // otherwise it casts no vote at all.
    if (shiftJisCheck && !IsJohabTypical(code) && lead >= 0x81 && lead <= 0x97 && trail >= 0x41) {
      if (shiftJisCheck->HoldsShiftJis(code) || lead <= 0x83) {
        if (bump(shiftJis)) break;
      }
      continue;
    }
    // Remaining pairs vote Johab unless they fall in the KS ranges.
    if (bump(IsJohabTypical(code) ? johab : IsInKsRanges(code) ? ks : johab)) break;
  }

  if (wholeDocument) {
    // Markers, when any were found, decide alone: two kinds give Mix (3), and one kind gives its
    // own code.
    if ((ksMarks > 0) + (johabMarks > 0) + (shiftJisMarks > 0) >= 2) return 3;
    if (ksMarks) return 0;
    if (johabMarks) return 1;
    if (shiftJisMarks) return 4;
  }
  // Example: 120 pairs give a threshold of 50, and 1000 pairs give 250.
  const int threshold = pairs < 200 ? 50 : pairs / 4;
  const bool check = shiftJisCheck != nullptr;
  if (check && shiftJis > 0 && shiftJis > ks && shiftJis > johab) {
    // Shift-JIS must lead strictly; in whole-document mode, a KS or Johab count that also reaches
    // the threshold makes the result Mix.
    return wholeDocument && (ks >= threshold || johab >= threshold) ? 3 : 4;
  }
  const bool shiftJisMany = check && shiftJis >= threshold;
  // Ties go to KS. Example, whole document with 1000 pairs: ks 600 and johab 300 pass the
  // threshold of 250, so the result is Mix; with johab 200 it is KS.
  if (ks >= johab) return wholeDocument && (johab >= threshold || shiftJisMany) ? 3 : 0;
  return wholeDocument && (ks >= threshold || shiftJisMany) ? 3 : 1;
}

// Scans from the start, because a byte's role depends on every byte before it: after a lead, any
// byte is a trail. Example: for 41 B0 A1, index 1 gives 1 and index 2 gives 2.
int CheckByteCode(const unsigned char* text, int index, int length) {
  if (length < 0) length = int(std::strlen(reinterpret_cast<const char*>(text)));
  if (index < 0 || index >= length) return -1;
  int state = 0;
  for (int i = 0; i <= index; ++i) state = state == 1 ? 2 : (text[i] >= 0x80 ? 1 : 0);
  return state;
}

}  // namespace lumora
