// The save-time validation on the checked form, behind a Save button that shows its message as
// the form does ("TALVO - Client", exclamation icon) after clearing the visited marks.
#include "mirsaclient/entry/checks/SaveValidation.h"

#include <gtest/gtest.h>

#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/TextValidators.h"
#include "tests/mirsaclient/entry/checks/CheckedFormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;
using ui::ScriptDriver;

// Caption of Save's own refusals; field-check prompts use other captions, e.g. "TALVO-CLIENT " for
// NEF.
constexpr const char* kCaptionSave = "TALVO - Client";
// What a date box shows once reset, expected after a refused date is cleared.
constexpr const char* kNoDate = "__/__/____";

// A Save refusal as the driver must meet it: the message, the Save caption, a warning icon and an
// OK button.
ui::ExpectedBox Refused(std::string message) {
  return {std::move(message), kCaptionSave, ui::Icon::Warning, ui::Buttons::Ok, {}};
}

// A valid application with both facilities, each amount before its date, as a stored record
// fills the form.
const std::vector<std::pair<int, std::string>> kValidApplication = {
    {IDC_BANK_REFERENCE, "REF/2026/001"},
    {IDC_PLR, "12.5"},
    {IDC_UNIT_NAME, "SHAKTI TOOLS"},
    {IDC_CHIEF_PROMOTER, "A KUMAR"},
    {IDC_IT_PAN, "ABCDE1234F"},
    {IDC_ADDRESS, "12 MIDC ROAD"},
    {IDC_CITY, "PUNE"},
    {IDC_PIN, "411001"},
    {IDC_OTHER_PROMOTERS, "B KUMAR, C KUMAR"},
    {IDC_SSI_REGISTRATION, "SSI/77"},
    {IDC_INCORPORATION_DATE, "15/08/1995"},
    {IDC_PROJECT_COST, "1500000"},
    {IDC_WC_ASSESSED, "200000"},
    {IDC_PROMOTERS_CONTRIBUTION, "300000"},
    {IDC_NEF, "100000"},
    {IDC_OTHER_EQUITY, "50000"},
    {IDC_PEOPLE_EMPLOYED, "25"},
    {IDC_PROJECTED_SALES, "5000000"},
    {IDC_PROJECTED_EXPORTS, "1000000"},
    {IDC_TC_AMOUNT_SANCTIONED, "1000000"},
    {IDC_TC_SANCTION_DATE, "15/03/2024"},
    {IDC_TC_INTEREST_RATE, "14.5"},
    {IDC_TC_AMOUNT_DISBURSED, "500000"},
    {IDC_TC_DISBURSEMENT_DATE, "20/03/2024"},
    {IDC_TC_OUTSTANDING, "500000"},
    {IDC_MORATORIUM, "6"},
    {IDC_REPAYMENT, "60"},
    {IDC_WC_LIMIT_SANCTIONED, "150000"},
    {IDC_WC_SANCTION_DATE, "01/04/2024"},
    {IDC_WC_INTEREST_RATE, "13"},
    {IDC_WC_OUTSTANDING, "100000"},
};

// A form that fails one rule: what is changed on the valid application, then Save.
struct Fault {
  std::string name;
  // Applied after the valid application is filled and before Save is clicked.
  std::function<void(ui::Dialog&)> change;
  // An empty list means the save must pass.
  std::vector<ui::ExpectedBox> boxes;  // every box, the field checks' included, in order
  // 0 skips the focus check in Run; every Fails row supplies a focus.
  int focus = 0;
  // Box texts that must hold once the script has played.
  std::vector<std::pair<int, std::string>> texts;
  // Sounds counted from the click on, so any made while filling do not count.
  int beeps = 1;
  // Checked before filling; FillValid then empties the other facility's group for TC or WC alone.
  int facility = IDC_FACILITY_BOTH;
};

// Lets gtest print each parameter by its row name.
void PrintTo(const Fault& f, std::ostream* os) {
  *os << f.name;
}

class SaveTest : public CheckedFormTest {
 protected:
  SaveTest() {
    // A scripted click on Save runs the Save below.
    dialog().On(IDC_SAVE, ui::Event::Click, [this] { Save(); });
    // Selection 1 keeps these combos from failing. Constitution 1 makes the other promoters
    // mandatory, as row 12 expects, while 0 does not.
    for (int id : {IDC_GENDER, IDC_STATE, IDC_CONSTITUTION, IDC_INDUSTRY_TYPE})
      dialog().control(id).SetSelection(1);
  }

