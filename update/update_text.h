// Turning the values of "update.inf" into text to show.
#pragma once
#include <QString>
#include <string>

namespace lumora {

// The bytes as text: UTF-8 when they are valid UTF-8, else the KS code (code page 949).
QString DecodeInfText(const std::string& bytes);

// A message of the information file ready to show: the two characters backslash and "n"
// become a line break, "($ver.cur)" the current and "($ver.new)" the new version, all of
// them in any letter case and in that order.
QString ExpandUpdateMessage(const QString& text, const QString& curVersion, const QString& newVersion);

}  // namespace lumora
