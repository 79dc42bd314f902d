#pragma once
// The upload's local files. The checked file is never rewritten by an upload: the package is
// staged, stored and scrambled, as "MIRSA\SENT\<remote name>$$$" (hidden from the export list
// by its "$$$"), renamed to "MIRSA\SENT\<remote name>" once the server has taken it and listed
// it, and only then is the checked file deleted. The backup (the checked file's name followed
// by "$$$") and "TempOld.tlv" are the copies that older versions put the checked file back
// from; an upload still takes them and removes them at the end of every attempt.

#include <filesystem>
#include <string>
#include <string_view>

namespace mirsa {

std::filesystem::path CheckedFilePath();
std::filesystem::path CheckedBackupPath();
std::filesystem::path TempOldPath();
std::filesystem::path SentFolderPath();
std::filesystem::path SentPath(std::string_view remoteName);
std::filesystem::path StagingPath(std::string_view remoteName);

// Puts a backup back when an interrupted upload left the checked file missing or not a
// well-formed record file (the backup first, else "TempOld.tlv"); a backup beside a
// well-formed checked file is stale. Either way the copies are gone afterwards. Throws
// std::filesystem::filesystem_error when a copy cannot be moved back.
void RepairInterruptedUpload();

// Copies the checked file to the backup and to "TempOld.tlv"; false when either copy fails.
bool TakeUploadBackups();
// Removes the backup and "TempOld.tlv".
void RemoveUploadBackups();

}  // namespace mirsa
