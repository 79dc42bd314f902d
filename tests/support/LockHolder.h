#pragma once
// Another process that holds a folder's lock, as a second program started on the same folder
// would meet it: a forked child takes the lock and waits until the test kills it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/FolderLock.h"

namespace testing_support {

class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& lockFile) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      platform::FolderLock lock;
      const char answer = lock.Acquire(lockFile) == platform::FolderLock::Result::Acquired;
      (void)!::write(ready[1], &answer, 1);
      for (;;) ::pause();
    }
    char answer = 0;
    acquired_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 1;
    ::close(ready[0]);
    ::close(ready[1]);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() { Kill(); }

  bool acquired() const { return acquired_; }
  // Ends the holder as a crash would: SIGKILL, no clean-up of its own.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool acquired_ = false;
};

}  // namespace testing_support
