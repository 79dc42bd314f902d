/*
 * Reads text files and cuts their text into lines and "|"-separated fields as string_views into
 * that text, so the text must outlive the views. A failed read becomes an empty optional instead
 * of an exception.
 */
#include "tallisk/records/TextLines.h"

#include <exception>
#include <system_error>

#include "platform/TextMode.h"
#include "tallisk/records/NumberText.h"
#include "ui/Text.h"

namespace tallisk {

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
  std::error_code ec;
  // A missing path or a directory gives nothing rather than a read attempt.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  try {
    return platform::ReadTextFile(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::string_view> ListLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Empty text gives no lines, and a final LF adds no empty line after it; "a\n\nb" gives three
  // lines with an empty middle one.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // A lone CR before the LF (a line break written twice over) is no part of the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool IsBlankLine(std::string_view line) {
  return ui::TrimWhitespace(line).empty();
}

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  // There is always at least one field: "" gives one empty field, and "a|b|" gives "a", "b" and
  // "".
  for (;;) {
    const std::size_t bar = line.find('|', start);
    if (bar == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return;
    }
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
}

}  // namespace tallisk
