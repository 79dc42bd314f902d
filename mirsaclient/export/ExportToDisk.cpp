// Export to Floppy and Send to TALVO: the checked applications, scrambled and stamped, go to
// the removable disk, and the checked file leaves the branch only once the disk holds a copy
// that reads back equal.
#include "mirsaclient/export/ExportContent.h"
#include "mirsaclient/export/ExportDestination.h"
#include "mirsaclient/export/ExportDlg.h"
#include "mirsaclient/export/ExportMessages.h"
#include "mirsaclient/export/ExportNames.h"
#include "mirsaclient/resources/ExportIds.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/upload/UploadFiles.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/RemovableDisk.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<fs::path>& paths) {
  std::string text;
  for (const fs::path& p : paths) text += (text.empty() ? "" : ", ") + p.string();
  return text;
}

}  // namespace

void CExportDlg::OnExportToDisk() {
  const ExportEntry* entry = Selected();
  if (!entry) return Inform(kSelectFileToExtract, kCaptionExport);
  if (!IsCheckedRecordFileName(entry->name)) return Inform(kOnlyVerifiedFiles, kCaptionExports);

  const std::vector<fs::path> disks = platform::RemovableDisks();
  if (disks.empty()) return Warn(kNoRemovableDisk + platform::RemovableDiskUser());
  if (disks.size() > 1) return Warn(kSeveralRemovableDisks + Joined(disks));
  const fs::path testFile = disks.front() / kDiskTestFile;
  if (const std::error_code error = TryCreateFile(testFile)) return ShowFileError(testFile, error);

  const platform::LocalDateTime now = platform::Clock::Now();
  const fs::path target = disks.front() / DiskName(entry->name, now);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec)) &&
      toolkit().MessageBox(kReplaceExistingFile, kCaptionExport, ui::Buttons::YesNo,
                           ui::Icon::Question) != ui::Answer::Yes)
    return;

  std::string plain;
  if (!ReadPlain(*entry, plain)) return;
  std::error_code written;
  std::error_code removed;
  {
    ui::Toolkit::WaitCursor wait(toolkit());
    written = platform::TryReplaceFileAtomically(
        target, StoredForm(DiskContent(plain, MomentText(now))), platform::FileAccess::Shared,
        /*readBack=*/true);
    if (!written) {
      // The disk holds a good copy: the checked file and the upload's copies of it leave the
      // branch, so that nothing reaches the trust twice.
      fs::remove(entry->path, removed);
      RemoveUploadBackups();
    }
  }
  if (written) return ShowFileError(target, written);
  Inform(kDiskExtractedTo + target.string(), kCaptionExports);
  SetFocus(IDC_EXPORT_FILES);
  if (removed) ShowFileError(entry->path, removed);
}

}  // namespace mirsa
