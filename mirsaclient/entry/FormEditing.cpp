// The entry form's boxes: clearing, disabling, enabling for editing, showing a record, and the
// switches between groups of boxes.
#include <initializer_list>

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/FormGroups.h"
#include "mirsaclient/resources/LabelColors.h"
#include "mirsaclient/entry/checks/CheckState.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/shell/ProcessState.h"
#include "ui/TextCase.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// Every data box of the record, in record order (the date boxes are handled as dates).
constexpr int kDataBoxes[] = {IDC_PLR,
                              IDC_BANK_REFERENCE,
                              IDC_UNIT_NAME,
                              IDC_CHIEF_PROMOTER,
                              IDC_IT_PAN,
                              IDC_GENDER,
                              IDC_ADDRESS,
                              IDC_CITY,
                              IDC_PIN,
                              IDC_STATE,
                              IDC_DISTRICT,
                              IDC_CONSTITUTION,
                              IDC_OTHER_PROMOTERS,
                              IDC_SSI_REGISTRATION,
                              IDC_NEW_UNIT,
                              IDC_EXISTING_UNIT,
                              IDC_OUTSTANDING_LOAN,
                              IDC_DEFAULTS,
                              IDC_SCHEME,
                              IDC_PROJECT_COST,
                              IDC_WC_ASSESSED,
                              IDC_PROMOTERS_CONTRIBUTION,
                              IDC_NEF,
                              IDC_OTHER_EQUITY,
                              IDC_COLLATERAL,
                              IDC_THIRD_PARTY_GUARANTEE,
                              IDC_INDUSTRY_TYPE,
                              IDC_PEOPLE_EMPLOYED,
                              IDC_PROJECTED_SALES,
                              IDC_PROJECTED_EXPORTS,
                              IDC_FACILITY_TC,
                              IDC_FACILITY_WC,
                              IDC_FACILITY_BOTH,
                              IDC_TC_AMOUNT_SANCTIONED,
                              IDC_TC_INTEREST_RATE,
                              IDC_TC_AMOUNT_DISBURSED,
                              IDC_LAST_DISBURSEMENT,
                              IDC_TC_OUTSTANDING,
                              IDC_MORATORIUM,
                              IDC_REPAYMENT,
                              IDC_WC_LIMIT_SANCTIONED,
                              IDC_WC_INTEREST_RATE,
                              IDC_WC_OUTSTANDING};

// What editing enables, whatever the groups.
constexpr int kEditableBoxes[] = {IDC_PLR,
                                  IDC_BANK_REFERENCE,
                                  IDC_NEF,
                                  IDC_PROJECTED_EXPORTS,
                                  IDC_PROJECTED_SALES,
                                  IDC_INDUSTRY_TYPE,
                                  IDC_CONSTITUTION,
                                  IDC_COLLATERAL,
                                  IDC_THIRD_PARTY_GUARANTEE,
                                  IDC_GENDER,
                                  IDC_NEW_UNIT,
                                  IDC_EXISTING_UNIT,
                                  IDC_FACILITY_TC,
                                  IDC_FACILITY_WC,
                                  IDC_FACILITY_BOTH,
                                  IDC_OTHER_EQUITY,
                                  IDC_PEOPLE_EMPLOYED,
                                  IDC_PROJECT_COST,
                                  IDC_SCHEME,
                                  IDC_PROMOTERS_CONTRIBUTION,
                                  IDC_WC_ASSESSED,
                                  IDC_ADDRESS,
                                  IDC_CHIEF_PROMOTER,
                                  IDC_IT_PAN,
                                  IDC_CITY,
                                  IDC_DISTRICT,
                                  IDC_UNIT_NAME,
                                  IDC_PIN,
                                  IDC_SSI_REGISTRATION,
                                  IDC_STATE};

// Combos that clearing sets to their first item.
constexpr int kClearedCombos[] = {IDC_INDUSTRY_TYPE, IDC_CONSTITUTION,      IDC_GENDER,  IDC_STATE,
                                  IDC_SCHEME,        IDC_LAST_DISBURSEMENT, IDC_DISTRICT};

// Labels that clearing makes red.
constexpr int kClearedRequiredLabels[] = {IDC_LABEL_TC_AMOUNT_SANCTIONED,
                                          IDC_LABEL_TC_SANCTION_DATE,
                                          IDC_LABEL_TC_INTEREST_RATE,
                                          IDC_LABEL_UNIT_NAME,
                                          IDC_LABEL_IT_PAN,
                                          IDC_LABEL_MORATORIUM,
                                          IDC_LABEL_REPAYMENT,
                                          IDC_LABEL_WC_SANCTION_DATE,
                                          IDC_LABEL_WC_LIMIT_SANCTIONED,
                                          IDC_LABEL_WC_INTEREST_RATE};

