#pragma once
// A small tmpfs mounted on a folder for one test (a disk that fills, or a read-only one).
// Mounting needs the right to mount; where it is missing, mounted() is false and reason() says
// why, so that the test can skip.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace testing_support {

class TmpfsMount {
 public:
  TmpfsMount(const std::filesystem::path& where, const std::string& options, bool readOnly = false)
      : where_(where) {
    std::filesystem::create_directories(where);
    const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (::mount("tmpfs", where.c_str(), "tmpfs", flags, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      reason_ = "cannot mount a tmpfs on " + where.string() + ": " + std::strerror(errno);
    }
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;
  ~TmpfsMount() {
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace testing_support
