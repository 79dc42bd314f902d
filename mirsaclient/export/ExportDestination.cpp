/*
 * Checks an absolute path typed for an export and gives back the existing folder that ends at its
 * last '/', matched on disk without regard to case, unless that folder is or lies inside an export
 * source folder. TryCreateFile tests whether a file can be made there by creating it, closing it
 * and removing it again.
 */
#include "mirsaclient/export/ExportDestination.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "mirsaclient/export/ExportListing.h"
#include "platform/CaseBlindPath.h"
#include "platform/FileError.h"

namespace mirsa {
namespace {

namespace fs = std::filesystem;

// Whether `folder` is `outer` or lies below it (both existing).
bool Inside(const fs::path& folder, const fs::path& outer) {
  std::error_code ec;
  const fs::path a = fs::canonical(folder, ec);
  if (ec) return false;
  const fs::path b = fs::canonical(outer, ec);
  if (ec) return false;
  // The canonical paths are compared element by element, so /a/b lies inside /a while /ab does
  // not.
  const auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

}  // namespace

std::optional<fs::path> DestinationFolder(std::string_view trimmed) {
  if (trimmed.empty() || trimmed.front() != '/') return std::nullopt;
  // rfind finds at least the leading '/', so "/x/name" keeps "/x/" and "/name" keeps "/".
  const std::string_view folderText = trimmed.substr(0, trimmed.rfind('/') + 1);
  const fs::path folder = platform::ResolveCaseBlind("/", folderText);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  for (const fs::path& source : ExportSourceFolders()) {
    if (Inside(folder, source)) return std::nullopt;
  }
  return folder;
}

std::error_code TryCreateFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return platform::LastSystemError();
  ::close(fd);
  std::error_code ec;
  // The open error returns first; a failed removal comes back through ec, and success returns an
  // empty error code.
  std::filesystem::remove(file, ec);
  return ec;
}

}  // namespace mirsa
