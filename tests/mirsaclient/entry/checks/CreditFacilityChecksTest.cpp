// The credit facility's field checks, as sessions of a user on the entry form: what is on the
// form, where the caret starts, what the user does and answers, and where it all ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/RecordLayout.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "tests/mirsaclient/entry/checks/CheckedFormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;

// The text of a date box with no digits in it; a refused date is reset to this mask, as the
// sessions' expected texts show, while a partly typed date keeps its underscores, such as
// "1_/__/____".
constexpr const char* kNoDate = "__/__/____";

// One thing the user does, or one thing the test looks at on the way.
struct Act {
  // Click, Type, Keys, Tab and Ok each turn into one driver step. FocusIs only checks where the
  // caret is at that point of the script. Focus moves the caret the way the program does, not the
  // way a user does.
  enum Kind { Click, Type, Keys, Tab, Ok, FocusIs, Focus } kind;
  // The box that Click, Type, FocusIs and Focus work on; Keys, Tab and Ok leave it 0, because keys
  // go to whichever box holds the caret.
  int id = 0;
  // The keys typed for Type and Keys, or the exact text of the message box that Ok expects.
  std::string text;
  // Only Ok reads the caption; most prompts carry the field-check caption, and the
  // last-disbursement prompt passes kCaptionTalvoClient instead.
  std::string caption = kCaptionFieldCheck;
};
Act ClickOn(int id) {
  // Aggregate initialisation leaves the text empty and the caption at its default.
  return {Act::Click, id};
}
Act TypeInto(int id, std::string text) {
  return {Act::Type, id, std::move(text)};
}
Act KeysIn(std::string text) {
  // No box id: the keys go to the box that holds the caret when this step plays, which is either
  // the session's start box or wherever an earlier step moved the caret.
  return {Act::Keys, 0, std::move(text)};
}
Act TabOn() {
  return {Act::Tab};
}
Act Ok(std::string message, std::string caption = kCaptionFieldCheck) {
  // Expects the next message box to have this text and caption and answers it with OK. A different
  // box, or none at all, shows up in the driver's script as a step left over.
  return {Act::Ok, 0, std::move(message), std::move(caption)};
}
Act CaretIn(int id) {
  // Checks the caret in the middle of a session, for example between two Tabs, where the end focus
  // alone could not tell a bounce back from a plain move.
  return {Act::FocusIs, id};
}
// The program moves the focus, as Save does.
Act FocusMovedTo(int id) {
  // Used with the prompt-armed flag off, to stand for the state Save leaves behind when it focuses
  // a box.
  return {Act::Focus, id};
}

// Chooses which facility radio button Prepare checks before anything else happens.
enum class Facility { Tc, Wc, Both };

// This file's own session type, which shadows the fixture's Session inside this anonymous
// namespace. It adds the facility, the prompt-armed flag and the starting caret, and it plays a
// list of Acts instead of a callback.
struct Session {
  const char* name;
  Facility facility = Facility::Tc;
  // Each text is set in turn, and each change runs its checks, so order matters. One case sets the
  // amount disbursed, then the disbursement date, then empties the amount, so that the date is
  // accepted while an amount is still there.
  std::vector<std::pair<int, std::string>> given;  // typed earlier, in this order
  // False gives the state right after Save, when a focus change is not supposed to prompt.
  bool armed = true;                               // the prompt-armed flag when the user starts
  // With 0 no box is focused by Prepare, and the caret stays where the constructed form left it.
  int start = 0;                                   // the box that holds the caret then (0: none)
  std::vector<Act> acts;
  // Always compared at the end, unlike the fixture's Session, which skips the check when it is 0;
  // a value of 0 would mean no box holds the focus.
  int focus = 0;  // where the caret ends
  // Only the boxes listed here are checked at the end; every other box may hold any text.
  std::vector<std::pair<int, std::string>> after;
  // Counts only the tones raised while the acts play, not any raised in Prepare.
  int beeps = 0;
};

// Lets googletest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const Session& s, std::ostream* os) {
  *os << s.name;
}

// Each parameter runs on a fresh fixture, so it starts with a new form, a reset check state and
// the clock fixed at 12 December 2026.
class CreditSessions : public CheckedFormTest, public ::testing::WithParamInterface<Session> {
 protected:
  // Runs in a fixed order. The radio button comes first, so the given texts are checked under the
  // chosen facility. The flag is set after the texts, so the session's value wins over anything
  // their checks did to it. The focus comes last, so its FocusIn checks see that flag.
  void Prepare(const Session& s) {
    // Tc resolves to the radio button the CheckedForm constructor has already checked; checking it
    // again changes nothing.
    const int radio = s.facility == Facility::Tc   ? IDC_FACILITY_TC
                      : s.facility == Facility::Wc ? IDC_FACILITY_WC
                                                   : IDC_FACILITY_BOTH;
    dialog().control(radio).SetChecked(true);
    for (const auto& [id, text] : s.given) dialog().SetDlgItemText(id, text);
    Checks().promptArmed = s.armed;
    // Focusing runs the start box's FocusIn checks right away, outside the driver's script.
    if (s.start != 0) dialog().SetFocus(s.start);
  }

