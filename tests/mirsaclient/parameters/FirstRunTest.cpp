// The parameter dialog without a parameter file: the first run of a branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "mirsaclient/parameters/DefaultServerAddress.h"
#include "mirsaclient/resources/LabelColors.h"
#include "mirsaclient/shell/StartUp.h"
#include "tests/mirsaclient/parameters/ParameterFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mirsa;
using mirsa_test::EnteredBranch;

// The MIRSA folder exists but holds no parameter file, which puts the dialog in its first-run
// mode.
class FirstRun : public mirsa_test::ParameterTest {
 protected:
  FirstRun() { fs::create_directory("MIRSA"); }
};

TEST_F(FirstRun, TheDialogOpensEmptyWithTheTwoDefaultsLocked) {
  driver.Do(
      [](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "TALVORA");
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_SERVER_ADDRESS), "127.0.0.1");
        // Compares against both the literal and the shared constant, so changing either one alone
        // fails the test.
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_SERVER_ADDRESS), kDefaultServerAddress);
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_CONNECTION_NAME), "My Connection");
        EXPECT_FALSE(d.control(IDC_PARAM_SERVER_ADDRESS).enabled());
        EXPECT_FALSE(d.control(IDC_PARAM_CONNECTION_NAME).enabled());
        for (int id : {IDC_PARAM_MEMBER_CODE, IDC_PARAM_BANK_NAME, IDC_PARAM_PLR, IDC_PARAM_ADDRESS,
                       IDC_PARAM_FAX_STD, IDC_PARAM_MAKER1_ID, IDC_PARAM_CHECKER_PASSWORD,
                       IDC_PARAM_EMAIL, IDC_PARAM_SAVE, IDC_PARAM_CLOSE}) {
          EXPECT_TRUE(d.control(id).enabled()) << id;
          // Only boxes are expected empty; the enabled buttons in the same list carry their
          // captions.
          if (d.control(id).isBox()) {
            EXPECT_EQ(d.GetDlgItemText(id), "") << id;
          }
        }
        for (int id : {IDC_PARAM_BANK_CODE, IDC_PARAM_ZONE_CODE, IDC_PARAM_BRANCH_CODE,
                       IDC_PARAM_MAKER1_CHANGE, IDC_PARAM_MAKER2_CHANGE, IDC_PARAM_CHECKER_CHANGE,
                       IDC_PARAM_EDIT})
          EXPECT_FALSE(d.control(id).enabled()) << id;
        EXPECT_EQ(d.focus()->id(), IDC_PARAM_MEMBER_CODE);
        // The maker 1 password box must mask its text even on first entry.
        EXPECT_TRUE(d.control(IDC_PARAM_MAKER1_PASSWORD).style().password);
      },
      IDD_PARAMETERS);
  // Closing after typing anything asks the first-run question. Yes ends the process with 0 and
  // writes no file.
  driver.Type(IDC_PARAM_MEMBER_CODE, "000100020003").Click(IDC_PARAM_CLOSE);
  ExpectBox("Details have not been saved.Closing now will close the application - Continue?",
            "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_FALSE(fs::exists("MIRSA/Param.tlv"));
}

TEST_F(FirstRun, TheMandatoryLabelsAndTheNoteAreRedAndTheOthersKeepTheSystemColour) {
  driver.Do([](ui::Dialog& d) {
    const std::vector<std::string> red = {"MemberCode:",
                                          "Bank/Zone/    Branch Name:",
                                          "Maker Id:",
                                          "Maker 2:",
                                          "Password:",
                                          "Checker Id:",
                                          "Checker Password:",
                                          "All fields in RED are MANDATORY",
                                          "PLR %"};
    int redLabels = 0;
    for (const auto& c : d.controls()) {
      if (c->kind() != ui::ControlKind::Label) continue;
      const bool mandatory = std::find(red.begin(), red.end(), c->text()) != red.end();
      // A label counts as mandatory only by exact text match, so a changed caption moves it to the
      // system colour and fails here.
      EXPECT_EQ(c->textColor(), mandatory ? kMandatoryLabelColor : ui::kSystemColor) << c->text();
      redLabels += mandatory;
    }
    // The list holds nine texts but ten labels match, because the text "Password:" appears on two
    // labels.
    EXPECT_EQ(redLabels, 10) << "both Password: labels";
    EXPECT_EQ(kMandatoryLabelColor, ui::Rgb(245, 0, 0));
    d.EndDialog(ui::IDCANCEL);
  });
  Run();
}

