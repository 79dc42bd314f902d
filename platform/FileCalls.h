#pragma once
// The file system calls that writing a stored file makes, behind one seam so that tests can
// fail any of them (or let a write put down only half its bytes, or stop the process dead in
// the middle) without a preloaded library and without patching the C library: the same test
// then runs under the sanitizers. Programs never install anything: the calls go straight to
// the operating system.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace platform {

// The calls, as the POSIX functions of the same names: answers and errno as they give them.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* bytes, std::size_t count);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Unlink(const char* path);
  virtual int Mkdir(const char* path, mode_t mode);
};

// The calls in force on this thread: the operating system's, unless a test installed others.
FileCalls& CurrentFileCalls();

// Installs `calls` on this thread while the object lives (tests only).
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;
  ~ScopedFileCalls();

 private:
  FileCalls* previous_;
};

// Small helpers over the calls, for the writers' own renames, removals and folders.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a regular file (or a link); a folder in its place is not removed and answers false.
// A missing file answers true.
bool RemoveRegularFile(const std::filesystem::path& path);
// Creates the folder and any missing parents; true when it exists as a folder afterwards.
bool CreateFolders(const std::filesystem::path& folder);

}  // namespace platform
