/*
 * Builds export, disk and preview names from a source name and a zero-padded stamp of a moment.
 */
#include "mirsaclient/export/ExportNames.h"

#include <cstdio>

#include "mirsaclient/shell/ProcessState.h"
#include "platform/CaseBlindPath.h"

namespace mirsa {

FileNameParts SplitFileName(std::string_view name) {
  // Searching from index 1 keeps a leading dot in the stem, so ".cfg" has no extension. "A.B.C"
  // gives stem "A" and extension "B.C", and "NAME." gives an empty extension.
  const std::size_t dot = name.empty() ? std::string_view::npos : name.find('.', 1);
  if (dot == std::string_view::npos) return {std::string(name), std::nullopt};
  return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

std::string TimeStamp(const platform::LocalDateTime& m) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d%02d%04d%02d%02d%02d", m.day, m.month, m.year, m.hour,
                m.minute, m.second);
  return text;
}

std::string MomentText(const platform::LocalDateTime& m) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", m.day, m.month, m.year, m.hour,
                m.minute, m.second);
  return text;
}

std::string ExportName(std::string_view sourceName, const platform::LocalDateTime& moment) {
  const FileNameParts parts = SplitFileName(sourceName);
  std::string name = "H" + TimeStamp(moment);
  // An empty extension still adds the dot: "NAME." gives "H<stamp>.".
  if (parts.extension) name += "." + *parts.extension;
  return name;
}

std::string DiskName(std::string_view sourceName, const platform::LocalDateTime& moment) {
  std::string name = "F" + TimeStamp(moment);
  // Unlike ExportName this takes the last dot, so "A.B.C" gives ".C". The dot > 0 test leaves
  // ".cfg" without one.
  const std::size_t dot = sourceName.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name += std::string(sourceName.substr(dot));
  return name;
}

std::string PreviewName(std::string_view sourceName) {
  return SplitFileName(sourceName).stem + ".txt";
}

bool IsCheckedRecordFileName(std::string_view name) {
  return platform::EqualsIgnoringCase(name, "CHECKAPP." + g_strBankCode);
}

}  // namespace mirsa
