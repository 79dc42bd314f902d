#pragma once
// Where Export writes: the folder of the typed destination. The text must be an absolute path;
// its folder is everything up to and including the last "/", resolved without regard to case
// like every path of the client; the text after the last "/" is not used.

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace mirsa {

// The existing folder that the trimmed text names; nothing for a relative path, a path
// starting with "~", a folder that does not exist, or one inside the working directory's New,
// Checked or Sent folders (an export file there would stand beside the record files).
std::optional<std::filesystem::path> DestinationFolder(std::string_view trimmed);

// Creates the file (emptying one that exists) and deletes it again, to see that it can be
// written there; answers the system's reason when it cannot.
std::error_code TryCreateFile(const std::filesystem::path& file);

}  // namespace mirsa
