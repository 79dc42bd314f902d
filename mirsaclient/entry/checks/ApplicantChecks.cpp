// The field checks of the lender's, unit and promoter boxes, one row per box and event, in the
// form's entry order. A check that finds the prompt-armed flag at 0 skips its prompt.
#include "mirsaclient/entry/NumberText.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "mirsaclient/entry/checks/FieldChecks.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "mirsaclient/resources/ApplicationFormIds.h"

namespace mirsa {
namespace {

using enum ui::Event;

// Only the lower bound is checked: a trimmed pin of 6 or more characters passes the length test
// when State is reached.
constexpr std::size_t kPinLength = 6;

// 1069 PLR, focus out: whole-number value 0, then the format, then the term-credit rate.
void PlrLeft(EntryFormView& f) {
  if (IsEmptyBox(f, IDC_PLR)) return;
  const std::string plr = TypedText(f, IDC_PLR);
  // This refusal recalls the scroll. The format refusal below passes recallScroll = false and
  // keeps it.
  if (LeadingWholeIsZero(plr)) return Refuse(f, IDC_PLR, "Invalid PLR");
  if (!IsRate(plr)) return Refuse(f, IDC_PLR, "Invalid PLR", {.recallScroll = false});
  const std::string rate = TypedText(f, IDC_TC_INTEREST_RATE);
  // Runs only when a term-credit rate is already typed. Prompts that are not armed leave the PLR
  // box untouched, since the emptying and refocusing sit inside the same branch.
  if (!rate.empty() && RateExceedsPlrByMoreThanThree(rate, plr) && Checks().promptArmed) {
    CheckBeep(f);
    ShowPrompt(f, "PLR Must be not less than Intrest Rate by 3");
    FocusBox(f, IDC_PLR);
    SetBoxText(f, IDC_PLR, "");
    SelectAll(f, IDC_PLR);
  }
}

void PinPrompt(EntryFormView& f, std::string_view message) {
  // With prompts not armed this does nothing at all: no focus, no scroll, no message.
  if (!Checks().promptArmed) return;
  FocusBox(f, IDC_PIN);
  RecallScroll(f, IDC_PIN);
  ShowPrompt(f, message);
}

// 1170 state, focus in: checks the pin code.
void StateReached(EntryFormView& f) {
  // The tests go in order. Empty gives the mandatory prompt and then arms prompts. A leading zero
  // gives the invalid prompt. Six or more characters arm prompts. Anything shorter, such as
  // "56001", gives the 6-digit prompt, and only those last two error cases leave prompts unarmed.
  const std::string pin = TrimmedText(f, IDC_PIN);
  if (pin.empty()) {
    PinPrompt(f, "Unit Pin is Mandatory");
    ArmPrompts();
  } else if (pin.front() == '0') {
    PinPrompt(f, "Invalid Pin Number");
  } else if (pin.size() >= kPinLength) {
    ArmPrompts();
  } else {
    PinPrompt(f, "Pin Number must be 6 Digits ");
  }
}

// 1177 date of incorporation, text change: tested at its eighth digit, early dates allowed.
void IncorporationDateTyped(EntryFormView& f) {
  // Waits until the box holds a complete date. Early dates are then allowed, so 15/03/1995 passes,
  // while 31/02/2010 or a date after today is refused and the box is reset.
  if (!IsCompleteDate(f, IDC_INCORPORATION_DATE)) return;
  g_nEarlyDatesAllowed = 1;
  if (IsDate(TypedText(f, IDC_INCORPORATION_DATE))) return;
  CheckBeep(f);
  ShowPrompt(f, "Invalid Date");
  f.ResetDateBox(IDC_INCORPORATION_DATE);
  FocusBox(f, IDC_INCORPORATION_DATE);
}

// 1053 outstanding loan and 1054 defaults, focus out: the message needs the flag, the emptying
// does not.
void AmountLeft(EntryFormView& f, int id, std::string_view message) {
  // An empty box or a valid amount is left alone. For "12,5" the box is refocused and emptied even
  // when the prompt is not armed.
  if (IsEmptyBox(f, id) || IsAmount(TypedText(f, id))) return;
  if (Checks().promptArmed) {
    CheckBeep(f);
    ShowPrompt(f, message);
  }
  FocusBox(f, id);
  SetBoxText(f, id, "");
  SelectAll(f, id);
  RecallScroll(f, id);
}

// Each row gives a box, the event and its handler. Most focus-in handlers check the box before the
// one entered and then arm prompts, so a box's emptiness is reported when the next box is entered.
constexpr FieldCheck kApplicantChecks[] = {
    {IDC_BANK_REFERENCE, FocusIn, [](EntryFormView&) { ArmPrompts(); }},
    {IDC_PLR, FocusIn,
     [](EntryFormView& f) {
       // The bank reference is tested only on entering PLR, not when it is left.
       PromptIfEmpty(f, IDC_BANK_REFERENCE, "Bank Reference Number is Mandatory");
       ScrollToBox(f, IDC_PLR);
       ArmPrompts();
     }},
    {IDC_PLR, FocusOut, PlrLeft},
    {IDC_UNIT_NAME, FocusIn,
     [](EntryFormView& f) {
       // PLR's own mandatory test is made on reaching the unit name, with separate messages for a
       // lone point and for an empty box.
       CheckMandatoryNumberBefore(f, IDC_PLR, "PLR Cannot Contain only . Symbol",
                                  "PLR value is Mandatory");
     }},
    {IDC_ADDRESS, FocusIn,
     [](EntryFormView& f) {
       PromptIfEmpty(f, IDC_UNIT_NAME, "Unit Name is Mandatory");
       ScrollToBox(f, IDC_ADDRESS);
       ArmPrompts();
     }},
    {IDC_CITY, FocusIn,
     [](EntryFormView& f) {
       PromptIfEmpty(f, IDC_ADDRESS, "Unit Address is Mandatory");
       ScrollToBox(f, IDC_CITY);
       ArmPrompts();
     }},
    {IDC_PIN, FocusIn,
     [](EntryFormView& f) {
       PromptIfEmpty(f, IDC_CITY, "Unit City is Mandatory");
       ScrollToBox(f, IDC_PIN);
       ArmPrompts();
     }},
    {IDC_PIN, FocusOut,
     [](EntryFormView& f) {
       // The text is trimmed before the digit test, so blanks around the digits do not refuse the
       // pin here.
       if (!IsEmptyBox(f, IDC_PIN) && !IsDigits(TrimmedText(f, IDC_PIN)))
         Refuse(f, IDC_PIN, "Invalid Unit Pin");
     }},
    {IDC_STATE, FocusIn, StateReached},
    {IDC_SSI_REGISTRATION, FocusIn, [](EntryFormView& f) { ScrollToBox(f, IDC_SSI_REGISTRATION); }},
    {IDC_INCORPORATION_DATE, Change, IncorporationDateTyped},
    {IDC_IT_PAN, FocusIn,
     [](EntryFormView& f) {
       PromptIfEmpty(f, IDC_CHIEF_PROMOTER, "Chief Promoter's Name is Mandatory");
       ArmPrompts();
       ScrollToBox(f, IDC_IT_PAN);
     }},
    {IDC_GENDER, FocusIn,
     [](EntryFormView& f) {
       PromptIfEmpty(f, IDC_IT_PAN, "Chief Promoter's IT Pan is Mandatory");
       ArmPrompts();
     }},
    {IDC_CONSTITUTION, FocusIn, [](EntryFormView& f) { ScrollToBox(f, IDC_CONSTITUTION); }},
    {IDC_OTHER_PROMOTERS, FocusIn, [](EntryFormView& f) { ScrollToBox(f, IDC_OTHER_PROMOTERS); }},
    {IDC_OTHER_PROMOTERS, FocusOut, [](EntryFormView& f) { ScrollToBox(f, IDC_NEW_UNIT); }},
    {IDC_OUTSTANDING_LOAN, FocusIn,
     [](EntryFormView& f) {
       ScrollToBox(f, IDC_OUTSTANDING_LOAN);
       ArmPrompts();
     }},
    {IDC_OUTSTANDING_LOAN, FocusOut,
     [](EntryFormView& f) { AmountLeft(f, IDC_OUTSTANDING_LOAN, "Invalid Outstanding Loan"); }},
    {IDC_DEFAULTS, FocusIn, [](EntryFormView&) { ArmPrompts(); }},
    {IDC_DEFAULTS, FocusOut,
     [](EntryFormView& f) { AmountLeft(f, IDC_DEFAULTS, "Invalid Default Amount"); }},
    {IDC_SCHEME, FocusIn, [](EntryFormView& f) { ScrollToBox(f, IDC_SCHEME); }},
};

}  // namespace

// The span views a static array, so it stays valid for the life of the program.
std::span<const FieldCheck> ApplicantChecks() {
  return kApplicantChecks;
}

}  // namespace mirsa
