/*
 * Drives the export dialog. OnInitDialog fills files_ once, and each action reads the chosen row
 * through Selected. Preview writes the plain text beside the source and records the path in
 * previews_, so DeletePreviewFiles removes exactly those files on Cancel or destruction. Export
 * reads the source, resolves the typed folder and makes a stamped name. It then probes or confirms
 * the target and writes the bytes atomically, plain or in stored form as the Encrypted box says.
 */
#include "mirsaclient/export/ExportDlg.h"

#include <algorithm>

#include "mirsaclient/export/ExportContent.h"
#include "mirsaclient/export/ExportDestination.h"
#include "mirsaclient/export/ExportMessages.h"
#include "mirsaclient/export/ExportNames.h"
#include "mirsaclient/resources/ExportIds.h"
#include "mirsaclient/resources/ExportTemplate.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/FileError.h"
#include "platform/TextMode.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

namespace fs = std::filesystem;

// Strips blanks, tabs and line ends at both ends: "  /tmp/out \n" gives "/tmp/out". An all-blank
// text gives an empty view, which OnExport refuses.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

CExportDlg::CExportDlg(ui::Toolkit& toolkit) : ui::Dialog(toolkit, ExportTemplate()) {
  On(IDC_EXPORT_FILES, ui::Event::SelChange, [this] { OnSelectionChange(); });
  On(IDC_EXPORT_PREVIEW, ui::Event::Click, [this] { OnPreview(); });
  On(IDC_EXPORT_EXPORT, ui::Event::Click, [this] { OnExport(); });
  On(IDC_EXPORT_TO_DISK, ui::Event::Click, [this] { OnExportToDisk(); });
}

// Cancel has already emptied previews_, so after it this removes nothing; other ways of closing
// still delete the previews here.
CExportDlg::~CExportDlg() {
  DeletePreviewFiles();
}

bool CExportDlg::OnInitDialog() {
  files_ = ListExportFiles();
  ui::Control& list = control(IDC_EXPORT_FILES);
  list.ClearItems();
  for (const ExportEntry& entry : files_) list.AddItem(entry.name);
  // With nothing to offer, the dialog ends itself during initialisation, after the message.
  if (files_.empty()) {
    Inform(kNoFilesToExport, kCaptionExport);
    EndDialog(ui::IDCANCEL);
  }
  return true;
}

void CExportDlg::OnCancel() {
  DeletePreviewFiles();
  EndDialog(ui::IDCANCEL);
}

// A negative selection (nothing chosen) or one past the list gives null. The pointer stays valid
// because files_ is replaced only in OnInitDialog.
const ExportEntry* CExportDlg::Selected() const {
  const int index = control(IDC_EXPORT_FILES).selection();
  if (index < 0 || static_cast<std::size_t>(index) >= files_.size()) return nullptr;
  return &files_[static_cast<std::size_t>(index)];
}

void CExportDlg::OnSelectionChange() {
  if (const ExportEntry* entry = Selected()) {
    // Suggests a destination in the client's Export folder. On export only the folder part of this
    // text is used; the file name is made by ExportName.
    SetDlgItemText(IDC_EXPORT_DESTINATION, (ClientPath("\\MIRSA\\Export") / entry->name).string());
  }
}

bool CExportDlg::ReadPlain(const ExportEntry& entry, std::string& plain) {
  std::error_code error;
  const std::optional<std::string> stored = platform::ReadBinaryFile(entry.path, error);
  if (!stored) {
    ShowFileError(entry.path, error);
    return false;
  }
  // plain is overwritten only on success; on failure the error has been shown and plain keeps its
  // old content.
  plain = PlainForm(*stored);
  return true;
}

