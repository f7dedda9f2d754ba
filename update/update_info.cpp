/*
 * Reads named values from the information file and compares versions as plain strings.
 */
#include "update/update_info.h"

#include <algorithm>

#include "base/ascii_fold.h"

namespace lumora {

std::string InfValue(const std::string& text, const std::string& name) {
  const auto* word = reinterpret_cast<const unsigned char*>(name.data());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    // A CR LF ending leaves an empty line between CR and LF, which has no "=" and is passed over.
    // For the name "Msg", the line "Msg=Hi" matches because its "=" sits exactly three bytes in;
    // "MsgUpdateAsk=Hi" does not.
    const size_t equals = size_t(std::find(text.begin() + start, text.begin() + end, '=') - text.begin());
    if (equals < end && equals - start == name.size() &&
        EqualFoldingAscii(reinterpret_cast<const unsigned char*>(text.data() + start), word, int(name.size())))
      return text.substr(equals + 1, end - equals - 1);
    start = end + 1;
  }
  return {};
}

// Equal strings are not newer, and an empty new version never is.
bool IsNewerVersion(const std::string& newVersion, const std::string& curVersion) {
  // char_traits<char> compares as unsigned char, which is the rule here.
  return newVersion.compare(curVersion) > 0;
}

}  // namespace lumora
