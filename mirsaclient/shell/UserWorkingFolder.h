#pragma once
// The client works in its current directory. Started from the desktop's menu (an installed
// program), it first makes a working folder of the user's own the current directory.

#include <filesystem>
#include <optional>

namespace mirsa {

// The working folder of an installed client, below the home folder.
inline constexpr const char* kUserWorkingFolder = "TALVO/MIRSAClient";

// Creates `home`/TALVO/MIRSAClient when missing, copies `sharedDistricts` into it when it holds
// no districts file, and makes it the current directory. Answers the folder, or nothing when it
// cannot be made or entered.
std::optional<std::filesystem::path> EnterUserWorkingFolder(
    const std::filesystem::path& home, const std::filesystem::path& sharedDistricts);

}  // namespace mirsa
