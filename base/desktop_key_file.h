// Key files of the freedesktop kind (desktop entries, "mimeapps.list"): "[Group]" headers,
// "Key=Value" lines, "#" comments. Names are compared exactly. Only the keys that are set or
// removed change; every other line is kept as it stands, so a file edited by hand or by
// another program keeps what is not ours. Lines end in LF.
#pragma once
#include <string>
#include <vector>

namespace lumora {

class TDesktopKeyFile {
 public:
  TDesktopKeyFile() = default;
  explicit TDesktopKeyFile(const std::string& text);

  // Reads the file; a missing one is an empty key file. False with errno set when something
  // is there that is not read: no regular file, larger than kOwnFileMaxBytes, unreadable.
  bool Load(const std::string& path);

  bool HasGroup(const std::string& group) const;
  // The value of the first such key in the group (spaces around "=" removed), else `def`.
  std::string Get(const std::string& group, const std::string& key, const std::string& def = "") const;
  // Replaces the first such key of the group, or adds it after the group's last line that is
  // not blank (a new group goes to the end).
  void Set(const std::string& group, const std::string& key, const std::string& value);
  // Removes every such key of the group.
  void Remove(const std::string& group, const std::string& key);

  std::string Text() const;

 private:
  // A line with what it is worked out once, so that look-ups never scan a long line again.
  struct TLine {
    explicit TLine(std::string text);
    std::string Text;
    bool Group = false;  // a "[name]" header
    bool Key = false;    // a "key=value" line
    bool Blank = true;   // nothing but blanks
    std::string Name;    // of the group or the key
  };

  // Index of the first key line, or -1.
  int Find(const std::string& group, const std::string& key) const;

  std::vector<TLine> lines_;
};

// The items of a list value ("a;b;c;"), empty items skipped; and back, each item followed by ";".
std::vector<std::string> SplitDesktopList(const std::string& value);
std::string JoinDesktopList(const std::vector<std::string>& items);

}  // namespace lumora
