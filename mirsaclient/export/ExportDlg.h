#pragma once
// The export dialog, 154: lists the branch's application files, previews them, and copies
// them out plain or scrambled to a folder (Export), or scrambled and stamped to the removable
// disk for the trust (Export to Floppy and Send to TALVO), after which the checked file
// leaves the branch. Opened modally by the main window's File Export command.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "mirsaclient/export/ExportListing.h"
#include "ui/Dialog.h"

namespace mirsa {

class CExportDlg : public ui::Dialog {
 public:
  explicit CExportDlg(ui::Toolkit& toolkit);
  ~CExportDlg() override;  // the preview files go with the dialog

  const std::vector<ExportEntry>& files() const { return files_; }
  const std::vector<std::filesystem::path>& previewFiles() const { return previews_; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void OnSelectionChange();
  void OnPreview();
  void OnExport();
  void OnExportToDisk();  // ExportToDisk.cpp

  const ExportEntry* Selected() const;
  // The plain text of the entry's stored file; a file error is shown.
  bool ReadPlain(const ExportEntry& entry, std::string& plain);
  void Inform(const std::string& text, const char* caption);
  void Warn(const std::string& text);
  void ShowFileError(const std::filesystem::path& path, std::error_code error);
  std::filesystem::path FreePreviewPath(const ExportEntry& entry) const;
  void DeletePreviewFiles();

  std::vector<ExportEntry> files_;
  std::vector<std::filesystem::path> previews_;
};

// Runs the dialog modally, as the File Export command does.
void RunExportDialog(ui::Toolkit& toolkit);

}  // namespace mirsa
