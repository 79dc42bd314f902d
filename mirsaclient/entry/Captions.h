#pragma once
// Captions of the entry form's message boxes; each belongs to its messages.

namespace mirsa {

inline constexpr const char* kCaptionTalvo = "TALVO";  // the application title
inline constexpr const char* kCaptionTalvoClient = "TALVO-Client";
inline constexpr const char* kCaptionTalvoSpacedClient = "TALVO - Client";

// Messages that both the main window's launch and the form's opening show.
inline constexpr const char* kNoRecordsMessage = "No records available to perform this operation.";
inline constexpr const char* kNoDistrictsMessage = "State and District Information not available.";

}  // namespace mirsa
