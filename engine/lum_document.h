// One document of a text view: the text buffer in its own code, the display-line index and
// everything about it that needs no window. The view widget owns one of these.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/zeroed_array.h"

namespace lumora {

// What a document's text no longer holds of the file it was read from, or what writing it
// in another code cannot keep. Saving over the file asks first when there is any.
struct TContentLoss {
  // Characters without a place in the code: '?' since reading a Unicode file, blanks or
  // "##" of a conversion.
  long long Characters = 0;
  bool Markup = false;  // the HTML markup that reading stripped
  bool Format = false;  // the text was converted from another format (HWP, capture, song)
  bool Any() const { return Characters > 0 || Markup || Format; }
};

class TLumDocument {
 public:
  static constexpr int kMaxLines = 512000;
  static constexpr int kSpareBytes = 10240;
  // The longest file a document holds: its offsets are ints.
  static constexpr long long kMaxTextBytes = 2147483647LL - kSpareBytes - 16;

  // Options shared by every document of the run.
  static bool ReadBinary;    // open files that look binary
  static bool JisFileExist;  // the kanji table file exists: Shift-JIS detection is on

  TLumDocument();
  ~TLumDocument();
  TLumDocument(const TLumDocument&) = delete;
  TLumDocument& operator=(const TLumDocument&) = delete;

  // 1 loaded, 0 cannot open or convert (the previous document stays; LoadError says why),
  // -1 binary (no buffer is kept). code -1 decides the code; maxBytes <= 0 reads the whole
  // file. Only a regular file is read, and nothing waits: a FIFO or a device is refused.
  int LoadFromFile(const std::string& fileName, int code = -1, int maxBytes = -1);
  void Clear();

  // Rebuilds the line index at a width of wrapCols columns, keeping at the top the line that
  // holds the byte where the old top line started.
  void SetTextWordWrap(int wrapCols, int tabSize);
  // How many times the line index was built, so that a caller can see that an open builds it once.
  int IndexBuilds() const { return indexBuilds_; }

  int GetTextLen(int line) const;
  // Copies the line and a NUL; dest holds at least WrapCols + 1 bytes.
  int GetTextLine(char* dest, int line) const;
  int GetCurLinePos(int offset) const;

  // The text, NUL-terminated; null while no document is loaded.
  unsigned char* Buffer() { return buffer_.get(); }
  const unsigned char* Buffer() const { return buffer_.get(); }
  const unsigned char* LinePtr(int line) const { return buffer_.get() + LineStart[line]; }
  // The document's own bytes: the text without the line end that loading appended.
  int OwnTextLength() const { return TextLength - appendedLineEnd_; }

  // Makes `text` the document (as after saving): the loader's line end is appended again,
  // nothing is marked, Modified is cleared. Text saved as UTF-8 (kTargetUtf8) is shown as
  // a UTF-8 document is. False when there is no memory for it; the document then stays.
  bool ReplaceText(const std::string& text, const std::string& fileName, int code);

  // Strips HTML from the loaded text (the HTML switch turned on), its character references
  // written in the document's code. False when there is no memory for it; the text then stays.
  bool StripHtmlText() { return StripHtmlTextAs(HanCode); }

  // Block text converted to a target code (kTargetUtf8: the text as a window font shows
  // it); empty when nothing is marked. Every line goes from its own code as the view shows
  // it (in a Mix document each line has its own); a target of Mix or ASCII keeps the bytes.
  // Adds the characters the target code has no place for (written as markers) to
  // *lostCharacters when it is given.
  std::string GetBlockBuffer(int targetCode, long long* lostCharacters = nullptr);
  // The same text handed to `write` in pieces of about kWritePieceBytes (whole characters,
  // mostly whole lines), so that a whole document is written without a second copy of it.
  // Stops and returns false as soon as `write` does.
  bool WriteBlock(int targetCode, const std::function<bool(const std::string& piece)>& write,
                  long long* lostCharacters = nullptr);
  static constexpr int kWritePieceBytes = 1 << 20;
  // Converts a piece of one line in place from its code to the target code (a Mix
  // document's piece by the code of the piece); returns the characters that became markers.
  int GetBlockStr(std::string& text, int targetCode) const;
  // The code display line `line` is written in: the document's, or in a Mix document the
  // line's own, as the view decides it.
  int LineCode(int line) const;
  // Orders the block pointers and derives the block's lines and offsets.
  void GetBlockPos();
  // Deletes the marked bytes from the text and re-indexes.
  void ClearSelection();
  bool HasBlock() const { return BlockStart != BlockEnd; }
  // A UTF-8 or UTF-16 document: its text was converted, its code is not changed.
  bool IsUnicode() const { return Encoding != 0; }

  // Document facts.
  int TextLength = 0;
  long long FileSize = 0;
  std::string FileName;
  int UnicodeBom = 0;   // bytes of the byte-order mark the file began with
  int Encoding = 0;     // TTextEncoding of the file; a Unicode file is shown converted to KS
  int UnkeptChars = 0;  // characters of a Unicode file that KS cannot hold, shown as '?'
  int HanCode = 0;
  int FileKind = 1;
  // An HTML page was read by its bytes, not by the charset it names (which they contradict).
  bool CharsetOverruled = false;
  bool Modified = false;
  // What the text lost against the file it was read from; cleared by ReplaceText.
  TContentLoss LoadLoss;
  // Why the last LoadFromFile returned 0: the system's reason (strerror), or "it cannot be
  // converted to text" for a foreign format that the conversion failed on.
  std::string LoadError;

  // Loading options (view properties).
  bool AutoDetect = true;
  bool MixMode = false;
  bool AutoDetectHwp = true;
  bool ViewHtml = true;
  // A code given to LoadFromFile reads a file without a byte-order mark in that code, not as
  // UTF-8 or UTF-16 by its bytes (the command line's --code: legacy text that happens to be
  // valid UTF-8 is converted as what it is).
  bool NamedCodeBeatsUnicode = false;
  int ConverterTimeoutMs;

  // The index: byte offsets of display-line starts. Its room for the line limit costs memory
  // only where lines are.
  TZeroedArray<int> LineStart;
  int LineCount = 0;
  bool IndexCut = false;
  // True when lines past the limit hold text of the document, so that the reader sees only
  // its start (the index may be cut by no more than the empty line behind the last line end).
  bool TextCut() const { return IndexCut && LineStart[kMaxLines] < OwnTextLength(); }
  int WrapCols = 256;  // the unwrapped width of an 8-pixel grid until a view sets its own
  int TabSize = 4;
  int TopLine = 0;
  int LeftCol = 0;
  int ScrollScale = 1;
  int ScrollMax = 0;

  // Selection: byte offsets into the buffer, not ordered (start is the anchor).
  int BlockStart = 0;
  int BlockEnd = 0;
  bool BoxBlock = false;
  int BlockStartLine = 0, BlockEndLine = 0, BlockStartOffset = 0, BlockEndOffset = 0;

 private:
  bool StripHtmlTextAs(int code);
  // A Shift-JIS document's half-width katakana as the full-width kana the view shows,
  // every walker of its text then finding pairs only. False when there is no memory for it
  // (the text then stays).
  bool WidenHalfWidthKanaText();
  void TakeBuffer(std::unique_ptr<unsigned char[]> buffer, int textLength);
  std::unique_ptr<unsigned char[]> buffer_;
  int appendedLineEnd_ = 0;
  int indexBuilds_ = 0;
};

}  // namespace lumora
