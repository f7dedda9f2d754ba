// INI files with the behaviour of the classic profile routines: section and key names match
// without regard to letter case, a missing file, section or key gives the default, a write
// replaces the key's value where it stands or adds the key at the end of its section (a new
// section goes to the end of the file), and every line the program does not know is kept.
// Values are bytes: KS text stays KS. Lines are written with CR LF, the file atomically.
#pragma once
#include <string>
#include <vector>

namespace lumora {

class TIniFile {
 public:
  // Reads the file when it exists; a missing or unreadable file is an empty one. Only a
  // regular file of at most kOwnFileMaxBytes is read; anything else at the name (a FIFO, a
  // device, a larger file) is never written over either: UpdateFile then fails.
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  // The keys of a section in file order.
  std::vector<std::string> ReadSection(const std::string& section) const;
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // A value that is not a whole decimal number gives the default.
  long ReadInteger(const std::string& section, const std::string& key, long def) const;

  // Changes the text in memory; UpdateFile writes it.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, long value);

  // Replaces the file with the text; false with errno set when it cannot be written, or when
  // what stands at the name was not read (the old file stays).
  bool UpdateFile() const;

  // Names compare with the ASCII letters folded.
  static bool SameName(const std::string& a, const std::string& b);

 private:
  // A line as read, with what it is worked out once: every look-up passes every line, and a
  // long line must not be scanned again each time.
  struct TLine {
    explicit TLine(std::string text);
    std::string Text;
    bool Section = false;  // a "[name]" header
    bool Key = false;      // a "key=value" line
    bool Blank = true;     // nothing but blanks
    std::string Name;      // of the section or the key
  };

  // Index of the line holding the key inside the section, or -1.
  int FindKey(const std::string& section, const std::string& key) const;

  std::string fileName_;
  std::vector<TLine> lines_;
  int unreadError_ = 0;  // errno of a file that was there but not read
};

}  // namespace lumora
