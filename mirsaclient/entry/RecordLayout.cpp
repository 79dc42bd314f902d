/*
 * Maps the entry form to one record line and back. kRecordMap lists in record order each field's
 * control, how its value is encoded, its length limit, its label and whether that label starts
 * red. BuildRecordLine walks the map and joins the FieldValue results with '|' after the maker
 * (and checker) id. FillFromRecordLine splits a line with SplitFields and puts each field back
 * with FillField. Reading back also sets the facility groups through ApplyFacility, reloads the
 * district list once the state is filled, and recomputes the three totals the record does not
 * hold. RecordFormState carries the mode, maker id and facility between the two directions.
 */
#include "mirsaclient/entry/RecordLayout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/FormGroups.h"
#include "mirsaclient/entry/NumberText.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/LabelColors.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/shell/ProcessState.h"
#include "ui/Dialog.h"
#include "ui/Text.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// This is the same '|' that RecordFile counts to accept a line.
constexpr char kSeparator = '|';

struct ConstitutionCode {
  std::string_view item;  // the combo's item, trimmed
  std::string_view code;
};
// The array index is used as the combo selection when a code is read back, so the order here must
// follow the order of the constitution combo's items.
constexpr std::array<ConstitutionCode, 5> kConstitutionCodes = {{
    {"PROPRIETARY", "PROP"},
    {"PARTNERSHIP", "PART"},
    {"PRIVATE LIMITED", "PVT"},
    {"PUBLIC LIMITED", "PUB"},
    {"OTHERS", "O"},
}};
// Compared with the combo's shown text to choose the colour of the other-promoters label.
constexpr std::string_view kProprietary = "PROPRIETARY";

// A line break would split the record over two lines, and a separator inside a field would
// give the line one field too many (the next read drops it as corrupted): each becomes a blank.
std::string OnOneLine(std::string_view text) {
  // Example: "a\r\nb|c" becomes "a b c", because the CR LF pair gives one blank and the bar
  // another.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair is skipped to its LF, so it yields one blank, not two.
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (crlf) ++i;
    const bool blank = text[i] == '\r' || text[i] == '\n' || text[i] == kSeparator;
    out.push_back(blank ? ' ' : text[i]);
  }
  return out;
}

bool HasLineBreak(std::string_view text) {
  // A separator counts here as well, so BoxValue rewrites a box that held one.
  return text.find_first_of("\r\n|") != std::string_view::npos;
}

// The record's value of a text box, trimmed, on one line and without separators. Cleaned
// boxes have their apostrophes turned into backquotes. The box is given the value when
// cleaning, line breaks or separators changed it, so it shows what is stored.
std::string BoxValue(ui::Dialog& form, int id, bool cleaned) {
  const std::string typed = form.GetDlgItemText(id);
  const bool broken = HasLineBreak(typed);
  // Line breaks become blanks before trimming, so a break at either end is trimmed away: "x\n" is
  // stored as "x".
  std::string value = ui::TrimWhitespace(OnOneLine(typed));
  if (cleaned) std::replace(value.begin(), value.end(), '\'', '`');
  // A plain box without breaks or bars is not rewritten, so outer blanks stay on screen while the
  // record holds the trimmed text.
  if (cleaned || broken) form.SetDlgItemText(id, value);
  return value;
}

std::string ConstitutionValue(const ui::Control& combo) {
  // An item matching no entry is stored as typed and trimmed; BuildRecordLine upper-cases it
  // later.
  const std::string item = ui::TrimWhitespace(combo.text());
  for (const ConstitutionCode& c : kConstitutionCodes)
    if (ui::EqualIgnoringCase(item, c.item)) return std::string(c.code);
  return item;
}

// Splits a line into the 45 fields of a new record; the last runs to the end of the line.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  fields.reserve(kNewRecordFields);
  // At most kNewRecordFields - 1 cuts are made, so any further bars stay inside the last field.
  while (static_cast<int>(fields.size()) < kNewRecordFields - 1) {
    const std::size_t bar = line.find(kSeparator);
    if (bar == std::string_view::npos) break;
    fields.push_back(line.substr(0, bar));
    line.remove_prefix(bar + 1);
  }
  fields.push_back(line);
  // resize pads a short line with empty fields, so f[rule.field] stays in range for any field
  // index below kNewRecordFields.
  fields.resize(kNewRecordFields);
  return fields;
}