TEST_F(FirstRun, ACompleteEntryIsStoredAsTypedAndTheLoginFollows) {
  EnterFirstRun(EnteredBranch());
  driver.Do([](ui::Dialog& d) {
    // The three codes are derived from member code 000100020003 as bank 1, zone 2 and branch 3.
    EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BANK_CODE), "1");
    EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_ZONE_CODE), "2");
    EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BRANCH_CODE), "3");
  });
  SaveFirstRunAndLogIn();
  // A saved first run goes on to the login, and the test's Run reports that path as -1, not 0.
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_EQ(ReadParameterFile(), EnteredBranch());
  EXPECT_FALSE(fs::exists("MIRSA/Param.zox"));
  // The stored file is readable and writable by its owner only.
  EXPECT_EQ(fs::status("MIRSA/Param.tlv").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // After the login the process-wide role and checker password hold the logged-in checker's
  // values.
  EXPECT_EQ(g_strUserRole, "C");
  EXPECT_EQ(g_strCheckerPassword, "Check");
}

// A byte that would end the stored file early ("Ý", which the scrambler turns into the end
// mark, or the end mark itself, which a keyboard types only as Ctrl+Z) is refused with the tone
// when typed or pasted into the bank name, and the file stored afterwards reads back whole.
TEST_F(FirstRun, BytesThatWouldEndTheFileAreRefusedWithTheToneAndTheFileReadsBackWhole) {
  EnterFirstRun(EnteredBranch());
  // The box is emptied first so the typed text is its whole content. The refused byte drops out
  // and both blanks around it stay.
  driver.Do([](ui::Dialog& d) { d.SetDlgItemText(IDC_PARAM_BANK_NAME, ""); })
      .Type(IDC_PARAM_BANK_NAME, "FIRST \xDD BANK")
      .Do([this](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BANK_NAME), "FIRST  BANK");
        EXPECT_EQ(driver.sounds().size(), 1u);
        // A paste keeps its printable part, so the refused byte never splits what it held.
        const struct {
          const char* pasted;
          const char* after;
        } pastes[] = {
            {"\xDD", "FIRST  BANK"}, {"\x1A", "FIRST  BANK"}, {"X\x1AY", "FIRST  BANKXY"}};
        for (const auto& p : pastes) {
          // The tone count is taken per paste, so each refused paste must sound exactly once.
          const std::size_t tones = driver.sounds().size();
          d.PasteText(IDC_PARAM_BANK_NAME, p.pasted);
          EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BANK_NAME), p.after) << p.pasted;
          EXPECT_EQ(driver.sounds().size(), tones + 1) << p.pasted;
        }
      });
  SaveFirstRunAndLogIn();
  EXPECT_EQ(Run(), -1);
  mirsa::ParameterSet expected = EnteredBranch();
  expected[kBankName] = "FIRST  BANKXY";
  EXPECT_EQ(ReadParameterFile(), expected);
}

TEST_F(FirstRun, TheStartUpOfAnEmptyFolderEndsLoggedIn) {
  // fs::remove deletes a directory only when empty; the fixture's MIRSA holds nothing yet, so the
  // start-up sequence begins with no folder.
  fs::remove("MIRSA");
  mirsa::ParameterSet p = EnteredBranch();
  // A bank group of "0000" leaves the bank code empty, and the entered set must carry that same
  // empty value to compare equal on reading back.
  p[kMemberCode] = "000000020003";
  p[kBankCode] = "";
  EnterFirstRun(p);
  SaveFirstRunAndLogIn();
  RunStartUpSequence(toolkit, folderLock);
  EXPECT_TRUE(driver.scriptDone());
  // The whole set must read back as entered, including the empty bank code.
  EXPECT_EQ(ReadParameterFile(), p) << "an all-zero bank group leaves the bank code empty";
  EXPECT_EQ(g_strBankCode, "");
  // Only the codes are checked here, showing that the start-up sequence loads the saved set into
  // the process-wide values.
  EXPECT_EQ(g_strZoneCode, "2");
}

