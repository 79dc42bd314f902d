/*
 * Checks the mapping between the application form and a pipe-separated record line in both
 * directions. RecordMap ties each field after the maker to a control, a length limit and a label;
 * BuildRecordLine reads the form and a RecordFormState to make the line, and FillFromRecordLine
 * sets the form and that state from a line. The fixture creates the form with the shipped
 * districts file and the user MAKER1, then clears it, so each test starts from the form's first
 * items. Tests fill it either by FillRequired or from FullRecord, a complete record of another
 * maker, and compare fields by the kField indexes.
 */
#include "mirsaclient/entry/RecordLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/FormGroups.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/LabelColors.h"
#include "mirsaclient/shell/ProcessState.h"
#include "tests/mirsaclient/entry/EntryFixture.h"

namespace {

using namespace mirsa;

// Splits at every '|', with no escaping: n separators give n + 1 fields, and an empty line gives
// one empty field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

// The inverse of Fields: separators go only between fields, so Join(Fields(line)) returns the
// line.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "|" : "") + fields[i];
  return line;
}

// A complete new record of another maker, with both facilities.
std::vector<std::string> FullRecord() {
  // 45 fields, index 0 the maker, with codes the form understands: F for the gender, PART for the
  // constitution, E for an existing unit, B for both facilities and L for the last disbursement.
  // The chief promoter already holds a backquote as a cleaned box would store it, and the amounts
  // make the shown totals 125000.50 for the outlay, 15000.00 for the equity and 66 for the period.
  return {"MAKER2",
          "12.5",
          "REF/2024/001",
          "SHAKTI TOOLS",
          "R`K SHARMA",
          "ABCDE1234F",
          "F",
          "12 MG ROAD",
          "PUNE",
          "411001",
          "MAHARASHTRA",
          "PUNE",
          "PART",
          "A KUMAR, B DAS",
          "SSI/99",
          "12/07/1995",
          "E",
          "50000",
          "0",
          "TALVO",
          "100000.5",
          "25000",
          "30000",
          "10000",
          "5000",
          "Y",
          "N",
          "METAL PRODUCTS",
          "12",
          "900000",
          "100000",
          "B",
          "80000",
          "01/04/2001",
          "13.5",
          "40000",
          "01/05/2001",
          "L",
          "35000",
          "6",
          "60",
          "20000",
          "02/04/2001",
          "14",
          "15000"};
}

class RecordLayout : public mirsa_test::EntryTest {
 protected:
  // The districts file is copied first because the state list is loaded from it; the user id is
  // the maker Add mode writes into field 0.
  RecordLayout() {
    mirsa_test::CopyShippedDistricts();
    g_strUserId = "MAKER1";
    form.Create();
    EXPECT_TRUE(LoadStateList(form.control(IDC_STATE)));
    Clear();
  }

  // The form as its Clear leaves it: first items, New Unit and TC checked, the existing-unit
  // pair and the working-capital group cleared and disabled, empty date boxes.
  void Clear() {
    // Each list goes to its first item; the district list is then rebuilt for the state now
    // selected before its own first item is taken.
    for (int id : {IDC_INDUSTRY_TYPE, IDC_CONSTITUTION, IDC_GENDER, IDC_STATE, IDC_SCHEME,
                   IDC_LAST_DISBURSEMENT})
      form.control(id).SetSelection(0);
    EXPECT_TRUE(LoadDistrictList(form.control(IDC_DISTRICT), form.GetDlgItemText(IDC_STATE)));
    form.control(IDC_DISTRICT).SetSelection(0);
    form.control(IDC_NEW_UNIT).SetChecked(true);
    ClearAndDisableExistingUnit(form);
    form.control(IDC_FACILITY_TC).SetChecked(true);
    ClearAndDisableWorkingCapital(form);
    // Every date box goes back to its empty mask.
    for (int id : kDateBoxes) ResetDateBox(form.control(id));
  }

  void ChooseState(const std::string& name, const std::string& district) {
    ui::Control& states = form.control(IDC_STATE);
    // The state is picked by its exact text, then the district list is loaded for it before the
    // district is picked the same way.
    states.SetSelection(states.FindItemExact(name));
    ui::Control& districts = form.control(IDC_DISTRICT);
    ASSERT_TRUE(LoadDistrictList(districts, states.text()));
    districts.SetSelection(districts.FindItemExact(district));
  }

