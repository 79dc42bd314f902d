/*
 * Sends a box event to each matching row of the four check tables.
 */
#include "mirsaclient/entry/checks/FieldChecks.h"

namespace mirsa {

void RunFieldChecks(EntryFormView& form, int id, ui::Event event) {
  // The groups run in this order, so a matching total row runs after the group's checks.
  for (auto rows : {ApplicantChecks(), ProjectChecks(), CreditFacilityChecks(), DerivedTotals()}) {
    for (const FieldCheck& row : rows) {
      if (row.id == id && row.event == event) row.run(form);
    }
  }
}

}  // namespace mirsa
