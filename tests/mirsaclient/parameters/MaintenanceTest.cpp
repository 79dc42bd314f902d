// The parameter dialog over a stored parameter file: the checker's view and edit modes.
#include <gtest/gtest.h>

#include <filesystem>

#include "mirsaclient/resources/PasswordIds.h"
#include "platform/TextMode.h"
#include "tests/mirsaclient/parameters/ParameterFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mirsa;
using mirsa_test::EnteredBranch;

// The controls that edit mode must enable.
constexpr int kEditModeBoxes[] = {
    IDC_PARAM_PLR,           IDC_PARAM_ADDRESS,         IDC_PARAM_CITY,
    IDC_PARAM_PIN,           IDC_PARAM_PHONE,           IDC_PARAM_PHONE_STD,
    IDC_PARAM_FAX,           IDC_PARAM_FAX_STD,         IDC_PARAM_SERVER_ADDRESS,
    IDC_PARAM_EMAIL,         IDC_PARAM_CONNECTION_NAME, IDC_PARAM_MAKER1_CHANGE,
    IDC_PARAM_MAKER2_CHANGE, IDC_PARAM_CHECKER_CHANGE,  IDC_PARAM_SAVE};
// The controls that must stay disabled in edit mode. They include Edit itself, so it cannot be
// pressed twice.
constexpr int kLockedInEditMode[] = {
    IDC_PARAM_MEMBER_CODE,     IDC_PARAM_BANK_NAME,        IDC_PARAM_BANK_CODE,
    IDC_PARAM_ZONE_CODE,       IDC_PARAM_BRANCH_CODE,      IDC_PARAM_MAKER1_ID,
    IDC_PARAM_MAKER1_PASSWORD, IDC_PARAM_MAKER2_ID,        IDC_PARAM_MAKER2_PASSWORD,
    IDC_PARAM_CHECKER_ID,      IDC_PARAM_CHECKER_PASSWORD, IDC_PARAM_EDIT};

class Maintenance : public mirsa_test::ParameterTest {
 protected:
  // Every test starts from the stored entered branch, so the dialog opens in view mode.
  Maintenance() { StoreBranch(); }

  void SaveEdited() {
    // The explicit dialog id keeps the click on the parameter dialog even when a change-password
    // dialog was open before.
    driver.Click(IDC_PARAM_SAVE, IDD_PARAMETERS);
    ExpectBox("Details saved successfully", "TALVO - PARAMETERS");
  }
  void ChangeMaker2Password(const std::string& old, const std::string& next) {
    // The old password must match the stored one; the new one is typed twice.
    driver.Click(IDC_PARAM_MAKER2_CHANGE, IDD_PARAMETERS)
        .Type(IDC_CHANGE_OLD, old, IDD_CHANGE_PASSWORD)
        .Type(IDC_CHANGE_NEW, next, IDD_CHANGE_PASSWORD)
        .Type(IDC_CHANGE_CONFIRM, next, IDD_CHANGE_PASSWORD)
        .Click(ui::IDOK, IDD_CHANGE_PASSWORD);
    ExpectBox("Password Changed", "TALVO - PARAMETERS");
  }
};

