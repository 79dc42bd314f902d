// The field checks of the project outlay, equity and other-details boxes, as scripted sessions.
#include <gtest/gtest.h>

#include "mirsaclient/resources/Strings.h"
#include "tests/mirsaclient/entry/checks/CheckedFormFixture.h"

namespace mirsa_test {
namespace {

using namespace mirsa;
using ui::ScriptDriver;

// A project cost typed and the box left towards the working capital assessed.
Session ProjectCost(std::string cost, bool refused) {
  // Only two outcomes are scripted. A refused cost answers one "Invalid Project Cost" prompt with
  // one beep, leaves the box empty and keeps the caret there. An accepted cost keeps its text and
  // moves the caret on to the assessed working-capital box. For example, ProjectCost("0.75", true)
  // expects focus IDC_PROJECT_COST, text "" and one beep.
  return {.name = "project cost " + cost,
          .user =
              [cost, refused](ScriptDriver& d) {
                // The check is expected to run on leaving the box, so the prompt is answered only
                // after Tab, never right after typing.
                d.Type(IDC_PROJECT_COST, cost).Tab();
                // An accepted cost scripts no box at all, so its session holds just the typing and
                // the Tab.
                if (refused) d.Answer(Prompt("Invalid Project Cost"));
              },
          .focus = refused ? IDC_PROJECT_COST : IDC_WC_ASSESSED,
          .texts = {{IDC_PROJECT_COST, refused ? "" : cost}},
          .beeps = refused ? 1 : 0};
}

// With the facility "WC" and a limit entered, an assessed amount typed and left.
Session AssessedAgainstLimit(std::string limit, std::string assessed, bool refused,
                             int facility = IDC_FACILITY_WC) {
  // The project cost and the sanctioned limit are given beforehand, so the only thing typed is the
  // assessed amount. Limit 5000 against assessed 4000 is refused with WC checked. The same numbers
  // pass with IDC_FACILITY_BOTH, so the comparison is expected only when WC alone is the facility.
  return {
      .name = "limit " + limit + " against assessed " + assessed,
      .given = {{IDC_PROJECT_COST, "1000"}, {IDC_WC_LIMIT_SANCTIONED, limit}},
      .checked = {facility},
      .user =
          [assessed, refused](ScriptDriver& d) {
            // Leaving the assessed box compares it with the given limit: it is refused when
            // assessed is below the limit and passes when the two are equal.
            d.Type(IDC_WC_ASSESSED, assessed).Tab();
            if (refused)
              d.Answer(Prompt("Working Capital Limit Must be Less than or Equal to WC Assessed"));
          },
      .focus = refused ? IDC_WC_ASSESSED : IDC_PROMOTERS_CONTRIBUTION,
      .texts = {{IDC_WC_ASSESSED, refused ? "" : assessed}},
      .beeps = refused ? 1 : 0};
}

// Exports typed against a sales turnover of 100 and the box left.
Session Exports(std::string exports, std::vector<std::string> boxes, std::string after) {
  // Employees and sales are given as 12 and 100 before the exports are typed. Each string in boxes
  // is one prompt, answered in order, and the beep count equals the number of prompts. With no
  // prompts the caret moves on to IDC_FACILITY_TC; otherwise it stays in the exports box. after is
  // the text the exports box must end with, e.g. "50." ends as "50".
  return {.name = "exports " + exports,
          .given = {{IDC_PEOPLE_EMPLOYED, "12"}, {IDC_PROJECTED_SALES, "100"}},
          .user =
              [exports, boxes](ScriptDriver& d) {
                d.Type(IDC_PROJECTED_EXPORTS, exports).Tab();
                // The rows below script at most one prompt each, but several would be answered in
                // the order listed.
                for (const std::string& b : boxes) d.Answer(Prompt(b));
              },
          .focus = boxes.empty() ? IDC_FACILITY_TC : IDC_PROJECTED_EXPORTS,
          .texts = {{IDC_PROJECTED_EXPORTS, after}},
          .beeps = static_cast<int>(boxes.size())};
}

// The message for exports above the sales of 100, as in Exports("150", ...).
const char* const kExportsAboveSales =
    "Optimum Projected Exports Must be less than or equal to Project Sales Turn Over";

// One parameterised test plays every Session listed below through the fixture's Run.
class ProjectSessions : public SessionTest {};
// Each row of the instantiation becomes its own test, named by the row's name field.
TEST_P(ProjectSessions, Plays) {
  // GetParam yields the Session of the current row.
  Run(GetParam());
}

// The rows at 16777216 and 16777217 sit just past 2^24, where a float no longer holds every whole
// number: 16777217 stored as a float becomes 16777216. A float comparison would therefore call
// limit 16777217 equal to assessed 16777216, while the row expects it refused. 2147483648 is one
// past the largest 32-bit signed int and is still accepted as a cost.
INSTANTIATE_TEST_SUITE_P(
    OutlayEquityAndOtherDetails, ProjectSessions,
    ::testing::
        ValuesIn(std::
                     vector<Session>{
                         ProjectCost("0", true),
                         ProjectCost("0.75", true),
                         ProjectCost("1", false),
                         ProjectCost("2147483648", false),  // whole numbers of any length
                         ProjectCost("1E5", true),
                         {.name =
                              "the assessed amount passed empty becomes 0 and the outlay follows",
                          .user =
                              [](ScriptDriver& d) {
                                // The first Tab leaves the cost and the second leaves the assessed
                                // box empty. The row expects "0" written into the assessed box and
                                // the outlay to show the cost 1500.5 with two decimals, 1500.50.
                                d.Type(IDC_PROJECT_COST, "1500.5").Tab().Tab();
                              },
                          .focus = IDC_PROMOTERS_CONTRIBUTION,
                          .texts = {{IDC_WC_ASSESSED, "0"}, {IDC_PROJECT_OUTLAY, "1500.50"}}},
                         {.name = "the project cost passed empty",
                          .user =
                              [](ScriptDriver& d) {
                                // Nothing is typed, so the box is left empty. This row scripts no
                                // beep, unlike the invalid-text rows.
                                d.Focus(IDC_PROJECT_COST)
                                    .Tab()
                                    .Answer(Prompt("Project Cost is Mandatory"));
                              },
                          .focus = IDC_PROJECT_COST},
                         {.name = "a project cost that is only a point: refused, then found at the next box",
         .user =
             [](ScriptDriver& d) {
               // A lone point draws two prompts in turn: first the invalid-cost prompt on leaving,
               // then the only-point prompt. The row expects two beeps, an empty box and the caret
               // back in the cost box.
               d.Type(IDC_PROJECT_COST, ".")
                   .Tab()
                   .Answer(Prompt("Invalid Project Cost"))
                   .Answer(Prompt("Project Cost Cannot Contain only . Symbol"));
             },
         .focus = IDC_PROJECT_COST,
         .texts = {{IDC_PROJECT_COST, ""}},
         .beeps = 2},
        AssessedAgainstLimit("5000", "4000", true),
                         AssessedAgainstLimit("5000", "4000", false, IDC_FACILITY_BOTH),
                         AssessedAgainstLimit("4000.1", "4000.1", false),  // equal amounts pass
                         AssessedAgainstLimit("16777217", "16777216",
                                              true),  // above single precision
                         {.name = "an assessed amount with a letter becomes 0",
                          .given = {{IDC_PROJECT_COST, "1000"}},
                          .user =
                              [](ScriptDriver& d) {
                                // An assessed amount with a letter is written back as 0 rather
                                // than emptied. The outlay is then shown from the given cost 1000
                                // as 1000.00.
                                d.Type(IDC_WC_ASSESSED, "12A")
                                    .Tab()
                                    .Answer(Prompt("Invalid Working Capital Assessed"));
                              },
                          .focus = IDC_WC_ASSESSED,
                          .texts = {{IDC_WC_ASSESSED, "0"}, {IDC_PROJECT_OUTLAY, "1000.00"}},
                          .beeps = 1},
                         {.name = "the NEF passed empty is prompted for on every pass to Others",
                          .given = {{IDC_PROJECT_COST, "1000"}, {IDC_WC_ASSESSED, "0"}},
                          .user =
                              [](ScriptDriver& d) {
                                // Each Tab out of the empty NEF prompts again, with the caption
                                // "TALVO-CLIENT ". The caret stays in NEF, and the promoters'
                                // contribution box is expected to show 0.
                                d.Focus(IDC_NEF)
                                    .Tab()
                                    .Answer(Prompt("NEF Amount is Mandatory", "TALVO-CLIENT "))
                                    .Tab()
                                    .Answer(Prompt("NEF Amount is Mandatory", "TALVO-CLIENT "));
                              },
                          .focus = IDC_NEF,
                          .texts = {{IDC_PROMOTERS_CONTRIBUTION, "0"}}},
                         {.name = "Others passed empty: every arrival at the industry type prompts",
                          .given = {{IDC_NEF, "100"}},
                          .user =
                              [](ScriptDriver& d) {
                                // With NEF given as 100 and Others empty, merely focusing the
                                // industry combo prompts. A second focus prompts again, and the
                                // caret ends in Others.
                                d.Focus(IDC_INDUSTRY_TYPE)
                                    .Answer(
                                        Prompt("Other Amount is mandatory", kCaptionTalvoClient))
                                    .Focus(IDC_INDUSTRY_TYPE)
                                    .Answer(
                                        Prompt("Other Amount is mandatory", kCaptionTalvoClient));
                              },
                          .focus = IDC_OTHER_EQUITY},
                         {.name = "Others typed as 12-5. is refused and keeps 12-5",
                          .given = {{IDC_NEF, "100"}},
                          .user =
                              [](ScriptDriver& d) {
                                // After the refusal only the trailing point is gone. The minus
                                // stays, so the box keeps "12-5".
                                d.Type(IDC_OTHER_EQUITY, "12-5.")
                                    .Tab()
                                    .Answer(Prompt("Invalid Amount"));
                              },
                          .focus = IDC_OTHER_EQUITY,
                          .texts = {{IDC_OTHER_EQUITY, "12-5"}},
                          .beeps = 1},
                         {.name = "Others of 12. becomes 12 and the total follows",
                          .given = {{IDC_NEF, "100"}},
                          .user = [](ScriptDriver& d) { d.Type(IDC_OTHER_EQUITY, "12.").Tab(); },
                          .focus = IDC_COLLATERAL,
                          .texts = {{IDC_OTHER_EQUITY, "12"}, {IDC_EQUITY_TOTAL, "112.00"}}},
                         {.name = "a letter among the employees",
                          .user =
                              [](ScriptDriver& d) {
                                // The text is pasted, not typed, and the check on leaving still
                                // refuses it, empties the box and beeps once.
                                d.Paste(IDC_PEOPLE_EMPLOYED, "1A")
                                    .Tab()
                                    .Answer(Prompt("Invalid Number of Employees"));
                              },
                          .focus = IDC_PEOPLE_EMPLOYED,
                          .texts = {{IDC_PEOPLE_EMPLOYED, ""}},
                          .beeps = 1},
                         {.name = "the employees passed empty",
                          .user =
                              [](ScriptDriver& d) {
                                // Leaving the empty employees box prompts without a beep, and the
                                // caret stays there.
                                d.Focus(IDC_PEOPLE_EMPLOYED)
                                    .Tab()
                                    .Answer(Prompt("No. Of People Employed is Mandatory"));
                              },
                          .focus = IDC_PEOPLE_EMPLOYED},
                         {.name = "the sales passed empty",
                          .given = {{IDC_PEOPLE_EMPLOYED, "12"}},
                          .user =
                              [](ScriptDriver& d) {
                                // With employees given, leaving the empty sales box prompts
                                // without a beep.
                                d.Focus(IDC_PROJECTED_SALES)
                                    .Tab()
                                    .Answer(Prompt("Optimum Projected Sales is Mandatory"));
                              },
                          .focus = IDC_PROJECTED_SALES},
                         {.name = "sales of 0.5",
                          .given = {{IDC_PEOPLE_EMPLOYED, "12"}},
                          .user =
                              [](ScriptDriver& d) {
                                // 0.5 is refused although it is above zero. The caret is kept in
                                // sales with one beep, and this row asserts no box text.
                                d.Type(IDC_PROJECTED_SALES, "0.5")
                                    .Tab()
                                    .Answer(Prompt("Invalid Optimum Projected Sales TurnOver"));
                              },
                          .focus = IDC_PROJECTED_SALES,
                          .beeps = 1},
                         Exports("0", {"Invalid Optimum Projected Exports"}, ""),
                         Exports(".", {"Invalid Optimum Projected Exports"}, ""),
                         Exports("150", {kExportsAboveSales}, ""),
                         Exports("100", {}, "100"),
                         Exports("50.", {}, "50"),
                         Exports("150.50", {}, "150.50"),  // a point: not compared here
                         {.name = "exports of 150.50 refuse the sales of 100 when the sales box is "
                                  "left",
                          .given = {{IDC_PEOPLE_EMPLOYED, "12"},
                                    {IDC_PROJECTED_SALES, "100"},
                                    {IDC_PROJECTED_EXPORTS, "150.50"}},
                          .user =
                              [](ScriptDriver& d) {
                                // Exports of 150.50 pass when typed, because a value with a point
                                // is not compared there. Leaving the sales box does compare them
                                // with 100, refuses the sales and empties that box.
                                d.Focus(IDC_PROJECTED_SALES)
                                    .Tab()
                                    .Answer(Prompt("Invalid Optimum Projected Sales"));
                              },
                          .focus = IDC_PROJECTED_SALES,
                          .texts = {{IDC_PROJECTED_SALES, ""}},
                          .beeps = 1},
                         {.name = "exports equal to sales at full precision pass",
                          .given = {{IDC_PEOPLE_EMPLOYED, "12"}, {IDC_PROJECTED_SALES, "16777217"}},
                          .user =
                              [](ScriptDriver& d) {
                                // Both values are 16777217, past 2^24, and must be judged equal.
                                // The caret then moves on to IDC_FACILITY_TC, as it does only when
                                // no prompt is raised.
                                d.Type(IDC_PROJECTED_EXPORTS, "16777217").Tab();
                              },
                          .focus = IDC_FACILITY_TC},
                     }));

// othersVisited lives in the shared Checks() state, not in one form, so the test reads it through
// Checks().
class OthersVisitedFlag : public CheckedFormTest {};
TEST_F(OthersVisitedFlag, IsSetByTheIndustryComboAndStays) {
  // Others already holds 5, so the industry combo's focus check has nothing to ask for and the
  // script needs no Answer.
  dialog().SetDlgItemText(IDC_OTHER_EQUITY, "5");
  driver.Focus(IDC_INDUSTRY_TYPE);
  // Play runs the queued focus step on the form.
  Play();
  EXPECT_TRUE(Checks().othersVisited);
  // Constructing a second form after the flag is set must leave it true, so the flag lasts across
  // forms of one run.
  CheckedForm another(toolkit);  // a later form of the same run
  EXPECT_TRUE(Checks().othersVisited);
}

}  // namespace
}  // namespace mirsa_test