// Selects the combo's first item that begins with `text`, without regard to case; none if no
// item does.
void SelectStartingWith(ui::Control& combo, std::string_view text) {
  const auto& items = combo.items();
  // The match is by prefix and ignores case, so a stored value selects the first item that begins
  // with it.
  const auto it = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
    return ui::StartsWithIgnoringCase(item, text);
  });
  combo.SetSelection(it == items.end() ? -1 : static_cast<int>(it - items.begin()));
}

// This column is requiredAtStart, read by ColourRequiredLabels.
constexpr bool kRed = true;     // the label is red when the form opens
constexpr bool kBlack = false;  // it is black, or turns red only with its group

// A radio field is written as the codes of its checked buttons joined together, so one checked
// button gives one letter.
constexpr std::array<ButtonCode, 2> kExistenceButtons = {{
    {IDC_NEW_UNIT, "N"},
    {IDC_EXISTING_UNIT, "E"},
}};
constexpr std::array<ButtonCode, 3> kFacilityButtons = {{
    {IDC_FACILITY_TC, "T"},
    {IDC_FACILITY_WC, "W"},
    {IDC_FACILITY_BOTH, "B"},
}};

using enum FieldEncoding;
// clang-format off
constexpr std::array<RecordFieldRule, kNewRecordFields - 1> kRecordMap = {{
  // field                         control                     encoding            limit label                               red
  {kFieldPlr,                      IDC_PLR,                    kText,                5, IDC_LABEL_PLR,                      kRed},
  {kFieldBankReference,            IDC_BANK_REFERENCE,         kCleanedText,        30, IDC_LABEL_BANK_REFERENCE,           kRed},
  {kFieldUnitName,                 IDC_UNIT_NAME,              kCleanedText,       100, IDC_LABEL_UNIT_NAME,                kRed},
  {kFieldChiefPromoter,            IDC_CHIEF_PROMOTER,         kCleanedText,       100, IDC_LABEL_CHIEF_PROMOTER,           kRed},
  {kFieldItPan,                    IDC_IT_PAN,                 kCleanedText,        20, IDC_LABEL_IT_PAN,                   kRed},
  {kFieldGender,                   IDC_GENDER,                 kGenderCode,          0, IDC_LABEL_GENDER,                   kRed},
  {kFieldAddress,                  IDC_ADDRESS,                kCleanedText,       500, IDC_LABEL_ADDRESS,                  kRed},
  {kFieldCity,                     IDC_CITY,                   kCleanedText,       100, IDC_LABEL_CITY,                     kRed},
  {kFieldPin,                      IDC_PIN,                    kText,                6, IDC_LABEL_PIN,                      kRed},
  {kFieldState,                    IDC_STATE,                  kComboText,           0, IDC_LABEL_STATE,                    kRed},
  {kFieldDistrict,                 IDC_DISTRICT,               kComboText,           0, IDC_LABEL_DISTRICT,                 kRed},
  {kFieldConstitution,             IDC_CONSTITUTION,           kConstitutionCode,    0, IDC_LABEL_CONSTITUTION,             kRed},
  {kFieldOtherPromoters,           IDC_OTHER_PROMOTERS,        kText,              500, IDC_LABEL_OTHER_PROMOTERS,          kBlack},
  {kFieldSsiRegistration,          IDC_SSI_REGISTRATION,       kCleanedText,        25, 0,                                  kBlack},
  {kFieldIncorporationDate,        IDC_INCORPORATION_DATE,     kDate,                0, 0,                                  kBlack},
  {kFieldExistence,                IDC_NEW_UNIT,               kRadio,               0, 0,                                  kBlack, kExistenceButtons},
  {kFieldOutstandingLoan,          IDC_OUTSTANDING_LOAN,       kText,               16, 0,                                  kBlack},
  {kFieldDefaults,                 IDC_DEFAULTS,               kText,               16, 0,                                  kBlack},
  {kFieldScheme,                   IDC_SCHEME,                 kFirstItem,           0, IDC_LABEL_SCHEME,                   kRed},
  {kFieldProjectCost,              IDC_PROJECT_COST,           kText,               16, IDC_LABEL_PROJECT_COST,             kRed},
  {kFieldWcAssessed,               IDC_WC_ASSESSED,            kText,               16, IDC_LABEL_WC_ASSESSED,              kRed},
  {kFieldPromotersContribution,    IDC_PROMOTERS_CONTRIBUTION, kText,               16, IDC_LABEL_PROMOTERS_CONTRIBUTION,   kRed},
  {kFieldNef,                      IDC_NEF,                    kText,               16, IDC_LABEL_NEF,                      kRed},
  {kFieldOtherEquity,              IDC_OTHER_EQUITY,           kText,               16, IDC_LABEL_OTHER_EQUITY,             kRed},
  {kFieldCollateral,               IDC_COLLATERAL,             kFlag,                0, 0,                                  kBlack},
  {kFieldThirdPartyGuarantee,      IDC_THIRD_PARTY_GUARANTEE,  kFlag,                0, 0,                                  kBlack},
  {kFieldIndustryType,             IDC_INDUSTRY_TYPE,          kComboText,           0, IDC_LABEL_INDUSTRY_TYPE,            kRed},
  {kFieldPeopleEmployed,           IDC_PEOPLE_EMPLOYED,        kText,                4, IDC_LABEL_PEOPLE_EMPLOYED,          kRed},
  {kFieldProjectedSales,           IDC_PROJECTED_SALES,        kText,               16, IDC_LABEL_PROJECTED_SALES,          kRed},
  {kFieldProjectedExports,         IDC_PROJECTED_EXPORTS,      kText,               16, 0,                                  kBlack},
  {kFieldFacility,                 IDC_FACILITY_TC,            kRadio,               0, 0,                                  kBlack, kFacilityButtons},
  {kFieldTcAmountSanctioned,       IDC_TC_AMOUNT_SANCTIONED,   kText,               16, IDC_LABEL_TC_AMOUNT_SANCTIONED,     kBlack},
  {kFieldTcSanctionDate,           IDC_TC_SANCTION_DATE,       kDate,                0, IDC_LABEL_TC_SANCTION_DATE,         kBlack},
  {kFieldTcInterestRate,           IDC_TC_INTEREST_RATE,       kText,                6, IDC_LABEL_TC_INTEREST_RATE,         kBlack},
  {kFieldTcAmountDisbursed,        IDC_TC_AMOUNT_DISBURSED,    kText,               16, 0,                                  kBlack},
  {kFieldTcDisbursementDate,       IDC_TC_DISBURSEMENT_DATE,   kDate,                0, 0,                                  kBlack},
  {kFieldLastDisbursement,         IDC_LAST_DISBURSEMENT,      kLastDisbursement,    0, 0,                                  kBlack},
  {kFieldTcOutstanding,            IDC_TC_OUTSTANDING,         kText,               16, IDC_LABEL_TC_OUTSTANDING,           kBlack},
  {kFieldMoratorium,               IDC_MORATORIUM,             kText,                3, IDC_LABEL_MORATORIUM,               kBlack},
  {kFieldRepayment,                IDC_REPAYMENT,              kText,                3, IDC_LABEL_REPAYMENT,                kBlack},
  {kFieldWcLimitSanctioned,        IDC_WC_LIMIT_SANCTIONED,    kText,               16, IDC_LABEL_WC_LIMIT_SANCTIONED,      kBlack},
  {kFieldWcSanctionDate,           IDC_WC_SANCTION_DATE,       kDate,                0, IDC_LABEL_WC_SANCTION_DATE,         kBlack},
  {kFieldWcInterestRate,           IDC_WC_INTEREST_RATE,       kText,                6, IDC_LABEL_WC_INTEREST_RATE,         kBlack},
  {kFieldWcOutstanding,            IDC_WC_OUTSTANDING,         kText,               16, 0,                                  kBlack},
}};
// clang-format on

