#pragma once
// The names that the export makes. Every rule applies to the source's file name alone (never
// to its folders, which may hold a "."): the stem is the name up to its first "." that does
// not begin the name; a name without such a "." has no extension.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace mirsa {

struct FileNameParts {
  std::string stem;
  std::optional<std::string> extension;  // the text after the first "."; none without a "."
};
FileNameParts SplitFileName(std::string_view name);

// Day, month, year, hour, minute and second, each at least two digits: "07032004090503".
std::string TimeStamp(const platform::LocalDateTime& moment);
// "%d/%m/%Y %H:%M:%S": "07/03/2004 09:05:03".
std::string MomentText(const platform::LocalDateTime& moment);

// "H", the stamp, and "." with the extension when the name has one.
std::string ExportName(std::string_view sourceName, const platform::LocalDateTime& moment);
// "F", the stamp, and "." with the text after the name's last ".", when it has one.
std::string DiskName(std::string_view sourceName, const platform::LocalDateTime& moment);
// The stem followed by ".txt".
std::string PreviewName(std::string_view sourceName);

// Whether the name is exactly "CHECKAPP." followed by the bank code, without regard to case.
bool IsCheckedRecordFileName(std::string_view name);

}  // namespace mirsa
