#pragma once
// The start-up sequence, run once after the first paint of the main view: the working
// directories, the check of the parameter file, and the hand-over to the first-run parameter
// maintenance or to the login.

#include <string>

namespace platform {
class FolderLock;
}
namespace ui {
class Toolkit;
}

namespace mirsa {

// First of all it takes `folderLock` on the working root, which the caller keeps for the life
// of the process; a folder that another client holds ends the process untouched.
void RunStartUpSequence(ui::Toolkit& toolkit, platform::FolderLock& folderLock);

// The lock file of the working root: one client per folder.
inline constexpr const char* kFolderLockName = ".mirsaclient.lock";

// Whether a member code is what the parameter file must hold: exactly 12 digits.
bool IsWellFormedMemberCode(const std::string& memberCode);

}  // namespace mirsa
