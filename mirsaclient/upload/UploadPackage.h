#pragma once
// What the upload sends and how it names it, worked out in memory: the count of the checked
// applications, the lender's acknowledgement, the package, the remote name and the version
// check. The checked file is never rewritten to build any of them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

namespace mirsa {

inline constexpr const char* kRequiredVersion = "1.1";

// `text` without leading and trailing white space.
std::string_view TrimmedText(std::string_view text);

// The lines of plain text as text-mode line reading gives them.
std::vector<std::string_view> TextLines(std::string_view plain);

// The number of applications of a plain record file: its lines less the header and "END".
int ApplicationCount(std::string_view plainChecked);

// A header with exactly one '|' and a last line "END": what the client writes.
bool IsWellFormedRecordFile(std::string_view plainChecked);

// A bank, zone or branch code as it may go into a path: 1 to 4 digits.
bool IsPathCode(std::string_view code);

// "%d/%m/%Y %H:%M:%S": 05/03/2004 10:00:00.
std::string AcknowledgementTime(const platform::LocalDateTime& t);

// The text the officer accepts (lines joined by LF; day and month without leading zeros).
std::string AcknowledgementText(std::string_view name, std::string_view designation,
                                const platform::LocalDateTime& t);

// The plain package: the checked file's first line, "|" and the acknowledgement time; its
// following lines up to the first one that reads "END" in any case; "END|name|designation".
// Each line ends with a line break.
std::string PackageText(std::string_view plainChecked, const platform::LocalDateTime& ackTime,
                        std::string_view name, std::string_view designation);

// "T" DDMMYYYYhhmmss, the zone and branch codes, "." and the bank code.
std::string RemoteName(const platform::LocalDateTime& t, std::string_view zone,
                       std::string_view branch, std::string_view bank);

// The moment one second later.
platform::LocalDateTime NextSecond(const platform::LocalDateTime& t);

// The version file's verdict: its first line, trimmed; the text after the first "=" at or
// after the second character (the whole line without one); exactly "1.1".
bool VersionAccepted(std::string_view versionFile);

// Printable ASCII but '|': what the officer's name and designation may hold.
bool IsOfficerCharacter(int code);

}  // namespace mirsa
