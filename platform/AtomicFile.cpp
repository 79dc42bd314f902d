/*
 * Writes a whole file through a uniquely named temporary created with O_EXCL beside the target.
 * The temporary gets every byte, is fsynced and closed, and is then renamed over the target. The
 * folder is fsynced afterwards so that the rename itself reaches the disk. An optional read-back
 * drops the cached pages, compares the stored bytes and removes the target on a mismatch.
 * Appending reads the old content and replaces the file with the old bytes plus the new ones.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>

#include "platform/FileError.h"
#include "platform/TextMode.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Owns a POSIX file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  // Marks the descriptor closed even when close fails, so the destructor never closes the same
  // number twice; the false answer lets the caller report the failed close.
  bool Close() {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

// bytesWritten is how many bytes get through before the fault; error is the errno reported, where
// 0 means the rest vanishes while success is reported.
struct WriteFault {
  std::size_t bytesWritten = 0;
  int error = 0;
};

// The fault of a test; empty in the programs.
std::optional<WriteFault>& InjectedFault() {
  static std::optional<WriteFault> fault;
  return fault;
}

// A fault applies only when it would cut the data; if bytesWritten covers all of `bytes`, the
// normal loop writes them. Short writes resume where they stopped and EINTR retries. Any other
// error returns false with errno left for LastSystemError.
bool WriteAll(int fd, std::string_view bytes) {
  if (const auto& fault = InjectedFault()) {
    const std::string_view part = bytes.substr(0, fault->bytesWritten);
    const int error = fault->error;
    if (part.size() < bytes.size()) {
      if (!part.empty() && ::write(fd, part.data(), part.size()) < 0) return false;
      if (error == 0) return true;  // the device lost the rest without a word
      errno = error;
      return false;
    }
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The leading dot hides the temporary, and the random number below a million, together with O_EXCL
// in the caller, keeps two writers from sharing one. Target "a/data.tlv" gives, say,
// ".data.tlv.483920.tmp".
std::string TemporaryName(const fs::path& target) {
  static thread_local std::mt19937 random{std::random_device{}()};
  std::string name = ".";
  name += target.filename().string();
  name += '.';
  name += std::to_string(random() % 1000000);
  name += ".tmp";
  return name;
}

// An empty parent means the current folder. Failures are ignored: the rename is already done, only
// perhaps not yet on disk.
void SyncFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.get() >= 0) ::fsync(dir.get());
}

// Reads the file from the device rather than from the cache, where the OS allows it.
std::error_code ReadBackEquals(const fs::path& target, std::string_view bytes) {
  {
    // Opened only to advise the kernel to drop cached pages, then closed before the read; if the
    // open fails, the advice is skipped.
    Descriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() >= 0) ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
  }
  std::error_code error;
  const std::optional<std::string> read = ReadBinaryFile(target, error);
  if (!read) return error;
  if (*read != bytes) return std::make_error_code(std::errc::io_error);
  return {};
}

}  // namespace

// Tries up to 16 names. Only EEXIST moves on to the next name; any other open error returns at
// once, and 16 collisions answer file_exists.
std::error_code TryReplaceFileAtomically(const fs::path& target, std::string_view bytes,
                                         FileAccess access, bool readBack) {
  const fs::path folder = target.parent_path();
  // The creation mode is further narrowed by the process umask.
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = folder / TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return LastSystemError();
  }
  Descriptor file(fd);
  if (file.get() < 0) return std::make_error_code(std::errc::file_exists);
  std::error_code failure;
  // The data must reach the disk before the rename, or a crash could leave the target replaced by
  // unflushed bytes. A failed close is reported too.
  if (!WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.Close())
    failure = LastSystemError();
  if (!failure) fs::rename(temporary, target, failure);
  std::error_code ignored;
  // On any failure up to the rename, the temporary is removed and the target keeps its old
  // content.
  if (failure) {
    fs::remove(temporary, ignored);
    return failure;
  }
  // Sets exactly 0600 whatever the umask was; the result of chmod is ignored.
  if (access == FileAccess::OwnerOnly) ::chmod(target.c_str(), 0600);
  SyncFolder(folder);
  if (readBack) {
    // On a mismatch the new file is removed and the old content is not restored, so the target
    // ends up missing.
    if (const std::error_code different = ReadBackEquals(target, bytes)) {
      fs::remove(target, ignored);
      SyncFolder(folder);
      return different;
    }
  }
  return {};
}

// Read-back is off here, and the reason for a failure is dropped.
bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes, FileAccess access) {
  return !TryReplaceFileAtomically(target, bytes, access);
}

// The fault is one process-wide slot: the latest object sets it, and any destructor clears it.
ScopedWriteFault::ScopedWriteFault(std::size_t bytesWritten, int error) {
  InjectedFault() = WriteFault{bytesWritten, error};
}

ScopedWriteFault::~ScopedWriteFault() {
  InjectedFault().reset();
}

// A missing target starts from empty, while an existing file that cannot be read fails without
// writing anything. The whole file is rewritten, so the cost grows with its size.
bool AppendFileAtomically(const fs::path& target, std::string_view bytes, FileAccess access) {
  std::string content;
  if (fs::exists(target)) {
    auto old = ReadBinaryFile(target);
    if (!old) return false;
    content = std::move(*old);
  }
  content.append(bytes);
  return ReplaceFileAtomically(target, content, access);
}

}  // namespace platform
