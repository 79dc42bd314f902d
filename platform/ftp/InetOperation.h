#pragma once
// The texts that the Internet Transfer control takes: an "ftp://" URL naming the server, and
// an operation such as "CD /MIRSA" or "PUT "C:\out\x.out"./TalliskInfo/x.out". An argument
// in double quotes ends at the closing quote, so the next one may follow it without a blank.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct InetCommand {
  enum class Verb {
    ChangeDirectory,  // CD <folder>, CDUP
    Put,              // PUT <local file> <remote file>
    Get,              // GET <remote file> <local file>
    Close,            // CLOSE or QUIT: log out
  };
  Verb verb = Verb::Close;
  std::string first;   // CD: the folder; PUT: the local file; GET: the remote file
  std::string second;  // PUT: the remote file; GET: the local file
  bool operator==(const InetCommand&) const = default;
};

// Nothing when the text is no operation of the control (unknown verb, missing argument,
// unclosed quote, arguments left over).
std::optional<InetCommand> ParseInetOperation(std::string_view operation);

struct FtpAddress {
  std::string host;
  std::uint16_t port = 21;
  std::string userName;  // from "ftp://user:password@host", when given
  std::string password;
  bool operator==(const FtpAddress&) const = default;
};

// "ftp://host", "ftp://host:port/any/path" or a bare "host[:port]"; the scheme's letter case
// does not matter and a path is ignored (the operations name their own folders).
std::optional<FtpAddress> ParseFtpUrl(std::string_view url);

}  // namespace platform
