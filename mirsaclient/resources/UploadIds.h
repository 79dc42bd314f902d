#pragma once
// Dialogs 140 (upload) and 150 (the upload's progress window), and the upload's icon.

namespace mirsa {

inline constexpr int IDD_UPLOAD = 140;
inline constexpr int IDC_UPLOAD_INFO = 1038;         // sorted list of the upload information
inline constexpr int IDC_UPLOAD_BUTTON = 1070;       // "&Upload"
inline constexpr int IDC_UPLOAD_STATUS = 1072;       // status text
inline constexpr int IDC_UPLOAD_CLOSE = 1056;        // "&Close"
inline constexpr int IDC_UPLOAD_OFFICER = 1117;      // name of the authorised officer
inline constexpr int IDC_UPLOAD_DESIGNATION = 1118;  // the officer's designation
inline constexpr int IDC_UPLOAD_OFFICER_LABEL = 1124;
inline constexpr int IDC_UPLOAD_DESIGNATION_LABEL = 1151;
inline constexpr int IDI_UPLOAD = 147;  // the dialog's large icon once it is open

inline constexpr int IDD_PROGRESS = 150;
inline constexpr int IDC_PROGRESS_BAR = 1001;
inline constexpr int IDC_PROGRESS_STATUS = 1002;

}  // namespace mirsa
