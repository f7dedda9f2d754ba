// One document of a text view: the text buffer in its own code, the display-line index and
// everything about it that needs no window. The view widget owns one of these.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace lumora {

class TLumDocument {
 public:
  static constexpr int kMaxLines = 512000;
  static constexpr int kSpareBytes = 10240;

  // Options shared by every document of the run.
  static bool ReadBinary;     // open files that look binary
  static bool JisFileExist;   // the kanji table file exists: Shift-JIS detection is on

  TLumDocument();
  ~TLumDocument();
  TLumDocument(const TLumDocument&) = delete;
  TLumDocument& operator=(const TLumDocument&) = delete;

  // 1 loaded, 0 cannot open or convert (the previous document stays), -1 binary (no buffer
  // is kept). code -1 decides the code; maxBytes <= 0 reads the whole file.
  int LoadFromFile(const std::string& fileName, int code = -1, int maxBytes = -1);
  void Clear();

  // Rebuilds the line index at a width of wrapCols columns, keeping at the top the line that
  // holds the byte where the old top line started.
  void SetTextWordWrap(int wrapCols, int tabSize);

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
  // a UTF-8 document is.
  void ReplaceText(const std::string& text, const std::string& fileName, int code);

  // Strips HTML from the loaded text (the HTML switch turned on).
  void StripHtmlText();

  // Block text converted to a target code (kTargetUtf8: the text as a window font shows
  // it); empty when nothing is marked. Adds the characters the target code has no place
  // for (written as markers) to *lostCharacters when it is given.
  std::string GetBlockBuffer(int targetCode, long long* lostCharacters = nullptr);
  // Converts a piece of this document's text in place from its code to the target code;
  // returns the characters that became markers.
  int GetBlockStr(std::string& text, int targetCode) const;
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
  bool Modified = false;

  // Loading options (view properties).
  bool AutoDetect = true;
  bool MixMode = false;
  bool AutoDetectHwp = true;
  bool ViewHtml = true;
  int ConverterTimeoutMs;

  // The index: byte offsets of display-line starts.
  std::vector<int> LineStart;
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
  void TakeBuffer(std::unique_ptr<unsigned char[]> buffer, int textLength);
  std::unique_ptr<unsigned char[]> buffer_;
  int appendedLineEnd_ = 0;
};

}  // namespace lumora