  // Save as the form runs it: the visited marks cleared, then the validation.
  void Save() {
    // The visited marks are cleared first, then the validation runs, in that order.
    Checks().ClearVisitedMarks();
    std::string message;
    // Counted on every click, whether or not the validation passes.
    ++saves;
    // On a pass nothing is shown. Run expects passes to be 1 exactly when a row scripts no boxes.
    if (ValidateApplication(view, message)) {
      ++passes;
      return;
    }
    // Shows the failing message with the caption, buttons and icon that Refused builds.
    toolkit.MessageBox(message, kCaptionSave, ui::Buttons::Ok, ui::Icon::Warning);
  }

  void FillValid(int facility) {
    // The facility radio is checked first, then every valid value is written in the list's order,
    // each amount before its date.
    dialog().control(facility).SetChecked(true);
    for (const auto& [id, value] : kValidApplication) dialog().SetDlgItemText(id, value);
    // TC alone empties the WC group, WC alone empties the TC group, and Both keeps everything.
    if (facility == IDC_FACILITY_TC)
      ClearGroup({IDC_WC_LIMIT_SANCTIONED, IDC_WC_INTEREST_RATE, IDC_WC_OUTSTANDING},
                 {IDC_WC_SANCTION_DATE});
    if (facility == IDC_FACILITY_WC)
      ClearGroup({IDC_TC_AMOUNT_SANCTIONED, IDC_TC_INTEREST_RATE, IDC_TC_AMOUNT_DISBURSED,
                  IDC_TC_OUTSTANDING, IDC_MORATORIUM, IDC_REPAYMENT},
                 {IDC_TC_SANCTION_DATE, IDC_TC_DISBURSEMENT_DATE});
    // The focus is placed on the first box and only then are the prompts armed, after all the
    // filling is done.
    dialog().SetFocus(IDC_BANK_REFERENCE);
    ArmPrompts();
  }

  void ClearGroup(std::initializer_list<int> boxes, std::initializer_list<int> dates) {
    // Date boxes go back to their empty state through ResetDateBox, while plain boxes are set to
    // "".
    for (int id : dates) view.ResetDateBox(id);
    for (int id : boxes) dialog().SetDlgItemText(id, "");
  }

  // Plays a fault: the change, a click on Save, the boxes; then checks where it all ends.
  void Run(const Fault& f) {
    SCOPED_TRACE(f.name);
    // Fill, then the row's change, then the click: the change always starts from a complete valid
    // form.
    FillValid(f.facility);
    f.change(dialog());
    // Sounds made before the click are excluded from the beep count.
    const std::size_t tonesBefore = driver.sounds().size();
    driver.Click(IDC_SAVE);
    // Each expected box is queued in order behind the click, so the field checks' prompts and
    // Save's refusal must come in that order.
    for (const ui::ExpectedBox& b : f.boxes) driver.Answer(b);
    Play();
    // Every queued step must be used; an expected box that never appeared leaves steps over.
    EXPECT_TRUE(driver.scriptDone()) << driver.stepsLeft() << " steps left";
    // A row with no boxes must pass once, and any other row must not pass at all.
    EXPECT_EQ(passes, f.boxes.empty() ? 1 : 0);
    if (f.focus != 0) {
      EXPECT_EQ(focusId(), f.focus);
    }
    for (const auto& [id, value] : f.texts) EXPECT_EQ(text(id), value) << "box " << id;
    // The beeps compared are only those made after the click.
    EXPECT_EQ(static_cast<int>(driver.sounds().size() - tonesBefore), f.beeps);
  }

  int saves = 0;
  int passes = 0;
};

// SaveTest with a Fault parameter, so each row runs on a fresh fixture.
class SaveFaults : public SaveTest, public ::testing::WithParamInterface<Fault> {};
TEST_P(SaveFaults, Plays) {
  Run(GetParam());
}

// Changes.
auto Set(int id, std::string value) {
  // id and value are captured by copy, so the change outlives the call that built it.
  return [id, value](ui::Dialog& d) { d.SetDlgItemText(id, value); };
}
auto Set(std::vector<std::pair<int, std::string>> values) {
  // The pairs are written in list order.
  return [values](ui::Dialog& d) {
    for (const auto& [id, value] : values) d.SetDlgItemText(id, value);
  };
}
auto Check(int id) {
  // Ticks a check box, as the collateral and guarantee rows need.
  return [id](ui::Dialog& d) { d.control(id).SetChecked(true); };
}
// A date of sanction put in while its amount is empty, as a stored record may hold it: the
// date's own field check then does not test it.
auto SanctionDateBehindItsAmount(int amount, int date, std::string value) {
  // The amount is emptied while the date is written and then restored. The date's field check
  // therefore sees no amount and lets the date stand, leaving it for Save's validation to refuse.
  return [amount, date, value](ui::Dialog& d) {
    const std::string kept = d.GetDlgItemText(amount);
    d.SetDlgItemText(amount, "");
    d.SetDlgItemText(date, value);
    d.SetDlgItemText(amount, kept);
  };
}

