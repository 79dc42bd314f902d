// The save-time validation as an ordered table of rules: step, box, condition, message, and
// what a failure does to the box. The first rule that fails ends the walk. Amounts are compared
// with amounts at full precision; only a rate against the PLR is narrowed to single precision.
#include "mirsaclient/entry/checks/SaveValidation.h"

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/NumberText.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "ui/Dialog.h"
#include "ui/TextCase.h"

namespace mirsa {
namespace {

using Form = EntryFormView;

// What a failure does, besides setting the message. The standard failure: focus the box,
// recall-scroll it, beep.
enum Then : unsigned {
  // With no flag set Fail runs only its default steps; each flag below adds one step or suppresses
  // one.
  Standard = 0,
  Emptied = 1u << 0,    // the box's text is set to empty first
  Selected = 1u << 1,   // its whole text is selected after the focus
  Reset = 1u << 2,      // the date box is reset first
  BeepFirst = 1u << 3,  // the beep sounds before the focus moves, and only then
  NoBeep = 1u << 4,
  NoScroll = 1u << 5,    // no recall scroll
  StayPut = 1u << 6,     // the focus is not moved
  // Kept in Checks(), the process-wide check state that the field checks also read.
  RecordTc = 1u << 7,    // recorded as the last TC-amount save message
  RecordDisb = 1u << 8,  // recorded as the last disbursement save message
};
// Both overloads are constexpr, so chains such as BeepFirst | Emptied | Selected fold into the
// constant table: the first joins two flags, the second adds each further one.
constexpr unsigned operator|(Then a, Then b) {
  return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, Then b) {
  return a | static_cast<unsigned>(b);
}

// The sections of the walk: the term-credit rules run only with "TC" or "Both", the
// working-capital rules only with "WC" or "Both".
enum class Section { Always, TermCredit, WorkingCapital };

// One row of the walk: ValidateApplication calls `fails` only when `section` is active for the
// facility boxes, and a true answer hands the row to Fail.
struct SaveRule {
  // A label only: the walk and Fail never read it, and rows that share a number run in table
  // order.
  int step;
  int box;  // the box the failure acts on
  Section section;
  // The captureless lambdas of the table convert to this pointer; a test may also write to the
  // form, as steps 17 and 18 do.
  bool (*fails)(Form&);
  // Copied into the caller's message on failure and, with RecordTc or RecordDisb, into the check
  // state.
  const char* message;
  // The Then flags, or-ed together, that Fail reads.
  unsigned then;
};

// Readings of the boxes.
std::string Trimmed(Form& f, int id) {
  return TrimmedText(f, id);
}
std::string Typed(Form& f, int id) {
  return TypedText(f, id);
}
bool Empty(Form& f, int id) {
  return IsEmptyBox(f, id);
}
bool HoldsSeparator(Form& f, int id) {
  // A '|' anywhere fails; trimming cannot remove one, so the trimmed and the typed text give the
  // same answer.
  return Trimmed(f, id).find('|') != std::string::npos;
}
bool NotAmount(Form& f, int id) {
  // Tested on the text as typed, so white space around it reaches IsAmount unchanged.
  return !IsAmount(Typed(f, id));
}
bool NotRate(Form& f, int id) {
  return !IsRate(Typed(f, id));
}
bool Checked(Form& f, int id) {
  return f.dialog().control(id).checked();
}
bool HoldsDigit(Form& f, int id) {
  // Any single digit counts, so a date box showing only its mask reads as not entered, while a
  // partly typed one reads as entered.
  return Typed(f, id).find_first_of("0123456789") != std::string::npos;
}
bool DateUnset(Form& f, int id) {
  return IsDateBoxEmpty(f.dialog().control(id));
}
double Value(Form& f, int id) {
  // The text is read as typed; amounts are compared as doubles with no narrowing.
  return LeadingDecimal(Typed(f, id));
}
// A date test of the save: the early-dates-allowed flag set first, and no too-early mark left
// behind for the next field check of a date of sanction to misread.
bool NotDate(Form& f, int id, int earlyDatesAllowed) {
  // Steps 9 and 34 pass 1 here; the sanction-date steps 29 and 40 pass 0.
  g_nEarlyDatesAllowed = earlyDatesAllowed;
  const bool valid = IsDate(Typed(f, id));
  g_nDateTooEarly = 0;
  return !valid;
}
// Steps 17 and 18 never fail: an empty or malformed amount is written as "0".
bool ZeroWhenNotAmount(Form& f, int id) {
  // An empty box is written "0" first, and the amount test then reads the box again.
  if (Empty(f, id)) SetBoxText(f, id, "0");
  if (NotAmount(f, id)) SetBoxText(f, id, "0");
  // Returning false lets the walk go on, so the empty message and the Standard flags of steps 17
  // and 18 are never used.
  return false;
}
bool NotProprietary(Form& f) {
  // Trimmed and compared ignoring case, so " proprietary " also counts as proprietary and lets
  // both tests of step 12 pass.
  return !ui::EqualIgnoringCase(Trimmed(f, IDC_CONSTITUTION), "PROPRIETARY");
}
bool RateAbovePlr(Form& f, int rate) {
  // Steps 3 have passed by the time steps 31 and 41 run; the emptiness test still keeps the
  // comparison from running on an empty PLR.
  const std::string plr = Typed(f, IDC_PLR);
  return !plr.empty() && RateExceedsPlrByMoreThanThree(Typed(f, rate), plr);
}
bool DisbursementDateEntered(Form& f) {
  // Every rule numbered 34 starts with this test, so none of the four runs while the disbursement
  // box holds no digit.
  return HoldsDigit(f, IDC_TC_DISBURSEMENT_DATE);
}

using enum Section;

// clang-format off
constexpr SaveRule kSaveRules[] = {
  {1, IDC_OTHER_EQUITY, Always,
   [](Form& f) { return Empty(f, IDC_OTHER_EQUITY) && Checks().othersVisited; },
   "Other Amount is mandatory", Standard},
  {2, IDC_BANK_REFERENCE, Always, [](Form& f) { return Empty(f, IDC_BANK_REFERENCE); },
   "Bank Reference Number is Mandatory", Standard},
  {2, IDC_BANK_REFERENCE, Always, [](Form& f) { return HoldsSeparator(f, IDC_BANK_REFERENCE); },
   "Bank Reference Number Cannot Contain | Symbol", Emptied},
  {3, IDC_PLR, Always, [](Form& f) { return Empty(f, IDC_PLR); }, "PLR is Mandatory", Standard},
  {3, IDC_PLR, Always, [](Form& f) { return NotRate(f, IDC_PLR); },
   "Invalid PLR Percentage", Emptied | Selected},
  {4, IDC_UNIT_NAME, Always, [](Form& f) { return Empty(f, IDC_UNIT_NAME); },
   "Unit Name is Mandatory", Standard},
  {4, IDC_UNIT_NAME, Always, [](Form& f) { return HoldsSeparator(f, IDC_UNIT_NAME); },
   "Unit Name Cannot Contain | Symbol", Emptied},
  {5, IDC_ADDRESS, Always, [](Form& f) { return Empty(f, IDC_ADDRESS); },
   "Unit Address is Mandatory", Standard},
  {5, IDC_ADDRESS, Always, [](Form& f) { return HoldsSeparator(f, IDC_ADDRESS); },
   "Unit Address Cannot Contain | Symbol", Emptied},
  {6, IDC_CITY, Always, [](Form& f) { return Empty(f, IDC_CITY); },
   "Unit City is Mandatory", Standard},
  {6, IDC_CITY, Always, [](Form& f) { return HoldsSeparator(f, IDC_CITY); },
   "Unit City Cannot Contain | Symbol", Emptied},
  {7, IDC_PIN, Always, [](Form& f) { return Empty(f, IDC_PIN); },
   "Unit Pin is Mandatory", Standard},
  {7, IDC_PIN, Always, [](Form& f) { return Trimmed(f, IDC_PIN).size() < 6; },
   "Pin Number Must be 6 Digits ", Standard},
  {7, IDC_PIN, Always, [](Form& f) { return !IsDigits(Trimmed(f, IDC_PIN)); },
   "Invalid Unit Pin", BeepFirst | Emptied | Selected},
  {8, IDC_SSI_REGISTRATION, Always,
   [](Form& f) { return HoldsSeparator(f, IDC_SSI_REGISTRATION); },
   "SSI Registration Cannot Contain | Symbol", Emptied | NoBeep},
  {9, IDC_INCORPORATION_DATE, Always,
   [](Form& f) {
     // The digit test makes an untouched incorporation date optional, and the && keeps NotDate,
     // with its writes to the globals, from running then.
     return HoldsDigit(f, IDC_INCORPORATION_DATE) && NotDate(f, IDC_INCORPORATION_DATE, 1);
   },
   "Invalid Unit Date of Incorporation", Reset},
  {10, IDC_CHIEF_PROMOTER, Always, [](Form& f) { return Empty(f, IDC_CHIEF_PROMOTER); },
   "Chief Promoter's Name is Mandatory", Standard},
  {10, IDC_CHIEF_PROMOTER, Always, [](Form& f) { return HoldsSeparator(f, IDC_CHIEF_PROMOTER); },
   "Chief Promoter's Cannot Contain | Symbol", Emptied},
  {11, IDC_IT_PAN, Always, [](Form& f) { return Empty(f, IDC_IT_PAN); },
   "Chief Promoter's IT Pan is Mandatory", Standard},
  {11, IDC_IT_PAN, Always, [](Form& f) { return HoldsSeparator(f, IDC_IT_PAN); },
   "Chief Promoter's IT Pan Cannot Contain | Symbol", Emptied},
  {12, IDC_OTHER_PROMOTERS, Always,
   [](Form& f) { return NotProprietary(f) && Empty(f, IDC_OTHER_PROMOTERS); },
   "Other Promoter's Name is Mandatory", Standard},
  {12, IDC_OTHER_PROMOTERS, Always,
   [](Form& f) { return NotProprietary(f) && HoldsSeparator(f, IDC_OTHER_PROMOTERS); },
   "Other Promoter's Name Cannot Contain | Symbol", Emptied},
  {13, IDC_OUTSTANDING_LOAN, Always, [](Form& f) { return NotAmount(f, IDC_OUTSTANDING_LOAN); },
   "Invalid Outstanding Amount", Emptied | Selected},
  {14, IDC_DEFAULTS, Always, [](Form& f) { return NotAmount(f, IDC_DEFAULTS); },
   "Invalid Default Amount", Emptied | Selected},
  {15, IDC_SCHEME, Always, [](Form& f) { return Typed(f, IDC_SCHEME).empty(); },
   "Scheme Name is Mandatory", Standard},
  {16, IDC_PROJECT_COST, Always, [](Form& f) { return Empty(f, IDC_PROJECT_COST); },
   "Project Cost is Mandatory", Standard},
  {16, IDC_PROJECT_COST, Always, [](Form& f) { return NotAmount(f, IDC_PROJECT_COST); },
   "Invalid Project Cost", Emptied | Selected},
  {17, IDC_WC_ASSESSED, Always, [](Form& f) { return ZeroWhenNotAmount(f, IDC_WC_ASSESSED); },
   "", Standard},
  {18, IDC_PROMOTERS_CONTRIBUTION, Always,
   [](Form& f) { return ZeroWhenNotAmount(f, IDC_PROMOTERS_CONTRIBUTION); }, "", Standard},
  {19, IDC_NEF, Always, [](Form& f) { return Empty(f, IDC_NEF); },
   "NEF Amount is Mandatory", Standard},
  {19, IDC_NEF, Always, [](Form& f) { return NotAmount(f, IDC_NEF); },
   "Invalid NEF Price", Emptied | Selected},
  {20, IDC_OTHER_EQUITY, Always, [](Form& f) { return Empty(f, IDC_OTHER_EQUITY); },
   "Other Amount is mandatory", Standard},
  {20, IDC_OTHER_EQUITY, Always, [](Form& f) { return NotAmount(f, IDC_OTHER_EQUITY); },
   "Invalid Other Equity Assistance", Emptied | Selected},
  // The scheme's eligibility rules.
  {21, IDC_COLLATERAL, Always, [](Form& f) { return Checked(f, IDC_COLLATERAL); },
   "This Application is not eligible for TALVO Scheme. Collateral Security Exists.",
   StayPut | NoScroll},
  {22, IDC_THIRD_PARTY_GUARANTEE, Always,
   [](Form& f) { return Checked(f, IDC_THIRD_PARTY_GUARANTEE); },
   "This Application is not eligible for TALVO Scheme. There is a third party assistance",
   StayPut | NoScroll},
  {23, IDC_PEOPLE_EMPLOYED, Always, [](Form& f) { return Empty(f, IDC_PEOPLE_EMPLOYED); },
   "No. of People employed is mandatory", Standard},
  {23, IDC_PEOPLE_EMPLOYED, Always,
   [](Form& f) { return !IsDigits(Trimmed(f, IDC_PEOPLE_EMPLOYED)); },
   "Invalid Number of Employees", BeepFirst | Emptied | Selected},
  {24, IDC_PROJECTED_SALES, Always, [](Form& f) { return Empty(f, IDC_PROJECTED_SALES); },
   "Optimum Projected Sales Turnover Amount is mandatory", Standard},
  {24, IDC_PROJECTED_SALES, Always, [](Form& f) { return NotAmount(f, IDC_PROJECTED_SALES); },
   "Invalid Optimum Projected Sales", Emptied | Selected},
  {24, IDC_PROJECTED_SALES, Always,
   [](Form& f) {
     // An empty exports box skips the comparison; for example sales of 500 and exports of 600
     // fail, and it is the sales box that is emptied and focused.
     return !Typed(f, IDC_PROJECTED_EXPORTS).empty() &&
            Value(f, IDC_PROJECTED_EXPORTS) > Value(f, IDC_PROJECTED_SALES);
   },
   "Invalid Optimum Projected Sales", BeepFirst | Emptied | Selected},
  {25, IDC_PROJECTED_EXPORTS, Always, [](Form& f) { return NotAmount(f, IDC_PROJECTED_EXPORTS); },
   "Invalid Optimum Projected Exports", Emptied | Selected},

  {26, IDC_TC_AMOUNT_SANCTIONED, TermCredit,
   [](Form& f) { return Empty(f, IDC_TC_AMOUNT_SANCTIONED); },
   "Term Credit Sanctioned Amount is mandatory", RecordTc},
  {27, IDC_TC_AMOUNT_SANCTIONED, TermCredit,
   [](Form& f) {
     // Trimmed, so "0" with spaces around it is also caught, while "00" or "0.00" do not match the
     // == test.
     const std::string amount = Trimmed(f, IDC_TC_AMOUNT_SANCTIONED);
     return !IsAmount(amount) || amount == "0";
   },
   "Invalid Term Credit Sanctioned Amount", Emptied | Selected},
  {28, IDC_TC_SANCTION_DATE, TermCredit,
   [](Form& f) { return !HoldsDigit(f, IDC_TC_SANCTION_DATE); },
   "Term Credit Sanctioned Date is mandatory", Standard},
  {29, IDC_TC_SANCTION_DATE, TermCredit,
   [](Form& f) { return NotDate(f, IDC_TC_SANCTION_DATE, 0); },
   "Invalid Term Credit Sanction Date", Reset},
  {30, IDC_TC_SANCTION_DATE, TermCredit,
   [](Form& f) {
     // Runs only while the disbursement box is set; with both complete, a sanction yyyymmdd key
     // above the disbursement key fails, and equal dates pass.
     return !DateUnset(f, IDC_TC_DISBURSEMENT_DATE) &&
            IsLaterDate(Typed(f, IDC_TC_SANCTION_DATE), Typed(f, IDC_TC_DISBURSEMENT_DATE));
   },
   "Date of Sanction Must be Prior to Date of Disbursement", BeepFirst | Reset | NoScroll},
  {31, IDC_TC_INTEREST_RATE, TermCredit, [](Form& f) { return Empty(f, IDC_TC_INTEREST_RATE); },
   "Term Credit Interest Rate is mandatory", Standard},
  {31, IDC_TC_INTEREST_RATE, TermCredit, [](Form& f) { return NotRate(f, IDC_TC_INTEREST_RATE); },
   "Invalid Term Credit Interest Rate", Emptied | Selected},
  {31, IDC_TC_INTEREST_RATE, TermCredit,
   [](Form& f) { return RateAbovePlr(f, IDC_TC_INTEREST_RATE); },
   "Interest Rate Should not be More than PLR by 3", BeepFirst | Emptied | Selected | NoScroll},
  {32, IDC_TC_AMOUNT_DISBURSED, TermCredit,
   [](Form& f) { return !IsAmount(Trimmed(f, IDC_TC_AMOUNT_DISBURSED)); },
   "Invalid Term Credit Amount Disbursed", Emptied | Selected},
  {33, IDC_TC_DISBURSEMENT_DATE, TermCredit,
   [](Form& f) {
     // An amount disbursed without a date fails; the focus moves to the date box, with no beep, no
     // scroll and nothing emptied or reset.
     return !Typed(f, IDC_TC_AMOUNT_DISBURSED).empty() && DateUnset(f, IDC_TC_DISBURSEMENT_DATE);
   },
   "Enter the Date of Disbursement", NoBeep | NoScroll},
  {34, IDC_TC_DISBURSEMENT_DATE, TermCredit,
   [](Form& f) {
     // Early dates are allowed here, as for the incorporation date, unlike the sanction dates.
     return DisbursementDateEntered(f) && NotDate(f, IDC_TC_DISBURSEMENT_DATE, 1);
   },
   "Invalid Disbursement Date", Reset},
  {34, IDC_TC_AMOUNT_SANCTIONED, TermCredit,
   [](Form& f) { return DisbursementDateEntered(f) && Value(f, IDC_TC_AMOUNT_SANCTIONED) == 0; },
   "Enter the Sanctioned Amount", BeepFirst | NoScroll},
  {34, IDC_TC_AMOUNT_DISBURSED, TermCredit,
   [](Form& f) {
     // Either an empty text or a value read as zero fails, so a box holding "0" also asks for the
     // amount.
     return DisbursementDateEntered(f) &&
            (Typed(f, IDC_TC_AMOUNT_DISBURSED).empty() || Value(f, IDC_TC_AMOUNT_DISBURSED) == 0);
   },
   "Enter the Disbursement Amount", RecordDisb | BeepFirst | NoScroll},
  {34, IDC_TC_AMOUNT_DISBURSED, TermCredit,
   [](Form& f) {
     // Equal amounts pass; for example 1000 sanctioned and 1200 disbursed fail, with the focus on
     // the disbursed box.
     return DisbursementDateEntered(f) &&
            Value(f, IDC_TC_AMOUNT_DISBURSED) > Value(f, IDC_TC_AMOUNT_SANCTIONED);
   },
   "The TC Sanctioned must be greater than or equal to Term Disbursement",
   RecordDisb | BeepFirst | NoScroll},
  {35, IDC_TC_OUTSTANDING, TermCredit, [](Form& f) { return NotAmount(f, IDC_TC_OUTSTANDING); },
   "Invalid Outstanding Term Credit Value", Emptied | Selected},
  {36, IDC_MORATORIUM, TermCredit, [](Form& f) { return Empty(f, IDC_MORATORIUM); },
   "Term Credit Moratorium Period is mandatory", Standard},
  {37, IDC_REPAYMENT, TermCredit, [](Form& f) { return Empty(f, IDC_REPAYMENT); },
   "Term Credit Repayment Period is mandatory", Standard},

  {38, IDC_WC_LIMIT_SANCTIONED, WorkingCapital,
   [](Form& f) { return Empty(f, IDC_WC_LIMIT_SANCTIONED); },
   "Limit Sanctioned for Working Capital Assistance is mandatory", Emptied},
  {38, IDC_WC_LIMIT_SANCTIONED, WorkingCapital,
   [](Form& f) {
     // The "0" test is on the text as typed, without trimming.
     return Typed(f, IDC_WC_LIMIT_SANCTIONED) == "0" || NotAmount(f, IDC_WC_LIMIT_SANCTIONED);
   },
   "Invalid Working Capital Limit Sanctioned", Emptied | Selected},
  {39, IDC_WC_LIMIT_SANCTIONED, WorkingCapital,
   [](Form& f) {
     // Step 17 has already written "0" into an empty or malformed assessed box, so for example a
     // limit of 100 against an assessed box left empty fails here.
     return !Typed(f, IDC_WC_ASSESSED).empty() &&
            Value(f, IDC_WC_LIMIT_SANCTIONED) > Value(f, IDC_WC_ASSESSED);
   },
   "Working Capital Limit Must be Less than or Equal to WC Assessed",
   BeepFirst | Emptied | Selected},
  {40, IDC_WC_SANCTION_DATE, WorkingCapital,
   [](Form& f) { return !HoldsDigit(f, IDC_WC_SANCTION_DATE); },
   "Sanctioned Date for Working Capital is mandatory", Standard},
  {40, IDC_WC_SANCTION_DATE, WorkingCapital,
   [](Form& f) { return NotDate(f, IDC_WC_SANCTION_DATE, 0); },
   "Invalid Working Capital Sanction Date", Reset},
  {41, IDC_WC_INTEREST_RATE, WorkingCapital, [](Form& f) { return Empty(f, IDC_WC_INTEREST_RATE); },
   "Interest Rate for Working Capital is mandatory", Standard},
  {41, IDC_WC_INTEREST_RATE, WorkingCapital,
   [](Form& f) { return NotRate(f, IDC_WC_INTEREST_RATE); },
   "Invalid Working Capital Interest Rate", Emptied | Selected},
  {41, IDC_WC_INTEREST_RATE, WorkingCapital,
   [](Form& f) { return RateAbovePlr(f, IDC_WC_INTEREST_RATE); },
   "Interest Rate must not be greter than PLR by 3", BeepFirst | Emptied | Selected | NoScroll},
  {42, IDC_WC_OUTSTANDING, WorkingCapital, [](Form& f) { return NotAmount(f, IDC_WC_OUTSTANDING); },
   "Invalid Working Capital Outstanding Amount", Emptied | Selected},

  // The final cross-check: a date of disbursement needs "TC" or "Both" (the term-credit group
  // is reset otherwise), and with "WC" or "Both" a limit as well.
  {43, IDC_WC_LIMIT_SANCTIONED, WorkingCapital,
   [](Form& f) {
     // With a disbursement date set, an empty limit or one whose value reads as zero fails.
     return !DateUnset(f, IDC_TC_DISBURSEMENT_DATE) &&
            (Typed(f, IDC_WC_LIMIT_SANCTIONED).empty() || Value(f, IDC_WC_LIMIT_SANCTIONED) == 0);
   },
   "Enter the Working Capital Limit Sanctioned Amount", BeepFirst | NoScroll},
};
// clang-format on

bool Runs(Form& f, Section section) {
  // "Both" widens either section; with no facility box checked only the Always rules run.
  const bool both = Checked(f, IDC_FACILITY_BOTH);
  switch (section) {
    case Section::TermCredit:
      return both || Checked(f, IDC_FACILITY_TC);
    case Section::WorkingCapital:
      return both || Checked(f, IDC_FACILITY_WC);
    // Always falls through to the shared true.
    case Section::Always:
      break;
  }
  return true;
}

// A failure's actions, in their order: the early beep, the recorded message (before the focus
// move, whose field checks read it), the emptying or reset, the focus, the selection, the
// recall scroll, the beep.
void Fail(Form& f, const SaveRule& rule) {
  const unsigned then = rule.then;
  if (then & BeepFirst) CheckBeep(f);
  if (then & RecordTc) Checks().lastTcAmountSaveMessage = rule.message;
  if (then & RecordDisb) Checks().lastDisbursementSaveMessage = rule.message;
  // Emptied and Reset change the box before the focus reaches it, so Selected then selects the
  // emptied text.
  if (then & Emptied) SetBoxText(f, rule.box, "");
  if (then & Reset) f.ResetDateBox(rule.box);
  // The StayPut rules, 21 and 22, leave the focus alone and also carry NoScroll, so only their
  // closing beep runs.
  if (!(then & StayPut)) FocusBox(f, rule.box);
  if (then & Selected) SelectAll(f, rule.box);
  if (!(then & NoScroll)) RecallScroll(f, rule.box);
  // One mask covers both flags: a BeepFirst rule beeps once, a NoBeep rule never.
  if (!(then & (BeepFirst | NoBeep))) CheckBeep(f);
}

}  // namespace


bool ValidateApplication(EntryFormView& form, std::string& message) {
  // Cleared before any rule runs, so while a failure moves the focus, Refuse and the empty-box
  // prompts in the field checks stay silent.
  Checks().promptArmed = false;  // step 0: never set again here
  for (const SaveRule& rule : kSaveRules) {
    // A rule of an inactive section is skipped without calling its test, so its writes to the form
    // or to the globals do not happen.
    if (!Runs(form, rule.section) || !rule.fails(form)) continue;
    // Set before Fail runs, so the caller's message already holds the rule's text while Fail's
    // focus events are answered.
    message = rule.message;
    Fail(form, rule);
    return false;
  }
  return true;  // step 44
}

}  // namespace mirsa
