#pragma once
// Small readings of plain text that the checks share.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace talvofiles {

// The lines of plain text as text-mode reading gives them: a final line break ends the last
// line without starting another.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

inline int Separators(std::string_view line) {
  return static_cast<int>(std::count(line.begin(), line.end(), '|'));
}

inline bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "a|b|c" -> {"a", "b", "c"}
inline std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t bar = line.find('|');
    fields.push_back(line.substr(0, bar));
    if (bar == std::string_view::npos) return fields;
    line.remove_prefix(bar + 1);
  }
}

inline std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace talvofiles
