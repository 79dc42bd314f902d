/*
 * Turns groups of the entry form's boxes on and off: the existing-unit boxes, the term-credit
 * boxes with their two date boxes and last-disbursement combo, and the working-capital boxes with
 * their sanction date. Each clear-and-disable function empties every box of its group before
 * disabling it, so nothing typed stays in a disabled box. Each enable function turns the group
 * back on and, for the two credit groups, recolours some labels. Which group is on is not tracked
 * here; callers decide.
 */
#include "mirsaclient/entry/FormGroups.h"

#include <initializer_list>

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/LabelColors.h"
#include "ui/Dialog.h"

namespace mirsa {
namespace {

// Each list is shared by the clear and the enable function of its group, so a box added to a list
// is both cleared and re-enabled.
constexpr std::initializer_list<int> kExistingUnitBoxes = {IDC_OUTSTANDING_LOAN, IDC_DEFAULTS};
constexpr std::initializer_list<int> kTermCreditBoxes = {
    IDC_TC_AMOUNT_SANCTIONED, IDC_TC_INTEREST_RATE, IDC_TC_AMOUNT_DISBURSED,
    IDC_TC_OUTSTANDING,       IDC_MORATORIUM,       IDC_REPAYMENT};
constexpr std::initializer_list<int> kTermCreditDates = {IDC_TC_SANCTION_DATE,
                                                         IDC_TC_DISBURSEMENT_DATE};
constexpr std::initializer_list<int> kWorkingCapitalBoxes = {
    IDC_WC_LIMIT_SANCTIONED, IDC_WC_INTEREST_RATE, IDC_WC_OUTSTANDING};

// Each box is blanked before it is disabled, and the order within the list does not matter.
void ClearAndDisable(ui::Dialog& form, std::initializer_list<int> boxes) {
  for (int id : boxes) {
    form.SetDlgItemText(id, "");
    form.EnableDlgItem(id, false);
  }
}

void Enable(ui::Dialog& form, std::initializer_list<int> ids) {
  for (int id : ids) form.EnableDlgItem(id, true);
}

void Colour(ui::Dialog& form, std::initializer_list<int> labels, ui::Color color) {
  for (int id : labels) form.control(id).SetTextColor(color);
}

}  // namespace

void ClearAndDisableExistingUnit(ui::Dialog& form) {
  ClearAndDisable(form, kExistingUnitBoxes);
}

void EnableExistingUnit(ui::Dialog& form) {
  Enable(form, kExistingUnitBoxes);
}

void ClearAndDisableTermCredit(ui::Dialog& form) {
  ClearAndDisable(form, kTermCreditBoxes);
  for (int id : kTermCreditDates) {
    ResetDateBox(form.control(id));
    EnableDateBox(form.control(id), false);
  }
  // Selection 0 is also what FillField picks for any stored last-disbursement value other than L.
  form.control(IDC_LAST_DISBURSEMENT).SetSelection(0);
  form.EnableDlgItem(IDC_LAST_DISBURSEMENT, false);
}

void EnableTermCredit(ui::Dialog& form) {
  Enable(form, kTermCreditBoxes);
  for (int id : kTermCreditDates) EnableDateBox(form.control(id), true);
  form.EnableDlgItem(IDC_LAST_DISBURSEMENT, true);
  // Enabling term credit only marks labels mandatory and never sets one back to optional.
  Colour(form,
         {IDC_LABEL_TC_AMOUNT_SANCTIONED, IDC_LABEL_TC_SANCTION_DATE, IDC_LABEL_TC_INTEREST_RATE,
          IDC_LABEL_MORATORIUM, IDC_LABEL_REPAYMENT},
         kMandatoryLabelColor);
}

void ClearAndDisableWorkingCapital(ui::Dialog& form) {
  ClearAndDisable(form, kWorkingCapitalBoxes);
  ResetDateBox(form.control(IDC_WC_SANCTION_DATE));
  EnableDateBox(form.control(IDC_WC_SANCTION_DATE), false);
}

void EnableWorkingCapital(ui::Dialog& form) {
  Enable(form, kWorkingCapitalBoxes);
  EnableDateBox(form.control(IDC_WC_SANCTION_DATE), true);
  Colour(form,
         {IDC_LABEL_WC_LIMIT_SANCTIONED, IDC_LABEL_WC_SANCTION_DATE, IDC_LABEL_WC_INTEREST_RATE},
         kMandatoryLabelColor);
  // Moratorium and repayment labels are coloured by both enable functions, so when both groups are
  // turned on, the one called last decides their colour: with working capital last they stay
  // optional.
  Colour(form, {IDC_LABEL_TC_OUTSTANDING, IDC_LABEL_MORATORIUM, IDC_LABEL_REPAYMENT},
         kOptionalLabelColor);
}

}  // namespace mirsa