// The field's value in the record, from its control.
std::string FieldValue(ui::Dialog& form, const RecordFieldRule& rule) {
  const ui::Control& control = form.control(rule.control);
  switch (rule.encoding) {
    case kText:
      // kText boxes keep apostrophes; only kCleanedText boxes turn them into backquotes.
      return BoxValue(form, rule.control, false);
    case kCleanedText:
      return BoxValue(form, rule.control, true);
    case kDate:
      // An empty date box is written as an empty field rather than as its shown text.
      return IsDateBoxEmpty(control) ? std::string() : ui::TrimWhitespace(OnOneLine(control.text()));
    case kComboText:
    case kFirstItem:
      // Both combo encodings write the shown text; they differ only on reading back, where
      // kFirstItem selects the first item whatever was stored.
      return ui::TrimWhitespace(control.text());
    case kGenderCode:
      // Selection 0 gives M, 1 gives F, and any other selection an empty field.
      return control.selection() == 0 ? "M" : control.selection() == 1 ? "F" : "";
    case kConstitutionCode:
      return ConstitutionValue(control);
    case kLastDisbursement:
      // Only a text starting with a capital Y gives L; every other text, empty included, gives R.
      return !control.text().empty() && control.text().front() == 'Y' ? "L" : "R";
    case kFlag:
      return control.checked() ? "Y" : "N";
    case kRadio: {
      std::string code;
      // With no button checked the field is empty; with one checked it is that button's code, such
      // as "T".
      for (const ButtonCode& b : rule.buttons)
        if (form.control(b.button).checked()) code += b.code;
      return code;
    }
  }
  return {};
}

