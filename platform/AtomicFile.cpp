#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <string>

#include "platform/FileCalls.h"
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

bool WriteAll(int fd, std::string_view bytes) {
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

mode_t FinalMode(FileAccess access) {
  return access == FileAccess::OwnerOnly ? 0600 : (0666 & ~CreationMask());
}

void SyncFolder(const fs::path& folder) {
  Descriptor dir(
      CurrentFileCalls().Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0));
  if (dir.get() >= 0) CurrentFileCalls().Fsync(dir.get());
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

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes, FileAccess access) {
  const fs::path folder = target.parent_path();
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = folder / TemporaryName(target);
    fd = CurrentFileCalls().Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return false;
  }
  Descriptor file(fd);
  if (file.get() < 0) return false;
  // The permissions are set before the rename: the file appears complete, mode and all.
  const bool written = WriteAll(file.get(), bytes) &&
                       CurrentFileCalls().Fchmod(file.get(), FinalMode(access)) == 0 &&
                       CurrentFileCalls().Fsync(file.get()) == 0 && file.Close();
  if (!written || !RenameFile(temporary, target)) {
    file.Close();
    CurrentFileCalls().Unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  RemoveLeftovers(target);
  return true;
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
