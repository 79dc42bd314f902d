#pragma once
// The status texts of the line's connection states (the string table's 61204 to 61227, in
// the order of the states). A state not listed has an empty text.

#include <cstdint>
#include <string_view>

namespace mirsa {

inline constexpr int IDS_DIAL_STATE_FIRST = 61204;

std::string_view DialStatusText(std::uint32_t state);

}  // namespace mirsa
