// The procedures that the field checks share, on the entry form's own boxes.
#include "mirsaclient/entry/checks/SharedProcedures.h"

#include <gtest/gtest.h>

#include "mirsaclient/entry/NumberText.h"
#include "tests/mirsaclient/entry/checks/CheckedFormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;

class SharedProcedures : public CheckedFormTest {};

// RecallScroll is checked at three scroll positions against the PLR's bottom edge at 221: at 200
// the edge sits at 21 and two scrolls are recorded, 0 then 450; at 700 it sits at -479 and only
// the scroll to 0 is recorded; at 100 it sits at 121 and nothing is recorded.
TEST_F(SharedProcedures, RecallScrollBringsABoxAboveTheWindowBack) {
  // The PLR's bottom edge lies at screen y 100 + 75 * 13 / 8 = 221 at position 0.
  view.ScrollTo(200);  // 21: just above the window
  // ScrollTo records its own position too, so the list is emptied before each call and holds only
  // what RecallScroll does.
  view.scrolls.clear();
  RecallScroll(view, IDC_PLR);
  EXPECT_EQ(view.scrolls, (std::vector<int>{0, 450}));

  view.ScrollTo(700);  // -479: far above
  view.scrolls.clear();
  RecallScroll(view, IDC_PLR);
  EXPECT_EQ(view.scrolls, (std::vector<int>{0}));

  view.ScrollTo(100);  // 121: visible
  view.scrolls.clear();
  RecallScroll(view, IDC_PLR);
  EXPECT_TRUE(view.scrolls.empty());
}

// A disarmed PromptIfEmpty on an empty box shows nothing but arms the flag, so the next call on an
// empty box prompts; a filled box neither prompts nor touches the flag.
TEST_F(SharedProcedures, PromptIfEmptyPromptsOnlyWhileArmedAndArmsEitherWay) {
  Checks().promptArmed = false;
  PromptIfEmpty(view, IDC_BANK_REFERENCE, "Bank Reference Number is Mandatory");
  EXPECT_TRUE(driver.boxes().empty());
  EXPECT_TRUE(Checks().promptArmed);

  // The caret is put on another box first, so finding it on the bank reference afterwards shows
  // that the prompt moved it there.
  dialog().SetFocus(IDC_UNIT_NAME);
  driver.Answer(Prompt("Bank Reference Number is Mandatory"));
  PromptIfEmpty(view, IDC_BANK_REFERENCE, "Bank Reference Number is Mandatory");
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(focusId(), IDC_BANK_REFERENCE);

  Checks().promptArmed = false;
  dialog().SetDlgItemText(IDC_BANK_REFERENCE, "REF1");
  PromptIfEmpty(view, IDC_BANK_REFERENCE, "Bank Reference Number is Mandatory");
  EXPECT_FALSE(Checks().promptArmed);  // a filled box leaves the flag alone
}

TEST_F(SharedProcedures, ARefusalBeepsShowsFocusesFillsAndSelects) {
  dialog().SetDlgItemText(IDC_PROJECT_COST, "1500");
  dialog().SetDlgItemText(IDC_WC_ASSESSED, "12A");
  // Refuse acts only while prompts are armed, so they are armed before the refusal.
  ArmPrompts();
  driver.Answer(Prompt("Invalid Working Capital Assessed"));
  Refuse(view, IDC_WC_ASSESSED, "Invalid Working Capital Assessed", {.fill = "0"});
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(driver.sounds(), (std::vector<ui::Tone>{{430, 500}}));
  EXPECT_EQ(focusId(), IDC_WC_ASSESSED);
  EXPECT_EQ(text(IDC_WC_ASSESSED), "0");
  // A selection length of 1 is the whole of the fill "0", so the filled text is selected in full.
  EXPECT_EQ(dialog().control(IDC_WC_ASSESSED).selectionLength(), 1);

  Checks().promptArmed = false;  // a disarmed refusal does nothing at all
  dialog().SetDlgItemText(IDC_WC_ASSESSED, "12A");
  Refuse(view, IDC_WC_ASSESSED, "Invalid Working Capital Assessed", {.fill = "0"});
  EXPECT_EQ(text(IDC_WC_ASSESSED), "12A");
  // The count is still 1 from the first refusal, so the disarmed one did not beep.
  EXPECT_EQ(beeps(), 1);
}