// The common row: one Save refusal with its focus and box texts. beeps defaults to 1, and the rows
// named "no beep" pass 0. Rate rows expect the caret in the sanction date, not the rate box: e.g.
// rate 16 against PLR 12.5 is 3.5 above and is refused.
Fault Fails(std::string name, std::function<void(ui::Dialog&)> change, std::string message,
            int focus, std::vector<std::pair<int, std::string>> texts = {}, int beeps = 1) {
  return {.name = std::move(name),
          .change = std::move(change),
          .boxes = {Refused(std::move(message))},
          .focus = focus,
          .texts = std::move(texts),
          .beeps = beeps};
}

// One valid application walked through every step: each form fails exactly at its step.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, SaveFaults,
    ::testing::ValuesIn(std::vector<Fault>{
        {.name = "the valid application passes", .change = [](ui::Dialog&) {}, .beeps = 0},
        Fails(
            "1 Others empty after a visit",
            [](ui::Dialog& d) {
              // Others is emptied and othersVisited is set. The row expects the Others message
              // ahead of every other step, even the bank reference.
              d.SetDlgItemText(IDC_OTHER_EQUITY, "");
              Checks().othersVisited = true;
            },
            "Other Amount is mandatory", IDC_OTHER_EQUITY),
        Fails("2 bank reference empty", Set(IDC_BANK_REFERENCE, ""),
              "Bank Reference Number is Mandatory", IDC_BANK_REFERENCE),
        Fails("2 bank reference with the separator", Set(IDC_BANK_REFERENCE, "REF|1"),
              "Bank Reference Number Cannot Contain | Symbol", IDC_BANK_REFERENCE,
              {{IDC_BANK_REFERENCE, ""}}),
        Fails("3 PLR empty", Set(IDC_PLR, ""), "PLR is Mandatory", IDC_PLR),
        Fails("3 PLR with a leading blank", Set(IDC_PLR, " 12"), "Invalid PLR Percentage", IDC_PLR,
              {{IDC_PLR, ""}}),
        Fails("4 unit name empty", Set(IDC_UNIT_NAME, ""), "Unit Name is Mandatory", IDC_UNIT_NAME),
        Fails("4 unit name with the separator", Set(IDC_UNIT_NAME, "A|B"),
              "Unit Name Cannot Contain | Symbol", IDC_UNIT_NAME, {{IDC_UNIT_NAME, ""}}),
        Fails("5 address empty", Set(IDC_ADDRESS, ""), "Unit Address is Mandatory", IDC_ADDRESS),
        Fails("5 address with the separator", Set(IDC_ADDRESS, "A|B"),
              "Unit Address Cannot Contain | Symbol", IDC_ADDRESS, {{IDC_ADDRESS, ""}}),
        Fails("6 city empty", Set(IDC_CITY, ""), "Unit City is Mandatory", IDC_CITY),
        Fails("6 city with the separator", Set(IDC_CITY, "A|B"),
              "Unit City Cannot Contain | Symbol", IDC_CITY, {{IDC_CITY, ""}}),
        Fails("7 pin empty", Set(IDC_PIN, ""), "Unit Pin is Mandatory", IDC_PIN),
        Fails("7 pin of five digits", Set(IDC_PIN, "41100"), "Pin Number Must be 6 Digits ",
              IDC_PIN),
        Fails("7 pin with a letter", Set(IDC_PIN, "41A001"), "Invalid Unit Pin", IDC_PIN,
              {{IDC_PIN, ""}}),
        Fails("8 SSI registration with the separator, no beep", Set(IDC_SSI_REGISTRATION, "A|B"),
              "SSI Registration Cannot Contain | Symbol", IDC_SSI_REGISTRATION,
              {{IDC_SSI_REGISTRATION, ""}}, 0),
        Fails("9 date of incorporation partly typed", Set(IDC_INCORPORATION_DATE, "15/08/19__"),
              "Invalid Unit Date of Incorporation", IDC_INCORPORATION_DATE,
              {{IDC_INCORPORATION_DATE, kNoDate}}),
        Fails("10 chief promoter empty", Set(IDC_CHIEF_PROMOTER, ""),
              "Chief Promoter's Name is Mandatory", IDC_CHIEF_PROMOTER),
        Fails("10 chief promoter with the separator", Set(IDC_CHIEF_PROMOTER, "A|B"),
              "Chief Promoter's Cannot Contain | Symbol", IDC_CHIEF_PROMOTER,
              {{IDC_CHIEF_PROMOTER, ""}}),
        Fails("11 IT PAN empty", Set(IDC_IT_PAN, ""), "Chief Promoter's IT Pan is Mandatory",
              IDC_IT_PAN),
        Fails("11 IT PAN with the separator", Set(IDC_IT_PAN, "A|B"),
              "Chief Promoter's IT Pan Cannot Contain | Symbol", IDC_IT_PAN, {{IDC_IT_PAN, ""}}),
        Fails("12 other promoters of a partnership empty", Set(IDC_OTHER_PROMOTERS, ""),
              "Other Promoter's Name is Mandatory", IDC_OTHER_PROMOTERS),
        Fails("12 other promoters with the separator", Set(IDC_OTHER_PROMOTERS, "A|B"),
              "Other Promoter's Name Cannot Contain | Symbol", IDC_OTHER_PROMOTERS,
              {{IDC_OTHER_PROMOTERS, ""}}),
        Fails("13 outstanding loan with a comma", Set(IDC_OUTSTANDING_LOAN, "1,500"),
              "Invalid Outstanding Amount", IDC_OUTSTANDING_LOAN, {{IDC_OUTSTANDING_LOAN, ""}}),
        Fails("14 defaults with a comma", Set(IDC_DEFAULTS, "1,500"), "Invalid Default Amount",
              IDC_DEFAULTS, {{IDC_DEFAULTS, ""}}),
        Fails(
            "15 no scheme", [](ui::Dialog& d) { d.control(IDC_SCHEME).SetSelection(-1); },
            "Scheme Name is Mandatory", IDC_SCHEME),
        Fails("16 project cost empty", Set(IDC_PROJECT_COST, ""), "Project Cost is Mandatory",
              IDC_PROJECT_COST),
        Fails("16 project cost with a letter", Set(IDC_PROJECT_COST, "15A"), "Invalid Project Cost",
              IDC_PROJECT_COST, {{IDC_PROJECT_COST, ""}}),
        Fails("19 NEF empty", Set(IDC_NEF, ""), "NEF Amount is Mandatory", IDC_NEF),
        Fails("19 NEF with a comma", Set(IDC_NEF, "1,000"), "Invalid NEF Price", IDC_NEF,
              {{IDC_NEF, ""}}),
        Fails("20 Others empty", Set(IDC_OTHER_EQUITY, ""), "Other Amount is mandatory",
              IDC_OTHER_EQUITY),
        Fails("20 Others with a comma", Set(IDC_OTHER_EQUITY, "1,000"),
              "Invalid Other Equity Assistance", IDC_OTHER_EQUITY, {{IDC_OTHER_EQUITY, ""}}),
        Fails("21 collateral security", Check(IDC_COLLATERAL),
              "This Application is not eligible for TALVO Scheme. Collateral Security Exists.",
              IDC_SAVE),
        Fails("22 third party guarantee", Check(IDC_THIRD_PARTY_GUARANTEE),
              "This Application is not eligible for TALVO Scheme. There is a third party "
              "assistance",
              IDC_SAVE),
        Fails("23 people employed empty", Set(IDC_PEOPLE_EMPLOYED, ""),
              "No. of People employed is mandatory", IDC_PEOPLE_EMPLOYED),
        Fails("23 people employed with a letter", Set(IDC_PEOPLE_EMPLOYED, "2A"),
              "Invalid Number of Employees", IDC_PEOPLE_EMPLOYED, {{IDC_PEOPLE_EMPLOYED, ""}}),
        Fails("24 sales empty", Set(IDC_PROJECTED_SALES, ""),
              "Optimum Projected Sales Turnover Amount is mandatory", IDC_PROJECTED_SALES),
        Fails("24 sales with a comma", Set(IDC_PROJECTED_SALES, "5,000"),
              "Invalid Optimum Projected Sales", IDC_PROJECTED_SALES, {{IDC_PROJECTED_SALES, ""}}),
        Fails("24 exports above the sales", Set(IDC_PROJECTED_EXPORTS, "5000001"),
              "Invalid Optimum Projected Sales", IDC_PROJECTED_SALES, {{IDC_PROJECTED_SALES, ""}}),
        Fails("25 exports with a comma", Set(IDC_PROJECTED_EXPORTS, "1,000"),
              "Invalid Optimum Projected Exports", IDC_PROJECTED_EXPORTS,
              {{IDC_PROJECTED_EXPORTS, ""}}),
    }));

