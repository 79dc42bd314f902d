// Moving through the records from the form's buttons and from the navigation bar, and Find.
#include <gtest/gtest.h>

#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/shell/ProcessState.h"
#include "tests/mirsaclient/entry/FormFixture.h"

namespace {

using namespace mirsa;
using mirsa_test::CheckedOf;
using mirsa_test::DecodeStored;
using mirsa_test::Record;

// The question a move asks while a record is being edited.
constexpr const char* kDiscard = "This will discard changes in the current record. Proceed Anyway?";

class Navigation : public mirsa_test::FormTest {
 protected:
  void Open(int command, const std::vector<std::string>& lines) {
    mirsa_test::WriteStored(mirsa_test::kNewFile, lines);
    Command(command);
    ASSERT_TRUE(g_bFormOpen);
  }
  // Three records of the same maker whose bank references are A, B and C, opened for Modify unless
  // another command is given.
  void OpenThree(int command = ID_APPLICATION_MODIFY) {
    Open(command, {Record("MAKER1", "A"), Record("MAKER1", "B"), Record("MAKER1", "C")});
  }
  // Clicks a navigation-bar button and then runs the posted messages, so the move has finished
  // before the test looks.
  void BarClick(int id) {
    bar().Click(id);
    driver.RunPosted();
  }
  // Types `text` into the find dialog and presses OK.
  void FindByDialog(const std::string& text, int barOrForm = IDC_BAR_FIND) {
    // The dialog's steps are queued first because the button below opens it modally and the driver
    // plays them inside that run.
    driver.Type(IDC_FIND_TEXT, text, IDD_FIND).Click(IDC_FIND_OK, IDD_FIND);
    // Any value other than IDC_BAR_FIND opens the dialog from the form's own Find button instead.
    if (barOrForm == IDC_BAR_FIND) {
      BarClick(IDC_BAR_FIND);
    } else {
      form().Click(IDC_FIND);
    }
  }
  // Record puts its second argument in the bank reference box, so this names the record on screen.
  std::string Shown() { return Text(IDC_BANK_REFERENCE); }
  using Arrows = std::vector<bool>;
};

TEST_F(Navigation, ASingleRecordLeavesNothingToMoveTo) {
  Open(ID_APPLICATION_MODIFY, {Record("MAKER1", "ONLY")});
  // With one record every form arrow and the Find button are off, while the bar still starts with
  // its last two arrows on.
  EXPECT_EQ(FormArrows(), Arrows(4, false));
  EXPECT_FALSE(Enabled(IDC_FIND));
  EXPECT_EQ(BarArrows(), (Arrows{false, false, true, true}));  // First clears next and last
  // Pressing the bar's next on the only record moves nothing and turns all four bar arrows off.
  BarClick(IDC_BAR_NEXT);
  EXPECT_EQ(BarArrows(), Arrows(4, false));
  EXPECT_FALSE(bar().control(IDC_BAR_NEXT).enabled());
  EXPECT_EQ(Shown(), "ONLY");
}

TEST_F(Navigation, NextThroughThreeRecordsOnTheFormAndOnTheBar) {
  OpenThree();
  EXPECT_EQ(bar().counter(), "Record (1) of (3)");
  EXPECT_EQ(FormArrows(), (Arrows{false, false, true, true}));

  // One move: fromBar picks the bar's next over the form's, and the other fields are what must
  // show afterwards.
  struct Step {
    bool fromBar;
    const char* shown;
    const char* formCounter;
    const char* barCounter;
    Arrows form;
    Arrows bar;
  };
  const Step steps[] = {
      {false, "B", "Record (2) of (3)", "Record (2) of (3)", Arrows(4, true), Arrows(4, true)},
      {true,
       "C",
       "Record (3) of (3)",
       "Record (3) of (3)",
       {true, true, false, false},
       Arrows(4, true)},
      // At the end the bar's arrows stay enabled until its ">" is pressed once more.
      {true,
       "C",
       "Record (3) of (3)",
       "Record (3) of (3)",
       {true, true, false, false},
       {true, true, false, false}},
  };
  for (const Step& s : steps) {
    if (s.fromBar) {
      BarClick(IDC_BAR_NEXT);
    } else {
      // The form's button goes through the driver, which Play then runs.
      driver.Click(IDC_NEXT_RECORD);
      Play();
    }
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(Text(IDC_RECORD_COUNTER), s.formCounter);
    EXPECT_EQ(bar().counter(), s.barCounter);
    EXPECT_EQ(FormArrows(), s.form);
    EXPECT_EQ(BarArrows(), s.bar);
    // After every move, from either place, the focus lands on the Save button.
    EXPECT_EQ(form().focus()->id(), IDC_SAVE);
  }
  BarClick(IDC_BAR_FIRST);
  EXPECT_EQ(Shown(), "A");
  // Back on the first record the bar turns its first two arrows off again.
  EXPECT_EQ(BarArrows(), (Arrows{false, false, true, true}));
  BarClick(IDC_BAR_LAST);
  EXPECT_EQ(Shown(), "C");
  BarClick(IDC_BAR_PREVIOUS);
  EXPECT_EQ(Shown(), "B");
  EXPECT_EQ(bar().counter(), "Record (2) of (3)");
}

TEST_F(Navigation, TheDiscardQuestionDuringAnEdit) {
  OpenThree();
  // Pressing Save in Modify mode starts an edit; the next move then asks to discard it, and No
  // keeps both the record and the edited text.
  driver.Click(IDC_SAVE)
      .Replace(IDC_CITY, "EDITED")
      .Click(IDC_NEXT_RECORD)
      .Answer({kDiscard, "TALVO - Client", ui::Icon::Warning, ui::Buttons::YesNo}, ui::Answer::No);
  Play();
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(Text(IDC_SAVE), "&Save");
  EXPECT_EQ(Text(IDC_CITY), "EDITED");

  // Yes drops the edit: the move happens and the form returns to its read-only Modify state.
  driver.Click(IDC_NEXT_RECORD).Answer(kDiscard, "TALVO - Client", ui::Answer::Yes);
  Play();
  EXPECT_EQ(Shown(), "B");
  EXPECT_EQ(Text(IDC_SAVE), "&Modify");
  EXPECT_FALSE(Enabled(IDC_CITY));
  EXPECT_FALSE(Enabled(IDC_CLEAR));
  // Field 8 of the first stored record still holds its old city, so the discarded edit was never
  // written.
  EXPECT_EQ(mirsa_test::Split(DecodeStored(mirsa_test::kNewFile).records[0])[8], "PUNE");
}

TEST_F(Navigation, DiscardYesAtTheLastRecordShowsItAgainAndVerifyThenStoresIt) {
  LogIn("CHECKER", "C");
  const std::string full = mirsa_test::FullRecord("MAKER1", "LAST");
  Open(ID_APPLICATION_VERIFY, {Record("MAKER1", "A"), full});
  // After the form's ">" reaches the end, the bar's ">" is still enabled.
  driver.Click(IDC_NEXT_RECORD).Click(IDC_CLEAR).Replace(IDC_CITY, "EDITED");
  Play();
  ASSERT_TRUE(bar().control(IDC_BAR_NEXT).enabled());
  driver.Answer(kDiscard, "TALVO - Client", ui::Answer::Yes);
  // Yes at the last record cannot move on, so the same record is loaded again from the list,
  // undoing the edit.
  BarClick(IDC_BAR_NEXT);
  EXPECT_EQ(Shown(), "LAST");
  EXPECT_EQ(Text(IDC_SAVE), "&Verify");
  EXPECT_EQ(Text(IDC_CITY), "PUNE");
  EXPECT_EQ(Text(IDC_WC_LIMIT_SANCTIONED), "20000");
  // Verifying then stores the record as read, with the checker's id, as the only checked record.
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_EQ(DecodeStored(mirsa_test::kCheckedFile).records,
            (std::vector<std::string>{CheckedOf(full, "CHECKER")}));
}

TEST_F(Navigation, FindIsBlindToCaseAndBlanksAndTakesTheFirstMatch) {
  // Two records share reference REF/7 and differ only in unit name, so the name shown tells which
  // match Find took.
  auto twin = mirsa_test::RecordFields("MAKER2", "REF/7");
  twin[3] = "SECOND";
  auto first = mirsa_test::RecordFields("MAKER1", "REF/7");
  first[3] = "FIRST";
  Open(ID_APPLICATION_MODIFY, {Record("MAKER1", "A"), mirsa_test::Join(first),
                               mirsa_test::Join(twin), Record("MAKER1", "Z")});
  // Blanks at either end and lower case are ignored when matching.
  FindByDialog("  ref/7 ");
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(Text(IDC_UNIT_NAME), "FIRST");
  EXPECT_EQ(bar().counter(), "Record (2) of (4)");
  EXPECT_EQ(Text(IDC_RECORD_COUNTER), "Record (2) of (4)");
  EXPECT_EQ(FormArrows(), Arrows(4, true));
  EXPECT_EQ(form().focus()->id(), IDC_SAVE);

  FindByDialog("z", IDC_FIND);
  EXPECT_EQ(Shown(), "Z");
  EXPECT_EQ(FormArrows(), (Arrows{true, true, false, false}));

  // A text with no match shows a warning and leaves the current record in place.
  driver.Type(IDC_FIND_TEXT, "NOPE", IDD_FIND)
      .Click(IDC_FIND_OK, IDD_FIND)
      .Answer({"No Matching Records found", "TALVO-Client", ui::Icon::Warning});
  BarClick(IDC_BAR_FIND);
  EXPECT_EQ(Shown(), "Z");

  // Cancel closes the dialog without a box and without moving.
  driver.Click(IDC_FIND_CANCEL, IDD_FIND);
  BarClick(IDC_BAR_FIND);
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(Navigation, FindInAddModeDoesNothing) {
  Command(ID_APPLICATION_ADD);
  BarClick(IDC_BAR_FIND);  // no dialog: the script is empty, a modal run would fail the test
  // Calling Find directly in Add mode shows nothing either.
  form().Find("ANY");
  EXPECT_TRUE(driver.boxes().empty());
  EXPECT_FALSE(Enabled(IDC_FIND));
  // The moves do nothing either.
  form().Next();
  form().Last();
  EXPECT_EQ(Text(IDC_RECORD_COUNTER), "");
}

TEST_F(Navigation, AFoundRecordKeepsItsWorkingCapitalAndExistingUnitForVerify) {
  LogIn("CHECKER", "C");
  const std::string full = mirsa_test::FullRecord("MAKER2", "FULL");
  Open(ID_APPLICATION_VERIFY, {Record("MAKER1", "A"), full});
  FindByDialog("full");
  EXPECT_EQ(Text(IDC_OUTSTANDING_LOAN), "50000");
  EXPECT_EQ(Text(IDC_WC_OUTSTANDING), "15000");
  EXPECT_FALSE(Enabled(IDC_WC_OUTSTANDING));
  EXPECT_FALSE(Enabled(IDC_OTHER_PROMOTERS));  // every box disabled, the partners' names shown
  EXPECT_EQ(Text(IDC_OTHER_PROMOTERS), "A KUMAR");
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_EQ(DecodeStored(mirsa_test::kCheckedFile).records,
            (std::vector<std::string>{CheckedOf(full, "CHECKER")}));
}

TEST_F(Navigation, FindDuringAnEditEndsTheEdit) {
  OpenThree();
  driver.Click(IDC_SAVE).Replace(IDC_CITY, "EDITED");
  Play();
  // No discard answer is scripted: the find leaves the edit without asking, and the form is back
  // in Modify state.
  FindByDialog("C");
  EXPECT_EQ(Shown(), "C");
  EXPECT_EQ(Text(IDC_SAVE), "&Modify");
  EXPECT_FALSE(Enabled(IDC_CLEAR));
  EXPECT_FALSE(Enabled(IDC_CITY));
}

}  // namespace
