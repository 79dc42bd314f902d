// The field checks of the lender's, unit and promoter boxes, as scripted user sessions.
#include <gtest/gtest.h>

#include "tests/mirsaclient/entry/checks/CheckedFormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;
using ui::ScriptDriver;

class ApplicantChecks : public CheckedFormTest {};

// A PLR typed into a filled form and the box left towards the unit name.
Session PlrLeft(std::string plr, std::vector<std::string> boxes, std::string after, int beeps,
                std::string rate = "") {
  // Focus ends on the unit name only when no box is expected; any refusal returns focus to the
  // PLR.
  const int focus = boxes.empty() ? IDC_UNIT_NAME : IDC_PLR;
  return {.name = "PLR " + plr + " against rate " + rate,
          .given = {{IDC_BANK_REFERENCE, "REF1"}, {IDC_TC_INTEREST_RATE, rate}},
          .user =
              [plr, boxes](ScriptDriver& d) {
                // The boxes are answered in the order given. A refused PLR is emptied, while "12."
                // is kept as "12".
                d.Replace(IDC_PLR, plr).Tab();
                for (const std::string& b : boxes) d.Answer(Prompt(b));
              },
          .focus = focus,
          .texts = {{IDC_PLR, after}},
          .beeps = beeps};
}

class PlrSessions : public SessionTest {};
TEST_P(PlrSessions, Plays) {
  Run(GetParam());
}
// Each refusal beeps once, so the beep count equals the number of boxes. 10.1 against a rate of
// 13.1 is refused, while 10 against 13 passes.
INSTANTIATE_TEST_SUITE_P(
    LeftAndCheckedAtTheUnitName, PlrSessions,
    ::testing::Values(
        PlrLeft("0", {"Invalid PLR"}, "", 1), PlrLeft("0.5", {"Invalid PLR"}, "", 1),
        PlrLeft(".5", {"Invalid PLR"}, "", 1), PlrLeft("12", {}, "12", 0),
        PlrLeft("100", {}, "100", 0), PlrLeft("101", {"Invalid PLR"}, "", 1),
        PlrLeft("10.1", {"PLR Must be not less than Intrest Rate by 3"}, "", 1, "13.1"),
        PlrLeft("10", {}, "10", 0, "13"), PlrLeft("12.", {}, "12", 0),
        // The refusal's box closes onto the unit name, whose check finds the lone point.
        PlrLeft(".", {"Invalid PLR", "PLR Cannot Contain only . Symbol"}, "", 2)));

class UnitSessions : public SessionTest {};
TEST_P(UnitSessions, Plays) {
  Run(GetParam());
}
INSTANTIATE_TEST_SUITE_P(
    ThroughTheUnitAndPromoterBoxes, UnitSessions,
    ::testing::ValuesIn(std::vector<Session>{
        {.name = "an empty bank reference is prompted for on every pass to the PLR",
         .user =
             [](ScriptDriver& d) {
               // Each Tab out of the empty bank reference brings the box back and returns focus
               // there, so the prompt repeats on every pass.
               d.Tab().Answer(Prompt("Bank Reference Number is Mandatory"));
               d.Tab().Answer(Prompt("Bank Reference Number is Mandatory"));
             },
         .focus = IDC_BANK_REFERENCE},
        {.name = "the City box clicked on a fresh form: the boxes come out nested",
         .user =
             [](ScriptDriver& d) {
               // Clicking City leaves the empty unit name; the closing of its box then trips the
               // unit address check, so the second box opens inside the first and focus ends on
               // the unit name.
               d.Click(IDC_CITY)
                   .Answer(Prompt("Unit Name is Mandatory"))
                   .Answer(Prompt("Unit Address is Mandatory"));
             },
         .focus = IDC_UNIT_NAME},
        {.name = "the PLR emptied and the unit name reached",
         .given = {{IDC_BANK_REFERENCE, "REF1"}},
         .user =
             [](ScriptDriver& d) {
               d.Replace(IDC_PLR, "").Tab().Answer(Prompt("PLR value is Mandatory"));
             },
         .focus = IDC_PLR},
        {.name = "a pin beginning with 0",
         .given = {{IDC_CITY, "PUNE"}},
         .user =
             [](ScriptDriver& d) {
               // A pin that starts with 0 is refused but kept in the box, unlike the pasted letter
               // below, which empties the box and beeps.
               d.Type(IDC_PIN, "012345").Tab().Answer(Prompt("Invalid Pin Number"));
             },
         .focus = IDC_PIN,
         .texts = {{IDC_PIN, "012345"}}},
        {.name = "a five-digit pin",
         .given = {{IDC_CITY, "PUNE"}},
         .user =
             [](ScriptDriver& d) {
               d.Type(IDC_PIN, "41100").Tab().Answer(Prompt("Pin Number must be 6 Digits "));
             },
         .focus = IDC_PIN},
        {.name = "a six-digit pin passes",
         .given = {{IDC_CITY, "PUNE"}},
         .user = [](ScriptDriver& d) { d.Type(IDC_PIN, "411001").Tab(); },
         .focus = IDC_STATE},
        {.name = "an empty pin",
         .given = {{IDC_CITY, "PUNE"}},
         .user =
             [](ScriptDriver& d) {
               d.Focus(IDC_PIN).Tab().Answer(Prompt("Unit Pin is Mandatory"));
             },
         .focus = IDC_PIN},
        {.name = "a pasted letter in the pin",
         .given = {{IDC_CITY, "PUNE"}},
         .user =
             [](ScriptDriver& d) {
               // The letter is pasted rather than typed, so it reaches the check that empties the
               // box.
               d.Paste(IDC_PIN, "41A001").Tab().Answer(Prompt("Invalid Unit Pin"));
             },
         .focus = IDC_PIN,
         .texts = {{IDC_PIN, ""}},
         .beeps = 1},
        {.name = "an outstanding loan with a thousands comma",
         .user =
             [](ScriptDriver& d) {
               d.Type(IDC_OUTSTANDING_LOAN, "1,500")
                   .Tab()
                   .Answer(Prompt("Invalid Outstanding Loan"));
             },
         .focus = IDC_OUTSTANDING_LOAN,
         .texts = {{IDC_OUTSTANDING_LOAN, ""}},
         .beeps = 1},
        {.name = "the same while the prompts are disarmed: emptied without a word",
         .user =
             [](ScriptDriver& d) {
               // The prompts are disarmed after the typing but before the Tab. The value is still
               // emptied, with no box and no beep.
               d.Type(IDC_DEFAULTS, "1,500")
                   .Do([](ui::Dialog&) { Checks().promptArmed = false; })
                   .Tab();
             },
         .focus = IDC_DEFAULTS,
         .texts = {{IDC_DEFAULTS, ""}}},
        {.name = "the chief promoter and the IT PAN",
         .user =
             [](ScriptDriver& d) {
               d.Focus(IDC_CHIEF_PROMOTER)
                   .Tab()
                   .Answer(Prompt("Chief Promoter's Name is Mandatory"));
               // The first Tab lands on the IT PAN box and the second leaves it empty, which
               // brings up its prompt.
               d.Keys("A KUMAR").Tab().Tab().Answer(Prompt("Chief Promoter's IT Pan is Mandatory"));
             },
         .focus = IDC_IT_PAN},
    }));

