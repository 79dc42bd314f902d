#pragma once
// Checks the calculator's files in its folder: the account list and, for every year found, the
// header, data and output files against each other and against the fee of each record. It reads
// with the calculator's own readers and changes nothing.

#include <filesystem>

#include "talvofiles/Finding.h"

namespace talvofiles {

// False when the folder itself cannot be read (the findings then say why).
bool CheckCalculatorFolder(const std::filesystem::path& folder, Findings& findings);

}  // namespace talvofiles
