/*
 * Converts between logical text and the bytes that text-mode files hold, and reads whole files.
 * ToTextMode expands each LF to CR LF in one pass. FromTextMode runs one TextModeReader over all
 * the bytes and then calls Finish. The reader keeps its held CR and its end state across Feed
 * calls, so a block boundary between a CR and its LF changes nothing. ReadTextFile chains
 * ReadBinaryFile into FromTextMode.
 */
#include "platform/TextMode.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileError.h"

namespace platform {

std::string ToTextMode(std::string_view logical) {
  std::string raw;
  // The reserve guesses one LF per 32 bytes plus a little slack; a wrong guess only costs a
  // reallocation.
  raw.reserve(logical.size() + logical.size() / 32 + 8);
  std::size_t start = 0;
  while (start < logical.size()) {
    const std::size_t lf = logical.find('\n', start);
    if (lf == std::string_view::npos) {
      raw.append(logical.substr(start));
      break;
    }
    raw.append(logical.substr(start, lf - start));
    raw.append("\r\n");
    start = lf + 1;
  }
  return raw;
}

// Example, "x\r\r\ny" fed at once: "x" is copied and the first CR is held. The second CR releases
// it as a plain CR and is held in turn. The LF then turns that one into LF, giving "x\r\ny".
bool TextModeReader::Feed(std::string_view block, std::string& out) {
  if (ended_) return false;
  out.reserve(out.size() + block.size() + 1);
  for (std::size_t i = 0; i < block.size();) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (block[i] == '\n') {
        out.push_back('\n');
        ++i;
        continue;
      }
      out.push_back('\r');
    }
    // Copy the run of ordinary bytes in one go.
    std::size_t j = i;
    while (j < block.size() && block[j] != '\r' && block[j] != kEndOfFileByte) ++j;
    out.append(block.substr(i, j - i));
    if (j == block.size()) break;
    if (block[j] == kEndOfFileByte) {
      ended_ = true;
      return false;
    }
    pendingCr_ = true;  // a CR: wait for the next byte
    i = j + 1;
  }
  return true;
}

void TextModeReader::Finish(std::string& out) {
  // A CR that was the very last input byte is delivered as it stands.
  if (pendingCr_ && !ended_) out.push_back('\r');
  pendingCr_ = false;
}

std::string FromTextMode(std::string_view raw) {
  std::string logical;
  TextModeReader reader;
  reader.Feed(raw, logical);
  reader.Finish(logical);
  return logical;
}

std::optional<std::string> ReadBinaryFile(const std::filesystem::path& path) {
  std::error_code error;
  return ReadBinaryFile(path, error);
}

std::optional<std::string> ReadBinaryFile(const std::filesystem::path& path,
                                          std::error_code& error) {
  error.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = LastSystemError();
    return std::nullopt;
  }
  std::string bytes;
  char block[1 << 16];
  for (;;) {
    // EINTR is retried. An empty file answers an empty string, not nothing.
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = LastSystemError();
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  auto raw = ReadBinaryFile(path);
  if (!raw) return std::nullopt;
  return FromTextMode(*raw);
}

std::string_view FirstLine(std::string_view logical) {
  return logical.substr(0, logical.find('\n'));
}

}  // namespace platform