// Each member code splits into three four-digit groups, with leading zeros dropped. A group of all
// zeros gives an empty code, as in 000000020003 giving "", "2", "3".
TEST_F(FirstRun, TheCodesFollowTheMemberCodeWhenItIsLeft) {
  struct Case {
    const char* memberCode;
    const char* bank;
    const char* zone;
    const char* branch;
  } cases[] = {{"000100020003", "1", "2", "3"},
               {"000000020003", "", "2", "3"},
               {"100020003000", "1000", "2000", "3000"},
               {"000000000000", "", "", ""}};
  for (const Case& c : cases) {
    // Tab leaves the box, and only leaving it fills the three codes, so Replace alone would not
    // update them.
    driver.Replace(IDC_PARAM_MEMBER_CODE, c.memberCode).Tab().Do([c](ui::Dialog& d) {
      EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BANK_CODE), c.bank) << c.memberCode;
      EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_ZONE_CODE), c.zone) << c.memberCode;
      EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BRANCH_CODE), c.branch) << c.memberCode;
    });
  }
  driver.Do([](ui::Dialog& d) { d.EndDialog(ui::IDCANCEL); });
  Run();
}

TEST_F(FirstRun, LeavingAShortMemberCodeAsksAndOkGoesBackWhileCancelEndsTheProcess) {
  const char* prompt =
      "Invalid MemberCode - should conatin 12 digits - to Correct press OK,to close form press "
      "Cancel";
  driver.Type(IDC_PARAM_MEMBER_CODE, "00010002");
  // Leaving the short member code box for Save asks first, and that click is not delivered after
  // the answer.
  driver.Click(IDC_PARAM_SAVE);  // leaving the box asks first, and the click is lost
  ExpectBox(prompt, "TALVO-PARAMETERS", ui::Icon::Information, ui::Buttons::OkCancel);
  // OK returns the focus to the member code box so it can be corrected.
  driver.Do([](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), IDC_PARAM_MEMBER_CODE); });
  // Clicking Close also leaves the box, so the same question comes again; Cancel ends the process
  // with 0.
  driver.Click(IDC_PARAM_CLOSE);
  ExpectBox(prompt, "TALVO-PARAMETERS", ui::Icon::Information, ui::Buttons::OkCancel,
            ui::Answer::Cancel);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver.scriptDone());
  // Exactly two boxes shows the save checks never ran, which is why no file was written.
  EXPECT_EQ(driver.boxes().size(), 2u) << "no save check ran";
  EXPECT_FALSE(fs::exists("MIRSA/Param.tlv"));
}

TEST_F(FirstRun, EmptyIdsAreTheSameIdsBeforeAnyMandatoryFieldIsMissed) {
  // Every box empty, the focus in the empty member code box: leaving it asks nothing.
  driver.Click(IDC_PARAM_SAVE);
  ExpectBox("Maker1 and Maker2 User ID's are the same - Please use different names",
            "TALVO-PARAMETERS");
  driver.Do([](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), IDC_PARAM_MAKER2_ID); });
  driver.Do([](ui::Dialog& d) { d.EndDialog(ui::IDCANCEL); });
  Run();
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_FALSE(fs::exists("MIRSA/Param.tlv"));
}