  // The required boxes of a term-credit application; every optional box stays empty.
  void FillRequired() {
    form.SetDlgItemText(IDC_BANK_REFERENCE, "REF/2024/001");
    form.SetDlgItemText(IDC_PLR, "12.5");
    form.SetDlgItemText(IDC_UNIT_NAME, "SHAKTI TOOLS");
    form.SetDlgItemText(IDC_ADDRESS, "12 MG ROAD");
    form.SetDlgItemText(IDC_CITY, "PUNE");
    form.SetDlgItemText(IDC_PIN, "411001");
    // State and district are chosen together, since the district list depends on the state.
    ChooseState("MAHARASHTRA", "PUNE");
    form.SetDlgItemText(IDC_CHIEF_PROMOTER, "R K SHARMA");
    form.SetDlgItemText(IDC_IT_PAN, "ABCDE1234F");
    form.SetDlgItemText(IDC_PROJECT_COST, "100000");
    form.SetDlgItemText(IDC_WC_ASSESSED, "25000");
    form.SetDlgItemText(IDC_PROMOTERS_CONTRIBUTION, "30000");
    form.SetDlgItemText(IDC_NEF, "10000");
    form.SetDlgItemText(IDC_OTHER_EQUITY, "5000");
    form.SetDlgItemText(IDC_PEOPLE_EMPLOYED, "12");
    form.SetDlgItemText(IDC_PROJECTED_SALES, "900000");
    form.SetDlgItemText(IDC_TC_AMOUNT_SANCTIONED, "80000");
    form.SetDlgItemText(IDC_TC_SANCTION_DATE, "01/04/2001");
    form.SetDlgItemText(IDC_TC_INTEREST_RATE, "13.5");
    form.SetDlgItemText(IDC_MORATORIUM, "6");
    form.SetDlgItemText(IDC_REPAYMENT, "60");
  }

  std::string Build(char mode, std::string_view checker = {}) {
    // The mode is written into the shared state before building, as BuildRecordLine reads it from
    // there; the checker id stays empty unless given.
    state.mode = mode;
    return BuildRecordLine(form, state, checker);
  }

  // Filled by FillFromRecordLine with the record's maker and facility and read again by Build, so
  // a fill followed by a build works on the same record.
  RecordFormState state;
};

// Fields 1 to 44 have one row each, in order; each row names its own control of the form,
// which accepts as many characters as the row says, and a label where it names one.
TEST_F(RecordLayout, TheRecordMapHasOneRowPerFieldAndItsOwnControlPerRow) {
  // Field 0, the maker, has no row, so the map holds one row fewer than a new record has fields.
  const auto map = RecordMap();
  ASSERT_EQ(map.size(), static_cast<std::size_t>(kNewRecordFields - 1));
  std::set<int> controls;
  for (std::size_t i = 0; i < map.size(); ++i) {
    const RecordFieldRule& rule = map[i];
    SCOPED_TRACE("field " + std::to_string(rule.field));
    // Rows must run 1, 2, 3 and on, so a row's place is its field number.
    EXPECT_EQ(rule.field, static_cast<int>(i) + 1);
    std::vector<int> ids = {rule.control};
    // A radio field owns all its buttons, the first being the row's control, and each button is
    // checked like any other control.
    if (rule.encoding == FieldEncoding::kRadio) {
      ASSERT_GE(rule.buttons.size(), 2u);
      EXPECT_EQ(rule.buttons.front().button, rule.control);
      ids.clear();
      for (const ButtonCode& b : rule.buttons) ids.push_back(b.button);
    }
    for (int id : ids) {
      // A control already met in an earlier row fails here, since two fields cannot share one box.
      EXPECT_TRUE(controls.insert(id).second) << "control " << id << " holds two fields";
      ASSERT_NO_THROW(form.control(id));
      // Each control must accept exactly as many characters as its row's limit.
      EXPECT_EQ(form.control(id).maxLength(), rule.limit);
    }
    if (rule.label != 0) {
      EXPECT_EQ(form.control(rule.label).kind(), ui::ControlKind::Label);
    }
    // A field required from the start must name a label, since that label is what turns red.
    EXPECT_TRUE(rule.label != 0 || !rule.requiredAtStart);
  }
}

