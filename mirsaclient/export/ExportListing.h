#pragma once
// The files the export offers: the first entry of "MIRSA\New", the first of "MIRSA\Checked",
// and every entry of "MIRSA\Sent", less the upload's "$$$" backups. The folders give no order
// of their own: the record file ("NEWAPP." or "CHECKAPP." and the bank code, without regard to
// case) comes first when present, then the entries in case-blind name order.

#include <filesystem>
#include <string>
#include <vector>

namespace mirsa {

struct ExportEntry {
  std::string name;  // as the list box shows it
  std::filesystem::path path;
};

std::vector<ExportEntry> ListExportFiles();

// The three source folders, resolved below the current directory.
std::vector<std::filesystem::path> ExportSourceFolders();

}  // namespace mirsa