TEST_F(FirstRun, IdsThatDifferOnlyInCaseOrBlanksAreTheSame) {
  EnterFirstRun(EnteredBranch());
  struct Case {
    const char* maker1;
    const char* maker2;
    const char* checker;
    const char* message;
    int focus;
  } cases[] = {
      {"ANNA", " anna ", "CHECKER",
       "Maker1 and Maker2 User ID's are the same - Please use different names",
       IDC_PARAM_MAKER2_ID},
      {"ANNA", "BEA", "bea",
       "Maker2 and Checker User ID's are the same - Please use different names",
       IDC_PARAM_CHECKER_ID},
      {"ANNA", "BEA", "Anna",
       "Maker1 and Checker User ID's are the same - Please use different names",
       IDC_PARAM_CHECKER_ID},
  };
  // The pairs are checked as maker 1 against maker 2, then maker 2 against checker, then maker 1
  // against checker. The focus goes to the second box of the first pair that matches.
  for (const Case& c : cases) {
    driver.Replace(IDC_PARAM_MAKER1_ID, c.maker1)
        .Do([c](ui::Dialog& d) {
          // As pasted text arrives: blanks and lower case included.
          d.SetDlgItemText(IDC_PARAM_MAKER2_ID, c.maker2);
          d.SetDlgItemText(IDC_PARAM_CHECKER_ID, c.checker);
        })
        .Click(IDC_PARAM_SAVE);
    ExpectBox(c.message, "TALVO-PARAMETERS");
    driver.Do([c](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), c.focus) << c.message; });
  }
  driver.Do([](ui::Dialog& d) { d.EndDialog(ui::IDCANCEL); });
  Run();
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(FirstRun, TheCopiesForTheRestOfTheProcessAreMadeBeforeTheChecks) {
  driver.Type(IDC_PARAM_MEMBER_CODE, "000100020003")
      .Type(IDC_PARAM_PLR, "12")
      .Type(IDC_PARAM_CHECKER_PASSWORD, "Check")
      .Click(IDC_PARAM_SAVE);
  ExpectBox("Maker1 and Maker2 User ID's are the same - Please use different names",
            "TALVO-PARAMETERS");
  driver.Do([](ui::Dialog& d) { d.EndDialog(ui::IDCANCEL); });
  Run();
  // These process-wide copies are taken from the boxes before any check, so they hold the entries
  // even though the save was refused.
  EXPECT_EQ(g_strPlr, "12");
  EXPECT_EQ(g_strCheckerPassword, "Check");
  EXPECT_EQ(g_strConnectionName, "My Connection");
  EXPECT_EQ(g_strServerAddress, "127.0.0.1");
  EXPECT_FALSE(fs::exists("MIRSA/Param.tlv"));
}

TEST_F(FirstRun, AMissingMandatoryFieldIsReportedLastAndTheFocusStays) {
  mirsa::ParameterSet p = EnteredBranch();
  p[kMaker2Password] = "";
  EnterFirstRun(p);
  driver.Click(IDC_PARAM_SAVE);
  // This message's caption has blanks around the dash, unlike the id messages.
  ExpectBox("Please enter all mandatory fields", "TALVO - PARAMETERS");
  // The focus stays on Save rather than moving to the empty box.
  driver.Do([](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), IDC_PARAM_SAVE); });
  // The first-run close question comes before anything else, and No keeps the dialog with its
  // entries.
  driver.Click(IDC_PARAM_CLOSE);  // not saved yet: that question comes first
  ExpectBox("Details have not been saved.Closing now will close the application - Continue?",
            "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No);
  driver.Type(IDC_PARAM_MAKER2_PASSWORD, "secret2");
  SaveFirstRunAndLogIn();
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(ReadParameterFile(), EnteredBranch());
}