// Checks the button of the stored code; an unknown code changes nothing.
void CheckButtonOf(ui::Dialog& form, std::span<const ButtonCode> buttons, std::string_view code) {
  // The whole code is compared, so "TW" or a lower-case "t" checks nothing, and no other button is
  // unchecked here.
  for (const ButtonCode& b : buttons)
    if (b.code == code) form.control(b.button).SetChecked(true);
}

// A facility read back clears and disables the group it leaves out, and is remembered.
void ApplyFacility(ui::Dialog& form, std::string_view code, RecordFormState& state) {
  // The comparison is exact and case-sensitive; lines built by BuildRecordLine are upper-cased, so
  // their codes match. Any other code leaves both the form and state.facility as they were.
  if (code == "T") {
    ClearAndDisableWorkingCapital(form);
    // The designated initializer resets the other members of facility to their defaults, so
    // exactly one flag is set.
    state.facility = {.termCredit = true};
  } else if (code == "W") {
    ClearAndDisableTermCredit(form);
    state.facility = {.workingCapital = true};
  } else if (code == "B") {
    // For both facilities no group is cleared or disabled.
    state.facility = {.both = true};
  }
}

// Puts a stored field onto its control.
void FillField(ui::Dialog& form, const RecordFieldRule& rule, std::string_view value) {
  ui::Control& control = form.control(rule.control);
  switch (rule.encoding) {
    case kText:
    case kCleanedText:
      // The stored text is put in as it is, with no length check at this point.
      control.SetText(value);
      break;
    case kDate:
      // The box is reset first, so an empty stored date leaves it in its reset state.
      ResetDateBox(control);
      if (!value.empty()) control.SetText(value);
      break;
    case kComboText:
      SelectStartingWith(control, value);
      break;
    case kFirstItem:
      // The stored text is ignored.
      control.SetSelection(0);
      break;
    case kGenderCode:
      // Any value other than M or F leaves the selection as it was.
      if (value == "M") control.SetSelection(0);
      if (value == "F") control.SetSelection(1);
      break;
    case kConstitutionCode:
      // The selection is the array index; a constitution stored as free text matches no code and
      // selects nothing.
      for (std::size_t i = 0; i < kConstitutionCodes.size(); ++i) {
        if (!ui::EqualIgnoringCase(value, kConstitutionCodes[i].code)) continue;
        control.SetSelection(static_cast<int>(i));
        // The other-promoters box is enabled for every known constitution, PROPRIETARY included;
        // only its label colour, set at the end of FillFromRecordLine, depends on which one.
        form.EnableDlgItem(IDC_OTHER_PROMOTERS, true);
        break;
      }
      break;
    case kLastDisbursement:
      // L in either case selects item 1; anything else selects item 0.
      control.SetSelection(ui::EqualIgnoringCase(value, "L") ? 1 : 0);
      break;
    case kFlag:
      // Any value other than Y or N leaves the box as it is.
      if (value == "Y") control.SetChecked(true);
      if (value == "N") control.SetChecked(false);
      break;
    case kRadio:
      CheckButtonOf(form, rule.buttons, value);
      break;
  }
}

}  // namespace

std::span<const RecordFieldRule> RecordMap() {
  // The span views the static table, so it stays valid for the whole program.
  return kRecordMap;
}

