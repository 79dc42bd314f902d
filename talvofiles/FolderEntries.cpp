/*
 * Lists a folder's regular files in name order and recognises the temporary files of interrupted
 * writes, named as a dot, the target's name, a dot, digits and ".tmp". ReportInterruptedWrites
 * applies TemporaryFileTarget to each listed name and reports every match.
 */
#include "talvofiles/FolderEntries.h"

#include <algorithm>
#include <system_error>

#include "talvofiles/TextLines.h"
#include "ui/Text.h"

namespace talvofiles {

namespace fs = std::filesystem;

std::optional<std::vector<fs::path>> FilesOf(const fs::path& dir) {
  std::error_code ec;
  // The error_code forms turn an unreadable folder into nullopt instead of an exception. An error
  // during iteration drops the whole list.
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::vector<fs::path> files;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Sorting fixes the order in which findings are reported.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> TemporaryFileTarget(const std::string& name) {
  constexpr std::string_view kSuffix = ".tmp";
  // The shortest possible name is a dot, one character and ".tmp", which is 6 characters.
  if (name.size() < 2 + kSuffix.size() || name[0] != '.' || !name.ends_with(kSuffix))
    return std::nullopt;
  // ".A.1.tmp" gives the stem "A.1". Its last dot is at 1 and "1" is digits, so the target is "A".
  const std::string stem = name.substr(1, name.size() - 1 - kSuffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0 || !ui::IsDigits(std::string_view(stem).substr(dot + 1)))
    return std::nullopt;
  return stem.substr(0, dot);
}

void ReportInterruptedWrites(const std::vector<fs::path>& files, Findings& findings) {
  for (const fs::path& file : files) {
    if (const auto target = TemporaryFileTarget(file.filename().string()))
      findings.Add(file, "left by an interrupted write of " + Quoted(*target) +
                             " (that file is as it was before the write; this one may go)");
  }
}

}  // namespace talvofiles
