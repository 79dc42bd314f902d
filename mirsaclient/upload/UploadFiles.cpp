/*
 * Names the files an upload touches and keeps the checked record file recoverable.
 * TakeUploadBackups copies it twice before an upload, and RemoveUploadBackups drops both copies
 * afterwards. RepairInterruptedUpload runs at the dialog's opening and puts a copy back when an
 * earlier upload left copies behind and a damaged checked file.
 */
#include "mirsaclient/upload/UploadFiles.h"

#include <optional>
#include <system_error>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "mirsaclient/upload/UploadPackage.h"
#include "platform/AtomicFile.h"
#include "platform/CaseBlindPath.h"
#include "platform/TextMode.h"

namespace mirsa {

namespace fs = std::filesystem;

fs::path CheckedFilePath() {
  return RecordFilePath(RecordFileKind::Checked);
}

fs::path CheckedBackupPath() {
  fs::path backup = CheckedFilePath();
  // Appends to the full file name rather than replacing its extension.
  backup += "$$$";
  return backup;
}

fs::path TempOldPath() {
  return ClientPath("\\TempOld.tlv");
}

fs::path SentFolderPath() {
  return ClientPath("\\MIRSA\\SENT");
}

fs::path SentPath(std::string_view remoteName) {
  return SentFolderPath() / std::string(remoteName);
}

fs::path StagingPath(std::string_view remoteName) {
  // The staging file sits in SENT under the remote name plus "$$$", so the later rename to
  // SentPath only drops the suffix.
  return SentFolderPath() / (std::string(remoteName) + "$$$");
}

namespace {

bool CheckedFileIsSound() {
  const std::optional<std::string> plain = ReadStoredFile(CheckedFilePath());
  return plain && IsWellFormedRecordFile(*plain);
}

}  // namespace

void RepairInterruptedUpload() {
  std::error_code ec;
  const fs::path backup = CheckedBackupPath();
  const fs::path tempOld = TempOldPath();
  const bool hasBackup = fs::is_regular_file(backup, ec);
  if (!hasBackup && !fs::is_regular_file(tempOld, ec)) return;
  // Only a checked file that cannot be read or is not well formed is replaced. The backup is
  // preferred over TempOld.tlv.
  if (!CheckedFileIsSound()) {
    const fs::path source = hasBackup ? backup : tempOld;
    // This rename takes no error code, so a failure throws into the opening's catch.
    if (fs::is_regular_file(source, ec)) fs::rename(source, CheckedFilePath());  // throws
  }
  // Both copies go whether or not a restore happened.
  fs::remove(backup, ec);
  fs::remove(tempOld, ec);
}

bool TakeUploadBackups() {
  const std::optional<std::string> stored = platform::ReadBinaryFile(CheckedFilePath());
  if (!stored) return false;
  std::error_code ec;
  fs::remove(TempOldPath(), ec);
  // The second copy is written only when the first succeeds. Copies from a failed call are left
  // for the attempt's cleanup.
  return platform::ReplaceFileAtomically(CheckedBackupPath(), *stored,
                                         platform::FileAccess::OwnerOnly) &&
         platform::ReplaceFileAtomically(TempOldPath(), *stored, platform::FileAccess::OwnerOnly);
}

void RemoveUploadBackups() {
  std::error_code ec;
  fs::remove(CheckedBackupPath(), ec);
  fs::remove(TempOldPath(), ec);
}

}  // namespace mirsa