TEST_F(Maintenance, ViewModeShowsTheStoredFieldsLockedAndCloseEndsAtOnce) {
  driver.Do(
      [](ui::Dialog& d) {
        const mirsa::ParameterSet p = EnteredBranch();
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_MEMBER_CODE), p[kMemberCode]);
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_ZONE_CODE), "2");
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_CHECKER_PASSWORD), "Check");
        EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_SERVER_ADDRESS), "127.0.0.1");
        for (const auto& c : d.controls()) {
          // In view mode every box is disabled, whichever control it is.
          if (c->isBox()) {
            EXPECT_FALSE(c->enabled()) << c->id();
          }
        }
        EXPECT_TRUE(d.control(IDC_PARAM_EDIT).enabled());
        EXPECT_FALSE(d.control(IDC_PARAM_SAVE).enabled());
        EXPECT_FALSE(d.control(IDC_PARAM_MAKER1_CHANGE).enabled());
        EXPECT_EQ(d.focus()->id(), IDC_PARAM_EDIT);
      },
      IDD_PARAMETERS);
  // Enter leaves Edit unpressed, since pressing it would disable the button.
  driver
      .Press(ui::Key{ui::Key::kEnter})  // Enter does not press the focused Edit button
      .Do([](ui::Dialog& d) { EXPECT_TRUE(d.control(IDC_PARAM_EDIT).enabled()); })
      .Click(IDC_PARAM_CLOSE);
  // Close in view mode ends with -1 and no question.
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(Maintenance, EditUnlocksWhatTheCheckerMayChangeAndSaveStoresIt) {
  driver.Click(IDC_PARAM_EDIT)
      .Do([](ui::Dialog& d) {
        for (int id : kEditModeBoxes) EXPECT_TRUE(d.control(id).enabled()) << id;
        for (int id : kLockedInEditMode) EXPECT_FALSE(d.control(id).enabled()) << id;
        EXPECT_EQ(d.focus()->id(), IDC_PARAM_PLR);
      })
      .Replace(IDC_PARAM_SERVER_ADDRESS, "10.20.30.40")
      .Replace(IDC_PARAM_CONNECTION_NAME, "Branch Line")
      .Replace(IDC_PARAM_PLR, "11")
      .Type(IDC_PARAM_ADDRESS, " EAST")
      .Press(ui::Key{ui::Key::kEnter})
      .Keys("SIDE");
  SaveEdited();
  EXPECT_EQ(Run(), -1);
  mirsa::ParameterSet expected = EnteredBranch();
  expected[kServerAddress] = "10.20.30.40";
  expected[kConnectionName] = "Branch Line";
  expected[kPlr] = "11";
  expected[kAddress] = "1 MARKET ROAD EAST SIDE";
  EXPECT_EQ(ReadParameterFile(), expected);
  // A successful save also updates the process-wide copies.
  EXPECT_EQ(g_strServerAddress, "10.20.30.40");
  EXPECT_EQ(g_strConnectionName, "Branch Line");
  EXPECT_EQ(g_strPlr, "11");
  EXPECT_EQ(g_strCheckerPassword, "Check");
}

// A text that reaches a box by a program path (not typed: the boxes refuse such characters)
// and holds a byte that would end the stored file early is refused by the file's writer: the
// dialog says the details were not saved, and the stored file stays as it was.
TEST_F(Maintenance, TextThatWouldEndTheFileEarlyIsNotSavedAndTheFileStays) {
  // The stored bytes are captured first, so the file can be shown unchanged byte for byte after
  // each refusal.
  const auto stored = platform::ReadBinaryFile("MIRSA/Param.tlv");
  ASSERT_TRUE(stored);
  // Each text gets its own run. Each run ends by closing without saving, which leaves the stored
  // set unchanged for the next one.
  for (const char* text : {"Branch \xDD Line", "Branch \x1A Line"}) {
    driver.Click(IDC_PARAM_EDIT)
        .Do([text](ui::Dialog& d) { d.control(IDC_PARAM_CONNECTION_NAME).SetText(text); })
        .Click(IDC_PARAM_SAVE);
    ExpectBox("The parameter file could not be written - the details have not been saved",
              "TALVO - PARAMETERS", ui::Icon::Warning);
    driver.Click(IDC_PARAM_CLOSE);
    ExpectBox("Close without saving?", "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::YesNo,
              ui::Answer::Yes);
    EXPECT_EQ(Run(), -1);
    // The refused save left the file exactly as it was before.
    EXPECT_EQ(platform::ReadBinaryFile("MIRSA/Param.tlv"), stored) << text;
    EXPECT_EQ(ReadParameterFile(), EnteredBranch());
  }
}

