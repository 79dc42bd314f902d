#include "mirsaclient/shell/StartUp.h"

#include <filesystem>
#include <system_error>

#include "mirsaclient/parameters/ParameterDlg.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/shell/LoginDlg.h"
#include "mirsaclient/shell/MIRSAClientApp.h"
#include "mirsaclient/shell/ParameterFile.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "platform/CaseBlindPath.h"
#include "platform/FolderLock.h"
#include "ui/Text.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMemberCodeLength = 12;

// The root is an existing directory whose name is "MIRSA" in any case; else it is created.
void MakeWorkingRoot() {
  std::error_code ec;
  const fs::path cwd = platform::CurrentDir();
  for (fs::directory_iterator it(cwd, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) &&
        platform::EqualsIgnoringCase(it->path().filename().string(), kWorkingRootName))
      return;
  }
  fs::create_directory(cwd / kWorkingRootName, ec);  // a failure shows later, not here
}

void MakeExportDir() {
  std::error_code ec;
  const fs::path dir = ClientPath("\\MIRSA\\Export");
  if (!fs::exists(dir, ec)) fs::create_directory(dir, ec);
}

// A second client on the same folder would keep its own lists and overwrite the first one's
// records when it writes: it says so and ends before it reads or writes anything.
void LockWorkingRoot(ui::Toolkit& toolkit, platform::FolderLock& folderLock) {
  using Result = platform::FolderLock::Result;
  if (folderLock.Acquire(WorkingRoot() / kFolderLockName) != Result::HeldElsewhere) return;
  toolkit.MessageBox(
      "The program is already running in this folder: " + platform::CurrentDir().string(),
      kApplicationTitle, ui::Buttons::Ok, ui::Icon::Information);
  toolkit.EndProcess(1);
}

void RunFirstRunParameterMaintenance(ui::Toolkit& toolkit) {
  CParameterDlg parameters(toolkit);
  parameters.DoModal();
}

}  // namespace

bool IsWellFormedMemberCode(const std::string& memberCode) {
  return memberCode.size() == kMemberCodeLength && ui::IsDigits(memberCode);
}

void RunStartUpSequence(ui::Toolkit& toolkit, platform::FolderLock& folderLock) {
  MakeWorkingRoot();
  LockWorkingRoot(toolkit, folderLock);
  MakeExportDir();
  if (!ParameterFileExists()) {
    RunFirstRunParameterMaintenance(toolkit);
    return;
  }
  const auto parameters = ReadParameterFile();
  const std::string memberCode = parameters ? (*parameters)[kMemberCode] : std::string();
  if (!IsWellFormedMemberCode(memberCode)) {
    toolkit.MessageBox("The parameter file is improperly formatted - please re-create it",
                       kCaptionLogin, ui::Buttons::Ok, ui::Icon::Information);
    std::error_code ec;
    fs::remove(ParameterFilePath(), ec);
    RunFirstRunParameterMaintenance(toolkit);
    return;
  }
  CLoginDlg login(toolkit);
  login.DoModal();
}

}  // namespace mirsa
