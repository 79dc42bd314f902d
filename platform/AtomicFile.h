#pragma once
// Replacing a stored file so that a crash leaves the old file or the new one, never a
// half-written one: the bytes go to a temporary file in the same folder, are flushed to
// disk, and the temporary file is renamed over the old one.

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

enum class FileAccess {
  Shared,     // the default permissions of new files
  OwnerOnly,  // readable and writable by the owner alone, where the OS allows it
};

// Answers whether the file now holds exactly `bytes`.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           FileAccess access = FileAccess::Shared);

// The same, answering the system's reason for a failure (empty on success). With `readBack`
// the new file is dropped from the cache once it is flushed and read back from the device: a
// difference from `bytes` is an input/output error, and the file is removed (a copy on a
// removable disk is only trusted when it reads back equal).
std::error_code TryReplaceFileAtomically(const std::filesystem::path& target,
                                         std::string_view bytes,
                                         FileAccess access = FileAccess::Shared,
                                         bool readBack = false);

// Tests: while the object lives, the writes of this file stop after `bytesWritten` bytes and
// fail with `error`, as a disk that fills or fails half-way does; with `error` 0 they report
// success, as a device that loses data without a word does.
class ScopedWriteFault {
 public:
  ScopedWriteFault(std::size_t bytesWritten, int error);
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
  ~ScopedWriteFault();
};

// Appends `bytes` so that the file either gains all of them or stays as it was.
bool AppendFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                          FileAccess access = FileAccess::Shared);

}  // namespace platform