// Compares the constitution with PROPRIETARY, ignoring case, after trimming spaces at both ends.
// For example, "  Proprietary " runs from index 2 to 12, 11 characters, and matches; text made
// only of spaces becomes empty and does not match.
bool IsProprietary(const ui::Dialog& form) {
  const std::string text = form.GetDlgItemText(IDC_CONSTITUTION);
  const std::size_t first = text.find_first_not_of(' ');
  const std::string trimmed =
      first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  return ui::EqualIgnoringCase(trimmed, "PROPRIETARY");
}

// The form's own changes of its boxes are not the user's typing.
struct OwnChanges {
  // Counts instead of setting a flag, so nested fills work: ShowLine takes one count and its
  // ClearForm another, giving 1, 2, 1, 0, and the address change handler treats only 0 as the
  // user's typing.
  explicit OwnChanges(int& count) : count_(count) { ++count_; }
  ~OwnChanges() { --count_; }
  OwnChanges(const OwnChanges&) = delete;
  OwnChanges& operator=(const OwnChanges&) = delete;
  int& count_;
};

}  // namespace

// True only for Yes; any other answer counts as No.
bool CApplicationForm::Ask(const char* text, const char* caption, ui::Icon icon) {
  return toolkit().MessageBox(text, caption, ui::Buttons::YesNo, icon) == ui::Answer::Yes;
}

// Resets every box to a blank new record; returns false only when the district list cannot be
// read.
bool CApplicationForm::ClearForm() {
  OwnChanges own(ownChanges_);
  TheCheckState().ClearVisitedMarks();
  for (const auto& c : controls()) {
    // Only plain and multi-line edits are emptied here; the date boxes are reset one by one
    // further down.
    if (c->kind() == ui::ControlKind::Edit || c->kind() == ui::ControlKind::MultiLineEdit)
      c->SetText("");
  }
  for (int id : kClearedCombos) control(id).SetSelection(0);
  control(IDC_COLLATERAL).SetChecked(false);
  control(IDC_THIRD_PARTY_GUARANTEE).SetChecked(false);
  control(IDC_LABEL_OTHER_PROMOTERS).SetTextColor(kOptionalLabelColor);
  // On failure the method returns before the unit, facility, date and label resets, and ShowLine
  // then fills nothing.
  if (!LoadDistrictList(control(IDC_DISTRICT), control(IDC_STATE).text())) {
    toolkit().MessageBox("Unable to retrieve District for state", kCaptionTalvoClient);
    return false;
  }
  // A blank record is a new unit with term credit only, so the existing-unit and working-capital
  // groups are cleared and disabled.
  control(IDC_NEW_UNIT).SetChecked(true);
  control(IDC_EXISTING_UNIT).SetChecked(false);
  ClearAndDisableExistingUnit(*this);
  control(IDC_FACILITY_TC).SetChecked(true);
  control(IDC_FACILITY_WC).SetChecked(false);
  control(IDC_FACILITY_BOTH).SetChecked(false);
  ClearAndDisableWorkingCapital(*this);
  for (int id : kDateBoxes) mirsa::ResetDateBox(control(id));
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
  for (int id : kClearedRequiredLabels) control(id).SetTextColor(kMandatoryLabelColor);
  // state_.facility is set to match the radio buttons set above: term credit alone.
  state_.facility = {.termCredit = true};
  // The PLR box is refilled from the global, because the edit loop above emptied it.
  SetDlgItemText(IDC_PLR, g_strPlr);
  return true;
}

// Disables every data box and date box and also clears the existing-unit and working-capital
// groups, so it must run before a record is shown.
void CApplicationForm::DisableAllBoxes() {
  for (int id : kDataBoxes) EnableDlgItem(id, false);
  for (int id : kDateBoxes) EnableDateBox(control(id), false);
  ClearAndDisableExistingUnit(*this);
  ClearAndDisableWorkingCapital(*this);
}

// Enables the boxes that every record can edit, then each group only as the radio buttons now on
// the form choose, so it runs after a record or a blank has set them.
void CApplicationForm::EnableForEditing() {
  for (int id : kEditableBoxes) EnableDlgItem(id, true);
  // Of the date boxes, only the incorporation date is enabled here.
  EnableDateBox(control(IDC_INCORPORATION_DATE), true);
  if (control(IDC_EXISTING_UNIT).checked()) EnableExistingUnit(*this);
  if (control(IDC_FACILITY_TC).checked()) EnableTermCredit(*this);
  if (control(IDC_FACILITY_WC).checked()) EnableWorkingCapital(*this);
  if (control(IDC_FACILITY_BOTH).checked()) {
    EnableWorkingCapital(*this);
    EnableTermCredit(*this);
  }
  // Runs last, so the other-promoters box follows the constitution shown.
  OtherPromotersByConstitution();
}

// The box is enabled for every constitution except proprietary.
void CApplicationForm::OtherPromotersByConstitution() {
  EnableDlgItem(IDC_OTHER_PROMOTERS, !IsProprietary(*this));
}

