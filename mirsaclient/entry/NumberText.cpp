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
  return !text.empty() && text.front() == '-' ? std::string_view() : text;
}

// The number that the text begins with, after blanks and a plus sign; 0 when there is none.
template <typename Number>
Number Leading(std::string_view text) {
  const std::string trimmed = ui::TrimWhitespace(text);
  const std::string_view number = WithoutPlus(trimmed);
  Number value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  return error == std::errc() ? value : Number{};
}

}  // namespace

double LeadingDecimal(std::string_view text) {
  return Leading<double>(text);
}

int LeadingWhole(std::string_view text) {
  return Leading<int>(text);
}

std::string TwoDecimals(double value) {
  std::array<char, 400> buffer{};  // room for the largest double in fixed notation
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 2);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace mirsa
