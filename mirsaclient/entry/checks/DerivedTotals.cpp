#include "mirsaclient/entry/RecordLayout.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "mirsaclient/entry/checks/FieldChecks.h"
#include "mirsaclient/resources/ApplicationFormIds.h"

namespace mirsa {
namespace {

using enum ui::Event;

void TotalPeriod(EntryFormView& form) {
  ShowTotalPeriod(form.dialog());
}
void ProjectOutlay(EntryFormView& form) {
  ShowProjectOutlay(form.dialog());
}
void EquityTotal(EntryFormView& form) {
  ShowEquityTotal(form.dialog());
}

// Changed box, and the total written again (texts as typed, each counting as its leading
// number): 1044 with "%d", 1081 and 1083 with "%.2lf".
constexpr FieldCheck kDerivedTotals[] = {
    {IDC_MORATORIUM, Change, TotalPeriod},
    {IDC_REPAYMENT, Change, TotalPeriod},
    {IDC_PROJECT_COST, Change, ProjectOutlay},
    {IDC_WC_ASSESSED, Change, ProjectOutlay},
    {IDC_NEF, Change, EquityTotal},
    {IDC_OTHER_EQUITY, Change, EquityTotal},
};

}  // namespace

std::span<const FieldCheck> DerivedTotals() {
  return kDerivedTotals;
}

}  // namespace mirsa
