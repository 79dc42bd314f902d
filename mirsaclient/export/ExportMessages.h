#pragma once
// The export dialog's messages and captions, exactly as the branch has always seen them
// (spelling and blanks included).

namespace mirsa {

inline constexpr const char* kCaptionExport = "TALVO-EXPORT";
inline constexpr const char* kCaptionExports = "TALVO-EXPORTS";

inline constexpr const char* kNoFilesToExport = "No files to export";
inline constexpr const char* kSelectFileToPreview = "Please select the file you want to preview";
inline constexpr const char* kSelectFileToExtract = "Please select the file to be extracted";
inline constexpr const char* kInvalidPath =
    "Invalid Path - Please enter the complete destination path alongwith the filename";
inline constexpr const char* kReplaceExistingFile =
    "The file specified already exists - Replace existing file";
// Between the source path and the destination.
inline constexpr const char* kExtractedTo = " was succesfully extracted to ";
inline constexpr const char* kExportedTo = "  was succesfully exported to  ";

inline constexpr const char* kOnlyVerifiedFiles = "Sorry - Only verified files can be exported";
inline constexpr const char* kDiskExtractedTo = "File successfully extracted to ";
// Followed by the user's name, and by the mount points.
inline constexpr const char* kNoRemovableDisk = "No removable disk is mounted under /media/";
inline constexpr const char* kSeveralRemovableDisks = "More than one removable disk is mounted: ";

// Created and deleted on the disk to see that it can be written.
inline constexpr const char* kDiskTestFile = "TestFile.zox";

}  // namespace mirsa
