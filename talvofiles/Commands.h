#pragma once
// The support command's three commands, apart from the process: check, decode and encode.

#include <ostream>
#include <string_view>
#include <vector>

namespace talvofiles {

// Exit statuses of "check": all is well, something is wrong, the folder cannot be read.
inline constexpr int kAllWell = 0;
inline constexpr int kSomethingWrong = 1;
inline constexpr int kCannotRead = 2;

// Runs the command line (without the program's name); answers the exit status.
int RunTalvoFiles(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace talvofiles