  // Only records the steps on the driver; nothing runs on the form until Play, and the steps then
  // play in this order.
  void Script(const std::vector<Act>& acts) {
    for (const Act& a : acts) {
      switch (a.kind) {
        case Act::Click:
          driver.Click(a.id);
          break;
        case Act::Type:
          driver.Type(a.id, a.text);
          break;
        case Act::Keys:
          driver.Keys(a.text);
          break;
        case Act::Tab:
          driver.Tab();
          break;
        case Act::Ok:
          // Matches the shape the fixture's Prompt gives a field-check box: warning icon and an OK
          // button only.
          driver.Answer({a.text, a.caption, ui::Icon::Warning, ui::Buttons::Ok, {}});
          break;
        case Act::Focus:
          driver.Focus(a.id);
          break;
        case Act::FocusIs:
          // The lambda runs on the dialog at its place in the script. If there is no focus,
          // ASSERT_NE returns from the lambda alone, so the EXPECT_EQ below never dereferences a
          // null focus.
          driver.Do([id = a.id](ui::Dialog& d) {
            ASSERT_NE(d.focus(), nullptr);
            EXPECT_EQ(d.focus()->id(), id);
          });
          break;
      }
    }
  }
};

TEST_P(CreditSessions, EndAsTheChecksSay) {
  const Session& s = GetParam();
  Prepare(s);
  // A session whose given texts or starting focus already raised a box is set up wrong, so the
  // test stops before it plays anything.
  ASSERT_TRUE(driver.boxes().empty()) << "the form as given already prompts";
  // Tones are counted from here, so the session's beeps exclude anything that happened during
  // Prepare.
  const int beepsBefore = beeps();
  Script(s.acts);
  Play();
  // Fails if an expected box never appeared or a step could not play.
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(focusId(), s.focus);
  for (const auto& [id, expected] : s.after) EXPECT_EQ(text(id), expected) << "box " << id;
  EXPECT_EQ(beeps() - beepsBefore, s.beeps);
}

// What most term-credit sessions find on the form.
const std::pair<int, std::string> kTcAmount{IDC_TC_AMOUNT_SANCTIONED, "1000"};
// 01/03/2004 lies after the 01/06/2000 sanction floor and before the fixed clock's day, so this
// date passes on its own.
const std::pair<int, std::string> kTcDate{IDC_TC_SANCTION_DATE, "01/03/2004"};
// 12 lies between 1 and 100 and within 3 of the branch PLR of 12.5 that the form starts with.
const std::pair<int, std::string> kTcRate{IDC_TC_INTEREST_RATE, "12"};
const std::pair<int, std::string> kWcLimit{IDC_WC_LIMIT_SANCTIONED, "1000"};