// The credit facility's steps, with "Both" unless a row says otherwise.
INSTANTIATE_TEST_SUITE_P(
    EveryCreditStep, SaveFaults,
    ::testing::ValuesIn(std::vector<Fault>{
        Fails("26 TC amount empty", Set(IDC_TC_AMOUNT_SANCTIONED, ""),
              "Term Credit Sanctioned Amount is mandatory", IDC_TC_AMOUNT_SANCTIONED),
        Fails("27 TC amount 0", Set(IDC_TC_AMOUNT_SANCTIONED, "0"),
              "Invalid Term Credit Sanctioned Amount", IDC_TC_AMOUNT_SANCTIONED,
              {{IDC_TC_AMOUNT_SANCTIONED, ""}}),
        Fails(
            "28 TC date of sanction empty",
            [](ui::Dialog& d) { ResetDateBox(d.control(IDC_TC_SANCTION_DATE)); },
            "Term Credit Sanctioned Date is mandatory", IDC_TC_SANCTION_DATE),
        Fails("29 TC date of sanction before June 2000",
              SanctionDateBehindItsAmount(IDC_TC_AMOUNT_SANCTIONED, IDC_TC_SANCTION_DATE,
                                          "20/05/2000"),
              "Invalid Term Credit Sanction Date", IDC_TC_SANCTION_DATE,
              {{IDC_TC_SANCTION_DATE, kNoDate}}),
        Fails("30 TC date of sanction after the disbursement",
              SanctionDateBehindItsAmount(IDC_TC_AMOUNT_SANCTIONED, IDC_TC_SANCTION_DATE,
                                          "25/03/2024"),
              "Date of Sanction Must be Prior to Date of Disbursement", IDC_TC_SANCTION_DATE,
              {{IDC_TC_SANCTION_DATE, kNoDate}}),
        Fails("31 TC rate empty", Set(IDC_TC_INTEREST_RATE, ""),
              "Term Credit Interest Rate is mandatory", IDC_TC_SANCTION_DATE),
        Fails("31 TC rate above 100", Set(IDC_TC_INTEREST_RATE, "101"),
              "Invalid Term Credit Interest Rate", IDC_TC_SANCTION_DATE,
              {{IDC_TC_INTEREST_RATE, ""}}),
        Fails("31 TC rate 16 against a PLR of 12.5", Set(IDC_TC_INTEREST_RATE, "16"),
              "Interest Rate Should not be More than PLR by 3", IDC_TC_SANCTION_DATE,
              {{IDC_TC_INTEREST_RATE, ""}}),
        Fails("32 amount disbursed with a comma", Set(IDC_TC_AMOUNT_DISBURSED, "1,5"),
              "Invalid Term Credit Amount Disbursed", IDC_TC_SANCTION_DATE,
              {{IDC_TC_AMOUNT_DISBURSED, ""}}),
        Fails(
            "33 amount disbursed without a date, no beep",
            [](ui::Dialog& d) { ResetDateBox(d.control(IDC_TC_DISBURSEMENT_DATE)); },
            "Enter the Date of Disbursement", IDC_TC_DISBURSEMENT_DATE, {}, 0),
        Fails("34 date of disbursement partly typed", Set(IDC_TC_DISBURSEMENT_DATE, "20/03/202_"),
              "Invalid Disbursement Date", IDC_TC_DISBURSEMENT_DATE,
              {{IDC_TC_DISBURSEMENT_DATE, kNoDate}}),
        Fails("34 TC amount 0.00 with a date of disbursement",
              Set(IDC_TC_AMOUNT_SANCTIONED, "0.00"), "Enter the Sanctioned Amount",
              IDC_TC_AMOUNT_SANCTIONED),
        Fails("34 no amount disbursed with a date of disbursement",
              Set(IDC_TC_AMOUNT_DISBURSED, ""), "Enter the Disbursement Amount",
              IDC_TC_AMOUNT_DISBURSED),
        Fails("34 amount disbursed above the amount sanctioned",
              Set(IDC_TC_AMOUNT_DISBURSED, "1000000.5"),
              "The TC Sanctioned must be greater than or equal to Term Disbursement",
              IDC_TC_AMOUNT_DISBURSED),
        Fails("35 outstanding term credit with a comma", Set(IDC_TC_OUTSTANDING, "1,5"),
              "Invalid Outstanding Term Credit Value", IDC_TC_OUTSTANDING,
              {{IDC_TC_OUTSTANDING, ""}}),
        Fails("36 moratorium empty", Set(IDC_MORATORIUM, ""),
              "Term Credit Moratorium Period is mandatory", IDC_MORATORIUM),
        Fails("37 repayment empty", Set(IDC_REPAYMENT, ""),
              "Term Credit Repayment Period is mandatory", IDC_REPAYMENT),
        Fails("38 WC limit empty", Set(IDC_WC_LIMIT_SANCTIONED, ""),
              "Limit Sanctioned for Working Capital Assistance is mandatory",
              IDC_WC_LIMIT_SANCTIONED),
        Fails("38 WC limit 0", Set(IDC_WC_LIMIT_SANCTIONED, "0"),
              "Invalid Working Capital Limit Sanctioned", IDC_WC_LIMIT_SANCTIONED,
              {{IDC_WC_LIMIT_SANCTIONED, ""}}),
        Fails("39 WC limit above the assessed amount", Set(IDC_WC_LIMIT_SANCTIONED, "200000.5"),
              "Working Capital Limit Must be Less than or Equal to WC Assessed",
              IDC_WC_LIMIT_SANCTIONED, {{IDC_WC_LIMIT_SANCTIONED, ""}}),
        Fails(
            "40 WC date of sanction empty",
            [](ui::Dialog& d) { ResetDateBox(d.control(IDC_WC_SANCTION_DATE)); },
            "Sanctioned Date for Working Capital is mandatory", IDC_WC_SANCTION_DATE),
        Fails("40 WC date of sanction partly typed", Set(IDC_WC_SANCTION_DATE, "01/04/202_"),
              "Invalid Working Capital Sanction Date", IDC_WC_SANCTION_DATE,
              {{IDC_WC_SANCTION_DATE, kNoDate}}),
        Fails("41 WC rate empty", Set(IDC_WC_INTEREST_RATE, ""),
              "Interest Rate for Working Capital is mandatory", IDC_WC_SANCTION_DATE),
        Fails("41 WC rate above 100", Set(IDC_WC_INTEREST_RATE, "100.5"),
              "Invalid Working Capital Interest Rate", IDC_WC_SANCTION_DATE,
              {{IDC_WC_INTEREST_RATE, ""}}),
        Fails("41 WC rate 16 against a PLR of 12.5", Set(IDC_WC_INTEREST_RATE, "16"),
              "Interest Rate must not be greter than PLR by 3", IDC_WC_SANCTION_DATE,
              {{IDC_WC_INTEREST_RATE, ""}}),
        Fails("42 WC outstanding with a comma", Set(IDC_WC_OUTSTANDING, "1,5"),
              "Invalid Working Capital Outstanding Amount", IDC_WC_OUTSTANDING,
              {{IDC_WC_OUTSTANDING, ""}}),
        Fails("43 WC limit 0.00 with a date of disbursement", Set(IDC_WC_LIMIT_SANCTIONED, "0.00"),
              "Enter the Working Capital Limit Sanctioned Amount", IDC_WC_LIMIT_SANCTIONED),
    }));

