/*
 * Reads the number at the start of a box's text and writes totals with two decimals, through
 * std::from_chars and std::to_chars, which do not depend on the locale. Each reader trims blanks,
 * drops one leading plus through WithoutPlus, and reads only from the start, so trailing text is
 * ignored and a text with no number gives 0.
 */
#include "mirsaclient/entry/NumberText.h"

#include <array>
#include <charconv>
#include <string>

#include "ui/Text.h"

namespace mirsa {
namespace {

// from_chars takes no plus sign; after one, a minus sign ends the number.
std::string_view WithoutPlus(std::string_view text) {
  if (text.empty() || text.front() != '+') return text;
  text.remove_prefix(1);
  // The empty view makes "+-5" read as 0 in every caller rather than -5.
  return !text.empty() && text.front() == '-' ? std::string_view() : text;
}

std::size_t LeadingDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end;
}

}  // namespace

double LeadingDecimal(std::string_view text) {
  const std::string trimmed = ui::TrimWhitespace(text);
  text = WithoutPlus(trimmed);
  // Only a sign, digits and one point: from_chars alone would also read "1e5" and "INF".
  const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
  // Example: "-12.5kg" gives start 1 and digits ending at 3; the point moves end past the "5" to
  // 5, so from_chars reads "-12.5".
  std::size_t end = LeadingDigits(text, start);
  if (end < text.size() && text[end] == '.') end = LeadingDigits(text, end + 1);
  double value = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + end, value);
  // A lone "-" or "." fails to parse and gives 0, as does a value too large for a double.
  return error == std::errc() ? value : 0.0;
}

int LeadingWhole(std::string_view text) {
  const std::string trimmed = ui::TrimWhitespace(text);
  text = WithoutPlus(trimmed);
  int value = 0;
  // Reading stops where the digits stop, so "12.9" gives 12; a value beyond int's range is
  // reported as out of range and gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

bool LeadingWholeIsZero(std::string_view text) {
  const std::string trimmed = ui::TrimWhitespace(text);
  text = WithoutPlus(trimmed);
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const std::string_view digits = text.substr(0, LeadingDigits(text, 0));
  // An empty digit run has no non-zero character either, so "abc" counts as zero.
  return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string TwoDecimals(double value) {
  std::array<char, 400> buffer{};  // room for the largest double in fixed notation
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 2);
  // If the text does not fit, to_chars fails and an empty string is returned; 1234.567 is written
  // as "1234.57".
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace mirsa
