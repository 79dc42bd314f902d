#include "platform/FileError.h"

#include <cstring>

namespace platform {

std::string SystemReason(std::error_code error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    // strerror follows the locale that the window toolkit sets; this one does not.
    if (const char* reason = ::strerrordesc_np(error.value())) return reason;
  }
  return error.message();
}

std::string FileErrorText(const std::filesystem::path& path, std::error_code error) {
  return path.string() + ": " + SystemReason(error);
}

}  // namespace platform