TEST_F(RecordLayout, TheLabelsOfTheBoxesRequiredFromTheStartTurnRed) {
  ColourRequiredLabels(form);
  const std::set<int> red = {IDC_LABEL_BANK_REFERENCE,
                             IDC_LABEL_PLR,
                             IDC_LABEL_STATE,
                             IDC_LABEL_ADDRESS,
                             IDC_LABEL_CITY,
                             IDC_LABEL_PIN,
                             IDC_LABEL_DISTRICT,
                             IDC_LABEL_CHIEF_PROMOTER,
                             IDC_LABEL_CONSTITUTION,
                             IDC_LABEL_SCHEME,
                             IDC_LABEL_PROJECT_COST,
                             IDC_LABEL_WC_ASSESSED,
                             IDC_LABEL_PROMOTERS_CONTRIBUTION,
                             IDC_LABEL_NEF,
                             IDC_LABEL_OTHER_EQUITY,
                             IDC_LABEL_INDUSTRY_TYPE,
                             IDC_LABEL_PEOPLE_EMPLOYED,
                             IDC_LABEL_PROJECTED_SALES,
                             IDC_LABEL_GENDER,
                             IDC_NOTE,
                             IDC_LABEL_UNIT_NAME,
                             IDC_LABEL_IT_PAN};
  // Every label with a nonzero id is checked both ways, red exactly when it is in the set, so an
  // extra red label fails as much as a missing one.
  for (const auto& c : form.controls()) {
    if (c->kind() != ui::ControlKind::Label || c->id() == 0) continue;
    EXPECT_EQ(c->textColor() == kMandatoryLabelColor, red.count(c->id()) == 1) << c->id();
  }
}

TEST_F(RecordLayout, ANewTermCreditRecordWithEveryOptionalBoxEmpty) {
  FillRequired();
  const std::string line = Build(kModeAdd);
  // 44 separators make 45 fields, the new-record layout.
  EXPECT_EQ(CountChar(line, '|'), 44);
  const auto f = Fields(line);
  ASSERT_EQ(f.size(), 45u);
  // Add mode takes the maker from the logged-in user.
  EXPECT_EQ(f[kFieldMakerId], "MAKER1");
  // The defaults come from Clear: the first items of the lists give M, PROP, the first scheme,
  // FOOD PRODUCTS and R, New Unit gives N and the checked TC facility gives T.
  EXPECT_EQ(f[kFieldGender], "M");
  EXPECT_EQ(f[kFieldState], "MAHARASHTRA");
  EXPECT_EQ(f[kFieldDistrict], "PUNE");
  EXPECT_EQ(f[kFieldConstitution], "PROP");
  EXPECT_EQ(f[kFieldOtherPromoters], "");
  EXPECT_EQ(f[kFieldIncorporationDate], "") << "an empty date box is an empty field";
  EXPECT_EQ(f[kFieldExistence], "N");
  EXPECT_EQ(f[kFieldOutstandingLoan], "");
  EXPECT_EQ(f[kFieldDefaults], "");
  EXPECT_EQ(f[kFieldScheme], "TALVO");
  EXPECT_EQ(f[kFieldCollateral], "N");
  EXPECT_EQ(f[kFieldThirdPartyGuarantee], "N");
  EXPECT_EQ(f[kFieldIndustryType], "FOOD PRODUCTS");
  EXPECT_EQ(f[kFieldFacility], "T");
  EXPECT_EQ(f[kFieldTcSanctionDate], "01/04/2001");
  EXPECT_EQ(f[kFieldTcDisbursementDate], "");
  EXPECT_EQ(f[kFieldLastDisbursement], "R");
  // With only term credit chosen, every working-capital field is empty.
  for (int field = kFieldWcLimitSanctioned; field <= kFieldWcOutstanding; ++field)
    EXPECT_EQ(f[field], "") << field;
}

