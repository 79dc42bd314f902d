#pragma once
// Where the calculator keeps its files. It keeps them beside its program file; an installed
// program lives in a folder that only the administrator may write (/usr/bin), so there it uses
// a folder of the user's own instead.

#include <filesystem>

namespace tallisk {

// The folder of the user's own for an installed calculator, below the home folder.
inline constexpr const char* kUserFilesFolder = "TALVO/Tallisk";

// `programDir` when a file can be created there (a demonstration folder, a copied program);
// otherwise `home`/TALVO/Tallisk, created when missing.
std::filesystem::path ChooseFilesFolder(const std::filesystem::path& programDir,
                                        const std::filesystem::path& home);

}  // namespace tallisk