void ColourRequiredLabels(ui::Dialog& form) {
  // Every row with requiredAtStart set has a nonzero label, so no control with id 0 is coloured
  // here.
  for (const RecordFieldRule& rule : kRecordMap)
    if (rule.requiredAtStart) form.control(rule.label).SetTextColor(kMandatoryLabelColor);
  form.control(IDC_NOTE).SetTextColor(kMandatoryLabelColor);
}

std::string BuildRecordLine(ui::Dialog& form, const RecordFormState& state,
                            std::string_view checkerId) {
  std::string line;
  // Add mode starts the line with the current user's id. Verify mode starts it with the stored
  // maker id and the checker id, which adds one separator. Any other mode starts it with the
  // stored maker id alone.
  if (state.mode == kModeAdd) {
    line = g_strUserId;
  } else if (state.mode == kModeVerify) {
    line = state.makerId + kSeparator + std::string(checkerId);
  } else {
    line = state.makerId;
  }
  // The cleaned boxes are written back as they go.
  for (const RecordFieldRule& rule : kRecordMap) line += kSeparator + FieldValue(form, rule);
  // The whole line, ids included, is upper-cased, which is why the codes FillFromRecordLine
  // compares (M, F, Y, N, T, W, B) are upper-case. The boxes written back by BoxValue keep their
  // case on screen.
  return ui::ToUpper(line);
}

bool FillFromRecordLine(ui::Dialog& form, std::string_view line, RecordFormState& state) {
  const std::vector<std::string_view> f = SplitFields(line);
  // The maker id is kept in state, so a later BuildRecordLine in a non-add mode writes it back
  // unchanged.
  state.makerId = std::string(f[kFieldMakerId]);
  for (const RecordFieldRule& rule : kRecordMap) {
    const std::string_view value = f[rule.field];
    FillField(form, rule, value);
    // FillField has already checked the facility button by the time ApplyFacility clears the group
    // that is left out.
    if (rule.field == kFieldFacility) ApplyFacility(form, value, state);
    // The district list is loaded right after the state is filled and before the district field,
    // which comes later in the map, so SelectStartingWith searches that state's districts. On
    // failure, filling stops and the remaining fields are left untouched.
    if (rule.field == kFieldState &&
        !LoadDistrictList(form.control(IDC_DISTRICT), form.control(IDC_STATE).text())) {
      form.toolkit().MessageBox("Unable to retrieve District for state", kCaptionTalvoClient);
      return false;
    }
  }
  // These totals are not part of the record and are recomputed from the filled boxes.
  ShowProjectOutlay(form);
  ShowTotalPeriod(form);
  ShowEquityTotal(form);

  // The combo's shown text is compared, not the stored code: PROPRIETARY makes the other-promoters
  // label optional, and any other constitution makes it mandatory.
  const bool proprietary = ui::EqualIgnoringCase(
      ui::TrimWhitespace(form.GetDlgItemText(IDC_CONSTITUTION)), kProprietary);
  form.control(IDC_LABEL_OTHER_PROMOTERS)
      .SetTextColor(proprietary ? kOptionalLabelColor : kMandatoryLabelColor);
  return true;
}

void ShowProjectOutlay(ui::Dialog& form) {
  // Example: a project cost of "1000.5" and a WC assessed of "250" show "1250.50"; a box without a
  // number counts as 0.
  form.SetDlgItemText(IDC_PROJECT_OUTLAY,
                      TwoDecimals(LeadingDecimal(form.GetDlgItemText(IDC_PROJECT_COST)) +
                                  LeadingDecimal(form.GetDlgItemText(IDC_WC_ASSESSED))));
}

void ShowEquityTotal(ui::Dialog& form) {
  form.SetDlgItemText(IDC_EQUITY_TOTAL,
                      TwoDecimals(LeadingDecimal(form.GetDlgItemText(IDC_NEF)) +
                                  LeadingDecimal(form.GetDlgItemText(IDC_OTHER_EQUITY))));
}

void ShowTotalPeriod(ui::Dialog& form) {
  // The sum is taken as long long, so two large ints cannot overflow; a moratorium of "6" and a
  // repayment of "60" show "66".
  form.SetDlgItemText(
      IDC_TOTAL_PERIOD,
      std::to_string(static_cast<long long>(LeadingWhole(form.GetDlgItemText(IDC_MORATORIUM))) +
                     LeadingWhole(form.GetDlgItemText(IDC_REPAYMENT))));
}

}  // namespace mirsa