TEST_F(RecordLayout, ApostrophesOfCleanedBoxesBecomeBackquotesInTheLineAndTheBox) {
  FillRequired();
  // Text typed through the driver comes out upper case in the box, as the later checks show.
  driver.Replace(IDC_UNIT_NAME, "o'neil's tools", IDD_APPLICATION_FORM)
      .Replace(IDC_IT_PAN, "'abc'", IDD_APPLICATION_FORM)
      .Replace(IDC_OTHER_PROMOTERS, "d'souza", IDD_APPLICATION_FORM);
  driver.Play(form);
  // Set directly rather than typed, so the box keeps lower case and its blanks; the build trims it
  // and writes it upper case into the line.
  form.SetDlgItemText(IDC_CITY, "  pune camp ");
  const auto f = Fields(Build(kModeAdd));
  EXPECT_EQ(f[kFieldUnitName], "O`NEIL`S TOOLS");
  EXPECT_EQ(form.GetDlgItemText(IDC_UNIT_NAME), "O`NEIL`S TOOLS");
  EXPECT_EQ(f[kFieldItPan], "`ABC`") << "first and last characters too";
  EXPECT_EQ(form.GetDlgItemText(IDC_IT_PAN), "`ABC`");
  EXPECT_EQ(f[kFieldOtherPromoters], "D'SOUZA") << "not a cleaned box";
  EXPECT_EQ(form.GetDlgItemText(IDC_OTHER_PROMOTERS), "D'SOUZA");
  EXPECT_EQ(f[kFieldCity], "PUNE CAMP") << "trimmed, and the whole line in upper case";
  EXPECT_EQ(form.GetDlgItemText(IDC_CITY), "pune camp") << "the box shows the trimmed text";
}

TEST_F(RecordLayout, ALineBreakInTheAddressBecomesABlank) {
  FillRequired();
  // Typing a line break into the address gives the box CR LF pairs, as the assertion shows.
  driver.Replace(IDC_ADDRESS, "12 mg road\npune\n", IDD_APPLICATION_FORM);
  driver.Play(form);
  ASSERT_EQ(form.GetDlgItemText(IDC_ADDRESS), "12 MG ROAD\r\nPUNE\r\n");
  const std::string line = Build(kModeAdd);
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(CountChar(line, '|'), 44);
  // Each CR LF becomes one blank and the trailing one is trimmed, so the line keeps exactly 44
  // separators.
  EXPECT_EQ(Fields(line)[kFieldAddress], "12 MG ROAD PUNE");
  EXPECT_EQ(form.GetDlgItemText(IDC_ADDRESS), "12 MG ROAD PUNE") << "the box shows what is stored";

  form.SetDlgItemText(IDC_OTHER_PROMOTERS, "A KUMAR\nB DAS");  // pasted into a one-line box
  EXPECT_EQ(Fields(Build(kModeAdd))[kFieldOtherPromoters], "A KUMAR B DAS");
}

TEST_F(RecordLayout, ASeparatorInsideAFieldBecomesABlank) {
  FillRequired();
  struct Pasted {
    int box;
    const char* text;
    RecordField field;
    const char* stored;
  };
  // A pasted separator becomes a blank and blanks at either end are then trimmed, so "|A KUMAR|"
  // is stored as "A KUMAR".
  const Pasted cases[] = {
      {IDC_UNIT_NAME, "A|B TOOLS", kFieldUnitName, "A B TOOLS"},
      {IDC_PIN, "4110|1", kFieldPin, "4110 1"},
      {IDC_OTHER_PROMOTERS, "|A KUMAR|", kFieldOtherPromoters, "A KUMAR"},
  };
  for (const Pasted& p : cases) form.control(p.box).SetText(p.text);
  const std::string line = Build(kModeAdd);
  // Despite three pasted separators the line still has exactly 44.
  EXPECT_EQ(CountChar(line, '|'), 44);
  for (const Pasted& p : cases) {
    EXPECT_EQ(Fields(line)[p.field], p.stored) << p.text;
    EXPECT_EQ(form.GetDlgItemText(p.box), p.stored) << "the box shows what is stored";
  }
}