TEST_F(Maintenance, ThePlrTable) {
  driver.Click(IDC_PARAM_EDIT);
  // Each refusal returns the focus to the PLR box.
  for (const char* refused : {"100", "100.5", "125", "1000"}) {
    driver.Replace(IDC_PARAM_PLR, refused).Click(IDC_PARAM_SAVE);
    ExpectBox("Rate of interest cannot be greater than or equal to 100", "TALVO-PARAMETERS",
              ui::Icon::Warning);
    driver.Do([refused](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), IDC_PARAM_PLR) << refused; });
  }
  // Text that does not read as a number gets its own message, apart from the limit message.
  for (const char* invalid : {"1o", "A", "9.5X"}) {
    driver.Replace(IDC_PARAM_PLR, invalid).Click(IDC_PARAM_SAVE);
    ExpectBox("Invalid PLR value", "TALVO-PARAMETERS", ui::Icon::Warning);
  }
  // An empty PLR is a missing mandatory field, and the box stays empty afterwards.
  driver.Replace(IDC_PARAM_PLR, "").Click(IDC_PARAM_SAVE);
  ExpectBox("Please enter all mandatory fields", "TALVO - PARAMETERS");
  driver.Do([](ui::Dialog& d) { EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_PLR), ""); });
  driver.Replace(IDC_PARAM_PLR, "99.99");
  SaveEdited();
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ((*ReadParameterFile())[kPlr], "99.99");
  EXPECT_TRUE(driver.scriptDone());

  // Each accepted value needs its own Edit, save and run, so every value is shown stored on its
  // own.
  for (const char* accepted : {"12", "150.5", "0.5", "99"}) {
    driver.Click(IDC_PARAM_EDIT).Replace(IDC_PARAM_PLR, accepted);
    SaveEdited();
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ((*ReadParameterFile())[kPlr], accepted);
  }
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(Maintenance, ASeparatorInTheLastFieldOfAForeignFileIsNotWrittenBack) {
  // The extra "|MORE" after the last field is read as part of the connection name, joined without
  // the separator.
  mirsa_test::WriteForeignParameterFile(JoinParameterFields(EnteredBranch()) + "|MORE");
  driver.Do([](ui::Dialog& d) {
    EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_CONNECTION_NAME), "My ConnectionMORE");
  });
  driver.Click(IDC_PARAM_EDIT);
  SaveEdited();
  EXPECT_EQ(Run(), -1);
  mirsa::ParameterSet expected = EnteredBranch();
  // Saving writes the joined name back, so the file again has its usual number of fields.
  expected[kConnectionName] = "My ConnectionMORE";
  EXPECT_EQ(ReadParameterFile(), expected);
}

TEST_F(Maintenance, TheEmailIdIsEmptyOrHoldsAnAt) {
  // An e-mail id without "@" is refused, and the focus goes back to the e-mail box.
  driver.Click(IDC_PARAM_EDIT).Replace(IDC_PARAM_EMAIL, "branch.bank.in").Click(IDC_PARAM_SAVE);
  ExpectBox("Invalid Email ID", "TALVO - PARAMETERS");
  driver.Do([](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), IDC_PARAM_EMAIL); });
  driver.Replace(IDC_PARAM_EMAIL, "");
  SaveEdited();
  EXPECT_EQ(Run(), -1);
  // An empty id is accepted and stored empty.
  EXPECT_EQ((*ReadParameterFile())[kEmailId], "");
}

