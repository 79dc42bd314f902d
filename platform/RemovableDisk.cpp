/*
 * Lists mounted removable disks by parsing /proc/self/mountinfo. The fifth field of each line is
 * unescaped into a mount point and normalised. The mount point is kept when it sits directly under
 * /media/<user> or /run/media/<user>, once each and in file order. A test can set its own list
 * with ScopedRemovableDisks, which RemovableDisks then returns without reading anything.
 */
#include "platform/RemovableDisk.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/TextMode.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The folders of a test; empty in the programs.
std::optional<std::vector<fs::path>>& StandIns() {
  static std::optional<std::vector<fs::path>> folders;
  return folders;
}

// Mountinfo writes a blank, tab, line break and backslash of a path as "\" and three octal
// digits.
std::string Unescaped(std::string_view field) {
  auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Needs three octal digits after the backslash: "\040" becomes a blank (4*8 = 32), while a
    // lone backslash or "\9" is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
        isOctal(field[i + 2]) && isOctal(field[i + 3])) {
      out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

// The fifth field of a mountinfo line: the mount point.
std::optional<std::string> MountPointOf(std::string_view line) {
  std::size_t start = 0;
  // Skips four blanks; a line with fewer gives nothing. In "36 35 98:0 / /mnt rw" the field is
  // "/mnt", running to the next blank or the line's end.
  for (int field = 0; field < 4; ++field) {
    start = line.find(' ', start);
    if (start == std::string_view::npos) return std::nullopt;
    ++start;
  }
  const std::size_t end = line.find(' ', start);
  return Unescaped(line.substr(start, end == std::string_view::npos ? end : end - start));
}

// has_filename rejects "/media/<user>/" itself, whose normalised form keeps the trailing slash. A
// deeper mount such as "/media/<user>/STICK/sub" fails the parent test.
bool DirectlyUnder(const fs::path& mountPoint, const fs::path& parent) {
  return mountPoint.parent_path() == parent && mountPoint.has_filename();
}

}  // namespace

// Falls back to the decimal user id when the account has no entry, so the folder becomes
// /media/<id>.
std::string RemovableDiskUser() {
  if (const passwd* user = ::getpwuid(::geteuid())) return user->pw_name;
  return std::to_string(::geteuid());
}

std::vector<fs::path> RemovableDisksIn(std::string_view mountinfo, std::string_view user) {
  const fs::path media = fs::path("/media") / user;
  const fs::path runMedia = fs::path("/run/media") / user;
  std::vector<fs::path> disks;
  while (!mountinfo.empty()) {
    const std::size_t lf = mountinfo.find('\n');
    const std::string_view line = mountinfo.substr(0, lf);
    mountinfo = lf == std::string_view::npos ? std::string_view() : mountinfo.substr(lf + 1);
    const std::optional<std::string> point = MountPointOf(line);
    if (!point) continue;
    const fs::path mountPoint = fs::path(*point).lexically_normal();
    if (!DirectlyUnder(mountPoint, media) && !DirectlyUnder(mountPoint, runMedia)) continue;
    if (std::find(disks.begin(), disks.end(), mountPoint) == disks.end())
      disks.push_back(mountPoint);
  }
  return disks;
}

// An unreadable mountinfo is treated as empty, giving no disks rather than an error.
std::vector<fs::path> RemovableDisks() {
  if (StandIns()) return *StandIns();
  const std::optional<std::string> mountinfo = ReadBinaryFile("/proc/self/mountinfo");
  return RemovableDisksIn(mountinfo.value_or(""), RemovableDiskUser());
}

// Replaces any earlier list; the destructor clears the list rather than restoring an outer one.
ScopedRemovableDisks::ScopedRemovableDisks(std::vector<fs::path> folders) {
  StandIns() = std::move(folders);
}

ScopedRemovableDisks::~ScopedRemovableDisks() {
  StandIns().reset();
}

}  // namespace platform