TEST_F(FirstRun, EscapeEnterAndTheCloseBoxDoNothing) {
  // Escape, Enter and the close box are ignored while the focus is in a box; Save then runs its
  // checks as usual.
  driver.Type(IDC_PARAM_MEMBER_CODE, "000100020003")
      .Press(ui::Key{ui::Key::kEscape})
      .Press(ui::Key{ui::Key::kEnter})
      .CloseBox()
      .Click(IDC_PARAM_SAVE);
  ExpectBox("Maker1 and Maker2 User ID's are the same - Please use different names",
            "TALVO-PARAMETERS");
  // Repeats the three with the Close button focused, where Enter would otherwise press it.
  driver
      .Focus(IDC_PARAM_CLOSE)  // Enter would press a focused button
      .Press(ui::Key{ui::Key::kEnter})
      .Press(ui::Key{ui::Key::kEscape})
      .CloseBox();
  driver.Do([](ui::Dialog& d) {
    EXPECT_FALSE(d.hasEnded());
    d.EndDialog(ui::IDCANCEL);
  });
  Run();
  // Only Save produced a box; none of the keys or the close box raised a question.
  EXPECT_EQ(driver.boxes().size(), 1u) << "only the click on Save did something";
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(FirstRun, TheSeparatorIsRefusedInEveryBoxAndLineBreaksOfTheAddressBecomeBlanks) {
  mirsa::ParameterSet p = EnteredBranch();
  p[kBankName] = "FIRST|BANK MAIN BRANCH";
  p[kMaker1Password] = "Sec|ret1";
  p[kEmailId] = "branch@bank.in|";
  p[kAddress] = "1 MARKET";
  EnterFirstRun(p);
  // Enter in the e-mail box adds nothing.
  driver
      .Press(ui::Key{ui::Key::kEnter})  // in the e-mail box: nothing
      .Paste(IDC_PARAM_CITY, "PU|NE")
      .Type(IDC_PARAM_ADDRESS, " ROAD")
      .Press(ui::Key{ui::Key::kEnter})
      .Keys("CAMP|")
      .Do([](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_ADDRESS), "1 MARKET ROAD\r\nCAMP");
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_CITY), "PUNEPUNE") << "pasted after the typed city";
        // The bank name set by EnterFirstRun lost its separator when it was entered.
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_BANK_NAME), "FIRSTBANK MAIN BRANCH");
      })
      .Tab()
      .Click(IDC_PARAM_ADDRESS)
      .Press(ui::Key{ui::Key::kEnter})  // the box was left: Enter does nothing again
      .Do([](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_ADDRESS), "1 MARKET ROAD\r\nCAMP");
      });
  SaveFirstRunAndLogIn();
  EXPECT_EQ(Run(), -1);
  mirsa::ParameterSet expected = EnteredBranch();
  expected[kBankName] = "FIRSTBANK MAIN BRANCH";
  // Storing replaces the address's line break with one blank.
  expected[kAddress] = "1 MARKET ROAD CAMP";
  expected[kCity] = "PUNEPUNE";
  const auto stored = ReadParameterFile();
  EXPECT_EQ(stored, expected);
  const std::string line = JoinParameterFields(*stored);
  // 21 separators mean 22 fields, so no entered separator reached the file, and no line break ends
  // up in the stored line.
  EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 21);
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(FirstRun, BoxesTakeNoMoreThanTheWidthsOfTheFile) {
  const std::string longText(300, 'A');
  const std::pair<int, std::size_t> widths[] = {
      {IDC_PARAM_MEMBER_CODE, 12}, {IDC_PARAM_BANK_NAME, 59},
      {IDC_PARAM_PLR, 6},          {IDC_PARAM_ADDRESS, 249},
      {IDC_PARAM_CITY, 19},        {IDC_PARAM_PIN, 6},
      {IDC_PARAM_PHONE, 10},       {IDC_PARAM_PHONE_STD, 6},
      {IDC_PARAM_FAX, 10},         {IDC_PARAM_FAX_STD, 6},
      {IDC_PARAM_MAKER1_ID, 19},   {IDC_PARAM_MAKER1_PASSWORD, 19},
      {IDC_PARAM_MAKER2_ID, 19},   {IDC_PARAM_MAKER2_PASSWORD, 19},
      {IDC_PARAM_CHECKER_ID, 19},  {IDC_PARAM_CHECKER_PASSWORD, 19},
      {IDC_PARAM_EMAIL, 19},
  };
  driver.Do([&](ui::Dialog& d) {
    for (const auto& [id, width] : widths) {
      d.control(id).SetText("");
      d.SetFocus(id);
      // Digits-only boxes and the member code get digits, so the limit is what stops the typing,
      // not the filter.
      d.TypeText(id == IDC_PARAM_MEMBER_CODE || d.control(id).style().digitsOnly
                     ? std::string(300, '1')
                     : longText);
      // The paste after typing a full box must also be capped, so the check covers both paths.
      d.PasteText(id, longText);
      // The width is the box's character limit, and it matches its field's width in the file.
      EXPECT_EQ(d.GetDlgItemText(id).size(), width) << id;
    }
    d.EndDialog(ui::IDCANCEL);
  });
  Run();
}

TEST_F(FirstRun, AFileThatCannotBeWrittenIsReportedAndTheEntryStays) {
  EnterFirstRun(EnteredBranch());
  // MIRSA is still empty here because nothing was saved, so fs::remove deletes it and the save
  // below cannot write.
  driver.Do([](ui::Dialog&) { fs::remove("MIRSA"); });
  driver.Click(IDC_PARAM_SAVE);
  ExpectBox("The parameter file could not be written - the details have not been saved",
            "TALVO - PARAMETERS", ui::Icon::Warning);
  driver.Do([](ui::Dialog& d) {
    EXPECT_FALSE(d.hasEnded());
    // A failed write keeps the dialog open with every entry in place.
    EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_MAKER1_PASSWORD), "Secret1");
    // Recreated inside the script so the next Save can write the file.
    fs::create_directory("MIRSA");
  });
  SaveFirstRunAndLogIn();
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(ReadParameterFile(), EnteredBranch());
}

}  // namespace
