// Names in the messages of the commands, quoted the way the GNU tools quote them for a shell
// (their "shell-escape" style), so that a name holding an escape sequence or a line break can
// neither steer the terminal nor pass for another line: x<ESC>[2J is shown 'x'$'\033''[2J'.
#pragma once
#include <string>

namespace lumora {

// The name as it stands when nothing in it needs quoting; else in single quotes (double quotes
// for a name whose only special character is a single quote), with every byte that is not a
// printable character (control bytes, DEL, bytes that are no valid UTF-8) written as an
// escape inside $'...'. The empty name is ''.
std::string QuotedName(const std::string& name);

}  // namespace lumora
