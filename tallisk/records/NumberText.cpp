/*
 * Turns doubles into the plain decimal text of the files and back. FormatNumber rounds to 15
 * significant digits through printf's scientific form, drops the trailing zeros of the mantissa
 * and places the decimal point by the exponent. ParseNumber checks the whole shape of the text by
 * hand first, then hands only the unsigned part to from_chars and applies the sign itself.
 */
#include "tallisk/records/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "ui/Text.h"

namespace tallisk {
namespace {

using ui::IsDigit;

constexpr int kSignificantDigits = 15;

}  // namespace

std::string FormatNumber(double value) {
  // Infinity and NaN are written as "0", the same as zero.
  if (!std::isfinite(value)) return "0";
  if (value == 0.0) return "0";  // also -0
  // The 15 significant digits and the decimal exponent, e.g. "-3.18900000000000e+03".
  char scientific[40];
  // A precision of 14 after the point, plus the one digit before it, gives the 15 significant
  // digits.
  std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, value);
  const std::string_view s(scientific);
  const bool negative = s.front() == '-';
  const std::size_t start = negative ? 1 : 0;
  const std::size_t e = s.find('e');
  std::string digits;
  for (std::size_t i = start; i < e; ++i)
    if (IsDigit(s[i])) digits.push_back(s[i]);
  const int exponent = std::atoi(scientific + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Place the decimal point: the first digit stands for 10^exponent.
  const int integerDigits = exponent + 1;
  std::string plain;
  // 0.05: digits "5", exponent -2, integerDigits -1, so one zero goes after "0." and the result is
  // "0.05".
  if (integerDigits <= 0) {
    plain = "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
  } else if (integerDigits >= static_cast<int>(digits.size())) {
    plain = digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
  } else {
    plain = digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
            digits.substr(static_cast<std::size_t>(integerDigits));
  }
  return negative ? "-" + plain : plain;
}

std::optional<double> ParseNumber(std::string_view typed) {
  const std::string trimmed = ui::TrimWhitespace(typed);
  const std::string_view text = trimmed;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t numberStart = i;
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // The digit count covers both sides of the point, so "", "-" and "." fail while "5." and ".5"
  // pass.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expDigits = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    // An "e" with no digits after it, as in "1e" or "1e+", is no number.
    if (j == expDigits) return std::nullopt;
    i = j;
  }
  if (i != text.size()) return std::nullopt;
  // from_chars takes no "+" and no leading "."; hand it the unsigned part with a leading 0.
  std::string unsignedPart(text.substr(numberStart));
  if (unsignedPart.front() == '.') unsignedPart.insert(unsignedPart.begin(), '0');
  if (unsignedPart.back() == '.') unsignedPart.pop_back();
  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), value);
  // A value outside the range of double, such as "1e400", makes from_chars report an error and
  // gives nothing.
  if (ec != std::errc() || end != unsignedPart.data() + unsignedPart.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace tallisk