TEST_F(ApplicantChecks, ARefusalSwallowsTheSaveClick) {
  int saves = 0;
  // Counts the Save clicks that reach the dialog; the PLR refusal that the click triggers by
  // taking focus must stop the click from getting through.
  dialog().On(IDC_SAVE, ui::Event::Click, [&saves] { ++saves; });
  Run({.name = "PLR 0 and Save",
       .given = {{IDC_BANK_REFERENCE, "REF1"}},
       .user =
           [](ScriptDriver& d) {
             d.Replace(IDC_PLR, "0").Click(IDC_SAVE).Answer(Prompt("Invalid PLR"));
           },
       .focus = IDC_PLR,
       .texts = {{IDC_PLR, ""}},
       .beeps = 1});
  EXPECT_EQ(saves, 0);
}

// The date of incorporation is tested as its eighth digit is typed, early dates allowed.
TEST_F(ApplicantChecks, TheDateOfIncorporationAtItsEighthDigit) {
  struct Case {
    std::string digits;
    bool refused;
  };
  // 12122026 passes while 13122026 and 01012027 are refused, so the limit lies between the first
  // two; 30022020 names no day in February.
  for (const Case& c : std::vector<Case>{{"15081995", false},
                                         {"12122026", false},
                                         {"13122026", true},
                                         {"01012027", true},
                                         {"30022020", true}}) {
    SCOPED_TRACE(c.digits);
    // Puts the box back to its empty mask before each case, so the digits of one case do not carry
    // into the next.
    view.ResetDateBox(IDC_INCORPORATION_DATE);
    const std::size_t boxesBefore = driver.boxes().size();
    const int beepsBefore = beeps();
    // The first seven digits must open no box; the check runs only on the eighth digit.
    driver.Click(IDC_INCORPORATION_DATE).Keys(c.digits.substr(0, 7));
    Play();
    EXPECT_EQ(driver.boxes().size(), boxesBefore);
    driver.Keys(c.digits.substr(7));
    if (c.refused) driver.Answer(Prompt("Invalid Date"));
    Play();
    EXPECT_TRUE(driver.scriptDone());
    // An accepted date is shown as dd/mm/yyyy, so 15081995 becomes 15/08/1995; a refused date puts
    // back the empty mask.
    EXPECT_EQ(text(IDC_INCORPORATION_DATE),
              c.refused
                  ? "__/__/____"
                  : c.digits.substr(0, 2) + "/" + c.digits.substr(2, 2) + "/" + c.digits.substr(4));
    EXPECT_EQ(focusId(), IDC_INCORPORATION_DATE);
    EXPECT_EQ(beeps() - beepsBefore, c.refused ? 1 : 0);
  }
}

}  // namespace
}  // namespace mirsa_test
