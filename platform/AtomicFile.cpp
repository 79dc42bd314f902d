#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "platform/FileCalls.h"
#include "platform/FileError.h"
#include "platform/TextMode.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

// Owns a POSIX file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const int rc = CurrentFileCalls().Close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

struct WriteFault {
  std::size_t bytesWritten = 0;
  int error = 0;
};

// The fault of a test; empty in the programs.
std::optional<WriteFault>& InjectedFault() {
  static std::optional<WriteFault> fault;
  return fault;
}

bool WriteAll(int fd, std::string_view bytes) {
  if (const auto& fault = InjectedFault()) {
    const std::string_view part = bytes.substr(0, fault->bytesWritten);
    const int error = fault->error;
    if (part.size() < bytes.size()) {
      if (!part.empty() && CurrentFileCalls().Write(fd, part.data(), part.size()) < 0) return false;
      if (error == 0) return true;  // the device lost the rest without a word
      errno = error;
      return false;
    }
  }
  while (!bytes.empty()) {
    const ssize_t n = CurrentFileCalls().Write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;  // no progress: the disk is full
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

std::string TemporaryName(const fs::path& target) {
  static thread_local std::mt19937 random{std::random_device{}()};
  return TemporaryPrefix(target) + std::to_string(random() % 1000000) +
         std::string(kTemporarySuffix);
}

// The process's file-creation mask, read without changing it (umask() would, for a moment,
// for every thread). Linux shows it in /proc; elsewhere the usual 022 is assumed.
mode_t CreationMask() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "Umask:") {
      std::string octal;
      status >> octal;
      return static_cast<mode_t>(std::stoul(octal, nullptr, 8));
    }
    status.ignore(1 << 12, '\n');
  }
  return 022;
}

mode_t SharedMode() {
  return 0666 & ~CreationMask();
}

void SyncFolder(const fs::path& folder) {
  Descriptor dir(
      CurrentFileCalls().Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0));
  if (dir.get() >= 0) CurrentFileCalls().Fsync(dir.get());
}

// Reads the file from the device rather than from the cache, where the OS allows it.
std::error_code ReadBackEquals(const fs::path& target, std::string_view bytes) {
  {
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

bool IsTemporaryNameOf(std::string_view name, const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) return false;
  name.remove_prefix(prefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

void RemoveLeftovers(const fs::path& target) {
  std::error_code ec;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTemporaryNameOf(it->path().filename().string(), target) && it->is_regular_file(ec))
      CurrentFileCalls().Unlink(it->path().c_str());
  }
}

std::error_code TryReplaceFileAtomically(const fs::path& target, std::string_view bytes,
                                         FileAccess access, bool readBack) {
  const fs::path folder = target.parent_path();
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = folder / TemporaryName(target);
    fd = CurrentFileCalls().Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return LastSystemError();
  }
  Descriptor file(fd);
  if (file.get() < 0) return std::make_error_code(std::errc::file_exists);
  // The temporary file is owner-only; a shared file gets the usual permissions before the
  // rename, so that it appears complete, mode and all. A file system that keeps no permissions
  // (a FAT disk) refuses the change, which is no fault of the write.
  if (access == FileAccess::Shared) CurrentFileCalls().Fchmod(file.get(), SharedMode());
  const bool replaced = WriteAll(file.get(), bytes) && CurrentFileCalls().Fsync(file.get()) == 0 &&
                        file.Close() && RenameFile(temporary, target);
  if (!replaced) {
    std::error_code failure = LastSystemError();
    if (!failure) failure = std::make_error_code(std::errc::io_error);  // a write that stalled
    file.Close();
    CurrentFileCalls().Unlink(temporary.c_str());
    return failure;
  }
  SyncFolder(folder);
  RemoveLeftovers(target);
  if (readBack) {
    if (const std::error_code different = ReadBackEquals(target, bytes)) {
      std::error_code ignored;
      fs::remove(target, ignored);
      SyncFolder(folder);
      return different;
    }
  }
  return {};
}

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes, FileAccess access) {
  return !TryReplaceFileAtomically(target, bytes, access);
}

ScopedWriteFault::ScopedWriteFault(std::size_t bytesWritten, int error) {
  InjectedFault() = WriteFault{bytesWritten, error};
}

ScopedWriteFault::~ScopedWriteFault() {
  InjectedFault().reset();
}

bool AppendFileAtomically(const fs::path& target, std::string_view bytes, FileAccess access) {
  std::string content;
  std::error_code ec;
  if (fs::exists(target, ec)) {
    auto old = ReadBinaryFile(target);
    if (!old) return false;
    content = std::move(*old);
  }
  content.append(bytes);
  return ReplaceFileAtomically(target, content, access);
}

bool ReplaceTextFileAtomically(const fs::path& target, std::string_view logical,
                               FileAccess access) {
  return !EndsTextEarly(logical) && ReplaceFileAtomically(target, ToTextMode(logical), access);
}

bool AppendTextFileAtomically(const fs::path& target, std::string_view logical, FileAccess access) {
  return !EndsTextEarly(logical) && AppendFileAtomically(target, ToTextMode(logical), access);
}

}  // namespace platform
