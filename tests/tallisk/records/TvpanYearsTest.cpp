// The entry form in 2026: TVPANs of every guarantee year are recorded, and an emptied amount
// whose "0" the next digit replaces.
#include <gtest/gtest.h>

#include "tests/tallisk/TalliskFixture.h"

namespace {

using namespace tallisk::periodical;
using tallisk_test::FormTest;

const char* const kListOfThreeYears =
    "001200340056|TV200312345|15/06/2003|ABC Industries|500000|200000\n"
    "001200340056|TV201087654|01/04/2010|Bharat Castings|500000|200000\n"
    "001200340056|TV202512345|10/05/2025|Coastal Foods|500000|200000\n";

std::string S(std::string_view name) {
  return std::string(name);
}

class TvpanYears : public FormTest {
 protected:
  TvpanYears() { clock.Set({2026, 4, 15, 10, 30, 0}); }
  void OpenWithList() {
    WriteText("tvpans.txt", kListOfThreeYears);
    Open(false);
  }
  // Enters a TVPAN by keys as a user would: the box offers the year prefix "TV202", which the
  // user keeps or shortens with Backspace before typing the rest.
  void StartRecord(int backspaces, const std::string& digits) {
    driver.Click(S(cmdAddSave));
    for (int i = 0; i < backspaces; ++i) driver.Press(ui::Key{ui::Key::kBackspace});
    driver.Keys(digits);
  }
};

TEST_F(TvpanYears, AccountsOfEveryYearAreRecorded) {
  OpenWithList();
  const struct {
    int backspaces;
    const char* digits;
  } entries[] = {{1, "0312345"}, {1, "1087654"}, {0, "512345"}};
  for (const auto& e : entries) {
    StartRecord(e.backspaces, e.digits);
    driver.Type(S(txtBranchName), "Main Branch")
        .Click(S(txtTermLoanOS))
        .Keys("250000")
        .Click(S(txtWorkingCapitalOS))
        .Keys("150000")
        .Click(S(cmdAddSave));
  }
  Play();
  EXPECT_TRUE(driver.scriptDone());
  const std::string data = ReadRaw("data2026.txt");
  for (const char* tvpan : {"|TV200312345|", "|TV201087654|", "|TV202512345|"})
    EXPECT_NE(data.find(tvpan), std::string::npos) << tvpan;
  EXPECT_EQ(Text(lblRecordCount), "3");
}

TEST_F(TvpanYears, ATvpanNotInTheListGoesBackToTheYearPrefix) {
  OpenWithList();
  StartRecord(0, "51234");
  driver.Click(S(txtBranchName)).Answer("Invalid TVPAN", "Tallisk");
  Play();
  EXPECT_EQ(Text(txtTVPAN), "TV202");
  EXPECT_EQ(form->focus(), &form->control(txtTVPAN));
}

TEST_F(TvpanYears, TheRecordCheckRefusesLettersAfterTv) {
  const struct {
    const char* tvpan;
    bool accepted;
  } cases[] = {{"TV200312345", true}, {"TV202512345", true},  {"TV2025", false},
               {"TVABC12345", false}, {"XX202512345", false}, {"TV2025 1234", false}};
  for (const auto& c : cases) EXPECT_EQ(tallisk::IsTvpanShape(c.tvpan), c.accepted) << c.tvpan;
}

TEST_F(TvpanYears, TypingIntoAnEmptiedAmountReplacesItsZero) {
  OpenWithList();
  StartRecord(0, "512345");
  driver.Type(S(txtBranchName), "Main Branch")
      .Click(S(txtTermLoanOS))
      .Keys("250000")
      .Do([this](ui::Dialog&) { form->control(txtTermLoanOS).SelectAllText(); })
      .Press(ui::Key{ui::Key::kBackspace})
      .Keys("200");
  Play();
  EXPECT_EQ(Text(txtTermLoanOS), "200");
}

TEST_F(TvpanYears, RefusedKeysSoundTheRefusalTone) {
  OpenWithList();
  StartRecord(0, "5a12345");  // a letter in the TVPAN
  driver.Type(S(txtBranchName), "Main");
  driver.Click(S(txtRemarks)).Keys("|");  // the field separator in a free-text box
  Play();
  EXPECT_EQ(Text(txtTVPAN), "TV202512345");
  EXPECT_EQ(Text(txtRemarks), "");
  EXPECT_EQ(driver.sounds().size(), 2u);
}

}  // namespace
