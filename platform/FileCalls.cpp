/*
 * Routes file calls through a FileCalls object. By default this is a static instance whose methods
 * call the POSIX functions directly; otherwise it is one that a test installed for the current
 * thread with ScopedFileCalls. RenameFile, RemoveRegularFile and CreateFolders all go through
 * CurrentFileCalls, so an installed object sees, and can fail, each of their calls.
 */
#include "platform/FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

FileCalls& SystemCalls() {
  static FileCalls calls;
  return calls;
}

// A test seam, per thread so that a worker thread's writes never meet a test's failures.
thread_local FileCalls* installed = nullptr;

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
ssize_t FileCalls::Write(int fd, const void* bytes, std::size_t count) {
  return ::write(fd, bytes, count);
}
int FileCalls::Fsync(int fd) {
  return ::fsync(fd);
}
int FileCalls::Close(int fd) {
  return ::close(fd);
}
// std::rename, which on POSIX replaces an existing target.
int FileCalls::Rename(const char* from, const char* to) {
  return std::rename(from, to);
}
int FileCalls::Fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}
int FileCalls::Unlink(const char* path) {
  return ::unlink(path);
}
int FileCalls::Mkdir(const char* path, mode_t mode) {
  return ::mkdir(path, mode);
}

FileCalls& CurrentFileCalls() {
  return installed ? *installed : SystemCalls();
}

// Keeps the object installed before, so nested scopes restore in reverse order.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(installed) {
  installed = &calls;
}

ScopedFileCalls::~ScopedFileCalls() {
  installed = previous_;
}

bool RenameFile(const fs::path& from, const fs::path& to) {
  return CurrentFileCalls().Rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveRegularFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  // symlink_status does not follow links, so a link is removed itself and its target is left
  // alone.
  if (status.type() == fs::file_type::not_found) return true;
  if (ec || fs::is_directory(status)) return false;
  // ENOENT after the unlink means the file went away in between, which counts as removed.
  return CurrentFileCalls().Unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool CreateFolders(const fs::path& folder) {
  std::error_code ec;
  // The recursion creates parents first and ends at an empty path or an existing folder.
  if (folder.empty() || fs::is_directory(folder, ec)) return true;
  if (!CreateFolders(folder.parent_path())) return false;
  if (CurrentFileCalls().Mkdir(folder.c_str(), 0777) == 0) return true;
  // A folder that appeared in between (EEXIST) counts as success; a file of that name does not.
  return errno == EEXIST && fs::is_directory(folder, ec);
}

}  // namespace platform
