#include "tallisk/member/FilesFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace tallisk {

namespace fs = std::filesystem;

namespace {

// Asks by trying: a permission test alone would say yes to the administrator on any folder.
bool CanCreateFilesIn(const fs::path& dir) {
  const fs::path probe = dir / (".tallisk-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  std::error_code ec;
  fs::remove(probe, ec);
  return true;
}

}  // namespace

fs::path ChooseFilesFolder(const fs::path& programDir, const fs::path& home) {
  if (CanCreateFilesIn(programDir)) return programDir;
  const fs::path own = home / kUserFilesFolder;
  std::error_code ec;
  fs::create_directories(own, ec);  // a failure shows when the first file is written
  return own;
}

}  // namespace tallisk