// Returns the row with its facility changed. The WC rows below compare the limit with the assessed
// amount: 4000.1 against 4000.1 passes, and 16777217 against 16777216 is refused, two numbers a
// float would hold as the same value.
Fault WithFacility(int facility, Fault f) {
  f.facility = facility;
  return f;
}
// 1500 disbursed is above 1000 sanctioned. With a date of disbursement, the amount box's prompt
// comes before Save's refusal, giving two beeps. Without the date, only the missing-date message
// appears, with no beep.
const std::vector<std::pair<int, std::string>> kDisbursedAbove = {
    {IDC_TC_AMOUNT_SANCTIONED, "1000"}, {IDC_TC_AMOUNT_DISBURSED, "1500"}};

// The cases the validation is known for.
INSTANTIATE_TEST_SUITE_P(
    KnownCases, SaveFaults,
    ::testing::ValuesIn(std::vector<Fault>{
        Fails(
            "collateral and third party guarantee: only the collateral is named",
            [](ui::Dialog& d) {
              // Both boxes are ticked, yet only the collateral message is expected, so collateral
              // is checked before the guarantee.
              d.control(IDC_COLLATERAL).SetChecked(true);
              d.control(IDC_THIRD_PARTY_GUARANTEE).SetChecked(true);
            },
            "This Application is not eligible for TALVO Scheme. Collateral Security Exists.",
            IDC_SAVE),
        {.name = "a proprietary unit needs no other promoters",
         .change =
             [](ui::Dialog& d) {
               // Constitution 0 with no other promoters passes, unlike the fixture's selection 1
               // in row 12.
               d.control(IDC_CONSTITUTION).SetSelection(0);
               d.SetDlgItemText(IDC_OTHER_PROMOTERS, "");
             },
         .beeps = 0},
        WithFacility(IDC_FACILITY_TC,
                     {.name = "TC: a rate of 13 against a PLR of 10 passes",
                      .change = Set({{IDC_PLR, "10"}, {IDC_TC_INTEREST_RATE, "13"}}),
                      .beeps = 0}),
        WithFacility(IDC_FACILITY_TC, Fails("TC: a rate of 13.5 against a PLR of 10",
                                            Set({{IDC_PLR, "10"}, {IDC_TC_INTEREST_RATE, "13.5"}}),
                                            "Interest Rate Should not be More than PLR by 3",
                                            IDC_TC_SANCTION_DATE, {{IDC_TC_INTEREST_RATE, ""}})),
        WithFacility(IDC_FACILITY_TC,
                     Fails("TC: a date of sanction of 20/05/2000",
                           SanctionDateBehindItsAmount(IDC_TC_AMOUNT_SANCTIONED,
                                                       IDC_TC_SANCTION_DATE, "20/05/2000"),
                           "Invalid Term Credit Sanction Date", IDC_TC_SANCTION_DATE,
                           {{IDC_TC_SANCTION_DATE, kNoDate}})),
        // Save's focus move re-arms the prompts in the amount disbursed; its message box then
        // takes the focus, and the box's own check refuses the amount first.
        WithFacility(IDC_FACILITY_TC,
                     {.name = "1500 disbursed of 1000 sanctioned, with a date of disbursement",
                      .change = Set(kDisbursedAbove),
                      .boxes = {Prompt("Disbursement Amount must be Less than or Equal to TC "
                                       "Sanctioned"),
                                Refused("The TC Sanctioned must be greater than or equal to "
                                        "Term Disbursement")},
                      .focus = IDC_TC_AMOUNT_DISBURSED,
                      .texts = {{IDC_TC_AMOUNT_DISBURSED, ""}},
                      .beeps = 2}),
        WithFacility(IDC_FACILITY_TC,
                     Fails(
                         "1500 disbursed of 1000 sanctioned, without a date of disbursement",
                         [](ui::Dialog& d) {
                           // Set returns a change, and calling it writes both amounts before the
                           // date is reset.
                           Set(kDisbursedAbove)(d);
                           ResetDateBox(d.control(IDC_TC_DISBURSEMENT_DATE));
                         },
                         "Enter the Date of Disbursement", IDC_TC_DISBURSEMENT_DATE, {}, 0)),
        WithFacility(IDC_FACILITY_TC,
                     {.name = "TC amount 0.00 with neither disbursement nor its date passes",
                      .change =
                          [](ui::Dialog& d) {
                            // With neither a disbursement nor its date, a sanctioned 0.00 passes.
                            // With a date of disbursement the same 0.00 is refused, as a row 34
                            // case shows.
                            d.SetDlgItemText(IDC_TC_AMOUNT_DISBURSED, "");
                            ResetDateBox(d.control(IDC_TC_DISBURSEMENT_DATE));
                            d.SetDlgItemText(IDC_TC_AMOUNT_SANCTIONED, "0.00");
                          },
                      .beeps = 0}),
        WithFacility(IDC_FACILITY_WC, {.name = "WC: the term-credit boxes are not looked at",
                                       .change = [](ui::Dialog&) {},
                                       .beeps = 0}),
        WithFacility(IDC_FACILITY_WC, {.name = "WC: a limit of 4000.1 against 4000.1 assessed",
                                       .change = Set({{IDC_WC_ASSESSED, "4000.1"},
                                                      {IDC_WC_LIMIT_SANCTIONED, "4000.1"}}),
                                       .beeps = 0}),
        WithFacility(IDC_FACILITY_WC,
                     Fails("WC: a limit of 16777217 against 16777216 assessed",
                           Set({{IDC_WC_ASSESSED, "16777216"},
                                {IDC_WC_LIMIT_SANCTIONED, "16777217"}}),
                           "Working Capital Limit Must be Less than or Equal to WC Assessed",
                           IDC_WC_LIMIT_SANCTIONED, {{IDC_WC_LIMIT_SANCTIONED, ""}})),
        {.name = "exports equal to the sales at full precision pass",
         .change = Set({{IDC_PROJECTED_SALES, "16777217"}, {IDC_PROJECTED_EXPORTS, "16777217"}}),
         .beeps = 0},
    }));

