// The field checks of the credit facility: the term-credit group (1029 to 1043) and the
// working-capital group (1030 to 1040). A disabled group gets no events.
//
// How the date prompts hold the focus (nothing here steers it beyond the steps): the
// term-credit rate shows its date prompt while it holds the focus, with the prompt-armed flag
// cleared; the closed box gives the focus back to the rate, whose check runs again with the flag
// at 0 and sends it on to the date of sanction. The flag stays 0, so the next arrival at the
// rate goes back to the date once more. The working-capital rate moves the focus into its date
// before its prompt, so the box gives the focus back to the date, and it arms the flag at its
// end: no second trip.
#include <string>

#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/NumberText.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/entry/checks/CreditFacilityDates.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "mirsaclient/entry/checks/FieldChecks.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "ui/Dialog.h"

namespace mirsa {
namespace {

using enum ui::Event;

constexpr const char* kTcAmountMandatory = "Term Credit Sanctioned Amount is mandatory";
constexpr const char* kWcLimitMandatory = "Working Capital Limit sanctioned is Mandatory";
constexpr const char* kEnterDisbursementAmount = "Enter the Disbursement Amount";
constexpr const char* kInvalidInterestRate = "Invalid Interest Rate";

bool ReadsEmptyDate(EntryFormView& form, int id) {
  return IsDateBoxEmpty(form.dialog().control(id));
}

bool IsChecked(EntryFormView& form, int id) {
  return form.dialog().control(id).checked();
}

// A date box refused: it is reset to "__/__/____" and holds the focus.
void RefuseDate(EntryFormView& form, int id, std::string_view message) {
  CheckBeep(form);
  ShowPrompt(form, message);
  form.ResetDateBox(id);
  FocusBox(form, id);
}

// A rate more than 3 above the PLR: emptied and selected where it stands, no recall scroll.
// Like its PLR twin, only while the prompt-armed flag is set.
void RefuseRateAbovePlr(EntryFormView& form, int id, std::string_view message) {
  const std::string plr = TypedText(form, IDC_PLR);
  if (plr.empty() || !Checks().promptArmed) return;
  if (!RateExceedsPlrByMoreThanThree(TypedText(form, id), plr)) return;
  CheckBeep(form);
  ShowPrompt(form, message);
  FocusBox(form, id);
  SetBoxText(form, id, "");
  SelectAll(form, id);
}

// The working-capital limit is mandatory once a later box of its group is reached.
void PromptForWcLimit(EntryFormView& form) {
  Checks().wcLimitPrompted = true;
  FocusBox(form, IDC_WC_LIMIT_SANCTIONED);
  ShowPrompt(form, kWcLimitMandatory);
  RecallScroll(form, IDC_WC_LIMIT_SANCTIONED);
}

// Term credit.

void TcAmountSanctionedFocusIn(EntryFormView& form) {
  ScrollToBox(form, IDC_TC_AMOUNT_SANCTIONED);
  ArmPrompts();
  Checks().tcVisited = true;
}

void TcAmountSanctionedFocusOut(EntryFormView& form) {
  constexpr int id = IDC_TC_AMOUNT_SANCTIONED;
  if (IsEmptyBox(form, id)) return;
  const std::string typed = TypedText(form, id);
  if (typed == "0" || !IsAmount(typed)) return Refuse(form, id, "Invalid Amount Sanctioned");
  if (typed.find('.') != std::string::npos)
    ApplyTrailingDotRule(form, id, typed, "Amount Sanctioned Cannot Contain only . Symbol");
}

void TcSanctionDateChange(EntryFormView& form) {
  constexpr int id = IDC_TC_SANCTION_DATE;
  CheckState& state = Checks();
  if (!IsEmptyBox(form, IDC_TC_AMOUNT_SANCTIONED)) {
    state.tcAmountPrompted = false;
    if (!IsCompleteDate(form, id)) return;
    const std::string date = TypedText(form, id);
    if (const char* fault = SanctionDateFault(date)) return RefuseDate(form, id, fault);
    const std::string disbursed = TypedText(form, IDC_TC_DISBURSEMENT_DATE);
    if (!ReadsEmptyDate(form, IDC_TC_DISBURSEMENT_DATE) && IsLaterDate(date, disbursed))
      RefuseDate(form, id, "Date of Sanction Must be Prior to the First Disbursement Date");
    return;
  }
  if (state.promptArmed && state.tcVisited) {
    state.tcAmountPrompted = true;
    FocusBox(form, IDC_TC_AMOUNT_SANCTIONED);
    state.tcVisited = false;
    if (state.lastTcAmountSaveMessage.empty()) ShowPrompt(form, kTcAmountMandatory);
    FocusBox(form, IDC_TC_AMOUNT_SANCTIONED);
    RecallScroll(form, IDC_TC_AMOUNT_SANCTIONED);
  }
  state.lastTcAmountSaveMessage.clear();
  ArmPrompts();
}

void TcInterestRateFocusIn(EntryFormView& form) {
  CheckState& state = Checks();
  if (IsEmptyBox(form, IDC_TC_AMOUNT_SANCTIONED)) {
    if (state.promptArmed) {
      state.tcAmountPrompted = true;
      FocusBox(form, IDC_TC_AMOUNT_SANCTIONED);
      ShowPrompt(form, kTcAmountMandatory);
      FocusBox(form, IDC_TC_AMOUNT_SANCTIONED);
      RecallScroll(form, IDC_TC_AMOUNT_SANCTIONED);
    }
    state.lastTcAmountSaveMessage.clear();
    ArmPrompts();
    return;
  }
  state.tcAmountPrompted = false;
  if (!state.promptArmed) FocusBox(form, IDC_TC_SANCTION_DATE);
  if (ReadsEmptyDate(form, IDC_TC_SANCTION_DATE) || !IsCompleteDate(form, IDC_TC_SANCTION_DATE)) {
    if (state.promptArmed) {
      state.promptArmed = false;
      ShowPrompt(form, "Term Credit Date Of Sanction is Mandatory");
      state.promptArmed = false;  // the flag stays 0 after the prompt
    }
    FocusBox(form, IDC_TC_SANCTION_DATE);
  } else {
    ArmPrompts();
  }
  ScrollToBox(form, IDC_TC_INTEREST_RATE);
}

void TcInterestRateFocusOut(EntryFormView& form) {
  constexpr int id = IDC_TC_INTEREST_RATE;
  if (IsEmptyBox(form, id)) return;
  const std::string typed = TypedText(form, id);
  if (LeadingWholeIsZero(typed)) return Refuse(form, id, kInvalidInterestRate);
  if (!IsRate(typed)) return Refuse(form, id, kInvalidInterestRate, {.recallScroll = false});
  RefuseRateAbovePlr(form, id, "Interest Rate Should not be More than PLR by 3");
}

void TcAmountDisbursedFocusIn(EntryFormView& form) {
  CheckState& state = Checks();
  // With the flag at 0 (after a date prompt, or a save that recorded no disbursement message)
  // the focus goes on to the date of sanction.
  if (!state.promptArmed && state.lastDisbursementSaveMessage.empty()) {
    FocusBox(form, IDC_TC_SANCTION_DATE);
    ArmPrompts();
    return;
  }
  state.lastDisbursementSaveMessage.clear();
  if (IsEmptyBox(form, IDC_TC_INTEREST_RATE) && state.promptArmed && !state.tcAmountPrompted) {
    FocusBox(form, IDC_TC_INTEREST_RATE);
    RecallScroll(form, IDC_TC_INTEREST_RATE);
    ShowPrompt(form, "Interest Rate is Mandatory");
  }
  ArmPrompts();
  if (ApplyTrailingDotRule(form, IDC_TC_INTEREST_RATE, TrimmedText(form, IDC_TC_INTEREST_RATE),
                           "Interest Rate Cannot Contain only . Symbol") == TrailingDot::None)
    ScrollToBox(form, IDC_TC_AMOUNT_DISBURSED);
}

void TcAmountDisbursedFocusOut(EntryFormView& form) {
  constexpr int id = IDC_TC_AMOUNT_DISBURSED;
  if (IsEmptyBox(form, id)) return;
  const std::string typed = TypedText(form, id);
  if (!IsAmount(typed)) return Refuse(form, id, "Invalid Amount Disbursed");
  if (typed.find('.') != std::string::npos) {
    ApplyTrailingDotRule(form, id, typed, "Amount Disturbed Cannot Contain only . Symbol");
    return;
  }
  const std::string sanctioned = TypedText(form, IDC_TC_AMOUNT_SANCTIONED);
  // Amount against amount at full precision.
  if (!sanctioned.empty() && LeadingDecimal(typed) > LeadingDecimal(sanctioned))
    Refuse(form, id, "Disbursement Amount must be Less than or Equal to TC Sanctioned");
}

// None of these steps looks at the prompt-armed flag.
void TcDisbursementDateChange(EntryFormView& form) {
  constexpr int id = IDC_TC_DISBURSEMENT_DATE;
  if (!IsCompleteDate(form, id)) return;
  const std::string date = TypedText(form, id);
  g_nEarlyDatesAllowed = 1;
  if (!IsDate(date)) return RefuseDate(form, id, "Invalid Date");
  if (!ReadsEmptyDate(form, IDC_TC_SANCTION_DATE) &&
      IsLaterDate(TypedText(form, IDC_TC_SANCTION_DATE), date))
    return RefuseDate(form, id, "Date of Disbursement Must be after Date of sanction");
  const std::string amount = TypedText(form, IDC_TC_AMOUNT_DISBURSED);
  if (amount.empty() || LeadingDecimal(amount) == 0) {
    CheckBeep(form);
    FocusBox(form, IDC_TC_AMOUNT_DISBURSED);
    ShowPrompt(form, kEnterDisbursementAmount);
  }
}

void LastDisbursementFocusIn(EntryFormView& form) {
  CheckState& state = Checks();
  if (!IsEmptyBox(form, IDC_TC_AMOUNT_DISBURSED) &&
      ReadsEmptyDate(form, IDC_TC_DISBURSEMENT_DATE)) {
    FocusBox(form, IDC_TC_DISBURSEMENT_DATE);
    if (state.promptArmed) {
      state.promptArmed = false;
      FocusBox(form, IDC_TC_DISBURSEMENT_DATE);
      ShowPrompt(form, "Enter the Date Of Disbursement", kCaptionTalvoClient);
      return;
    }
  }
  // With the early-dates-allowed flag as the last date check left it.
  if (IsDate(TypedText(form, IDC_TC_DISBURSEMENT_DATE))) {
    const std::string amount = TrimmedText(form, IDC_TC_AMOUNT_DISBURSED);
    if (amount.empty() || amount == "0") {
      FocusBox(form, IDC_TC_AMOUNT_DISBURSED);
      ShowPrompt(form, kEnterDisbursementAmount);
      RecallScroll(form, IDC_TC_AMOUNT_DISBURSED);
    }
  } else {
    ArmPrompts();
  }
}

void TcOutstandingFocusIn(EntryFormView& form) {
  ScrollToBox(form, IDC_TC_OUTSTANDING);
  ArmPrompts();
}

void TcOutstandingFocusOut(EntryFormView& form) {
  constexpr int id = IDC_TC_OUTSTANDING;
  if (IsEmptyBox(form, id)) return;
  const std::string typed = TypedText(form, id);
  if (!IsAmount(typed)) {
    if (Checks().promptArmed) {
      CheckBeep(form);
      ShowPrompt(form, "Invalid Outstanding Term Credit");
    }
    FocusBox(form, id);
    SetBoxText(form, id, "");
    SelectAll(form, id);
    RecallScroll(form, id);
  }
  // On the text read at the start, whatever the step above did.
  ApplyTrailingDotRule(form, id, typed, "Outstanding Term Credit Cannot Contain only . Symbol");
}

void MoratoriumFocusIn(EntryFormView& form) {
  ScrollToBox(form, IDC_MORATORIUM);
}

void RepaymentFocusIn(EntryFormView& form) {
  PromptIfEmpty(form, IDC_MORATORIUM, "Moratorium Period is Mandatory");
  ScrollToBox(form, IDC_REPAYMENT);
}

void RepaymentFocusOut(EntryFormView& form) {
  ScrollToBox(form, IDC_CLEAR);
}

// Working capital.

void WcLimitSanctionedFocusIn(EntryFormView& form) {
  Checks().wcVisited = true;
  // With Both, the user comes from the term-credit group, whose repayment period is mandatory.
  if (form.facilityBoth() && IsEmptyBox(form, IDC_REPAYMENT)) {
    if (Checks().promptArmed) {
      FocusBox(form, IDC_REPAYMENT);
      ShowPrompt(form, "Repayment Period is Mandatory");
      RecallScroll(form, IDC_REPAYMENT);
    }
    ArmPrompts();
  }
  ScrollToBox(form, IDC_WC_LIMIT_SANCTIONED);
  ArmPrompts();
}

void WcLimitSanctionedFocusOut(EntryFormView& form) {
  constexpr int id = IDC_WC_LIMIT_SANCTIONED;
  if (IsEmptyBox(form, id)) return;
  const std::string typed = TypedText(form, id);
  if (typed == "0" || !IsAmount(typed)) return Refuse(form, id, "Invalid Limit Sanctioned");
  const std::string assessed = TrimmedText(form, IDC_WC_ASSESSED);
  // Amount against amount at full precision.
  if (!assessed.empty() && LeadingDecimal(typed) > LeadingDecimal(assessed))
    Refuse(form, id, "Working Capital Limit Must be Less than or Equal to WC Assessed");
}

void WcSanctionDateChange(EntryFormView& form) {
  constexpr int id = IDC_WC_SANCTION_DATE;
  CheckState& state = Checks();
  if (!IsEmptyBox(form, IDC_WC_LIMIT_SANCTIONED)) {
    state.wcLimitPrompted = false;
  } else {
    if (state.promptArmed && state.wcVisited) {
      state.wcVisited = false;
      PromptForWcLimit(form);
    }
    ArmPrompts();
  }
  if (!IsCompleteDate(form, id)) return;
  if (const char* fault = SanctionDateFault(TypedText(form, id))) RefuseDate(form, id, fault);
}

void WcInterestRateFocusIn(EntryFormView& form) {
  CheckState& state = Checks();
  if (!IsEmptyBox(form, IDC_WC_LIMIT_SANCTIONED)) {
    state.wcLimitPrompted = false;
    if (!state.promptArmed) FocusBox(form, IDC_WC_SANCTION_DATE);
  } else {
    if (state.promptArmed) PromptForWcLimit(form);
    ArmPrompts();
  }
  if (ReadsEmptyDate(form, IDC_WC_SANCTION_DATE) || !IsCompleteDate(form, IDC_WC_SANCTION_DATE)) {
    if (state.promptArmed) {
      FocusBox(form, IDC_WC_SANCTION_DATE);
      state.promptArmed = false;
      ShowPrompt(form, "Working Capital Date Of Sanction is Mandatory");
      FocusBox(form, IDC_WC_SANCTION_DATE);
    }
    FocusBox(form, IDC_WC_SANCTION_DATE);
  }
  ScrollToBox(form, IDC_WC_INTEREST_RATE);
  ArmPrompts();
}

// Unlike the term-credit rate there is no whole-number test: 0.5 passes.
void WcInterestRateFocusOut(EntryFormView& form) {
  constexpr int id = IDC_WC_INTEREST_RATE;
  if (IsEmptyBox(form, id)) return;
  if (!IsRate(TypedText(form, id)))
    return Refuse(form, id, kInvalidInterestRate, {.recallScroll = false});
  RefuseRateAbovePlr(form, id, "Interest Rate must not be greater than PLR by 3");
}

void WcOutstandingFocusIn(EntryFormView& form) {
  CheckState& state = Checks();
  if (IsEmptyBox(form, IDC_WC_INTEREST_RATE)) {
    if (state.promptArmed && !state.wcLimitPrompted) {
      FocusBox(form, IDC_WC_INTEREST_RATE);
      RecallScroll(form, IDC_WC_INTEREST_RATE);
      ShowPrompt(form, "Interest Rate for Working Capital is Mandatory");
    }
    ArmPrompts();
  }
  ScrollToBox(form, IDC_WC_OUTSTANDING);
}

void WcOutstandingFocusOut(EntryFormView& form) {
  constexpr int id = IDC_WC_OUTSTANDING;
  if (!IsEmptyBox(form, id) && !IsAmount(TypedText(form, id)) && !Checks().wcLimitPrompted)
    Refuse(form, id, "Invalid Amount Outstanding");
  if (!IsChecked(form, IDC_FACILITY_WC) && IsChecked(form, IDC_FACILITY_BOTH))
    ScrollToBox(form, IDC_CLEAR);
}

constexpr FieldCheck kCreditFacilityChecks[] = {
    // Term credit.
    {IDC_TC_AMOUNT_SANCTIONED, FocusIn, TcAmountSanctionedFocusIn},
    {IDC_TC_AMOUNT_SANCTIONED, FocusOut, TcAmountSanctionedFocusOut},
    {IDC_TC_SANCTION_DATE, Change, TcSanctionDateChange},
    {IDC_TC_INTEREST_RATE, FocusIn, TcInterestRateFocusIn},
    {IDC_TC_INTEREST_RATE, FocusOut, TcInterestRateFocusOut},
    {IDC_TC_AMOUNT_DISBURSED, FocusIn, TcAmountDisbursedFocusIn},
    {IDC_TC_AMOUNT_DISBURSED, FocusOut, TcAmountDisbursedFocusOut},
    {IDC_TC_DISBURSEMENT_DATE, Change, TcDisbursementDateChange},
    {IDC_LAST_DISBURSEMENT, FocusIn, LastDisbursementFocusIn},
    {IDC_TC_OUTSTANDING, FocusIn, TcOutstandingFocusIn},
    {IDC_TC_OUTSTANDING, FocusOut, TcOutstandingFocusOut},
    {IDC_MORATORIUM, FocusIn, MoratoriumFocusIn},
    {IDC_REPAYMENT, FocusIn, RepaymentFocusIn},
    {IDC_REPAYMENT, FocusOut, RepaymentFocusOut},
    // Working capital.
    {IDC_WC_LIMIT_SANCTIONED, FocusIn, WcLimitSanctionedFocusIn},
    {IDC_WC_LIMIT_SANCTIONED, FocusOut, WcLimitSanctionedFocusOut},
    {IDC_WC_SANCTION_DATE, Change, WcSanctionDateChange},
    {IDC_WC_INTEREST_RATE, FocusIn, WcInterestRateFocusIn},
    {IDC_WC_INTEREST_RATE, FocusOut, WcInterestRateFocusOut},
    {IDC_WC_OUTSTANDING, FocusIn, WcOutstandingFocusIn},
    {IDC_WC_OUTSTANDING, FocusOut, WcOutstandingFocusOut},
};

}  // namespace

std::span<const FieldCheck> CreditFacilityChecks() {
  return kCreditFacilityChecks;
}

}  // namespace mirsa
