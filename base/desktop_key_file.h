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

  // Reads the file; false when it is missing or unreadable (the key file is then empty).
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
  // Index of the first key line, or -1.
  int Find(const std::string& group, const std::string& key) const;

  std::vector<std::string> lines_;
};

// The items of a list value ("a;b;c;"), empty items skipped; and back, each item followed by ";".
std::vector<std::string> SplitDesktopList(const std::string& value);
std::string JoinDesktopList(const std::vector<std::string>& items);

}  // namespace lumora
