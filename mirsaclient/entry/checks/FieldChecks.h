#pragma once
// The field entry checks: rows of {box, event, check}, kept beside the ids they concern in one
// file per group of boxes, and one loop that runs the rows of an event in table order.

#include <span>

#include "ui/Dialog.h"

namespace mirsa {

class EntryFormView;

struct FieldCheck {
  int id;           // the box whose event runs the check
  ui::Event event;  // FocusIn, FocusOut or Change
  void (*run)(EntryFormView& form);
};

// The rows of each group of boxes.
std::span<const FieldCheck> ApplicantChecks();       // lender, unit and promoter boxes
std::span<const FieldCheck> ProjectChecks();         // project outlay, equity, other details
std::span<const FieldCheck> CreditFacilityChecks();  // term credit and working capital
// The three read-only totals, written again on every change of their boxes (1109, 1043, 1074,
// 1113, 1115, 1116); the groups above need no rows of their own for them.
std::span<const FieldCheck> DerivedTotals();

// Runs every row of `id` and `event`, in table order. The form routes the events of its boxes
// here; events of other boxes do nothing.
void RunFieldChecks(EntryFormView& form, int id, ui::Event event);

}  // namespace mirsa
