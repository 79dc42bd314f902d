// The application form's four modes: Save, Clear and Close, the group switches, scrolling and
// keys, and what reaches the record files.
#include <gtest/gtest.h>

#include "mirsaclient/entry/checks/CheckState.h"
#include "mirsaclient/shell/ProcessState.h"
#include "tests/mirsaclient/entry/FormFixture.h"

namespace {

using namespace mirsa;
using mirsa_test::CheckedOf;
using mirsa_test::DecodeStored;
using mirsa_test::FormTest;
using mirsa_test::kCheckedFile;
using mirsa_test::kNewFile;
using mirsa_test::Record;

// The question that follows a successful save in Add mode. Yes keeps the form open for another
// entry; No closes it.
constexpr const char* kAddAnother =
    "New Application Added. Do you want to add another application?";
// The message shown after saving an edit, both in Modify mode and after editing in Verify mode.
constexpr const char* kModified = "Application has been successfully modified";

class FormModes : public FormTest {
 protected:
  // Items are found by their exact text, so the tests do not depend on where an item falls in the
  // sorted combo.
  int Item(int combo, const std::string& text) { return form().control(combo).FindItemExact(text); }
  // What a maker types for a term-credit application.
  void TypeApplication(const std::string& ref) {
    mirsa_test::TypeTermCreditApplication(driver, ref, "unit " + ref);
    // The state is chosen before the district because choosing a state reloads the district combo.
    // The chosen district must be in the list that the state brings.
    driver.Do([this](ui::Dialog& f) { f.Choose(IDC_STATE, Item(IDC_STATE, "MAHARASHTRA")); })
        .Do([this](ui::Dialog& f) { f.Choose(IDC_DISTRICT, Item(IDC_DISTRICT, "PUNE")); });
  }
  // The new-record file is written only when lines are given. With an empty list, any file already
  // there from earlier in the test stays as it is.
  void Open(int command, std::vector<std::string> lines) {
    if (!lines.empty()) mirsa_test::WriteStored(kNewFile, lines);
    Command(command);
    ASSERT_TRUE(g_bFormOpen);
  }
  // Both helpers give an empty list when the file is absent.
  std::vector<std::string> NewRecords() { return DecodeStored(kNewFile).records; }
  std::vector<std::string> CheckedRecords() { return DecodeStored(kCheckedFile).records; }
};

TEST_F(FormModes, AddSaveAndNoClosesWithTheNewLineLastAndTheMakersId) {
  // The existing record belongs to MAKER2; the new line must come after it and carry MAKER1, the
  // logged-in user.
  mirsa_test::WriteStored(kNewFile, {Record("MAKER2", "OLD")});
  Command(ID_APPLICATION_ADD);
  EXPECT_EQ(Text(IDC_PLR), "12.5");
  EXPECT_EQ(form().focus()->id(), IDC_BANK_REFERENCE);
  EXPECT_EQ(Text(IDC_RECORD_COUNTER), "");
  TypeApplication("ref1");
  driver.Click(IDC_SAVE).Answer({kAddAnother, "TALVO", {}, ui::Buttons::YesNo}, ui::Answer::No);
  Play();
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_EQ(g_pApplicationForm, nullptr);
  const auto records = NewRecords();
  ASSERT_EQ(records.size(), 2u);
  const auto f = mirsa_test::Split(records[1]);
  ASSERT_EQ(f.size(), 45u);
  EXPECT_EQ(f[0], "MAKER1");
  // The reference typed as "ref1" is stored upper-cased. The date typed as "01042001" is stored as
  // "01/04/2001" in field 33.
  EXPECT_EQ(f[2], "REF1");
  EXPECT_EQ(f[10], "MAHARASHTRA");
  EXPECT_EQ(f[33], "01/04/2001");
  // The header's count follows the number of records: 2 here.
  EXPECT_EQ(DecodeStored(kNewFile).header, "000100020003|2");
}

TEST_F(FormModes, AddSaveAndYesStoresAtOnceClearsAndScrollsToTheTop) {
  Command(ID_APPLICATION_ADD);
  TypeApplication("REF1");
  // The form is scrolled to 600 first, so the return to position 0 after Yes can be seen.
  driver.Do([](ui::Dialog& f) { static_cast<CApplicationForm&>(f).ScrollTo(600); })
      .Click(IDC_SAVE)
      .Answer(kAddAnother, "TALVO", ui::Answer::Yes);
  Play();
  EXPECT_EQ(NewRecords().size(), 1u);  // written through, the form still open
  EXPECT_EQ(Text(IDC_BANK_REFERENCE), "");
  EXPECT_EQ(Text(IDC_PLR), "12.5");
  EXPECT_EQ(form().scrollPosition(), 0);
  EXPECT_EQ(form().focus()->id(), IDC_BANK_REFERENCE);
  EXPECT_TRUE(Enabled(IDC_UNIT_NAME));
}

TEST_F(FormModes, ModifyViewsEditsCancelsAndSaves) {
  // Modify mode opens on the first record, read-only, with the focus on the button that reads
  // "&Modify".
  Open(ID_APPLICATION_MODIFY, {Record("MAKER2", "R1"), Record("MAKER2", "R2")});
  EXPECT_EQ(Text(IDC_SAVE), "&Modify");
  EXPECT_EQ(Text(IDC_CLEAR), "&Cancel");
  EXPECT_FALSE(Enabled(IDC_CLEAR));
  EXPECT_FALSE(Enabled(IDC_UNIT_NAME));
  EXPECT_EQ(Text(IDC_BANK_REFERENCE), "R1");
  EXPECT_EQ(bar().counter(), "Record (1) of (2)");
  EXPECT_EQ(form().focus()->id(), IDC_SAVE);

  // The first click on Modify enables editing: the button turns to "&Save" and Cancel is enabled.
  // Answering No to the Cancel question keeps the typed change.
  driver.Click(IDC_SAVE)
      .Replace(IDC_UNIT_NAME, "CHANGED")
      .Click(IDC_CLEAR)
      .Answer({"This will Discard the changes you made. Cancel anyway?", "TALVO - Client",
               ui::Icon::Warning, ui::Buttons::YesNo},
              ui::Answer::No);
  Play();
  EXPECT_EQ(Text(IDC_SAVE), "&Save");
  EXPECT_TRUE(Enabled(IDC_CLEAR));
  EXPECT_FALSE(Enabled(IDC_BANK_REFERENCE));
  EXPECT_EQ(Text(IDC_UNIT_NAME), "CHANGED");

  // Yes discards the edit and reloads the stored record, so the unit name returns to "UNIT R1".
  driver.Click(IDC_CLEAR).Answer("This will Discard the changes you made. Cancel anyway?",
                                 "TALVO - Client", ui::Answer::Yes);
  Play();
  EXPECT_EQ(Text(IDC_SAVE), "&Modify");
  EXPECT_EQ(Text(IDC_UNIT_NAME), "UNIT R1");
  EXPECT_FALSE(Enabled(IDC_CLEAR));
  EXPECT_FALSE(Enabled(IDC_UNIT_NAME));

  // The saved line replaces R1 in place, with the name upper-cased in field 3. R2 is untouched.
  driver.Click(IDC_SAVE)
      .Replace(IDC_UNIT_NAME, "new name")
      .Click(IDC_SAVE)
      .Answer({kModified, "TALVO Client", ui::Icon::Information});
  Play();
  EXPECT_EQ(Text(IDC_SAVE), "&Modify");
  EXPECT_FALSE(Enabled(IDC_CLEAR));
  EXPECT_EQ(form().focus()->id(), IDC_SAVE);
  auto expected = mirsa_test::RecordFields("MAKER2", "R1");
  expected[3] = "NEW NAME";
  EXPECT_EQ(NewRecords(),
            (std::vector<std::string>{mirsa_test::Join(expected), Record("MAKER2", "R2")}));
}

// One delete scenario: the records stored before, whether to move to the last one, the answer
// given, and the records, reference and counter expected after.
struct DeleteCase {
  const char* name;
  std::vector<std::string> stored;
  int moveToLast;  // 1: press ">|" first
  ui::Answer answer;
  std::vector<std::string> left;
  const char* shownRef;  // empty: the form has closed
  const char* counter;
};

TEST_F(FormModes, DeleteAsksAndShowsWhatRemains) {
  const std::string a = Record("MAKER1", "A"), b = Record("MAKER1", "B"), c = Record("MAKER1", "C");
  // With "B" deleted from {a, b, c}, the following record is shown and the counter reads 1 of 2.
  // Deleting the last of {a, b} shows the one before it.
  const DeleteCase cases[] = {
      {"No keeps the record", {a, b}, 0, ui::Answer::No, {a, b}, "A", "Record (1) of (2)"},
      {"Yes shows the next", {a, b, c}, 0, ui::Answer::Yes, {b, c}, "B", "Record (1) of (2)"},
      {"Yes at the end shows the one before",
       {a, b},
       1,
       ui::Answer::Yes,
       {a},
       "A",
       "Record (1) of (1)"},
      {"the last record closes the form", {a}, 0, ui::Answer::Yes, {}, "", ""},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    // Each case writes its own file, because every case has stored lines.
    Open(ID_APPLICATION_DELETE, t.stored);
    EXPECT_EQ(Text(IDC_SAVE), "&Delete");
    EXPECT_FALSE(Enabled(IDC_CLEAR));
    if (t.moveToLast) driver.Click(IDC_LAST_RECORD);
    driver.Click(IDC_SAVE).Answer(
        {"Are You Sure You Want to Delete?", "TALVO", {}, ui::Buttons::YesNo}, t.answer);
    Play();
    // An empty reference marks the case where the form has closed and the file is gone.
    if (*t.shownRef) {
      EXPECT_EQ(NewRecords(), t.left);
      EXPECT_EQ(Text(IDC_BANK_REFERENCE), t.shownRef);
      EXPECT_EQ(Text(IDC_RECORD_COUNTER), t.counter);
      EXPECT_EQ(bar().counter(), t.counter);
      driver.Click(IDC_CLOSE);  // Delete mode asks nothing
      Play();
    } else {
      EXPECT_FALSE(std::filesystem::exists(kNewFile));
    }
    EXPECT_FALSE(g_bFormOpen);
  }
}

TEST_F(FormModes, DeleteIsNotStoppedByAStateTheDistrictsFileNoLongerLists) {
  auto gone = mirsa_test::RecordFields("MAKER1", "GONE");
  // Field 10, the state, is set to a name missing from the districts file, so the state combo
  // shows nothing; the delete must still go through.
  gone[10] = "NO SUCH STATE";
  Open(ID_APPLICATION_DELETE, {mirsa_test::Join(gone), Record("MAKER1", "B")});
  EXPECT_EQ(Text(IDC_STATE), "");
  driver.Click(IDC_SAVE).Answer("Are You Sure You Want to Delete?", "TALVO", ui::Answer::Yes);
  Play();
  EXPECT_EQ(NewRecords(), (std::vector<std::string>{Record("MAKER1", "B")}));
}

TEST_F(FormModes, VerifyMovesTheShownRecordToTheCheckedFile) {
  LogIn("CHECKER", "C");
  const std::string a = Record("MAKER1", "A"), b = Record("MAKER2", "B");
  Open(ID_APPLICATION_VERIFY, {a, b});
  EXPECT_EQ(Text(IDC_SAVE), "&Verify");
  EXPECT_EQ(Text(IDC_CLEAR), "&Modify");
  // The record shown last: the one before it is shown.
  driver.Click(IDC_LAST_RECORD).Click(IDC_SAVE);
  Play();
  EXPECT_EQ(NewRecords(), (std::vector<std::string>{a}));
  EXPECT_EQ(CheckedRecords(), (std::vector<std::string>{CheckedOf(b, "CHECKER")}));
  EXPECT_EQ(Text(IDC_BANK_REFERENCE), "A");
  EXPECT_EQ(Text(IDC_SAVE), "&Verify");
  EXPECT_EQ(bar().counter(), "Record (1) of (1)");
  // The only record: the form closes, the new file goes, the checked file gains the line.
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_FALSE(std::filesystem::exists(kNewFile));
  const auto checked = CheckedRecords();
  ASSERT_EQ(checked.size(), 2u);
  // "MAKER1|CHECKER|" is 15 characters. The 46 fields are the new record's 45 plus the checker.
  EXPECT_EQ(checked[1].substr(0, 15), "MAKER1|CHECKER|");
  EXPECT_EQ(mirsa_test::Split(checked[1]).size(), 46u);
}

TEST_F(FormModes, VerifyStoresTheStoredLineEvenWhatTheBoxesCannotShow) {
  LogIn("CHECKER", "C");
  auto odd = mirsa_test::RecordFields("MAKER1", "ODD");
  odd[11] = "A DISTRICT NO LONGER LISTED";
  odd[15] = "31/02/1995";
  const std::string line = mirsa_test::Join(odd);
  // Shown, the date of incorporation is checked as any change of its box is.
  driver.Answer("Invalid Date", "TALVO-CLIENT");
  Open(ID_APPLICATION_VERIFY, {line});
  EXPECT_EQ(Text(IDC_DISTRICT), "");
  driver.Click(IDC_SAVE);
  Play();
  // The checked line is the stored line with the checker inserted, not one rebuilt from the boxes,
  // so the unlisted district and the bad date pass through unchanged.
  EXPECT_EQ(CheckedRecords(), (std::vector<std::string>{CheckedOf(line, "CHECKER")}));
}

TEST_F(FormModes, AVerifiedLineIsWhatTheLineBuilderMakesOfTheShownRecord) {
  LogIn("CHECKER", "C");
  const std::string full = mirsa_test::FullRecord("MAKER1", "FULL");
  Open(ID_APPLICATION_VERIFY, {full, Record("MAKER1", "B")});
  EXPECT_EQ(CheckedLineFor(full, "CHECKER"), CheckedOf(full, "CHECKER"));
  // Shown and enabled for editing, the builder gives the same bytes as the stored line.
  driver.Click(IDC_CLEAR);
  Play();
  RecordFormState verify = form().recordState();
  EXPECT_EQ(BuildRecordLine(form(), verify, "CHECKER"), CheckedOf(full, "CHECKER"));
}

TEST_F(FormModes, AVerifyEditThatCannotBeSavedStaysInEditingUntilItIsSaved) {
  // A state line without a name gives the state combo an empty item.
  std::ofstream("DISTRICTS.TXT", std::ios::app) << "|NOWHERE\n";
  LogIn("CHECKER", "C");
  const std::string a = Record("MAKER1", "A"), b = Record("MAKER2", "B");
  Open(ID_APPLICATION_VERIFY, {a, b});
  // Choosing the empty state prompts once; Save prompts again and the form stays in editing, still
  // in Verify mode with the button reading "&Save".
  driver.Click(IDC_CLEAR)
      .Do([this](ui::Dialog& f) { f.Choose(IDC_STATE, Item(IDC_STATE, "")); })
      .Answer("Please Select a State", "TALVO")
      .Click(IDC_SAVE)
      .Answer("Please Select a State", "TALVO");
  Play();
  EXPECT_EQ(form().mode(), kModeVerify);
  EXPECT_EQ(Text(IDC_SAVE), "&Save");
  driver.Do([this](ui::Dialog& f) { f.Choose(IDC_STATE, Item(IDC_STATE, "GOA")); })
      .Replace(IDC_CITY, "PANAJI")
      .Click(IDC_SAVE)
      .Answer(kModified, "TALVO Client");
  Play();
  EXPECT_EQ(Text(IDC_SAVE), "&Verify");
  EXPECT_EQ(form().focus()->id(), IDC_SAVE);
  // After the saved edit the record is still in the new file with 45 fields and its maker; only
  // the next Verify moves it to the checked file.
  const auto stored = mirsa_test::Split(NewRecords()[0]);
  EXPECT_EQ(stored.size(), 45u);  // still a new record, of its maker
  EXPECT_EQ(stored[0], "MAKER1");
  EXPECT_EQ(stored[8], "PANAJI");
  EXPECT_EQ(stored[10], "GOA");
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_EQ(CheckedRecords(),
            (std::vector<std::string>{CheckedOf(mirsa_test::Join(stored), "CHECKER")}));
}

TEST_F(FormModes, DecliningTheSwitchToTermCreditKeepsTheWorkingCapital) {
  auto wc = mirsa_test::RecordFields("MAKER1", "WC");
  // The record has working capital only: facility "W", the term-credit fields emptied and fields
  // 41 to 44 filled.
  wc[31] = "W";
  for (int f : {32, 33, 34, 35, 36, 38, 39, 40}) wc[f] = "";
  wc[41] = "20000";
  wc[42] = "02/04/2001";
  wc[43] = "14";
  wc[44] = "15000";
  Open(ID_APPLICATION_MODIFY, {mirsa_test::Join(wc)});
  // Modify enables editing; clicking the term-credit switch asks first, and No must leave every
  // working-capital box as it was.
  driver.Click(IDC_SAVE)
      .Click(IDC_FACILITY_TC)
      .Answer({"This might Clear Working Capital Details.\nDo you want to continue?",
               "TALVO - Client", ui::Icon::Question, ui::Buttons::YesNo},
              ui::Answer::No);
  Play();
  EXPECT_TRUE(form().control(IDC_FACILITY_WC).checked());
  EXPECT_FALSE(form().control(IDC_FACILITY_TC).checked());
  EXPECT_EQ(Text(IDC_WC_LIMIT_SANCTIONED), "20000");
  EXPECT_EQ(Text(IDC_WC_SANCTION_DATE), "02/04/2001");
  EXPECT_TRUE(Enabled(IDC_WC_OUTSTANDING));
  EXPECT_FALSE(Enabled(IDC_TC_AMOUNT_SANCTIONED));
}

TEST_F(FormModes, TheGroupSwitchesOfAnApplication) {
  Command(ID_APPLICATION_ADD);
  // Typing a loan for an existing unit and then switching back to a new unit empties and disables
  // the loan box without a question in Add mode. Constitution item 1 enables the other promoters,
  // whose label turns red.
  driver.Click(IDC_EXISTING_UNIT)
      .Type(IDC_OUTSTANDING_LOAN, "500")
      .Click(IDC_NEW_UNIT)
      .Click(IDC_FACILITY_BOTH)
      .Do([this](ui::Dialog& f) { f.Choose(IDC_CONSTITUTION, 1); });
  Play();
  EXPECT_EQ(Text(IDC_OUTSTANDING_LOAN), "");  // no question in Add mode
  EXPECT_FALSE(Enabled(IDC_OUTSTANDING_LOAN));
  EXPECT_TRUE(Enabled(IDC_WC_LIMIT_SANCTIONED) && Enabled(IDC_TC_AMOUNT_SANCTIONED));
  EXPECT_TRUE(Enabled(IDC_OTHER_PROMOTERS));
  EXPECT_EQ(form().control(IDC_LABEL_OTHER_PROMOTERS).textColor(), ui::Rgb(245, 0, 0));
  // Going back to item 0 disables the other-promoters box and empties it.
  driver.Type(IDC_OTHER_PROMOTERS, "A KUMAR").Do([](ui::Dialog& f) {
    f.Choose(IDC_CONSTITUTION, 0);
  });
  Play();
  EXPECT_FALSE(Enabled(IDC_OTHER_PROMOTERS));
  EXPECT_EQ(Text(IDC_OTHER_PROMOTERS), "");
}

TEST_F(FormModes, PageKeysScrollByHalfAPageWithinTheRange) {
  Command(ID_APPLICATION_ADD);
  const ui::Key pageDown{ui::Key::kPageDown}, pageUp{ui::Key::kPageUp};
  const struct {
    int from;
    ui::Key key;
    int to;
  } steps[] = {{600, pageDown, 900}, {900, pageDown, 900}, {900, pageUp, 450},
               {300, pageUp, 0},     {0, pageUp, 0},       {0, pageDown, 450}};
  for (const auto& s : steps) {
    form().ScrollTo(s.from);
    form().PressKey(s.key);
    EXPECT_EQ(form().scrollPosition(), s.to) << s.from;
  }
  // The scroll bar: lines of 30, pages of 100 up and 300 down, not shortened at the ends.
  form().ScrollTo(890);
  form().ScrollBy(ui::ScrollAction::LineDown);
  EXPECT_EQ(form().scrollPosition(), 920);
  EXPECT_EQ(form().ui::Dialog::scrollPosition(), 900) << "the content shows the end";
  form().ScrollBy(ui::ScrollAction::PageDown);
  EXPECT_EQ(form().scrollPosition(), 920);
  form().ScrollBy(ui::ScrollAction::PageUp);
  EXPECT_EQ(form().scrollPosition(), 820);
  form().ScrollBy(ui::ScrollAction::Thumb, 120);
  EXPECT_EQ(form().scrollPosition(), 120);
  EXPECT_EQ(form().ui::Dialog::scrollPosition(), 120);
  form().ScrollBy(ui::ScrollAction::LineUp);
  EXPECT_EQ(form().scrollPosition(), 90);
}

TEST_F(FormModes, ABoxIsScrolledIntoViewByTheStepItsCheckChooses) {
  Command(ID_APPLICATION_ADD);
  CApplicationForm& f = form();
  // The form's window starts at screen y 70 and is 500 pixels high.
  const ui::Rect onScreen = f.ScreenRectOf(f.control(IDC_BANK_REFERENCE));
  EXPECT_EQ(f.BoxBottomOnScreen(IDC_BANK_REFERENCE), onScreen.y + onScreen.height);
  EXPECT_GE(f.BoxBottomOnScreen(IDC_WC_OUTSTANDING), 570);
  // Each call moves one step of 450 while the box is out of view: 0 to 450 to 900, then no further
  // move.
  f.ScrollIntoView(IDC_WC_OUTSTANDING, 450);
  EXPECT_EQ(f.scrollPosition(), 450);
  f.ScrollIntoView(IDC_WC_OUTSTANDING, 450);
  EXPECT_EQ(f.scrollPosition(), 900);
  f.ScrollIntoView(IDC_WC_OUTSTANDING, 450);  // now in view: no move
  EXPECT_EQ(f.scrollPosition(), 900);
  // At 900 the bank reference is above the window's top at 70. A step of 450 brings the position
  // back to 450.
  EXPECT_LE(f.BoxBottomOnScreen(IDC_BANK_REFERENCE), 50);
  f.ScrollIntoView(IDC_BANK_REFERENCE, 0);  // a step of 0 never moves
  EXPECT_EQ(f.scrollPosition(), 900);
  f.ScrollIntoView(IDC_BANK_REFERENCE, 450);
  EXPECT_EQ(f.scrollPosition(), 450);
}

TEST_F(FormModes, EscapeIsSwallowedAndEnterOnlyWhileTheAddressIsBeingTyped) {
  Command(ID_APPLICATION_ADD);
  // Enter inside the address box adds a line break, Escape leaves the form open, and moving to the
  // city box turns Enter off.
  driver.Type(IDC_UNIT_NAME, "A UNIT")
      .Click(IDC_ADDRESS)
      .Press({ui::Key::kEnter})
      .Keys("12")
      .Press({ui::Key::kEnter})
      .Keys("ROAD")
      .Press({ui::Key::kEscape});
  Play();
  EXPECT_TRUE(form().enterAllowed());
  EXPECT_EQ(Text(IDC_ADDRESS), "12\r\nROAD");
  EXPECT_TRUE(g_bFormOpen);
  driver.Click(IDC_CITY);
  Play();
  EXPECT_FALSE(form().enterAllowed());
}

TEST_F(FormModes, ShowingARecordDoesNotAllowEnter) {
  Open(ID_APPLICATION_MODIFY, {Record("MAKER1", "A"), Record("MAKER1", "B")});
  // Enter after moving to another record must not press the focused button.
  driver.Click(IDC_NEXT_RECORD).Press({ui::Key::kEnter});
  Play();
  EXPECT_FALSE(form().enterAllowed());
  EXPECT_EQ(Text(IDC_SAVE), "&Modify");  // Enter did not press the focused button
}

TEST_F(FormModes, CloseAsksOnlyWhileEditing) {
  // Not editing, so Close asks nothing.
  Open(ID_APPLICATION_MODIFY, {Record("MAKER1", "A")});
  driver.Click(IDC_CLOSE);
  Play();
  EXPECT_FALSE(g_bFormOpen);

  // No lines are given, so the file written earlier in this test still holds record A. Save
  // enables editing, and Close then asks.
  Open(ID_APPLICATION_MODIFY, {});
  driver.Click(IDC_SAVE).Click(IDC_CLOSE).Answer(
      {"Close without saving?", "TALVO - client", ui::Icon::Question, ui::Buttons::YesNo},
      ui::Answer::No);
  Play();
  EXPECT_TRUE(g_bFormOpen);
  driver.Click(IDC_CLOSE).Answer("Close without saving?", "TALVO - client", ui::Answer::Yes);
  Play();
  EXPECT_FALSE(g_bFormOpen);
  // Closing enables Add and Modify again and hides the dialog bar.
  EXPECT_TRUE(g_bAddEnabled && g_bModifyEnabled);
  EXPECT_FALSE(frame.dialogBarShown());
}

TEST_F(FormModes, TheWindowManagersCloseClosesWithoutAQuestion) {
  Command(ID_APPLICATION_ADD);
  // Closing from the window frame shows no box, even in Add mode.
  driver.CloseBox();
  Play();
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(FormModes, TheFormStandsWhereItAlwaysHas) {
  Command(ID_APPLICATION_ADD);
  // The form is always placed at x 45, y 70 and is 500 high. The member code and bank name labels
  // come from the globals set by the fixture.
  EXPECT_EQ(form().windowRect().x, 45);
  EXPECT_EQ(form().windowRect().y, 70);
  EXPECT_EQ(form().windowRect().height, 500);
  EXPECT_EQ(Text(IDC_MEMBER_CODE), "Member Code : 000100020003");
  EXPECT_EQ(Text(IDC_BANK_NAME), "Bank Name : FIRST BANK MAIN BRANCH");
  EXPECT_EQ(form().control(IDC_LABEL_PLR).textColor(), ui::Rgb(245, 0, 0));
  EXPECT_EQ(form().control(IDC_NOTE).textColor(), ui::Rgb(245, 0, 0));
}

}  // namespace