TEST_F(SharedProcedures, TrailingDotRule) {
  struct Case {
    std::string text;
    TrailingDot found;
    std::string after;
  };
  dialog().SetDlgItemText(IDC_BANK_REFERENCE, "REF1");
  // "12." loses its dot and becomes "12"; "1.2." keeps its last dot because another dot sits
  // earlier in the text; a lone "." is refused and the box is emptied.
  for (const Case& c : std::vector<Case>{{"12", TrailingDot::None, "12"},
                                         {"12.", TrailingDot::Removed, "12"},
                                         {"12.5", TrailingDot::Inside, "12.5"},
                                         {"1.2.", TrailingDot::Inside, "1.2."},
                                         {".", TrailingDot::OnlyDot, ""}}) {
    dialog().SetDlgItemText(IDC_PLR, c.text);
    // Only the lone-dot case queues an answer, so it is the only case expected to prompt;
    // scriptDone afterwards confirms that the prompt was shown.
    if (c.found == TrailingDot::OnlyDot) driver.Answer(Prompt("PLR Cannot Contain only . Symbol"));
    EXPECT_EQ(ApplyTrailingDotRule(view, IDC_PLR, c.text, "PLR Cannot Contain only . Symbol"),
              c.found)
        << c.text;
    EXPECT_EQ(text(IDC_PLR), c.after) << c.text;
  }
  EXPECT_TRUE(driver.scriptDone());
  // Removing a trailing dot is silent, so the single beep and the caret on the PLR both come from
  // the lone-dot refusal.
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(focusId(), IDC_PLR);
}

TEST_F(SharedProcedures, TheTotalsFollowEveryChange) {
  dialog().SetDlgItemText(IDC_MORATORIUM, "6");
  dialog().SetDlgItemText(IDC_REPAYMENT, "60");
  EXPECT_EQ(text(IDC_TOTAL_PERIOD), "66");
  dialog().SetDlgItemText(IDC_MORATORIUM, "");
  dialog().SetDlgItemText(IDC_REPAYMENT, "");
  // Empty boxes count as 0, so the total becomes "0" and is not left empty.
  EXPECT_EQ(text(IDC_TOTAL_PERIOD), "0");

  dialog().SetDlgItemText(IDC_PROJECT_COST, "1500.5");
  dialog().SetDlgItemText(IDC_WC_ASSESSED, "200");
  // The outlay is written with two decimals: 1500.5 + 200 gives "1700.50".
  EXPECT_EQ(text(IDC_PROJECT_OUTLAY), "1700.50");
  dialog().SetDlgItemText(IDC_PROJECT_COST, "99999999999999999");
  dialog().SetDlgItemText(IDC_WC_ASSESSED, "INF");
  // "INF" counts as 0, and 99999999999999999 has no exact double, so the sum prints as
  // 100000000000000000.00.
  EXPECT_EQ(text(IDC_PROJECT_OUTLAY), "100000000000000000.00");

  dialog().SetDlgItemText(IDC_NEF, "1E400");
  dialog().SetDlgItemText(IDC_OTHER_EQUITY, "2.5");
  // Exponents are not read, so "1E400" counts as 1, and 1 + 2.5 gives "3.50".
  EXPECT_EQ(text(IDC_EQUITY_TOTAL), "3.50");
}

// 2147483648 is one past the largest 32-bit signed int, and it still does not count as zero, so no
// wrap takes place; "007" has the whole part 7, while text with no digits, such as "ABC", counts
// as zero.
TEST(FieldNumbers, WholeNumbersOfAnyLengthAndNoExponents) {
  EXPECT_TRUE(LeadingWholeIsZero("0"));
  EXPECT_TRUE(LeadingWholeIsZero("0.5"));
  EXPECT_TRUE(LeadingWholeIsZero(".5"));
  EXPECT_TRUE(LeadingWholeIsZero("ABC"));
  EXPECT_FALSE(LeadingWholeIsZero("2147483648"));
  EXPECT_FALSE(LeadingWholeIsZero("99999999999999999999"));
  EXPECT_FALSE(LeadingWholeIsZero("007"));
  // LeadingDecimal reads a sign, digits and a point after leading blanks, and stops at the first
  // other character, so "INF" and "NAN" give 0, "1E5" gives 1 and " 12.5X" gives 12.5.
  EXPECT_EQ(LeadingDecimal("INF"), 0.0);
  EXPECT_EQ(LeadingDecimal("1E5"), 1.0);
  EXPECT_EQ(LeadingDecimal("NAN"), 0.0);
  EXPECT_EQ(LeadingDecimal(" 12.5X"), 12.5);
  EXPECT_EQ(LeadingDecimal("-3"), -3.0);
  EXPECT_EQ(LeadingDecimal("2147483648"), 2147483648.0);
}

// The dates are day/month/year; the year is compared first, then the month, then the day, so
// 31/12/2003 is not later than 01/01/2004, and an equal date is not later.
TEST(FieldDates, LaterComparesYearMonthAndDayAsText) {
  EXPECT_TRUE(IsLaterDate("15/03/2004", "10/03/2004"));
  EXPECT_FALSE(IsLaterDate("10/03/2004", "10/03/2004"));
  EXPECT_FALSE(IsLaterDate("31/12/2003", "01/01/2004"));
  EXPECT_TRUE(IsLaterDate("01/02/2004", "31/01/2004"));
}

TEST(FieldNumbers, TheRateIsNarrowedAgainstThePlr) {
  EXPECT_TRUE(RateExceedsPlrByMoreThanThree("13.1", "10.1"));
  EXPECT_FALSE(RateExceedsPlrByMoreThanThree("13", "10"));
  EXPECT_FALSE(RateExceedsPlrByMoreThanThree("13.5", "10.5"));
}

}  // namespace
}  // namespace mirsa_test
