#include "mirsaclient/shell/UserWorkingFolder.h"

#include <system_error>

#include "mirsaclient/entry/Districts.h"
#include "platform/CaseBlindPath.h"

namespace mirsa {

namespace fs = std::filesystem;

std::optional<fs::path> EnterUserWorkingFolder(const fs::path& home,
                                               const fs::path& sharedDistricts) {
  const fs::path folder = home / kUserWorkingFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  // The branch may keep a districts file of its own, in any letter case: it is never replaced.
  if (!fs::exists(platform::ResolveCaseBlind(folder, kDistrictsFileName), ec))
    fs::copy_file(sharedDistricts, folder / kDistrictsFileName, ec);  // a missing one shows later
  fs::current_path(folder, ec);
  if (ec) return std::nullopt;
  return folder;
}

}  // namespace mirsa
