// The information file "update.inf" that the update server publishes: one entry a line, a
// name, "=" and a value. Windowless, so the fuzz build can take it.
#pragma once
#include <string>

namespace lumora {

// The value of the first line whose name (the text before its first "=") equals `name`,
// ASCII letters compared without case; "" when no line has it. Lines end in CR LF, LF or CR.
std::string InfValue(const std::string& text, const std::string& name);

// True when newVersion sorts after curVersion byte by byte, each byte taken unsigned; of two
// strings where one begins the other, the longer is greater. No numbers are read: "2.5"
// counts as newer than "2.47".
bool IsNewerVersion(const std::string& newVersion, const std::string& curVersion);

}  // namespace lumora