// Modify's Save reading "&Modify", and Verify's Clear reading "&Modify".
void CApplicationForm::StartEditing() {
  // EnableForEditing turns the bank reference on, so it must be turned off after that call, not
  // before.
  EnableForEditing();
  EnableDlgItem(IDC_BANK_REFERENCE, false);  // the key is not editable
  OtherPromotersByConstitution();
  // The caption change is what makes editing() true.
  SetDlgItemText(IDC_SAVE, kCaptionSave);
}

void CApplicationForm::ShowLine(std::size_t i) {
  OwnChanges own(ownChanges_);
  // A failed clear stops before filling, which leaves the cleared boxes in place.
  if (!ClearForm()) return;
  // The boxes and state_ are filled from the stored line at index i.
  FillFromRecordLine(*this, store_.line(i), state_);
}

// Disabling clears the working-capital group and the existing-unit pair, so it comes first;
// the other-promoters box, which showing a constitution enables, is disabled after.
void CApplicationForm::ShowLineDisabled(std::size_t i) {
  DisableAllBoxes();
  ShowLine(i);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
}

void CApplicationForm::OnNewUnit() {
  // Outside Add the switch asks first, and a No moves the radio buttons back to existing unit and
  // leaves its boxes untouched.
  if (mode_ != kModeAdd && !Ask("This Might Clear Existing Details.\nDo you want to continue?",
                                kCaptionTalvoSpacedClient, ui::Icon::Question)) {
    control(IDC_EXISTING_UNIT).SetChecked(true);
    control(IDC_NEW_UNIT).SetChecked(false);
    return;
  }
  ClearAndDisableExistingUnit(*this);
}

void CApplicationForm::OnTermCredit() {
  if (mode_ != kModeAdd &&
      !Ask("This might Clear Working Capital Details.\nDo you want to continue?",
           kCaptionTalvoSpacedClient, ui::Icon::Question)) {
    // A No restores the earlier working-capital or both choice, both its radio button and its
    // state, and returns; Add never asks.
    if (state_.facility.workingCapital) {
      control(IDC_FACILITY_WC).SetChecked(true);
      state_.facility = {.workingCapital = true};
      return;
    }
    if (state_.facility.both) {
      control(IDC_FACILITY_BOTH).SetChecked(true);
      state_.facility = {.both = true};
      return;
    }
  }
  // The working-capital visited mark is reset together with that group's boxes.
  TheCheckState().wcVisited = false;
  ClearAndDisableWorkingCapital(*this);
  EnableTermCredit(*this);
  state_.facility = {.termCredit = true};
}

void CApplicationForm::OnWorkingCapital() {
  if (mode_ != kModeAdd && !Ask("This Might Clear Term Credit Details.\nDo you want to continue?",
                                kCaptionTalvoSpacedClient, ui::Icon::Question)) {
    // On a No, the earlier choice is checked again: with termCredit set, TC is checked and
    // workingCapital cleared. Nothing else is cleared before the return.
    if (state_.facility.termCredit) {
      control(IDC_FACILITY_TC).SetChecked(true);
      state_.facility.termCredit = true;
      state_.facility.workingCapital = false;
    } else if (state_.facility.both) {
      control(IDC_FACILITY_BOTH).SetChecked(true);
      state_.facility.both = true;
      state_.facility.termCredit = false;
    }
    return;
  }
  // On a Yes, or in Add, the term-credit mark and boxes are cleared, working capital is enabled,
  // and the facility becomes working capital alone.
  TheCheckState().tcVisited = false;
  ClearAndDisableTermCredit(*this);
  EnableWorkingCapital(*this);
  state_.facility = {.workingCapital = true};
}

// Both asks nothing and clears nothing: it enables both groups and marks the working-capital
// labels as mandatory.
void CApplicationForm::OnBothFacilities() {
  EnableWorkingCapital(*this);
  EnableTermCredit(*this);
  for (int id :
       {IDC_LABEL_WC_LIMIT_SANCTIONED, IDC_LABEL_WC_SANCTION_DATE, IDC_LABEL_WC_INTEREST_RATE})
    control(id).SetTextColor(kMandatoryLabelColor);
  state_.facility = {.both = true};
}

void CApplicationForm::OnConstitutionChanged() {
  const bool proprietary = IsProprietary(*this);
  // A proprietary constitution makes the label optional and empties and disables the box; any
  // other constitution makes the label mandatory and enables the box.
  control(IDC_LABEL_OTHER_PROMOTERS)
      .SetTextColor(proprietary ? kOptionalLabelColor : kMandatoryLabelColor);
  EnableDlgItem(IDC_OTHER_PROMOTERS, !proprietary);
  if (proprietary) SetDlgItemText(IDC_OTHER_PROMOTERS, "");
}

}  // namespace mirsa
