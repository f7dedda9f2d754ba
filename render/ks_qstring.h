// The reading windows hold their texts in KS, as the documents and their files do; the
// widgets show Unicode.
#pragma once
#include <QString>
#include <string>

namespace lumora {

QString KsToQString(const std::string& ks);
// Characters that KS cannot hold become '?'.
std::string QStringToKs(const QString& text);

// A file name (carried as PathToQString holds it) as the reader should see it: UTF-8 names as
// they are; a name in a legacy code decoded in the code detected for it, as a document line
// would be (KS, Johab or Shift-JIS).
QString PathForDisplay(const QString& path);

}  // namespace lumora
