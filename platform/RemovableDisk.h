#pragma once
// The removable disk: the one file system mounted directly under /media/<user>/ or
// /run/media/<user>/, where the desktop mounts a USB stick or a USB floppy drive. A read-only
// one counts too, so that writing to it reports the write protection.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The login name of the effective user, whose folder the desktop mounts disks under.
std::string RemovableDiskUser();

// The mount points of a mountinfo text (the format of /proc/self/mountinfo) that lie directly
// under /media/<user>/ or /run/media/<user>/, in the text's order, each once.
std::vector<std::filesystem::path> RemovableDisksIn(std::string_view mountinfo,
                                                    std::string_view user);

// The removable disks mounted now, or the folders that a test stands in for them.
std::vector<std::filesystem::path> RemovableDisks();

// Tests: while the object lives, RemovableDisks answers `folders`.
class ScopedRemovableDisks {
 public:
  explicit ScopedRemovableDisks(std::vector<std::filesystem::path> folders);
  ScopedRemovableDisks(const ScopedRemovableDisks&) = delete;
  ScopedRemovableDisks& operator=(const ScopedRemovableDisks&) = delete;
  ~ScopedRemovableDisks();
};

}  // namespace platform