TEST_F(RecordLayout, ARecordReadBackIsBuiltAgainUnchanged) {
  // One round trip per facility: B keeps every group, T empties the working-capital fields and W
  // empties the term-credit fields.
  for (const std::string facility : {"B", "T", "W"}) {
    SCOPED_TRACE(facility);
    std::vector<std::string> fields = FullRecord();
    fields[kFieldFacility] = facility;
    if (facility == "T")
      for (int i = kFieldWcLimitSanctioned; i <= kFieldWcOutstanding; ++i) fields[i] = "";
    if (facility == "W") {
      for (int i = kFieldTcAmountSanctioned; i <= kFieldRepayment; ++i) fields[i] = "";
      // R is what the build writes here for a working-capital record, so the line must hold it to
      // come back unchanged.
      fields[kFieldLastDisbursement] = "R";
    }
    const std::string line = Join(fields);
    ASSERT_TRUE(FillFromRecordLine(form, line, state));
    // The fill keeps the record's maker in the state, not the logged-in user.
    EXPECT_EQ(state.makerId, "MAKER2");
    // Modify mode rebuilds exactly the line that was read, maker included.
    EXPECT_EQ(Build(kModeModify), line);
  }
}

TEST_F(RecordLayout, FillingSetsTheCodedBoxes) {
  ASSERT_TRUE(FillFromRecordLine(form, Join(FullRecord()), state));
  // Codes are shown as list texts: F as FEMALE, PART as the second constitution entry, L as YES.
  EXPECT_EQ(form.GetDlgItemText(IDC_GENDER), "FEMALE");
  EXPECT_EQ(form.GetDlgItemText(IDC_STATE), "MAHARASHTRA");
  EXPECT_EQ(form.GetDlgItemText(IDC_DISTRICT), "PUNE");
  EXPECT_EQ(form.control(IDC_CONSTITUTION).selection(), 1);
  // A partnership enables the other-promoters box and marks its label as required.
  EXPECT_TRUE(form.control(IDC_OTHER_PROMOTERS).enabled());
  EXPECT_EQ(form.control(IDC_LABEL_OTHER_PROMOTERS).textColor(), kMandatoryLabelColor);
  EXPECT_EQ(form.GetDlgItemText(IDC_INCORPORATION_DATE), "12/07/1995");
  EXPECT_TRUE(form.control(IDC_EXISTING_UNIT).checked());
  EXPECT_FALSE(form.control(IDC_NEW_UNIT).checked());
  EXPECT_TRUE(form.control(IDC_COLLATERAL).checked());
  EXPECT_FALSE(form.control(IDC_THIRD_PARTY_GUARANTEE).checked());
  EXPECT_EQ(form.GetDlgItemText(IDC_INDUSTRY_TYPE), "METAL PRODUCTS");
  EXPECT_TRUE(form.control(IDC_FACILITY_BOTH).checked());
  EXPECT_TRUE(state.facility.both);
  EXPECT_FALSE(state.facility.termCredit || state.facility.workingCapital);
  EXPECT_EQ(form.GetDlgItemText(IDC_LAST_DISBURSEMENT), "YES");
  // The totals are computed during the fill: 100000.5 + 25000 = 125000.50, 10000 + 5000 = 15000.00
  // and 6 + 60 = 66.
  EXPECT_EQ(form.GetDlgItemText(IDC_PROJECT_OUTLAY), "125000.50");
  EXPECT_EQ(form.GetDlgItemText(IDC_EQUITY_TOTAL), "15000.00");
  EXPECT_EQ(form.GetDlgItemText(IDC_TOTAL_PERIOD), "66");

  // A proprietary unit, a lower-case last disbursement code, unknown codes.
  auto fields = FullRecord();
  // Codes are matched regardless of case: prop is the first constitution entry, which leaves the
  // promoters label optional, and l still means YES.
  fields[kFieldConstitution] = "prop";
  fields[kFieldLastDisbursement] = "l";
  // Unknown codes leave their controls as the previous fill set them.
  fields[kFieldGender] = "X";
  fields[kFieldCollateral] = "?";
  fields[kFieldExistence] = "?";
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  EXPECT_EQ(form.control(IDC_CONSTITUTION).selection(), 0);
  EXPECT_EQ(form.control(IDC_LABEL_OTHER_PROMOTERS).textColor(), kOptionalLabelColor);
  EXPECT_EQ(form.GetDlgItemText(IDC_LAST_DISBURSEMENT), "YES");
  EXPECT_EQ(form.GetDlgItemText(IDC_GENDER), "FEMALE") << "left as it was";
  EXPECT_TRUE(form.control(IDC_COLLATERAL).checked()) << "left as it was";
  EXPECT_TRUE(form.control(IDC_EXISTING_UNIT).checked()) << "left as it was";
  // An unknown constitution keeps the selection and does not enable again the promoters box
  // disabled by hand just before.
  fields[kFieldConstitution] = "XYZ";
  form.EnableDlgItem(IDC_OTHER_PROMOTERS, false);
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  EXPECT_EQ(form.control(IDC_CONSTITUTION).selection(), 0) << "left as it was";
  EXPECT_FALSE(form.control(IDC_OTHER_PROMOTERS).enabled());
}