// In these sessions the clock stands at 12/12/2026, so "13122026" is one day in the future and is
// refused as an invalid date. 31/05/2000 is one day before the sanction floor and is refused with
// the floor's own message, while 01/06/2000 passes. Digits typed into a date box fill its mask, so
// "10032004" reads back as "10/03/2004". A refused box is emptied, or reset to kNoDate, and the
// caret stays in it.
const Session kTermCredit[] = {
    {.name = "AmountSanctionedOfZeroIsRefused",
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {KeysIn("0"), TabOn(), Ok("Invalid Amount Sanctioned")},
     .focus = IDC_TC_AMOUNT_SANCTIONED,
     .after = {{IDC_TC_AMOUNT_SANCTIONED, ""}},
     .beeps = 1},
    {.name = "AmountSanctionedOfZeroPointZeroZeroPasses",
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {KeysIn("0.00"), TabOn()},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_AMOUNT_SANCTIONED, "0.00"}}},
    {.name = "AmountSanctionedEndingInAPointLosesIt",
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {KeysIn("1000."), TabOn()},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_AMOUNT_SANCTIONED, "1000"}}},
    {.name = "InterestRateOfZeroPointFiveIsRefused",
     .given = {kTcAmount, kTcDate},
     .start = IDC_TC_INTEREST_RATE,
     .acts = {KeysIn("0.5"), TabOn(), Ok("Invalid Interest Rate")},
     .focus = IDC_TC_INTEREST_RATE,
     .after = {{IDC_TC_INTEREST_RATE, ""}},
     .beeps = 1},
    {.name = "InterestRateAbove100IsRefused",
     .given = {kTcAmount, kTcDate},
     .start = IDC_TC_INTEREST_RATE,
     .acts = {KeysIn("101"), TabOn(), Ok("Invalid Interest Rate")},
     .focus = IDC_TC_INTEREST_RATE,
     .after = {{IDC_TC_INTEREST_RATE, ""}},
     .beeps = 1},
    {.name = "InterestRateMoreThan3AbovePlrIsRefused",
     .given = {{IDC_PLR, "10.1"}, kTcAmount, kTcDate},
     .start = IDC_TC_INTEREST_RATE,
     .acts = {KeysIn("13.1"), TabOn(), Ok("Interest Rate Should not be More than PLR by 3")},
     .focus = IDC_TC_INTEREST_RATE,
     .after = {{IDC_TC_INTEREST_RATE, ""}},
     .beeps = 1},
    {.name = "InterestRate3AbovePlrPasses",
     .given = {{IDC_PLR, "10"}, kTcAmount, kTcDate},
     .start = IDC_TC_INTEREST_RATE,
     .acts = {KeysIn("13"), TabOn()},
     .focus = IDC_TC_AMOUNT_DISBURSED,
     .after = {{IDC_TC_INTEREST_RATE, "13"}}},
    {.name = "SanctionBeforeTheFloorIsRefusedWithItsOwnMessage",
     .given = {kTcAmount},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "31052000"),
              Ok("Date of Sanction must not be prior to 01/06/2000")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, kNoDate}},
     .beeps = 1},
    {.name = "SanctionOnTheFloorPasses",
     .given = {kTcAmount},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "01062000")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, "01/06/2000"}}},
    {.name = "SanctionInTheFutureIsAnInvalidDate",
     .given = {kTcAmount},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "13122026"), Ok("Invalid Date")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, kNoDate}},
     .beeps = 1},
    {.name = "AfterTheFloorAMerelyInvalidDateIsNamedSo",
     .given = {kTcAmount},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "31052000"),
              Ok("Date of Sanction must not be prior to 01/06/2000"), KeysIn("31022005"),
              Ok("Invalid Date")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, kNoDate}},
     .beeps = 2},
    // The last-disbursement combo tests a 1999 disbursement with early dates not allowed (the
    // sanction check left them so), which leaves the too-early mark set; the next sanction
    // check must not read that stale mark.
    {.name = "AStaleTooEarlyMarkDoesNotNameTheFloor",
     .given = {kTcAmount,
               {IDC_TC_AMOUNT_DISBURSED, "500"},
               {IDC_TC_DISBURSEMENT_DATE, "15/06/1999"}},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "31052000"),
              Ok("Date of Sanction must not be prior to 01/06/2000"),
              ClickOn(IDC_LAST_DISBURSEMENT), TypeInto(IDC_TC_SANCTION_DATE, "31022005"),
              Ok("Invalid Date")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, kNoDate}},
     .beeps = 2},
    {.name = "DisbursementIn1999IsNotRefusedForItsYear",
     .given = {kTcAmount, kTcRate, {IDC_TC_AMOUNT_DISBURSED, "500"}},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {TypeInto(IDC_TC_DISBURSEMENT_DATE, "15061999")},
     .focus = IDC_TC_DISBURSEMENT_DATE,
     .after = {{IDC_TC_DISBURSEMENT_DATE, "15/06/1999"}}},
    {.name = "SanctionAfterDisbursementIsRefused",
     .given = {kTcAmount,
               {IDC_TC_AMOUNT_DISBURSED, "500"},
               {IDC_TC_DISBURSEMENT_DATE, "10/03/2004"}},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "15032004"),
              Ok("Date of Sanction Must be Prior to the First Disbursement Date")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, kNoDate}, {IDC_TC_DISBURSEMENT_DATE, "10/03/2004"}},
     .beeps = 1},
    {.name = "SanctionOnTheDayOfDisbursementPasses",
     .given = {kTcAmount,
               {IDC_TC_AMOUNT_DISBURSED, "500"},
               {IDC_TC_DISBURSEMENT_DATE, "10/03/2004"}},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "10032004")},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_SANCTION_DATE, "10/03/2004"}}},
    {.name = "DisbursementBeforeSanctionIsRefused",
     .given = {kTcAmount,
               {IDC_TC_SANCTION_DATE, "15/03/2004"},
               kTcRate,
               {IDC_TC_AMOUNT_DISBURSED, "500"}},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {TypeInto(IDC_TC_DISBURSEMENT_DATE, "10032004"),
              Ok("Date of Disbursement Must be after Date of sanction")},
     .focus = IDC_TC_DISBURSEMENT_DATE,
     .after = {{IDC_TC_DISBURSEMENT_DATE, kNoDate}},
     .beeps = 1},
    {.name = "DisbursementDateWithoutAmountAsksForIt",
     .given = {kTcAmount, kTcDate, kTcRate},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {TypeInto(IDC_TC_DISBURSEMENT_DATE, "10032004"), Ok("Enter the Disbursement Amount")},
     .focus = IDC_TC_AMOUNT_DISBURSED,
     .after = {{IDC_TC_DISBURSEMENT_DATE, "10/03/2004"}},
     .beeps = 1},
    {.name = "DisbursementDateWithAmountZeroAsksForIt",
     .given = {kTcAmount, kTcDate, kTcRate, {IDC_TC_AMOUNT_DISBURSED, "0"}},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {TypeInto(IDC_TC_DISBURSEMENT_DATE, "10032004"), Ok("Enter the Disbursement Amount")},
     .focus = IDC_TC_AMOUNT_DISBURSED,
     .beeps = 1},
    {.name = "DisbursedAboveSanctionedIsRefused",
     .given = {kTcAmount, kTcDate, kTcRate},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {KeysIn("1500"), TabOn(),
              Ok("Disbursement Amount must be Less than or Equal to TC Sanctioned")},
     .focus = IDC_TC_AMOUNT_DISBURSED,
     .after = {{IDC_TC_AMOUNT_DISBURSED, ""}},
     .beeps = 1},
    {.name = "DisbursedWithAPointIsNotCompared",
     .given = {kTcAmount, kTcDate, kTcRate},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {KeysIn("1500.50"), TabOn()},
     .focus = IDC_TC_DISBURSEMENT_DATE,
     .after = {{IDC_TC_AMOUNT_DISBURSED, "1500.50"}}},
    // Narrowed to single precision, 16777217 would read 16777216 and pass.
    {.name = "DisbursedIsComparedAtFullPrecision",
     .given = {{IDC_TC_AMOUNT_SANCTIONED, "16777216.5"}, kTcDate, kTcRate},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {KeysIn("16777217"), TabOn(),
              Ok("Disbursement Amount must be Less than or Equal to TC Sanctioned")},
     .focus = IDC_TC_AMOUNT_DISBURSED,
     .beeps = 1},
    {.name = "LastDisbursementWithoutDateOfDisbursementAsksForIt",
     .given = {kTcAmount, kTcDate, kTcRate, {IDC_TC_AMOUNT_DISBURSED, "500"}},
     .start = IDC_TC_AMOUNT_DISBURSED,
     .acts = {ClickOn(IDC_LAST_DISBURSEMENT),
              Ok("Enter the Date Of Disbursement", kCaptionTalvoClient)},
     .focus = IDC_TC_DISBURSEMENT_DATE},
    {.name = "LastDisbursementWhileDisarmedGoesToTheDateSilently",
     .given = {kTcAmount, kTcDate, kTcRate, {IDC_TC_AMOUNT_DISBURSED, "500"}},
     .armed = false,
     .acts = {FocusMovedTo(IDC_LAST_DISBURSEMENT)},
     .focus = IDC_TC_DISBURSEMENT_DATE},
    {.name = "LastDisbursementWithDateButNoAmountAsksForTheAmount",
     .given = {kTcAmount,
               kTcDate,
               kTcRate,
               {IDC_TC_AMOUNT_DISBURSED, "500"},
               {IDC_TC_DISBURSEMENT_DATE, "10/03/2004"},
               {IDC_TC_AMOUNT_DISBURSED, ""}},
     .start = IDC_TC_DISBURSEMENT_DATE,
     .acts = {ClickOn(IDC_LAST_DISBURSEMENT), Ok("Enter the Disbursement Amount")},
     .focus = IDC_TC_AMOUNT_DISBURSED},
    {.name = "RateWithoutAmountSanctionedAsksForTheAmount",
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {ClickOn(IDC_TC_INTEREST_RATE), Ok("Term Credit Sanctioned Amount is mandatory")},
     .focus = IDC_TC_AMOUNT_SANCTIONED},
    {.name = "DateOfSanctionWithoutAmountAsksForTheAmount",
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "1"),
              Ok("Term Credit Sanctioned Amount is mandatory")},
     .focus = IDC_TC_AMOUNT_SANCTIONED,
     .after = {{IDC_TC_SANCTION_DATE, "1_/__/____"}}},
    // After that prompt the amount disbursed does not ask for the rate.
    {.name = "AfterTheAmountPromptTheRateIsNotAskedFor",
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {TypeInto(IDC_TC_SANCTION_DATE, "1"), Ok("Term Credit Sanctioned Amount is mandatory"),
              ClickOn(IDC_TC_AMOUNT_DISBURSED)},
     .focus = IDC_TC_AMOUNT_DISBURSED},
    {.name = "OneClickIntoTheAmountDisbursedGivesTwoPrompts",
     .given = {kTcAmount},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {ClickOn(IDC_TC_AMOUNT_DISBURSED), Ok("Term Credit Date Of Sanction is Mandatory"),
              Ok("Interest Rate is Mandatory")},
     .focus = IDC_TC_SANCTION_DATE},
    // The date prompt leaves the flag at 0, so the first Tab back to the rate bounces once.
    {.name = "TermCreditDatePromptBringsTheCaretBackOnce",
     .given = {kTcAmount},
     .start = IDC_TC_AMOUNT_SANCTIONED,
     .acts = {ClickOn(IDC_TC_INTEREST_RATE), Ok("Term Credit Date Of Sanction is Mandatory"),
              CaretIn(IDC_TC_SANCTION_DATE), KeysIn("01032004"), TabOn(),
              CaretIn(IDC_TC_SANCTION_DATE), TabOn()},
     .focus = IDC_TC_INTEREST_RATE,
     .after = {{IDC_TC_SANCTION_DATE, "01/03/2004"}}},
    // Save clears the flag and focuses the rate: the caret goes on to the date of sanction,
    // and the rate that the focus leaves on the way is not refused while the flag is 0.
    {.name = "SaveFocusingTheRateLandsInTheDate",
     .given = {{IDC_PLR, "10"}, kTcAmount, kTcDate, {IDC_TC_INTEREST_RATE, "14"}},
     .armed = false,
     .acts = {FocusMovedTo(IDC_TC_INTEREST_RATE)},
     .focus = IDC_TC_SANCTION_DATE,
     .after = {{IDC_TC_INTEREST_RATE, "14"}}},
    {.name = "OutstandingTermCreditWithACommaIsRefused",
     .given = {kTcAmount, kTcDate, kTcRate},
     .start = IDC_TC_OUTSTANDING,
     .acts = {KeysIn("1,500"), TabOn(), Ok("Invalid Outstanding Term Credit")},
     .focus = IDC_TC_OUTSTANDING,
     .after = {{IDC_TC_OUTSTANDING, ""}},
     .beeps = 1},
    {.name = "OutstandingTermCreditOfOnlyAPointIsEmptied",
     .given = {kTcAmount, kTcDate, kTcRate},
     .start = IDC_TC_OUTSTANDING,
     .acts = {KeysIn("."), TabOn(), Ok("Outstanding Term Credit Cannot Contain only . Symbol")},
     .focus = IDC_TC_OUTSTANDING,
     .after = {{IDC_TC_OUTSTANDING, ""}},
     .beeps = 1},
    {.name = "RepaymentAsksForTheMoratorium",
     .given = {kTcAmount, kTcDate, kTcRate},
     .start = IDC_TC_OUTSTANDING,
     .acts = {ClickOn(IDC_REPAYMENT), Ok("Moratorium Period is Mandatory")},
     .focus = IDC_MORATORIUM},
};

