/*
 * Turns IsDate's verdict on a date of sanction, tested with early dates refused, into nullptr or
 * the message to show.
 */
#include "mirsaclient/entry/checks/CreditFacilityDates.h"

#include "mirsaclient/entry/TextValidators.h"

namespace mirsa {

const char* SanctionDateFault(std::string_view date) {
  g_nEarlyDatesAllowed = 0;
  g_nDateTooEarly = 0;
  if (IsDate(date)) return nullptr;
  const char* fault =
      g_nDateTooEarly != 0 ? "Date of Sanction must not be prior to 01/06/2000" : "Invalid Date";
  g_nDateTooEarly = 0;
  return fault;
}

}  // namespace mirsa
