// The field checks of the project outlay, equity and other-details boxes, one row per box and
// event, in the form's entry order. Amounts are compared with amounts at full precision.
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/NumberText.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "mirsaclient/entry/checks/FieldChecks.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "ui/Dialog.h"

namespace mirsa {
namespace {

using enum ui::Event;

// The NEF prompt has a caption of its own, with a trailing blank.
constexpr const char* kCaptionNefPrompt = "TALVO-CLIENT ";

bool IsChecked(EntryFormView& f, int id) {
  return f.dialog().control(id).checked();
}

// 1074 project cost, focus out.
void ProjectCostLeft(EntryFormView& f) {
  if (IsEmptyBox(f, IDC_PROJECT_COST)) return;
  const std::string cost = TypedText(f, IDC_PROJECT_COST);
  if (LeadingWholeIsZero(cost) || !IsAmount(cost))
    Refuse(f, IDC_PROJECT_COST, "Invalid Project Cost");
}

// 1113 working capital assessed, focus out: the format, then (facility "WC" only) the limit.
void WcAssessedLeft(EntryFormView& f) {
  if (IsEmptyBox(f, IDC_WC_ASSESSED)) return;
  const std::string assessed = TypedText(f, IDC_WC_ASSESSED);
  if (!IsAmount(assessed))
    return Refuse(f, IDC_WC_ASSESSED, "Invalid Working Capital Assessed", {.fill = "0"});
  const std::string limit = TypedText(f, IDC_WC_LIMIT_SANCTIONED);
  if (IsChecked(f, IDC_FACILITY_WC) && !limit.empty() &&
      LeadingDecimal(limit) > LeadingDecimal(assessed))
    Refuse(f, IDC_WC_ASSESSED, "Working Capital Limit Must be Less than or Equal to WC Assessed");
}

// 1114 and 1115, focus in: the box before is filled with "0" when passed empty, and a filled one
// lets the NEF prompt show again.
std::string ZeroWhenPassedEmpty(EntryFormView& f, int id) {
  std::string text = TrimmedText(f, id);
  if (!text.empty())
    Checks().nefPromptShown = false;
  else
    SetBoxText(f, id, "0");
  return text;
}

void ContributionReached(EntryFormView& f) {
  const std::string assessed = ZeroWhenPassedEmpty(f, IDC_WC_ASSESSED);
  if (assessed.empty()) ArmPrompts();
  if (ApplyTrailingDotRule(f, IDC_WC_ASSESSED, assessed,
                           "Working Capital Assessed Cannot Contain only . Symbol") ==
      TrailingDot::None) {
    ScrollToBox(f, IDC_PROMOTERS_CONTRIBUTION);
    ArmPrompts();
  }
}

void NefReached(EntryFormView& f) {
  const std::string contribution = ZeroWhenPassedEmpty(f, IDC_PROMOTERS_CONTRIBUTION);
  if (ApplyTrailingDotRule(f, IDC_PROMOTERS_CONTRIBUTION, contribution,
                           "Promoter's Contribution Cannot Contain only . Symbol") ==
      TrailingDot::None) {
    ScrollToBox(f, IDC_NEF);
    ArmPrompts();
  }
}

// 1116 Others, focus in: checks the NEF. The flag is armed first, so only the NEF-prompt-shown
// flag holds the prompt back.
void OthersReached(EntryFormView& f) {
  ArmPrompts();
  const std::string nef = TrimmedText(f, IDC_NEF);
  if (!nef.empty()) {
    Checks().nefPromptShown = false;
    if (ApplyTrailingDotRule(f, IDC_NEF, nef, "NEF Amount Cannot Contain only . Symbol") ==
        TrailingDot::None) {
      ArmPrompts();
      ScrollToBox(f, IDC_OTHER_EQUITY);
    }
    return;
  }
  if (!Checks().nefPromptShown) {
    Checks().nefPromptShown = true;
    FocusBox(f, IDC_NEF);
    RecallScroll(f, IDC_NEF);
    ShowPrompt(f, "NEF Amount is Mandatory", kCaptionNefPrompt);
  }
  ArmPrompts();
}

// 1116 Others, focus out: a refused text that ended in a point comes back without it.
void OthersLeft(EntryFormView& f) {
  Checks().othersVisited = true;
  const std::string others = TypedText(f, IDC_OTHER_EQUITY);
  if (!IsEmptyBox(f, IDC_OTHER_EQUITY) && !IsAmount(others))
    Refuse(f, IDC_OTHER_EQUITY, "Invalid Amount");
  ApplyTrailingDotRule(f, IDC_OTHER_EQUITY, others, "Other Amount Cannot Contain only . Symbol");
}

// 1099 type of industry, focus in: prompts for Others whatever the prompt-armed flag.
void IndustryReached(EntryFormView& f) {
  Checks().othersVisited = true;
  if (!IsEmptyBox(f, IDC_OTHER_EQUITY)) return ScrollToBox(f, IDC_INDUSTRY_TYPE);
  FocusBox(f, IDC_OTHER_EQUITY);
  ShowPrompt(f, "Other Amount is mandatory", kCaptionTalvoClient);
  SelectAll(f, IDC_OTHER_EQUITY);
  RecallScroll(f, IDC_OTHER_EQUITY);
}

// 1101 projected sales turnover, focus out.
void SalesLeft(EntryFormView& f) {
  if (IsEmptyBox(f, IDC_PROJECTED_SALES)) return;
  const std::string sales = TypedText(f, IDC_PROJECTED_SALES);
  if (LeadingWholeIsZero(sales) || !IsAmount(sales))
    return Refuse(f, IDC_PROJECTED_SALES, "Invalid Optimum Projected Sales TurnOver");
  const std::string exports = TypedText(f, IDC_PROJECTED_EXPORTS);
  if (!exports.empty() && LeadingDecimal(exports) > LeadingDecimal(sales))
    Refuse(f, IDC_PROJECTED_SALES, "Invalid Optimum Projected Sales");
}

// 1102 projected exports, focus in: checks the sales turnover.
void ExportsReached(EntryFormView& f) {
  if (IsEmptyBox(f, IDC_PROJECTED_SALES)) {
    if (Checks().promptArmed) {
      FocusBox(f, IDC_PROJECTED_SALES);
      RecallScroll(f, IDC_PROJECTED_SALES);
      ShowPrompt(f, "Optimum Projected Sales is Mandatory");
    }
    ArmPrompts();
  }
  if (ApplyTrailingDotRule(f, IDC_PROJECTED_SALES, TrimmedText(f, IDC_PROJECTED_SALES),
                           "Optimum Projected Sales Cannot Contain only . Symbol") ==
      TrailingDot::None) {
    ScrollToBox(f, IDC_PROJECTED_EXPORTS);
    ArmPrompts();
  }
}

// 1102 projected exports, focus out: compared with the sales only when written without a point.
void ExportsLeft(EntryFormView& f) {
  if (IsEmptyBox(f, IDC_PROJECTED_EXPORTS)) return;
  const std::string exports = TypedText(f, IDC_PROJECTED_EXPORTS);
  if (LeadingWholeIsZero(exports) || !IsAmount(exports))
    return Refuse(f, IDC_PROJECTED_EXPORTS, "Invalid Optimum Projected Exports");
  const std::size_t point = exports.find('.');
  if (point == std::string::npos) {
    const std::string sales = TrimmedText(f, IDC_PROJECTED_SALES);
    if (!sales.empty() && LeadingDecimal(exports) > LeadingDecimal(sales))
      Refuse(f, IDC_PROJECTED_EXPORTS,
             "Optimum Projected Exports Must be less than or equal to Project Sales Turn Over");
  } else if (point + 1 == exports.size()) {
    SetBoxText(f, IDC_PROJECTED_EXPORTS, exports.substr(0, point));
  }
}

constexpr FieldCheck kProjectChecks[] = {
    {IDC_PROJECT_COST, FocusIn,
     [](EntryFormView& f) {
       ScrollToBox(f, IDC_PROJECT_COST);
       ArmPrompts();
     }},
    {IDC_PROJECT_COST, FocusOut, ProjectCostLeft},
    {IDC_WC_ASSESSED, FocusIn,
     [](EntryFormView& f) {
       CheckMandatoryNumberBefore(f, IDC_PROJECT_COST, "Project Cost Cannot Contain only . Symbol",
                                  "Project Cost is Mandatory");
     }},
    {IDC_WC_ASSESSED, FocusOut, WcAssessedLeft},
    {IDC_PROMOTERS_CONTRIBUTION, FocusIn, ContributionReached},
    {IDC_PROMOTERS_CONTRIBUTION, FocusOut,
     [](EntryFormView& f) {
       if (!IsEmptyBox(f, IDC_PROMOTERS_CONTRIBUTION) &&
           !IsAmount(TypedText(f, IDC_PROMOTERS_CONTRIBUTION)))
         Refuse(f, IDC_PROMOTERS_CONTRIBUTION, "Invalid Promoter's Contribution",
                {.fill = "0", .recallScroll = false});
     }},
    {IDC_NEF, FocusIn, NefReached},
    {IDC_NEF, FocusOut,
     [](EntryFormView& f) {
       if (!IsEmptyBox(f, IDC_NEF) && !IsAmount(TypedText(f, IDC_NEF)))
         Refuse(f, IDC_NEF, "Invalid NEF");
     }},
    {IDC_OTHER_EQUITY, FocusIn, OthersReached},
    {IDC_OTHER_EQUITY, FocusOut, OthersLeft},
    {IDC_INDUSTRY_TYPE, FocusIn, IndustryReached},
    {IDC_PEOPLE_EMPLOYED, FocusIn, [](EntryFormView& f) { ScrollToBox(f, IDC_PEOPLE_EMPLOYED); }},
    {IDC_PEOPLE_EMPLOYED, FocusOut,
     [](EntryFormView& f) {
       if (!IsEmptyBox(f, IDC_PEOPLE_EMPLOYED) && !IsDigits(TrimmedText(f, IDC_PEOPLE_EMPLOYED)))
         Refuse(f, IDC_PEOPLE_EMPLOYED, "Invalid Number of Employees");
     }},
    {IDC_PROJECTED_SALES, FocusIn,
     [](EntryFormView& f) {
       PromptIfEmpty(f, IDC_PEOPLE_EMPLOYED, "No. Of People Employed is Mandatory");
       ScrollToBox(f, IDC_PROJECTED_SALES);
       ArmPrompts();
     }},
    {IDC_PROJECTED_SALES, FocusOut, SalesLeft},
    {IDC_PROJECTED_EXPORTS, FocusIn, ExportsReached},
    {IDC_PROJECTED_EXPORTS, FocusOut, ExportsLeft},
};

}  // namespace

std::span<const FieldCheck> ProjectChecks() {
  return kProjectChecks;
}

}  // namespace mirsa
