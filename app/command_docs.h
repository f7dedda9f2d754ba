// The man page's command-line sections and the bash completion, written from the table of
// the command line at build time.
#pragma once
#include <string>

namespace lumora {

// The man page: the template with @VERSION@, @SYNOPSIS@, @COMMANDS@ and @OPTIONS@ filled in.
std::string ManPage(std::string pageTemplate);

// The bash completion script.
std::string BashCompletion();

}  // namespace lumora
