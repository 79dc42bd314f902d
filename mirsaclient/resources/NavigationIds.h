#pragma once
// Dialog bar 103 (the record navigation bar), the find dialog 149 and the about box 100.

namespace mirsa {

inline constexpr int IDD_RECORD_NAV_BAR = 103;
inline constexpr int IDC_BAR_FIRST = 1120;     // "|<"
inline constexpr int IDC_BAR_PREVIOUS = 1036;  // "<"
inline constexpr int IDC_BAR_NEXT = 1035;      // ">"
inline constexpr int IDC_BAR_LAST = 1037;      // ">|"
inline constexpr int IDC_BAR_FIND = 1038;      // "&Find"
inline constexpr int IDC_BAR_COUNTER = 1064;   // "Record (%d) of (%d)"

inline constexpr int IDD_FIND = 149;
inline constexpr int IDC_FIND_TITLE = 1155;
inline constexpr int IDC_FIND_PROMPT = 1157;
inline constexpr int IDC_FIND_TEXT = 1156;
inline constexpr int IDC_FIND_OK = 1153;      // "&OK"
inline constexpr int IDC_FIND_CANCEL = 1154;  // "C&ancel"

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDB_ABOUT_PICTURE = 161;
inline constexpr int IDC_ABOUT_PICTURE = 1001;
inline constexpr int IDC_ABOUT_PRODUCT = 1002;
inline constexpr int IDC_ABOUT_COPYRIGHT = 1003;

}  // namespace mirsa