// Save on a form filled only with the fixture's combo choices.
class BlankFormSave : public SaveTest {};

TEST_F(BlankFormSave, AsksForTheBankReferenceFirst) {
  // With PLR emptied too, the bank reference message is still the one expected, and the caret is
  // left there.
  dialog().SetDlgItemText(IDC_PLR, "");
  driver.Click(IDC_SAVE).Answer(Refused("Bank Reference Number is Mandatory"));
  Play();
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(focusId(), IDC_BANK_REFERENCE);
}

// Others visited earlier in the run: Save sends the focus to Others, whose focus check asks for
// the NEF before Save's own message is shown.
TEST_F(BlankFormSave, AfterAVisitToOthersTheNefPromptComesFirst) {
  // The flag is set directly rather than by visiting the industry combo.
  Checks().othersVisited = true;
  // Two boxes in order: the NEF prompt raised when focus reaches Others, then Save's own refusal.
  // The caret ends in NEF.
  driver.Click(IDC_SAVE)
      .Answer(Prompt("NEF Amount is Mandatory", "TALVO-CLIENT "))
      .Answer(Refused("Other Amount is mandatory"));
  Play();
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(focusId(), IDC_NEF);
}

// The recorded messages are written before the focus moves: the amount-disbursed check that
// the move fires reads its message and keeps the caret in the amount (it would otherwise send
// it to the date of sanction).
TEST_F(SaveTest, RecordsItsMessagesForTheFieldChecksAndLeavesNoTooEarlyMark) {
  // Three separate fills on one fixture, each calling ValidateApplication directly rather than
  // through the Save click.
  FillValid(IDC_FACILITY_TC);
  dialog().SetDlgItemText(IDC_TC_AMOUNT_SANCTIONED, "");
  std::string message;
  EXPECT_FALSE(ValidateApplication(view, message));
  // The validation stores its TC amount message where the field checks can read it.
  EXPECT_EQ(Checks().lastTcAmountSaveMessage, "Term Credit Sanctioned Amount is mandatory");

  FillValid(IDC_FACILITY_TC);
  // Disbursed 0 with its date still set gives the disbursement-amount message and leaves the caret
  // in that amount.
  dialog().SetDlgItemText(IDC_TC_AMOUNT_DISBURSED, "0");
  EXPECT_FALSE(ValidateApplication(view, message));
  EXPECT_EQ(message, "Enter the Disbursement Amount");
  EXPECT_EQ(focusId(), IDC_TC_AMOUNT_DISBURSED);
  EXPECT_EQ(Checks().lastDisbursementSaveMessage, "");  // the amount's focus check took it

  FillValid(IDC_FACILITY_TC);
  // The sanction date is placed behind its amount, so only the validation refuses it.
  SanctionDateBehindItsAmount(IDC_TC_AMOUNT_SANCTIONED, IDC_TC_SANCTION_DATE,
                              "20/05/2000")(dialog());
  EXPECT_FALSE(ValidateApplication(view, message));
  EXPECT_EQ(message, "Invalid Term Credit Sanction Date");
  // The validation's refusal must leave g_nDateTooEarly at 0.
  EXPECT_EQ(g_nDateTooEarly, 0);
}

TEST_F(SaveTest, StepsSeventeenAndEighteenWriteZeroAndTheTotalsFollow) {
  // An empty assessed amount and a contribution with a letter are both written as 0, and the save
  // still passes.
  FillValid(IDC_FACILITY_TC);
  dialog().SetDlgItemText(IDC_WC_ASSESSED, "");
  dialog().SetDlgItemText(IDC_PROMOTERS_CONTRIBUTION, "12A");
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(text(IDC_WC_ASSESSED), "0");
  EXPECT_EQ(text(IDC_PROMOTERS_CONTRIBUTION), "0");
  // The outlay shows the cost 1500000 with two decimals, and no sound is made at all.
  EXPECT_EQ(text(IDC_PROJECT_OUTLAY), "1500000.00");
  EXPECT_TRUE(driver.sounds().empty());
}

}  // namespace
}  // namespace mirsa_test