TEST_F(RecordLayout, AFacilityClearsAndDisablesTheOtherGroup) {
  auto fields = FullRecord();
  fields[kFieldFacility] = "W";
  // The term-credit box and last disbursement are set beforehand, so the checks show the fill
  // resets them.
  form.SetDlgItemText(IDC_TC_AMOUNT_SANCTIONED, "5");
  form.control(IDC_LAST_DISBURSEMENT).SetSelection(1);
  for (int i = kFieldTcAmountSanctioned; i <= kFieldRepayment; ++i) fields[i] = "";
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  EXPECT_TRUE(form.control(IDC_FACILITY_WC).checked());
  EXPECT_FALSE(form.control(IDC_FACILITY_TC).checked());
  EXPECT_TRUE(state.facility.workingCapital);
  EXPECT_EQ(form.GetDlgItemText(IDC_TC_AMOUNT_SANCTIONED), "");
  EXPECT_FALSE(form.control(IDC_TC_AMOUNT_SANCTIONED).enabled());
  EXPECT_FALSE(form.control(IDC_TC_SANCTION_DATE).enabled());
  // Disabled date boxes are greyed and shown as their empty mask.
  EXPECT_EQ(form.control(IDC_TC_SANCTION_DATE).backColor(), ui::Rgb(200, 200, 200));
  EXPECT_EQ(form.GetDlgItemText(IDC_TC_SANCTION_DATE), "__/__/____");
  // A working-capital record shows NO for the last disbursement, whatever item was selected
  // before.
  EXPECT_EQ(form.GetDlgItemText(IDC_LAST_DISBURSEMENT), "NO");

  fields = FullRecord();
  fields[kFieldFacility] = "T";
  for (int i = kFieldWcLimitSanctioned; i <= kFieldWcOutstanding; ++i) fields[i] = "";
  // The working-capital box is enabled by hand, so its being disabled afterwards comes from the
  // fill.
  form.EnableDlgItem(IDC_WC_LIMIT_SANCTIONED, true);
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  EXPECT_TRUE(state.facility.termCredit);
  EXPECT_FALSE(state.facility.workingCapital);
  EXPECT_FALSE(form.control(IDC_WC_LIMIT_SANCTIONED).enabled());
  EXPECT_EQ(form.GetDlgItemText(IDC_WC_SANCTION_DATE), "__/__/____");
}

TEST_F(RecordLayout, VerifyingGivesACheckedRecordOfTheMakerAndTheChecker) {
  g_strUserId = "CHECKER";
  const std::vector<std::string> fields = FullRecord();
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  // Verify mode with the checker id gives a checked record.
  const std::string line = Build(kModeVerify, g_strUserId);
  EXPECT_EQ(CountChar(line, '|'), 45);
  std::vector<std::string> expected = fields;
  // The checked record is the new record with the checker inserted after the maker, which makes 45
  // separators.
  expected.insert(expected.begin() + 1, "CHECKER");
  EXPECT_EQ(line, Join(expected));
}

TEST_F(RecordLayout, ModifyingKeepsTheMakerOfTheRecordAndAddingTakesTheUser) {
  ASSERT_TRUE(FillFromRecordLine(form, Join(FullRecord()), state));
  // Modify keeps the maker read from the record while Add takes the user id set by the fixture.
  EXPECT_EQ(Fields(Build(kModeModify))[0], "MAKER2");
  EXPECT_EQ(Fields(Build(kModeAdd))[0], "MAKER1");
  g_strUserId = "CHECKER";
  EXPECT_EQ(Fields(Build(kModeModify, "CHECKER"))[0], "MAKER2") << "the checker's own edits";
}

