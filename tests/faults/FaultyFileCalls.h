#pragma once
// File system calls that fail on cue: the n-th call of one kind fails (errno EIO), or a write
// puts down half its bytes and every later write fails (a full disk), or the process "dies"
// at that call: from it on no call reaches the disk, which stays as a kill would leave it.

#include <array>
#include <cerrno>
#include <cstddef>
#include <string_view>

#include "platform/FileCalls.h"

namespace fault_test {

enum class Call { Open, Write, Fsync, Close, Rename, Chmod, Unlink, Mkdir };
inline constexpr std::size_t kCallKinds = 8;
inline constexpr std::array<std::string_view, kCallKinds> kCallNames = {
    "open", "write", "fsync", "close", "rename", "chmod", "unlink", "mkdir"};

enum class Fault {
  None,
  Fail,       // the call answers an error
  HalfWrite,  // a write puts down half its bytes; later writes find the disk full
  Crash,      // the process ends at the call (half the bytes written, for a write)
};

class FaultyFileCalls : public platform::FileCalls {
 public:
  FaultyFileCalls() = default;
  FaultyFileCalls(Call call, int occurrence, Fault fault)
      : call_(call), occurrence_(occurrence), fault_(fault) {}

  const std::array<int, kCallKinds>& counts() const { return counts_; }
  bool fired() const { return fired_; }

  bool dead() const { return dead_; }

  int Open(const char* path, int flags, mode_t mode) override {
    if (Hit(Call::Open)) return Refuse();
    return FileCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* bytes, std::size_t count) override {
    if (diskFull_) return Refuse(ENOSPC);
    const bool wasDead = dead_;
    if (!Hit(Call::Write)) return FileCalls::Write(fd, bytes, count);
    if (wasDead || fault_ == Fault::Fail) return Refuse();
    // The chosen write puts down half its bytes; then the disk is full, or the process gone.
    const ssize_t half = FileCalls::Write(fd, bytes, count / 2);
    if (fault_ == Fault::Crash) return Refuse();
    diskFull_ = true;
    return half;
  }
  // Tests need no durability: a sync that is not failed is skipped, which keeps them fast.
  int Fsync(int) override { return Hit(Call::Fsync) ? Refuse() : 0; }
  int Close(int fd) override {
    if (!Hit(Call::Close)) return FileCalls::Close(fd);
    FileCalls::Close(fd);  // a failing close still frees the descriptor; it writes nothing
    return Refuse();
  }
  int Rename(const char* from, const char* to) override {
    return Hit(Call::Rename) ? Refuse() : FileCalls::Rename(from, to);
  }
  int Fchmod(int fd, mode_t mode) override {
    return Hit(Call::Chmod) ? Refuse() : FileCalls::Fchmod(fd, mode);
  }
  int Unlink(const char* path) override {
    return Hit(Call::Unlink) ? Refuse() : FileCalls::Unlink(path);
  }
  int Mkdir(const char* path, mode_t mode) override {
    return Hit(Call::Mkdir) ? Refuse() : FileCalls::Mkdir(path, mode);
  }

 private:
  // Whether this call is refused: the chosen one, and after a crash every one.
  bool Hit(Call call) {
    const int seen = counts_[static_cast<std::size_t>(call)]++;
    if (dead_) return true;
    if (fault_ == Fault::None || fired_ || call != call_ || seen != occurrence_) return false;
    fired_ = true;
    dead_ = fault_ == Fault::Crash;
    return true;
  }
  static int Refuse(int error = EIO) {
    errno = error;
    return -1;
  }

  Call call_ = Call::Open;
  int occurrence_ = 0;
  Fault fault_ = Fault::None;
  std::array<int, kCallKinds> counts_{};
  bool fired_ = false;
  bool diskFull_ = false;
  bool dead_ = false;
};

}  // namespace fault_test
