// Writes the man page and the bash completion from the program's table of its command line:
//   lumora_command_docs man TEMPLATE OUT
//   lumora_command_docs completion OUT
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/command_docs.h"

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  std::string text;
  if (what == "man" && argc == 4) {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
      std::cerr << "cannot read " << argv[2] << "\n";
      return 1;
    }
    text = lumora::ManPage(std::string(std::istreambuf_iterator<char>(in), {}));
  } else if (what == "completion" && argc == 3) {
    text = lumora::BashCompletion();
  } else {
    std::cerr << "usage: lumora_command_docs man TEMPLATE OUT | completion OUT\n";
    return 64;
  }
  std::ofstream out(argv[argc - 1], std::ios::binary);
  out << text;
  return out.flush() ? 0 : 1;
}