// The working capital's checks differ from the term credit's: a rate of 0.5 passes here, the PLR
// message has different wording, and the limit is compared with the assessed amount. The facility
// must be Wc or Both for these boxes to be checked, and with Both, tabbing out of the repayment
// period asks for it when it is empty, while Wc alone does not.
const Session kWorkingCapital[] = {
    {.name = "WcInterestRateOfZeroPointFivePasses",
     .facility = Facility::Wc,
     .given = {kWcLimit, {IDC_WC_SANCTION_DATE, "01/03/2004"}},
     .start = IDC_WC_INTEREST_RATE,
     .acts = {KeysIn("0.5"), TabOn()},
     .focus = IDC_WC_OUTSTANDING,
     .after = {{IDC_WC_INTEREST_RATE, "0.5"}}},
    {.name = "WcInterestRateMoreThan3AbovePlrIsRefused",
     .facility = Facility::Wc,
     .given = {{IDC_PLR, "10.1"}, kWcLimit, {IDC_WC_SANCTION_DATE, "01/03/2004"}},
     .start = IDC_WC_INTEREST_RATE,
     .acts = {KeysIn("13.1"), TabOn(), Ok("Interest Rate must not be greater than PLR by 3")},
     .focus = IDC_WC_INTEREST_RATE,
     .after = {{IDC_WC_INTEREST_RATE, ""}},
     .beeps = 1},
    {.name = "LimitAboveTheAssessedAmountIsRefused",
     .facility = Facility::Wc,
     .given = {{IDC_WC_ASSESSED, "4000"}},
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {KeysIn("5000"), TabOn(),
              Ok("Working Capital Limit Must be Less than or Equal to WC Assessed")},
     .focus = IDC_WC_LIMIT_SANCTIONED,
     .after = {{IDC_WC_LIMIT_SANCTIONED, ""}},
     .beeps = 1},
    // Narrowed to single precision, 4000.1 would exceed 4000.1.
    {.name = "LimitEqualToTheAssessedAmountPasses",
     .facility = Facility::Wc,
     .given = {{IDC_WC_ASSESSED, "4000.1"}},
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {KeysIn("4000.1"), TabOn()},
     .focus = IDC_WC_SANCTION_DATE,
     .after = {{IDC_WC_LIMIT_SANCTIONED, "4000.1"}}},
    {.name = "LimitOfZeroIsRefused",
     .facility = Facility::Wc,
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {KeysIn("0"), TabOn(), Ok("Invalid Limit Sanctioned")},
     .focus = IDC_WC_LIMIT_SANCTIONED,
     .beeps = 1},
    {.name = "WcSanctionBeforeTheFloorIsRefused",
     .facility = Facility::Wc,
     .given = {kWcLimit},
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {TypeInto(IDC_WC_SANCTION_DATE, "31052000"),
              Ok("Date of Sanction must not be prior to 01/06/2000")},
     .focus = IDC_WC_SANCTION_DATE,
     .after = {{IDC_WC_SANCTION_DATE, kNoDate}},
     .beeps = 1},
    {.name = "WcDateWithoutLimitAsksForTheLimit",
     .facility = Facility::Wc,
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {TypeInto(IDC_WC_SANCTION_DATE, "1"),
              Ok("Working Capital Limit sanctioned is Mandatory")},
     .focus = IDC_WC_LIMIT_SANCTIONED},
    // After that prompt the outstanding amount does not ask for the rate.
    {.name = "AfterTheLimitPromptTheRateIsNotAskedFor",
     .facility = Facility::Wc,
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {TypeInto(IDC_WC_SANCTION_DATE, "1"),
              Ok("Working Capital Limit sanctioned is Mandatory"), ClickOn(IDC_WC_OUTSTANDING)},
     .focus = IDC_WC_OUTSTANDING},
    {.name = "WcOutstandingAsksForTheRate",
     .facility = Facility::Wc,
     .given = {kWcLimit, {IDC_WC_SANCTION_DATE, "01/03/2004"}},
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {ClickOn(IDC_WC_OUTSTANDING), Ok("Interest Rate for Working Capital is Mandatory")},
     .focus = IDC_WC_INTEREST_RATE},
    {.name = "WcOutstandingWithACommaIsRefused",
     .facility = Facility::Wc,
     .given = {kWcLimit, {IDC_WC_SANCTION_DATE, "01/03/2004"}, {IDC_WC_INTEREST_RATE, "12"}},
     .start = IDC_WC_OUTSTANDING,
     .acts = {KeysIn("1,5"), ClickOn(IDC_WC_INTEREST_RATE), Ok("Invalid Amount Outstanding")},
     .focus = IDC_WC_OUTSTANDING,
     .after = {{IDC_WC_OUTSTANDING, ""}},
     .beeps = 1},
    // Unlike the term credit's, the date prompt leaves the flag armed: no bounce.
    {.name = "WorkingCapitalDatePromptDoesNotBringTheCaretBack",
     .facility = Facility::Wc,
     .given = {kWcLimit},
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {ClickOn(IDC_WC_INTEREST_RATE), Ok("Working Capital Date Of Sanction is Mandatory"),
              CaretIn(IDC_WC_SANCTION_DATE), KeysIn("01032004"), TabOn()},
     .focus = IDC_WC_INTEREST_RATE,
     .after = {{IDC_WC_SANCTION_DATE, "01/03/2004"}}},
    {.name = "RateWithoutLimitOrDateGivesTwoPrompts",
     .facility = Facility::Wc,
     .start = IDC_WC_LIMIT_SANCTIONED,
     .acts = {ClickOn(IDC_WC_INTEREST_RATE), Ok("Working Capital Limit sanctioned is Mandatory"),
              Ok("Working Capital Date Of Sanction is Mandatory")},
     .focus = IDC_WC_SANCTION_DATE},
    {.name = "BothAsksForTheRepaymentPeriodOnReachingTheLimit",
     .facility = Facility::Both,
     .given = {kTcAmount, kTcDate, kTcRate, {IDC_MORATORIUM, "6"}},
     .start = IDC_REPAYMENT,
     .acts = {TabOn(), Ok("Repayment Period is Mandatory")},
     .focus = IDC_REPAYMENT},
    {.name = "WcAloneDoesNotAskForTheRepaymentPeriod",
     .facility = Facility::Wc,
     .start = IDC_WC_SANCTION_DATE,
     .acts = {ClickOn(IDC_WC_LIMIT_SANCTIONED)},
     .focus = IDC_WC_LIMIT_SANCTIONED},
};

