// The reading windows hold their texts in KS, as the documents and their files do; the
// widgets show Unicode.
#pragma once
#include <QString>
#include <string>

namespace lumora {

QString KsToQString(const std::string& ks);
// Characters that KS cannot hold become '?'.
std::string QStringToKs(const QString& text);

}  // namespace lumora
