#include "engine/lum_document.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "base/text_util.h"
#include "engine/display_line.h"
#include "engine/document_form.h"
#include "engine/file_type.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/html_strip.h"
#include "engine/kanji_table.h"
#include "engine/layout.h"
#include "engine/unicode_text.h"

namespace lumora {

bool TLumDocument::ReadBinary = false;
bool TLumDocument::JisFileExist = false;

namespace {

constexpr int kIndexCapacity = TLumDocument::kMaxLines + 3;
constexpr unsigned char kOldEndOfFile = 0x1A;

// Asks the kernel to back the untouched buffer with huge pages where it can: a fresh 100 MB
// buffer then costs 50 page faults instead of 25,600, which on a virtual machine is most of
// the time of loading. Only the 2 MB-aligned inside of the block qualifies; a kernel without
// them ignores the advice.
void AdviseHugePages(unsigned char* block, size_t size) {
  constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
  const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = (reinterpret_cast<uintptr_t>(block) + size) & ~(kHugePage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// Null when there is no memory for it: a document of up to 2 GB fails its load, it does not
// end the program.
std::unique_ptr<unsigned char[]> NewBuffer(size_t textLength) {
  const size_t size = textLength + TLumDocument::kSpareBytes;
  std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[size]);
  if (buffer) AdviseHugePages(buffer.get(), size);
  return buffer;
}

// Writes CR LF NUL behind the text; returns the length that counts them (none for an empty text).
int AppendLineEnd(unsigned char* buffer, int textLength) {
  buffer[textLength] = '\r';
  buffer[textLength + 1] = '\n';
  buffer[textLength + 2] = 0;
  return textLength == 0 ? 0 : textLength + 2;
}

// Position of the first byte below 0x20 in [from, limit), or limit. Reads whole words; the
// buffer's spare room lies behind the text.
int FindControlByte(const unsigned char* text, int from, int limit) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  int i = from;
  for (; i + 8 <= limit; i += 8) {
    uint64_t word;
    std::memcpy(&word, text + i, sizeof word);
    const uint64_t below = (word - kOnes * 0x20) & ~word & kHighs;
    if (below) return i + __builtin_ctzll(below) / 8;
  }
  while (i < limit && text[i] >= 0x20) ++i;
  return i;
}

const TKanjiTable* ShiftJisCheck() { return TLumDocument::JisFileExist ? SharedKanjiTable() : nullptr; }

}  // namespace

TLumDocument::TLumDocument() : ConverterTimeoutMs(kConverterTimeoutMs), LineStart(kIndexCapacity) {}

TLumDocument::~TLumDocument() = default;

void TLumDocument::TakeBuffer(std::unique_ptr<unsigned char[]> buffer, int textLength) {
  buffer_ = std::move(buffer);
  TextLength = textLength;
  BlockStart = BlockEnd = 0;
}

int TLumDocument::LoadFromFile(const std::string& fileName, int code, int maxBytes) {
  auto fail = [this](int error) {
    LoadError = error != 0 ? std::strerror(error) : "it cannot be converted to text";
    return 0;
  };
  std::unique_ptr<TCheckedFile> checked = CheckFileType(fileName, AutoDetectHwp, ConverterTimeoutMs);
  if (!checked) return fail(errno);
  struct stat info {};
  if (fstat(fileno(checked->File), &info) != 0) return fail(errno);
  long long length = info.st_size;
  if (maxBytes > 0 && maxBytes < length) length = maxBytes;
  // Offsets are ints; a text that cannot be indexed by them cannot be opened.
  if (length > kMaxTextBytes) return fail(EFBIG);

  std::unique_ptr<unsigned char[]> buffer = NewBuffer(size_t(length));
  if (!buffer) return fail(ENOMEM);
  const int read = int(std::fread(buffer.get(), 1, size_t(length), checked->File));
  if (read < length && std::ferror(checked->File)) return fail(errno);
  int textLength = read;
  LoadError.clear();

  Modified = false;
  FileName = fileName;
  FileSize = info.st_size;
  TDocumentForm form =
      DecideDocumentForm(buffer.get(), size_t(textLength), textLength < FileSize, checked->Kind, ReadBinary);
  if (NamedCodeBeatsUnicode && code >= 0 && form.BomBytes == 0) form.Encoding = teLegacy;
  if (form.Binary) {
    Clear();
    FileName = fileName;
    return -1;
  }
  UnicodeBom = form.BomBytes;
  Encoding = form.Encoding;
  CharsetOverruled = form.CharsetOverruled;
  UnkeptChars = 0;
  const int topOffset = TopLine > 0 && TopLine < LineCount ? LineStart[TopLine] : 0;

  LoadLoss = TContentLoss();
  LoadLoss.Format = !checked->TempFileName.empty();
  if (IsUnicode()) {
    textLength = int(UnicodeToKsText(Encoding, buffer.get() + UnicodeBom, size_t(textLength - UnicodeBom), buffer.get(),
                                     UnkeptChars));
    LoadLoss.Characters = UnkeptChars;
  }
  if (textLength > 0 && buffer[textLength - 1] == kOldEndOfFile) buffer[textLength - 1] = ' ';
  TakeBuffer(std::move(buffer), AppendLineEnd(buffer.get(), textLength));
  appendedLineEnd_ = TextLength ? 2 : 0;
  FileKind = checked->Kind;

  // Without memory for the stripped text the page shows its markup.
  const int htmlCode = IsUnicode() ? hcKS : code >= 0 ? code : form.DeclaredCode >= 0 ? form.DeclaredCode : hcKS;
  if (!(FileKind == fkHtml && ViewHtml && StripHtmlTextAs(htmlCode))) ViewHtml = false;

  if (FileKind == fkDescription) HanCode = hcAscii;
  else if (code >= 0) HanCode = code;
  else if (IsUnicode()) HanCode = hcKS;  // what the conversion made of it
  else if (form.DeclaredCode >= 0) HanCode = form.DeclaredCode;
  else if (MixMode) HanCode = hcMix;
  else if (AutoDetect) {
    const int from = int(DecidingWindowStart(Buffer(), size_t(TextLength)));
    HanCode = DetectHanCode(Buffer() + from, TextLength - from, true, ShiftJisCheck());
  }
  else HanCode = hcKS;

  // Without memory for the wider text its half-width kana show as pairs.
  if (HanCode == hcShiftJis) WidenHalfWidthKanaText();

  LeftCol = 0;
  LineCount = 0;
  TopLine = 0;
  SetTextWordWrap(WrapCols, TabSize);
  TopLine = GetCurLinePos(topOffset);
  return 1;
}

bool TLumDocument::StripHtmlTextAs(int code) {
  if (!buffer_) return true;
  std::string text;
  try {
    text = StripHtml(Buffer(), size_t(TextLength), code);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::unique_ptr<unsigned char[]> buffer = NewBuffer(text.size());
  if (!buffer) return false;
  // Markup is lost when the text differs from what was read.
  if (text.size() != size_t(TextLength) || std::memcmp(text.data(), Buffer(), text.size()) != 0) LoadLoss.Markup = true;
  std::memcpy(buffer.get(), text.data(), text.size());
  buffer[text.size()] = 0;
  TakeBuffer(std::move(buffer), int(text.size()));
  appendedLineEnd_ = 0;
  return true;
}

bool TLumDocument::WidenHalfWidthKanaText() {
  const size_t count = HalfWidthKanaCount(Buffer(), size_t(TextLength));
  if (count == 0) return true;
  if (TextLength + count > size_t(kMaxTextBytes)) return false;
  std::unique_ptr<unsigned char[]> buffer = NewBuffer(TextLength + count);
  if (!buffer) return false;
  WidenHalfWidthKana(Buffer(), size_t(TextLength), buffer.get());
  buffer[TextLength + count] = 0;
  TakeBuffer(std::move(buffer), TextLength + int(count));
  // Saved in Shift-JIS, they are written full-width.
  LoadLoss.Format = true;
  return true;
}

void TLumDocument::Clear() {
  buffer_.reset();
  TopLine = LeftCol = TextLength = LineCount = 0;
  BlockStart = BlockEnd = 0;
  IndexCut = false;
  appendedLineEnd_ = 0;
  ScrollScale = 1;
  ScrollMax = 0;
}

bool TLumDocument::ReplaceText(const std::string& text, const std::string& fileName, int code) {
  std::unique_ptr<unsigned char[]> buffer = NewBuffer(text.size() + 3);
  if (!buffer) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // What was written is in the chosen code now.
  Encoding = code == kTargetUtf8 ? teUtf8 : teLegacy;
  UnkeptChars = 0;
  size_t size = text.size();
  if (IsUnicode()) size = UnicodeToKsText(Encoding, bytes, size, buffer.get(), UnkeptChars);
  else std::memcpy(buffer.get(), bytes, size);
  const int textLength = AppendLineEnd(buffer.get(), int(size));
  TakeBuffer(std::move(buffer), textLength);
  appendedLineEnd_ = TextLength ? 2 : 0;
  FileName = fileName;
  Modified = false;
  HanCode = IsUnicode() ? hcKS : code;
  UnicodeBom = 0;
  CharsetOverruled = false;
  LoadLoss = TContentLoss();
  LoadLoss.Characters = UnkeptChars;  // a UTF-8 save shown again in KS
  SetTextWordWrap(WrapCols, TabSize);
  return true;
}

void TLumDocument::SetTextWordWrap(int wrapCols, int tabSize) {
  if (!buffer_) return;
  WrapCols = std::clamp(wrapCols, 2, kMaxWrapCols);
  TabSize = std::clamp(tabSize, 1, 8);
  IndexCut = false;
  if (TopLine < 0) TopLine = 0;
  const int topOffset = TopLine < LineCount ? LineStart[TopLine] : 0;
  ++indexBuilds_;

  unsigned char* text = buffer_.get();
  const int end = TextLength;
  const int wrap = WrapCols, tab = TabSize;
  int* starts = LineStart.data();
  int count = end > 0 ? 1 : 0;
  starts[0] = 0;
  int column = 0;
  int i = 0;
  while (i < end) {
    // Bytes that are no control characters take one column each, pairs included: skip
    // such a run at once while it cannot reach the width.
    const int limit = std::min(end, i + (wrap - column) - 2);
    if (limit > i) {
      const int stop = FindControlByte(text, i, limit);
      // A run of high bytes starts at a character boundary (after a low byte, or at i), so
      // an odd run ends in a lead byte that the step below pairs with what follows.
      int high = 0;
      while (stop - 1 - high >= i && text[stop - 1 - high] >= 0x80) ++high;
      const int plain = stop - i - (high & 1);
      column += plain;
      i += plain;
      if (i >= end) break;
    }
    const int charStart = i;
    const unsigned char c = text[i];
    if (c >= 0x80) {
      // A lead byte before a NUL is a character of its own.
      if (text[i + 1] != 0) {
        i += 2;
        column += 2;
      } else {
        ++i;
        ++column;
      }
    } else if (c >= 0x20 || c == '\r') {
      ++i;
      ++column;
    } else {
      ++i;
      if (c == '\n') column = wrap;
      else if (c == '\t') column = std::min(wrap, column + tab - column % tab);
      else {
        if (c == 0) text[charStart] = ' ';
        ++column;
      }
    }
    if (column < wrap) continue;
    // A character that went beyond the width moves whole to the next line.
    const int lineStart = column == wrap ? i : charStart;
    starts[count] = lineStart;
    if (count > kMaxLines) IndexCut = true;
    if (++count > kMaxLines + 1) break;
    column = i - lineStart;
  }
  LineCount = std::min(count, kMaxLines);

  // The last line whose start is not after the old top offset.
  TopLine = LineCount > 0 ? GetCurLinePos(topOffset) : 0;
  ScrollScale = LineCount / 32768 + 1;
  ScrollMax = std::max(0, (LineCount - 1) / ScrollScale);
}

int TLumDocument::GetTextLen(int line) const {
  if (LineCount == 0 || line < 0 || line >= LineCount) return 0;
  const int start = LineStart[line];
  const int length = line == LineCount - 1 && !IndexCut ? TextLength - start : LineStart[line + 1] - start;
  return std::clamp(length, 0, WrapCols);
}

int TLumDocument::GetTextLine(char* dest, int line) const {
  const int length = GetTextLen(line);
  if (length > 0) std::memcpy(dest, LinePtr(line), size_t(length));
  dest[length] = 0;
  return length;
}

int TLumDocument::GetCurLinePos(int offset) const {
  if (LineCount == 0) return 0;
  // The first start after the offset, minus one.
  const int* first = LineStart.data();
  const int* after = std::upper_bound(first, first + LineCount, offset);
  return after == first ? 0 : int(after - first) - 1;
}

void TLumDocument::GetBlockPos() {
  const int start = std::min(BlockStart, BlockEnd), end = std::max(BlockStart, BlockEnd);
  BlockStartLine = GetCurLinePos(start);
  BlockEndLine = GetCurLinePos(end);
  auto offsetIn = [this](int line, int pointer) { return std::clamp(pointer - LineStart[line], 0, GetTextLen(line)); };
  BlockStartOffset = LineCount ? offsetIn(BlockStartLine, start) : 0;
  BlockEndOffset = LineCount ? offsetIn(BlockEndLine, end) : 0;
  // A column block that ends at the start of a line does not include that line.
  if (BoxBlock && BlockEndOffset == 0 && LineCount) {
    BlockEndLine = std::max(0, BlockEndLine - 1);
    BlockEndOffset = offsetIn(BlockEndLine, end);
  }
}

namespace {

// Converts a piece of one line in place from the line's code to a target code; returns the
// characters the target code has no place for. Mix and ASCII as targets keep the bytes, and
// so does ASCII as the source; UTF-8 is the text as a window font shows it, made in `room`,
// which keeps its memory from piece to piece (fresh pages for every piece cost more than
// the conversion).
int ConvertPiece(std::string& text, int source, int target, std::string& room) {
  if (text.empty()) return 0;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(text.data());
  if (target == kTargetUtf8) {
    TDisplayOptions options;
    options.JisFileExist = TLumDocument::JisFileExist;
    if (room.size() < 3 * text.size()) room.resize(3 * text.size());
    int unkept = 0;
    const char* written = DisplayLineToUtf8(bytes, int(text.size()), source, options, room.data(), &unkept);
    text.assign(room.data(), size_t(written - room.data()));
    return unkept;
  }
  if (source == target || source == hcAscii || target == hcAscii || target == hcMix) return 0;
  const TKanjiTable* kanji = SharedKanjiTable();
  if (source == hcShiftJis) return kanji ? kanji->ShiftJisToHan(target == hcJohab ? hcJohab : hcKS, bytes, -1) : 0;
  if (target == hcShiftJis) return kanji ? kanji->HanToShiftJis(source, bytes, -1) : 0;
  return ConvertHanCode(source, target, bytes);
}

}  // namespace

int TLumDocument::LineCode(int line) const {
  if (HanCode != hcMix || line < 0 || line >= LineCount) return HanCode;
  return DetectHanCode(LinePtr(line), GetTextLen(line), false, ShiftJisCheck());
}

int TLumDocument::GetBlockStr(std::string& text, int targetCode) const {
  int source = HanCode;
  if (source == hcMix)
    source =
        DetectHanCode(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()), false, ShiftJisCheck());
  std::string room;
  return ConvertPiece(text, source, targetCode, room);
}

std::string TLumDocument::GetBlockBuffer(int targetCode, long long* lostCharacters) {
  std::string out;
  WriteBlock(
      targetCode,
      [&out](const std::string& piece) {
        out += piece;
        return true;
      },
      lostCharacters);
  return out;
}

bool TLumDocument::WriteBlock(int targetCode, const std::function<bool(const std::string&)>& write,
                              long long* lostCharacters) {
  if (!buffer_ || !HasBlock()) return true;
  const int start = std::min(BlockStart, BlockEnd), end = std::max(BlockStart, BlockEnd);
  const char* text = reinterpret_cast<const char*>(Buffer());
  // The line end that loading appended is no part of the document.
  const int ownEnd = BoxBlock ? end : std::min(end, OwnTextLength());
  if (ownEnd <= start) return true;
  long long lost = 0;
  // Converted text is gathered up to a piece's size and then handed on.
  std::string out;
  char lastWritten = 0;
  const auto pass = [&](bool last) {
    if (out.empty() || (!last && out.size() < size_t(kWritePieceBytes))) return true;
    lastWritten = out.back();
    const bool ok = write(out);
    out.clear();
    return ok;
  };
  const auto stop = [&]() {
    if (lostCharacters) *lostCharacters += lost;
    return false;
  };
  const auto finish = [&]() {
    if (lostCharacters) *lostCharacters += lost;
    return pass(true);
  };
  const bool keepsBytes = targetCode == hcMix || targetCode == hcAscii;
  std::string piece, room;
  if (!BoxBlock && (HanCode != hcMix || keepsBytes)) {
    // One code for every line, or none needed.
    for (int from = start; from < ownEnd;) {
      const int to = PieceEnd(Buffer(), from, ownEnd, kWritePieceBytes);
      piece.assign(text + from, size_t(to - from));
      lost += ConvertPiece(piece, HanCode, targetCode, room);
      if (!piece.empty()) {
        lastWritten = piece.back();
        if (!write(piece)) return stop();
      }
      from = to;
    }
  } else if (!BoxBlock) {
    // Each display line by its own code. Text past the index (a document cut at the line
    // limit) goes line by line of its own.
    const int last = LineCount - 1;
    const int indexedEnd = LineCount > 0 ? LineStart[last] + GetTextLen(last) : 0;
    for (int from = start, line = GetCurLinePos(start); from < ownEnd;) {
      int to, code;
      if (from < indexedEnd) {
        while (line < last && LineStart[line + 1] <= from) ++line;
        to = std::min(ownEnd, line < last ? LineStart[line + 1] : indexedEnd);
        code = LineCode(line);
      } else {
        const void* lf = std::memchr(text + from, '\n', size_t(ownEnd - from));
        to = lf ? int(static_cast<const char*>(lf) - text) + 1 : ownEnd;
        code = DetectHanCode(Buffer() + from, to - from, false, ShiftJisCheck());
      }
      piece.assign(text + from, size_t(to - from));
      lost += ConvertPiece(piece, code, targetCode, room);
      out += piece;
      if (!pass(false)) return stop();
      from = to;
    }
  } else {
    GetBlockPos();
    for (int line = BlockStartLine; line <= BlockEndLine; ++line) {
      const unsigned char* p = LinePtr(line);
      const int length = GetTextLen(line);
      const int from = std::min(GetStrPos(p, length, BlockStartOffset, spByteToCharEnd, TabSize), length);
      const int to = std::min(GetStrPos(p, length, BlockEndOffset, spByteToCharEnd, TabSize), length);
      piece = to > from ? std::string(reinterpret_cast<const char*>(p) + from, size_t(to - from)) : "";
      if (!piece.empty() && piece.back() == '\r') piece.pop_back();
      lost += ConvertPiece(piece, LineCode(line), targetCode, room);
      out += piece;
      if (line != BlockEndLine) out += "\r\n";
      if (!pass(false)) return stop();
    }
  }
  if (!BoxBlock && (out.empty() ? lastWritten : out.back()) == '\r') out += '\n';
  return finish();
}

void TLumDocument::ClearSelection() {
  if (!buffer_ || LineCount == 0 || !HasBlock()) return;
  const int start = std::min(BlockStart, BlockEnd), end = std::min(std::max(BlockStart, BlockEnd), TextLength);
  Modified = true;
  const int trailerStart = TextLength - appendedLineEnd_;
  if (end > trailerStart) appendedLineEnd_ -= end - std::max(start, trailerStart);
  unsigned char* text = Buffer();
  std::memmove(text + start, text + end, size_t(TextLength - end + 1));
  TextLength -= end - start;
  BlockStart = BlockEnd = 0;
  SetTextWordWrap(WrapCols, TabSize);
}

}  // namespace lumora
