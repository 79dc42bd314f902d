#pragma once
// A file error as the desktop reports it: the path, ": " and the system's reason, in English
// whatever the user's language ("/media/anita/STICK/F07032004090503.1: Read-only file system").

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

// The system's reason for an error, untranslated.
std::string SystemReason(std::error_code error);

std::string FileErrorText(const std::filesystem::path& path, std::error_code error);

// The error that the last failed system call left.
inline std::error_code LastSystemError() {
  return {errno, std::generic_category()};
}

}  // namespace platform