// googletest builds each test's name from this string, so the names must stay made of letters and
// digits and be unique within each suite.
std::string SessionName(const ::testing::TestParamInfo<Session>& info) {
  return info.param.name;
}

// Both tables run on the same fixture and test body; the prefix names the suite each table's tests
// appear under.
INSTANTIATE_TEST_SUITE_P(TermCredit, CreditSessions, ::testing::ValuesIn(kTermCredit), SessionName);
INSTANTIATE_TEST_SUITE_P(WorkingCapital, CreditSessions, ::testing::ValuesIn(kWorkingCapital),
                         SessionName);

// Tests that read or set the check state's flags directly, or drive the form without a session
// table.
class CreditFlags : public CheckedFormTest {};

TEST_F(CreditFlags, TheAmountAndLimitPromptsSetTheirFlagsAndAFilledBoxClearsThem) {
  // With Both, the term-credit and working-capital checks both apply, so the same form can show
  // both prompts.
  dialog().control(IDC_FACILITY_BOTH).SetChecked(true);
  dialog().SetFocus(IDC_TC_AMOUNT_SANCTIONED);
  // The date is typed while the amount sanctioned is empty, so the date check asks for the amount
  // first.
  driver.Type(IDC_TC_SANCTION_DATE, "1")
      .Answer("Term Credit Sanctioned Amount is mandatory", kCaptionFieldCheck);
  Play();
  EXPECT_TRUE(Checks().tcAmountPrompted);
  // SetDlgItemText fires the change checks at once, with no Play, so the flag can be read straight
  // after the two texts are set.
  dialog().SetDlgItemText(IDC_TC_AMOUNT_SANCTIONED, "1000");
  dialog().SetDlgItemText(IDC_TC_SANCTION_DATE, "01/03/2004");
  EXPECT_FALSE(Checks().tcAmountPrompted);

  // With Both, reaching the limit asks for an empty repayment period, as the Both session in the
  // working-capital table shows; filling it first leaves only the limit prompt to answer.
  dialog().SetDlgItemText(IDC_REPAYMENT, "60");
  dialog().SetFocus(IDC_WC_LIMIT_SANCTIONED);
  driver.Type(IDC_WC_SANCTION_DATE, "1")
      .Answer("Working Capital Limit sanctioned is Mandatory", kCaptionFieldCheck);
  Play();
  EXPECT_TRUE(Checks().wcLimitPrompted);
  dialog().SetDlgItemText(IDC_WC_LIMIT_SANCTIONED, "1000");
  dialog().SetDlgItemText(IDC_WC_SANCTION_DATE, "01/03/2004");
  EXPECT_FALSE(Checks().wcLimitPrompted);
  // Both recorded scripts, with their two prompts, must have played completely.
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(CreditFlags, ASaveMessageOnRecordKeepsTheDateCheckFromPromptingAgain) {
  dialog().SetFocus(IDC_TC_AMOUNT_SANCTIONED);
  // Stands for the state after Save has already shown this message, which the date check reads
  // instead of prompting again.
  Checks().lastTcAmountSaveMessage = "Term Credit Sanctioned Amount is mandatory";
  driver.Type(IDC_TC_SANCTION_DATE, "1");
  Play();
  // No box appears, yet the caret still goes back to the amount sanctioned. The recorded message
  // is also cleared, so it holds back only one prompt.
  EXPECT_TRUE(driver.boxes().empty());
  EXPECT_EQ(focusId(), IDC_TC_AMOUNT_SANCTIONED);
  EXPECT_TRUE(Checks().lastTcAmountSaveMessage.empty());
}

// A failed save that recorded a disbursement message puts the focus into the amount disbursed
// with the flag at 0: the caret stays there.
TEST_F(CreditFlags, AFailedSaveKeepsTheCaretInTheAmountDisbursed) {
  dialog().SetDlgItemText(IDC_TC_AMOUNT_SANCTIONED, "1000");
  dialog().SetDlgItemText(IDC_TC_SANCTION_DATE, "01/03/2004");
  dialog().SetDlgItemText(IDC_TC_INTEREST_RATE, "12");
  // The flag is off and a message is on record, as after a failed save, before the program focuses
  // the box.
  Checks().promptArmed = false;
  Checks().lastDisbursementSaveMessage = "Enter the Disbursement Amount";
  dialog().SetFocus(IDC_TC_AMOUNT_DISBURSED);
  // Because the message was on record, the caret stays in the amount disbursed; focusing the box
  // uses up the message and arms the flag again.
  EXPECT_EQ(focusId(), IDC_TC_AMOUNT_DISBURSED);
  EXPECT_TRUE(Checks().lastDisbursementSaveMessage.empty());
  EXPECT_TRUE(Checks().promptArmed);

  // Without one, the same focus goes on to the date of sanction.
  dialog().SetFocus(IDC_TC_OUTSTANDING);
  // The flag is turned off again, as after a save that recorded no message, so this second focus
  // can be compared with the first.
  Checks().promptArmed = false;
  dialog().SetFocus(IDC_TC_AMOUNT_DISBURSED);
  // With no message on record, the same focus moves on to the date of sanction, as in the
  // SaveFocusingTheRate session, and the flag is armed again.
  EXPECT_EQ(focusId(), IDC_TC_SANCTION_DATE);
  EXPECT_TRUE(Checks().promptArmed);
}

// The Clear button's bottom edge lies at screen y 100 + 838 * 13 / 8 = 1461 at position 0: from
// position 450 it is below the window, so leaving the last box of the facility scrolls down.
TEST_F(CreditFlags, LeavingTheFacilitysLastBoxScrollsToTheClearButton) {
  dialog().SetDlgItemText(IDC_MORATORIUM, "6");
  dialog().SetDlgItemText(IDC_REPAYMENT, "60");
  dialog().SetFocus(IDC_REPAYMENT);
  // At position 450 the Clear button's bottom is at 1461 - 450 = 1011, which is past kLowerEdge
  // (570), so leaving the box scrolls down, capped at kLastPosition (900).
  view.ScrollTo(450);
  // ScrollTo also records into scrolls, so the list is emptied to keep only the scrolls the checks
  // choose.
  view.scrolls.clear();
  dialog().SetFocus(IDC_TC_DISBURSEMENT_DATE);  // a box without checks of its own
  EXPECT_EQ(view.scrolls, (std::vector<int>{900}));

  // The working capital's outstanding amount scrolls so only with Both.
  dialog().SetDlgItemText(IDC_WC_INTEREST_RATE, "12");  // the outstanding amount needs it
  // Wc comes first and must not scroll; Both then must scroll exactly once from the same place.
  for (const int facility : {IDC_FACILITY_WC, IDC_FACILITY_BOTH}) {
    dialog().control(facility).SetChecked(true);
    dialog().SetFocus(IDC_WC_OUTSTANDING);
    view.ScrollTo(450);
    view.scrolls.clear();
    dialog().SetFocus(IDC_WC_SANCTION_DATE);
    EXPECT_EQ(view.scrolls.size(), facility == IDC_FACILITY_BOTH ? 1u : 0u) << facility;
  }
  // None of these focus changes may raise a message box; the texts set beforehand satisfy every
  // check passed on the way.
  EXPECT_TRUE(driver.boxes().empty());
}

// Showing a stored record fills every box, each change running its checks: an amount comes
// before its date, so a valid record shows without a message.
TEST_F(CreditFlags, AValidStoredRecordShowsSilently) {
  CopyShippedDistricts();
  // The stored record is 45 fields joined by '|'; fields not named here stay empty.
  std::vector<std::string> fields(45);
  fields[0] = "MAKER1";
  fields[kFieldExistence] = "N";
  fields[kFieldState] = "MAHARASHTRA";
  fields[kFieldFacility] = "B";
  fields[kFieldTcAmountSanctioned] = "80000";
  fields[kFieldTcSanctionDate] = "01/04/2001";
  fields[kFieldTcInterestRate] = "13.5";
  fields[kFieldTcAmountDisbursed] = "40000";
  // The disbursement date equals the sanction date, the boundary that
  // SanctionOnTheDayOfDisbursementPasses shows is accepted.
  fields[kFieldTcDisbursementDate] = "01/04/2001";
  fields[kFieldLastDisbursement] = "L";
  fields[kFieldMoratorium] = "6";
  fields[kFieldRepayment] = "60";
  fields[kFieldWcLimitSanctioned] = "20000";
  // Exactly the sanction floor, which the floor sessions show is accepted.
  fields[kFieldWcSanctionDate] = "01/06/2000";
  fields[kFieldWcInterestRate] = "14";
  std::string line;
  // Only the first field has no '|' in front of it, so the 45 fields give 44 separators.
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "|" : "") + fields[i];

  // The flags as they stand at their most eager: every prompt armed, both groups visited.
  Checks().promptArmed = true;
  // With every prompt armed and both groups marked visited, any check that the fill's order of
  // changes could trip would show a box.
  Checks().tcVisited = Checks().wcVisited = true;
  RecordFormState state;
  // FillFromRecordLine sets the boxes one field at a time, and each change runs its checks against
  // whatever earlier fields have already filled in.
  ASSERT_TRUE(FillFromRecordLine(dialog(), line, state));
  EXPECT_TRUE(driver.boxes().empty());
  EXPECT_EQ(beeps(), 0);
  // The dates read back as stored, which shows that no check reset them to the empty mask while
  // the record was filled in.
  EXPECT_EQ(text(IDC_TC_SANCTION_DATE), "01/04/2001");
  EXPECT_EQ(text(IDC_TC_DISBURSEMENT_DATE), "01/04/2001");
  EXPECT_EQ(text(IDC_WC_SANCTION_DATE), "01/06/2000");
}

}  // namespace
}  // namespace mirsa_test
