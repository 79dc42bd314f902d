// Random applications built from the save rules always pass the validation, and their record
// lines read back onto a form build the same lines again.
#include <gtest/gtest.h>

#include <random>

#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/RecordLayout.h"
#include "mirsaclient/entry/checks/SaveValidation.h"
#include "mirsaclient/shell/ProcessState.h"
#include "tests/mirsaclient/entry/checks/CheckedFormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;

// A random valid application, as the rules allow one: box texts in the order a stored record
// fills them (each amount before its date), radio buttons and combo choices.
class RandomApplication {
 public:
  // A fixed seed makes each application reproducible, so a seed named by SCOPED_TRACE in a failure
  // can be replayed alone.
  explicit RandomApplication(unsigned seed) : random_(seed) {}

  // The values are drawn in a fixed order from random_, so changing the order of draws changes
  // every seed's application.
  void FillInto(ui::Dialog& form) {
    const int facility = Pick({IDC_FACILITY_TC, IDC_FACILITY_WC, IDC_FACILITY_BOTH});
    // tc is true for TC and Both, and wc is true for WC and Both. These two flags decide which
    // credit groups are filled below.
    const bool tc = facility != IDC_FACILITY_WC;
    const bool wc = facility != IDC_FACILITY_TC;
    form.control(facility).SetChecked(true);
    // plr is drawn first because both interest rates are built from it. The PLR box shows plr plus
    // "", ".5", ".25" or ".", so it is never below plr. The TC rate is plr+0..3 and the WC rate is
    // plr or plr.75, so neither exceeds the PLR by more than 3. For example, with plr 12 and PLR
    // "12.5", a TC rate of 15 is 2.5 above.
    const int plr = Small(5, 20);
    // Only constitution 0 may leave the other promoters empty, as the box list below shows.
    const int constitution = Small(0, 4);
    form.control(IDC_CONSTITUTION).SetSelection(constitution);
    form.control(IDC_GENDER).SetSelection(Small(0, 1));
    form.control(IDC_INDUSTRY_TYPE).SetSelection(Small(0, 22));
    form.control(IDC_LAST_DISBURSEMENT).SetSelection(Small(0, 1));
    // An existing unit gets an outstanding loan and defaults; a new unit leaves both empty.
    const bool existing = Between(0, 1) == 1;
    form.control(existing ? IDC_EXISTING_UNIT : IDC_NEW_UNIT).SetChecked(true);

    const long long cost = Between(1, 50'000'000);
    // A WC application needs assessed of at least 1, because its limit is drawn from 1..assessed.
    // TC alone may have 0.
    const long long assessed = Between(wc ? 1 : 0, 5'000'000);
    const long long sales = Between(1, 90'000'000);
    const long long sanctioned = Between(1, 10'000'000);
    // disbursed never exceeds sanctioned, since it is drawn from 1..sanctioned.
    const long long disbursed = Between(1, sanctioned);
    // About two draws in three give a disbursement. Its date then equals the sanction date, so
    // sanction is never later than disbursement.
    const bool disbursement = Between(0, 2) > 0;
    const std::string sanctionDate = Date(2001, 2025);
    const std::string disbursementDate = disbursement ? sanctionDate : "";

    // Exports, when present, are drawn from 0..sales and so never exceed the sales. The pin is
    // always six digits.
    std::vector<std::pair<int, std::string>> boxes = {
        {IDC_BANK_REFERENCE, Words(1, 30)},
        {IDC_PLR, std::to_string(plr) + Pick({"", ".5", ".25", "."})},
        {IDC_UNIT_NAME, Words(1, 100)},
        {IDC_CHIEF_PROMOTER, Words(1, 100)},
        {IDC_IT_PAN, Words(1, 20)},
        {IDC_ADDRESS, Words(1, 500)},
        {IDC_CITY, Words(1, 100)},
        {IDC_PIN, std::to_string(Between(100000, 999999))},
        {IDC_OTHER_PROMOTERS, constitution == 0 && Between(0, 1) ? "" : Words(1, 500)},
        {IDC_SSI_REGISTRATION, Between(0, 1) ? Words(1, 25) : ""},
        {IDC_INCORPORATION_DATE, Between(0, 1) ? Date(1950, 2026) : ""},
        {IDC_OUTSTANDING_LOAN, existing ? Amount(0, 1'000'000) : ""},
        {IDC_DEFAULTS, existing ? Amount(0, 1'000) : ""},
        {IDC_PROJECT_COST, std::to_string(cost)},
        {IDC_WC_ASSESSED, std::to_string(assessed)},
        {IDC_PROMOTERS_CONTRIBUTION, Amount(0, 1'000'000)},
        {IDC_NEF, Amount(0, 1'000'000)},
        {IDC_OTHER_EQUITY, Amount(0, 1'000'000)},
        {IDC_PEOPLE_EMPLOYED, std::to_string(Between(1, 9999))},
        {IDC_PROJECTED_SALES, std::to_string(sales)},
        {IDC_PROJECTED_EXPORTS, Between(0, 1) ? std::to_string(Between(0, sales)) : ""},
    };
    if (tc) {
      // The TC boxes are appended after the common ones, keeping each amount ahead of its date.
      boxes.insert(boxes.end(),
                   {
                       {IDC_TC_AMOUNT_SANCTIONED, std::to_string(sanctioned)},
                       {IDC_TC_SANCTION_DATE, sanctionDate},
                       {IDC_TC_INTEREST_RATE, std::to_string(plr + Between(0, 3))},
                       {IDC_TC_AMOUNT_DISBURSED, disbursement ? std::to_string(disbursed) : ""},
                       {IDC_TC_DISBURSEMENT_DATE, disbursementDate},
                       {IDC_TC_OUTSTANDING, Amount(0, 10'000'000)},
                       {IDC_MORATORIUM, std::to_string(Between(0, 999))},
                       {IDC_REPAYMENT, std::to_string(Between(1, 999))},
                   });
    }
    if (wc) {
      // The WC limit is drawn from 1..assessed, so it never exceeds the assessed amount.
      boxes.insert(boxes.end(), {
                                    {IDC_WC_LIMIT_SANCTIONED, std::to_string(Between(1, assessed))},
                                    {IDC_WC_SANCTION_DATE, Date(2001, 2025)},
                                    {IDC_WC_INTEREST_RATE, std::to_string(plr) + Pick({"", ".75"})},
                                    {IDC_WC_OUTSTANDING, Amount(0, 1'000'000)},
                                });
    }
    // Empty values are skipped, so those boxes keep whatever the new form starts with.
    for (const auto& [id, value] : boxes)
      if (!value.empty()) form.SetDlgItemText(id, value);
  }

 private:
  long long Between(long long low, long long high) {
    // Both bounds are inclusive, so Between(1, sanctioned) may return sanctioned itself.
    return std::uniform_int_distribution<long long>(low, high)(random_);
  }
  int Small(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    // Picks uniformly by index. An empty list would give the range 0..-1, so every call passes at
    // least one choice.
    return *(choices.begin() + Between(0, static_cast<long long>(choices.size()) - 1));
  }
  std::string Amount(long long low, long long high) {
    std::string amount = std::to_string(Between(low, high));
    // About one amount in three gets two decimals, e.g. 1500 becomes 1500.37.
    if (Between(0, 2) == 0) amount += "." + std::to_string(Between(10, 99));
    return amount;
  }
  std::string Words(int minLength, int maxLength) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.-/'";
    // The text starts with a letter and trailing blanks are stripped, so it is never empty and
    // never starts or ends with a blank. kLetters has no | character.
    std::string text(1, 'A' + static_cast<char>(Between(0, 25)));
    // The length is capped at 40 whatever maxLength is, so a 500-character box still gets at most
    // 40.
    const long long length = Between(minLength, std::min(maxLength, 40));
    while (static_cast<long long>(text.size()) < length)
      text += kLetters[static_cast<std::size_t>(Between(0, kLetters.size() - 1))];
    while (text.back() == ' ') text.pop_back();
    return text;
  }
  std::string Date(int firstYear, int lastYear) {
    // Days stop at 28 so every month is valid. two pads single digits, e.g. day 7 becomes "07".
    const auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(Between(1, 28)) + "/" + two(Between(1, 12)) + "/" +
           std::to_string(Between(firstYear, lastYear));
  }

  // One generator per application, seeded in the constructor.
  std::mt19937 random_;
};

class ValidApplications : public CheckedFormTest {
 protected:
  ValidApplications() {
    // The district data must be in place before WithDistricts loads the state and district lists.
    CopyShippedDistricts();
    g_strUserId = "MAKER1";
  }
  void WithDistricts(ui::Dialog& page) {
    // A failed ASSERT inside this void helper returns only from the helper, and the calling loop
    // carries on.
    ASSERT_TRUE(LoadStateList(page.control(IDC_STATE)));
    ASSERT_TRUE(LoadDistrictList(page.control(IDC_DISTRICT), page.GetDlgItemText(IDC_STATE)));
    // The first district of the loaded state is chosen, the same on both forms of a round trip.
    page.control(IDC_DISTRICT).SetSelection(0);
  }
};

TEST_F(ValidApplications, AlwaysPassAndTheirLinesReadBackEqual) {
  // 200 seeds, each filling and checking two fresh forms.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CheckedForm filled(toolkit);
    WithDistricts(filled.dialog());
    RandomApplication(seed).FillInto(filled.dialog());
    // message is preset so the next check proves that a passing validation leaves it untouched.
    std::string message = "untouched";
    ASSERT_TRUE(ValidateApplication(filled, message)) << message;
    EXPECT_EQ(message, "untouched");

    RecordFormState state;
    // The line built from the filled form is read onto a second, fresh form, which must build the
    // identical line.
    const std::string line = BuildRecordLine(filled.dialog(), state);
    CheckedForm shown(toolkit);
    WithDistricts(shown.dialog());
    RecordFormState shownState;
    ASSERT_TRUE(FillFromRecordLine(shown.dialog(), line, shownState));
    // The read-back form rebuilds in kModeModify mode and must still produce the same line.
    shownState.mode = kModeModify;
    EXPECT_EQ(BuildRecordLine(shown.dialog(), shownState), line);
    EXPECT_TRUE(ValidateApplication(shown, message)) << message;
    // Across the whole round trip no message box may appear and no sound may play.
    EXPECT_TRUE(driver.boxes().empty());
    EXPECT_TRUE(driver.sounds().empty());
  }
}

}  // namespace
}  // namespace mirsa_test
