#pragma once
// The client's string table, and the captions of its windows and message boxes. Spaced and
// unspaced captions are both the system's own: each message keeps the caption it has always
// shown.

namespace mirsa {

inline constexpr const char* kWindowTitle = "TALVOClient";  // the main frame's title
inline constexpr const char* kDialogTitle = "TALVORA";      // login, parameters, passwords

inline constexpr const char* kCaptionTalvo = "TALVO";  // the application title
inline constexpr const char* kCaptionTalvoClient = "TALVO-Client";
inline constexpr const char* kCaptionTalvoSpacedClient = "TALVO - Client";
inline constexpr const char* kCaptionLogin = "TALVO-LOGIN";
inline constexpr const char* kCaptionLoginSpaced = "TALVO - LOGIN";
inline constexpr const char* kCaptionParameters = "TALVO-PARAMETERS";
inline constexpr const char* kCaptionParametersSpaced = "TALVO - PARAMETERS";

// Messages that both the main window's launch and the entry form's opening show.
inline constexpr const char* kNoRecordsMessage = "No records available to perform this operation.";
inline constexpr const char* kNoDistrictsMessage = "State and District Information not available.";

inline constexpr int IDS_SOCKETS_INIT_FAILED = 104;
inline constexpr const char* kSocketsInitFailed = "Windows sockets initialization failed.";

// The key-state panes of the status bar (strings 59137 to 59139).
inline constexpr const char* kIndicatorCaps = "CAP";
inline constexpr const char* kIndicatorNum = "NUM";
inline constexpr const char* kIndicatorScroll = "SCRL";
inline constexpr const char* kIdleMessage = "Ready";

}  // namespace mirsa
