#pragma once
// The test of a date of sanction (term credit and working capital), with its message.

#include <string_view>

namespace mirsa {

// Tests a date of sanction with IsDate, early dates not allowed. Answers nullptr when it passes,
// else the message to show: the floor's own when the date lies before June 2000, else
// "Invalid Date". The too-early mark is cleared before the test, so that a mark another check
// left behind cannot name the floor for a date that is merely invalid, and again after it.
const char* SanctionDateFault(std::string_view date);

}  // namespace mirsa