TEST_F(Maintenance, AChangedPasswordIsLostOnCloseAndOkButKeptByCancelAndSave) {
  const char* question =
      "Closing now will not register changes made to any passwords.\nTo save changes press "
      "Cancel and then Save";
  driver.Click(IDC_PARAM_EDIT);
  // The change updates only the box, and the file still holds secret2 until Save.
  ChangeMaker2Password("secret2", "Newpass2");
  driver.Do([](ui::Dialog& d) {
    EXPECT_EQ(d.GetDlgItemText(IDC_PARAM_MAKER2_PASSWORD), "Newpass2");
    EXPECT_TRUE(d.control(IDC_PARAM_MAKER2_CHANGE).enabled()) << "enabled again";
  });
  driver.Click(IDC_PARAM_CLOSE);
  // OK closes without saving, so the file keeps the old password.
  ExpectBox(question, "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::OkCancel);
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ((*ReadParameterFile())[kMaker2Password], "secret2") << "the old one stays";

  driver.Click(IDC_PARAM_EDIT);
  ChangeMaker2Password("secret2", "Newpass2");
  driver.Click(IDC_PARAM_CLOSE);
  // Cancel keeps the dialog, and the following Save stores the changed password.
  ExpectBox(question, "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::OkCancel,
            ui::Answer::Cancel);
  SaveEdited();
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ((*ReadParameterFile())[kMaker2Password], "Newpass2");
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(Maintenance, ACancelledChangeStillCountsAsAChangeAndTheButtonsAreLockedMeanwhile) {
  driver.Click(IDC_PARAM_EDIT)
      .Click(IDC_PARAM_CHECKER_CHANGE)
      .Do(
          [this](ui::Dialog&) {
            // The parameter dialog behind the change-password dialog.
            const auto& shown = driver.shownWindows();
            // The last shown window is the change-password dialog, and the one before it is the
            // parameter dialog behind it.
            const ui::Dialog* owner = shown[shown.size() - 2];
            for (int id :
                 {IDC_PARAM_MAKER1_CHANGE, IDC_PARAM_MAKER2_CHANGE, IDC_PARAM_CHECKER_CHANGE})
              EXPECT_FALSE(owner->control(id).enabled()) << id;
          },
          IDD_CHANGE_PASSWORD)
      .Press(ui::Key{ui::Key::kEnter}, IDD_CHANGE_PASSWORD)
      .Click(IDC_PARAM_CLOSE, IDD_PARAMETERS);
  ExpectBox(
      "Closing now will not register changes made to any passwords.\nTo save changes press "
      "Cancel and then Save",
      "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::OkCancel);
  EXPECT_EQ(Run(), -1);
}

TEST_F(Maintenance, LeavingEditModeUnsavedAsksAndNoStays) {
  driver.Click(IDC_PARAM_EDIT).Replace(IDC_PARAM_CITY, "MUMBAI").Click(IDC_PARAM_CLOSE);
  // No keeps edit mode with the changed city; Yes then ends without storing it.
  ExpectBox("Close without saving?", "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::YesNo,
            ui::Answer::No);
  driver.Click(IDC_PARAM_CLOSE);
  ExpectBox("Close without saving?", "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::YesNo,
            ui::Answer::Yes);
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(ReadParameterFile(), EnteredBranch());
}

TEST_F(Maintenance, EditModeWithAnEmptyMandatoryFieldClosesWithoutAQuestion) {
  mirsa::ParameterSet p = EnteredBranch();
  p[kConnectionName] = "";
  StoreBranch(p);
  // With a mandatory field empty, Close ends at once and asks nothing.
  driver.Click(IDC_PARAM_EDIT).Click(IDC_PARAM_CLOSE);
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(Maintenance, ChecksThatNameLockedBoxesLeaveTheFocusWhereItIs) {
  mirsa::ParameterSet p = EnteredBranch();
  // The checker id in the stored set matches "checker" once case is ignored, which locked boxes
  // cannot fix.
  p[kMaker2Id] = "checker";  // a foreign file: the ids cannot be changed in edit mode
  StoreBranch(p);
  driver.Click(IDC_PARAM_EDIT).Click(IDC_PARAM_SAVE);
  ExpectBox("Maker2 and Checker User ID's are the same - Please use different names",
            "TALVO-PARAMETERS");
  // The focus stays on Save, since the id boxes are disabled in edit mode.
  driver.Do([](ui::Dialog& d) { EXPECT_EQ(d.focus()->id(), IDC_PARAM_SAVE); });
  driver.Click(IDC_PARAM_CLOSE);
  ExpectBox("Close without saving?", "TALVO-PARAMETERS", ui::Icon::Question, ui::Buttons::YesNo,
            ui::Answer::Yes);
  EXPECT_EQ(Run(), -1);
}

}  // namespace
