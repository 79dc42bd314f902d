#pragma once
// Dialog 154, the export of the application files.

namespace mirsa {

inline constexpr int IDD_EXPORT = 154;
inline constexpr int IDC_EXPORT_FILES = 1166;        // list box, not sorted
inline constexpr int IDC_EXPORT_ENCRYPTED = 1036;    // check box
inline constexpr int IDC_EXPORT_DESTINATION = 1002;  // edit box
inline constexpr int IDC_EXPORT_PREVIEW = 1;         // the default button (the framework's IDOK)
inline constexpr int IDC_EXPORT_EXPORT = 3;
inline constexpr int IDC_EXPORT_TO_DISK = 4;  // "Export to Floppy and Send to TALVO"
// Cancel is the framework's ui::IDCANCEL.

}  // namespace mirsa
