// talvo-files: looks into a branch's stored files from a terminal and says what is wrong.
#include <iostream>

#include "talvofiles/Commands.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return talvofiles::RunTalvoFiles(args, std::cout, std::cerr);
}
