#pragma once
// The folder of the running program file, from which an installed program finds what it ships
// beside it (<prefix>/bin/.. /share/...).

#include <filesystem>

namespace platform {

// Empty when the system does not say.
std::filesystem::path ProgramDir();

}  // namespace platform
