#pragma once
// The files of a folder in name order, and the temporary files that interrupted writes leave.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "talvofiles/Finding.h"

namespace talvofiles {

// The regular files of `dir`, sorted by name; nothing when it cannot be read.
std::optional<std::vector<std::filesystem::path>> FilesOf(const std::filesystem::path& dir);

// The stored file that a temporary file of an atomic write was meant to replace
// (".Param.tlv.123456.tmp" -> "Param.tlv"); nothing for other names.
std::optional<std::string> TemporaryFileTarget(const std::string& name);

// One finding for each temporary file in `files`.
void ReportInterruptedWrites(const std::vector<std::filesystem::path>& files, Findings& findings);

}  // namespace talvofiles
