#pragma once
// Numbers read from and written into the boxes of the entry form, as the C conversions of the
// platform read and write them, whatever the locale of the process.

#include <string>
#include <string_view>

namespace mirsa {

// The value of the decimal number at the start of the text (after blanks and a sign): digits
// with at most one point, of any length; 0 when there is none. An exponent, "INF" or "NAN" is
// not part of a number, so a total of such texts stays finite.
double LeadingDecimal(std::string_view text);
// The value of the whole number at the start of the text (after blanks); 0 when there is none.
int LeadingWhole(std::string_view text);
// Whether the whole number at the start of the text (after blanks and a sign) is 0, however many
// digits it has: true for "0", "0.5", ".5" and a text without leading digits.
bool LeadingWholeIsZero(std::string_view text);
// A number written with two decimals ("%.2lf").
std::string TwoDecimals(double value);

}  // namespace mirsa
