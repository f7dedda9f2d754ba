// The shared MIME database of the desktop, and our package in it
// ($XDG_DATA_HOME/mime/packages/lumora.xml): a type text/x-lumora-<ext> for each extension
// the database knows by no text type of its own.
#pragma once
#include <set>
#include <string>

namespace lumora {

std::string MimePackagePath();

// Our own type for an extension the database does not know: letters and digits as they are,
// every other byte as "_" and two hex digits, so that any extension makes a valid, distinct name.
std::string OwnType(const std::string& extension);

// The type an extension is associated through: the database's own type for exactly its glob
// when that is a text type (text/..., or a kind of text/plain through its parents), else ours.
// A binary format's type (a capture, a statistics file) is never claimed: it holds other
// globs and files that are no text.
std::string TypeOf(const std::string& extension);

// The extensions our package gives a type, read from the globs we wrote.
std::set<std::string> PackageExtensions();
// The package giving each extension its own type.
std::string PackageText(const std::set<std::string>& extensions);

// Rebuilds the user's MIME database after our package changed, when the tool is installed.
// Started without a shell; a run that overruns is ended.
void UpdateMimeDatabase();

}  // namespace lumora
