#pragma once
// One program per working folder: an exclusive advisory lock on a lock file of the folder,
// held while the object lives. The operating system releases it when the process ends in any
// way, so a crash never leaves the folder locked; the lock file itself stays and means nothing
// on its own.

#include <filesystem>

namespace platform {

class FolderLock {
 public:
  enum class Result {
    Acquired,       // this process holds the folder now
    HeldElsewhere,  // another process holds it
    Unavailable,    // the lock file cannot be opened (a read-only folder): nothing is held
  };

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

  // Takes the lock on `lockFile` (created owner-only when missing) without waiting.
  Result Acquire(const std::filesystem::path& lockFile);
  bool held() const { return fd_ >= 0; }

 private:
  void Release();
  int fd_ = -1;
};

}  // namespace platform
