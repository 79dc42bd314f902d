// A maker tabs through an empty application form in Add mode: the field checks prompt for each
// mandatory box in entry order, the maker fills the box the prompt put the caret in and tabs on,
// and the application that results is saved.
#include <gtest/gtest.h>

#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "tests/mirsaclient/entry/FormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;

struct Stop {
  int tabs;             // Tab presses from the box filled last
  const char* prompt;   // the box that answers
  const char* caption;  // its caption
  int box;              // where the prompt leaves the caret
  const char* typed;    // what the maker types there
};

// The prompts of an empty form, in order, with the caret where each leaves it.
constexpr Stop kStops[] = {
    {1, "Bank Reference Number is Mandatory", kCaptionFieldCheck, IDC_BANK_REFERENCE, "REF001"},
    {3, "Unit Name is Mandatory", kCaptionFieldCheck, IDC_UNIT_NAME, "SHAKTI TOOLS"},
    {2, "Unit Address is Mandatory", kCaptionFieldCheck, IDC_ADDRESS, "12 MIDC ROAD"},
    {2, "Unit City is Mandatory", kCaptionFieldCheck, IDC_CITY, "PUNE"},
    {2, "Unit Pin is Mandatory", kCaptionFieldCheck, IDC_PIN, "411001"},
    {6, "Chief Promoter's Name is Mandatory", kCaptionFieldCheck, IDC_CHIEF_PROMOTER, "A KUMAR"},
    {2, "Chief Promoter's IT Pan is Mandatory", kCaptionFieldCheck, IDC_IT_PAN, "ABCDE1234F"},
    {6, "Project Cost is Mandatory", kCaptionFieldCheck, IDC_PROJECT_COST, "1500000"},
    {4, "NEF Amount is Mandatory", "TALVO-CLIENT ", IDC_NEF, "100000"},
    {4, "Other Amount is mandatory", kCaptionTalvoClient, IDC_OTHER_EQUITY, "50000"},
    {5, "No. Of People Employed is Mandatory", kCaptionFieldCheck, IDC_PEOPLE_EMPLOYED, "25"},
    {2, "Optimum Projected Sales is Mandatory", kCaptionFieldCheck, IDC_PROJECTED_SALES, "5000000"},
    {5, "Term Credit Sanctioned Amount is mandatory", kCaptionFieldCheck, IDC_TC_AMOUNT_SANCTIONED,
     "1000000"},
    {2, "Term Credit Date Of Sanction is Mandatory", kCaptionFieldCheck, IDC_TC_SANCTION_DATE,
     "15032024"},
    {3, "Interest Rate is Mandatory", kCaptionFieldCheck, IDC_TC_INTEREST_RATE, "14"},
    {6, "Moratorium Period is Mandatory", kCaptionFieldCheck, IDC_MORATORIUM, "6"},
};

class TabThroughForm : public FormTest {};

TEST_F(TabThroughForm, PromptsForEachMandatoryBoxInEntryOrderAndSaves) {
  Command(ID_APPLICATION_ADD);
  for (const Stop& stop : kStops) {
    for (int i = 0; i < stop.tabs; ++i) driver.Tab();
    driver.Answer({stop.prompt, stop.caption, ui::Icon::Warning, ui::Buttons::Ok, {}})
        .Do([stop](ui::Dialog& f) { EXPECT_EQ(f.focus()->id(), stop.box) << stop.prompt; })
        .Keys(stop.typed);
  }
  driver.Tab().Keys("60").Click(IDC_SAVE).Answer(
      {"New Application Added. Do you want to add another application?",
       "TALVO",
       {},
       ui::Buttons::YesNo},
      ui::Answer::No);
  Play();
  EXPECT_TRUE(driver.scriptDone());
  const auto records = DecodeStored(kNewFile).records;
  ASSERT_EQ(records.size(), 1u);
  const auto f = Split(records[0]);
  EXPECT_EQ(f[2], "REF001");
  EXPECT_EQ(f[9], "411001");
  EXPECT_EQ(f[21], "0");  // passed empty: written as 0
  EXPECT_EQ(f[33], "15/03/2024");
  EXPECT_EQ(f[40], "60");
}

}  // namespace
}  // namespace mirsa_test