// The preview goes beside its source; a file of that name that this dialog did not make is
// never overwritten (nor deleted afterwards): the next free numbered name is taken instead.
fs::path CExportDlg::FreePreviewPath(const ExportEntry& entry) const {
  // For "NEWAPP.001" the candidates are "NEWAPP.txt", then "NEWAPP (2).txt", "NEWAPP (3).txt" and
  // so on. A path already in previews_ is taken at once, so previewing the same entry again
  // rewrites its earlier preview.
  const fs::path folder = entry.path.parent_path();
  const std::string stem = SplitFileName(entry.name).stem;
  fs::path candidate = folder / PreviewName(entry.name);
  for (int n = 2;; ++n) {
    std::error_code ec;
    const bool ours = std::find(previews_.begin(), previews_.end(), candidate) != previews_.end();
    if (ours || !fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    candidate = folder / (stem + " (" + std::to_string(n) + ").txt");
  }
}

void CExportDlg::OnPreview() {
  const ExportEntry* entry = Selected();
  if (!entry) {
    Inform(kSelectFileToPreview, kCaptionExport);
    return;
  }
  std::string plain;
  if (!ReadPlain(*entry, plain)) return;
  const fs::path preview = FreePreviewPath(*entry);
  // The preview holds the plain text and is written for the owner only.
  if (const std::error_code error = platform::TryReplaceFileAtomically(
          preview, platform::ToTextMode(plain), platform::FileAccess::OwnerOnly)) {
    ShowFileError(preview, error);
    return;
  }
  if (std::find(previews_.begin(), previews_.end(), preview) == previews_.end())
    previews_.push_back(preview);
  toolkit().ShellOpen(preview);
}

void CExportDlg::OnExport() {
  const std::string box = GetDlgItemText(IDC_EXPORT_DESTINATION);
  const std::string_view typed = Trimmed(box);
  if (typed.empty()) {
    Inform(kInvalidPath, kCaptionExport);
    return;
  }
  const ExportEntry* entry = Selected();
  if (!entry) {
    Inform(kSelectFileToExtract, kCaptionExport);
    return;
  }
  auto invalidPath = [this] {
    Inform(kInvalidPath, kCaptionExport);
    SetFocus(IDC_EXPORT_DESTINATION);
  };
  // Only an absolute path passes here; the other rules sit in DestinationFolder.
  if (typed.front() != '/') return invalidPath();
  std::string plain;
  if (!ReadPlain(*entry, plain)) return;

  const std::optional<fs::path> folder = DestinationFolder(typed);
  if (!folder) return invalidPath();
  // For "NEWAPP.001" exported at 09:05:03 on 7 March 2004, this is "H07032004090503.001" in the
  // chosen folder.
  const fs::path destination = *folder / ExportName(entry->name, platform::Clock::Now());
  const std::string content = ExportContent(plain);
  const std::string bytes =
      control(IDC_EXPORT_ENCRYPTED).checked() ? StoredForm(content) : platform::ToTextMode(content);

  std::error_code ec;
  // An existing stamped name needs the user's Yes. A new name is first created and deleted by
  // TryCreateFile, and a folder that refuses it is reported as an invalid path.
  const bool replacing = fs::exists(fs::symlink_status(destination, ec));
  if (replacing) {
    if (toolkit().MessageBox(kReplaceExistingFile, kCaptionExport, ui::Buttons::YesNo,
                             ui::Icon::Question) != ui::Answer::Yes)
      return;
  } else if (TryCreateFile(destination)) {
    return invalidPath();
  }
  std::error_code written;
  {
    // The wait cursor lasts only for the write and is gone before any message box appears.
    ui::Toolkit::WaitCursor wait(toolkit());
    written = platform::TryReplaceFileAtomically(destination, bytes);
  }
  if (written) return ShowFileError(destination, written);
  Inform(entry->path.string() + (replacing ? kExtractedTo : kExportedTo) + destination.string(),
         kCaptionExports);
  if (replacing) SetFocus(IDC_EXPORT_FILES);
}

void CExportDlg::Inform(const std::string& text, const char* caption) {
  toolkit().MessageBox(text, caption, ui::Buttons::Ok, ui::Icon::Information);
}

void CExportDlg::Warn(const std::string& text) {
  toolkit().MessageBox(text, kCaptionExport, ui::Buttons::Ok, ui::Icon::Warning);
}

void CExportDlg::ShowFileError(const fs::path& path, std::error_code error) {
  Warn(platform::FileErrorText(path, error));
}

void CExportDlg::DeletePreviewFiles() {
  // Removal errors are ignored, and the list is emptied either way.
  for (const fs::path& preview : previews_) {
    std::error_code ec;
    fs::remove(preview, ec);
  }
  previews_.clear();
}

void RunExportDialog(ui::Toolkit& toolkit) {
  CExportDlg dialog(toolkit);
  dialog.DoModal();
}

}  // namespace mirsa
