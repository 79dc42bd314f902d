/*
 * Builds the export list from the New, Checked and Sent folders, in that order. New and Checked
 * each add one entry: the bank's record file when present, otherwise the first name in case-blind
 * order. Sent adds all of its files.
 */
#include "mirsaclient/export/ExportListing.h"

#include <algorithm>
#include <cctype>

#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "platform/CaseBlindPath.h"

namespace mirsa {
namespace {

namespace fs = std::filesystem;

struct SourceFolder {
  const char* path;
  const char* recordFile;  // nullptr: every entry is listed
};

constexpr SourceFolder kSourceFolders[] = {
    {"\\MIRSA\\New", "NEWAPP."},
    {"\\MIRSA\\Checked", "CHECKAPP."},
    {"\\MIRSA\\Sent", nullptr},
};

std::string Folded(std::string_view text) {
  std::string out(text);
  // The unsigned char cast keeps tolower defined for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<ExportEntry> EntriesInNameOrder(const fs::path& folder) {
  std::vector<std::string> paths;
  std::vector<std::string> names;
  ListFolderFiles(folder, paths, names);
  std::vector<ExportEntry> entries;
  // Pairs names[i] with paths[i]; the two lists are read as parallel.
  for (std::size_t i = 0; i < paths.size(); ++i) entries.push_back({names[i], paths[i]});
  std::sort(entries.begin(), entries.end(), [](const ExportEntry& a, const ExportEntry& b) {
    const std::string fa = Folded(a.name);
    const std::string fb = Folded(b.name);
    // Equal folded names fall back to exact order, so "A.txt" sorts before "a.txt" and the result
    // does not depend on the folder's own order.
    return fa != fb ? fa < fb : a.name < b.name;
  });
  return entries;
}

}  // namespace

std::vector<fs::path> ExportSourceFolders() {
  std::vector<fs::path> folders;
  for (const SourceFolder& source : kSourceFolders) folders.push_back(ClientPath(source.path));
  return folders;
}

std::vector<ExportEntry> ListExportFiles() {
  std::vector<ExportEntry> listed;
  for (const SourceFolder& source : kSourceFolders) {
    std::vector<ExportEntry> entries = EntriesInNameOrder(ClientPath(source.path));
    if (!source.recordFile) {
      listed.insert(listed.end(), entries.begin(), entries.end());
      continue;
    }
    // An empty New or Checked folder adds no entry.
    if (entries.empty()) continue;
    const std::string recordFile = source.recordFile + g_strBankCode;
    const auto record = std::find_if(entries.begin(), entries.end(), [&](const ExportEntry& e) {
      return platform::EqualsIgnoringCase(e.name, recordFile);
    });
    listed.push_back(record != entries.end() ? *record : entries.front());
  }
  return listed;
}

}  // namespace mirsa