TEST_F(RecordLayout, ShownTotalsOfTheTextExamples) {
  auto fields = FullRecord();
  fields[kFieldProjectCost] = "100000.5";
  // An empty working-capital figure and a text without digits both count as 0 in the totals.
  fields[kFieldWcAssessed] = "";
  fields[kFieldNef] = "1500.5";
  fields[kFieldOtherEquity] = "ABC";
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  EXPECT_EQ(form.GetDlgItemText(IDC_TOTAL_PERIOD), "66");
  EXPECT_EQ(form.GetDlgItemText(IDC_PROJECT_OUTLAY), "100000.50");
  EXPECT_EQ(form.GetDlgItemText(IDC_EQUITY_TOTAL), "1500.50") << "a text without a number is 0";

  form.SetDlgItemText(IDC_PROJECT_COST, "1500.5");
  form.SetDlgItemText(IDC_WC_ASSESSED, "200");
  // ShowProjectOutlay recomputes from the boxes: 1500.5 + 200 = 1700.50.
  ShowProjectOutlay(form);
  EXPECT_EQ(form.GetDlgItemText(IDC_PROJECT_OUTLAY), "1700.50");
  form.SetDlgItemText(IDC_MORATORIUM, "");
  form.SetDlgItemText(IDC_REPAYMENT, "");
  // Two empty period boxes give a total of 0.
  ShowTotalPeriod(form);
  EXPECT_EQ(form.GetDlgItemText(IDC_TOTAL_PERIOD), "0");
}

TEST_F(RecordLayout, AStateStoredInLowerCaseIsFoundAgain) {
  auto fields = FullRecord();
  // Lower-case state and district are matched to the list entries, and the list's spelling is what
  // the build stores.
  fields[kFieldState] = "maharashtra";
  fields[kFieldDistrict] = "pune";
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  EXPECT_EQ(form.GetDlgItemText(IDC_STATE), "MAHARASHTRA");
  EXPECT_EQ(form.GetDlgItemText(IDC_DISTRICT), "PUNE");
  EXPECT_EQ(Fields(Build(kModeModify))[kFieldState], "MAHARASHTRA");
}

TEST_F(RecordLayout, AStateNoLongerInTheFileIsLeftUnselected) {
  auto fields = FullRecord();
  fields[kFieldState] = "ATLANTIS";
  ASSERT_TRUE(FillFromRecordLine(form, Join(fields), state));
  // An unknown state leaves no state selected and no district list, but reading goes on.
  EXPECT_EQ(form.control(IDC_STATE).selection(), -1);
  EXPECT_TRUE(form.control(IDC_DISTRICT).items().empty());
  EXPECT_EQ(form.GetDlgItemText(IDC_PROJECT_COST), "100000.5") << "the rest is read";
}

TEST_F(RecordLayout, WithoutTheDistrictsFileTheRestOfTheRecordIsNotRead) {
  std::filesystem::remove("DISTRICTS.TXT");
  form.SetDlgItemText(IDC_PROJECT_COST, "999");
  form.SetDlgItemText(IDC_WC_OUTSTANDING, "7");
  // Without the districts file the fill shows this box and stops.
  driver.Answer({.text = "Unable to retrieve District for state",
                 .caption = "TALVO-Client",
                 .icon = ui::Icon::None,
                 .buttons = ui::Buttons::Ok});
  EXPECT_FALSE(FillFromRecordLine(form, Join(FullRecord()), state));
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(form.GetDlgItemText(IDC_PIN), "411001") << "fields up to the state are read";
  EXPECT_EQ(form.GetDlgItemText(IDC_STATE), "MAHARASHTRA");
  // Constitution and the fields after it keep the values they had before the fill.
  EXPECT_EQ(form.control(IDC_CONSTITUTION).selection(), 0);
  EXPECT_EQ(form.GetDlgItemText(IDC_PROJECT_COST), "999");
  EXPECT_EQ(form.GetDlgItemText(IDC_WC_OUTSTANDING), "7");
}

}  // namespace
