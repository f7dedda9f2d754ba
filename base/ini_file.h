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
  // Reads the file when it exists; a missing or unreadable file is an empty one.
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

  // Replaces the file with the text; false when it cannot be written (the old file stays).
  bool UpdateFile() const;

  // Names compare with the ASCII letters folded.
  static bool SameName(const std::string& a, const std::string& b);

 private:
  // Index of the line holding the key inside the section, or -1.
  int FindKey(const std::string& section, const std::string& key) const;

  std::string fileName_;
  std::vector<std::string> lines_;
};

}  // namespace lumora
