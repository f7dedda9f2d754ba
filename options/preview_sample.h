// The text of the options dialog's preview: a few lines in the Johab code that show the
// program's name, Hangul, Latin letters, digits, symbols and box-drawing figures.
#pragma once
#include <string>

namespace lumora {

const std::string& PreviewSampleText();

}  // namespace lumora
