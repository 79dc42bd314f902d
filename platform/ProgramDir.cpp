/*
 * Reads the /proc/self/exe link, which Linux provides, and answers its folder; any failure gives
 * an empty path.
 */
#include "platform/ProgramDir.h"

#include <system_error>

namespace platform {

std::filesystem::path ProgramDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace platform
