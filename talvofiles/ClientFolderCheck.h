#pragma once
// Checks the client's stored files below a working folder: the parameter file, the two record
// files, the sent packages, and what interrupted uploads and writes left behind. It reads with
// the client's own readers and changes nothing.

#include <filesystem>

#include "talvofiles/Finding.h"

namespace talvofiles {

// False when the folder itself cannot be read (the findings then say why).
bool CheckClientFolder(const std::filesystem::path& folder, Findings& findings);

}  // namespace talvofiles
