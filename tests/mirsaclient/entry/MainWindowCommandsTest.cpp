// The main window's menu by role, the launch checks of the application commands, Exit and help.
#include <gtest/gtest.h>

#include "mirsaclient/shell/ProcessState.h"
#include "tests/mirsaclient/entry/FormFixture.h"

namespace {

using namespace mirsa;
using mirsa_test::FormTest;

// The warning a launch shows when it finds no records to work on; each case below scripts the
// driver to expect exactly this text once.
constexpr const char* kNoRecords = "No records available to perform this operation.";

// Adds to the form fixture a snapshot of which menu commands the frame currently enables.
class MainWindow : public FormTest {
 protected:
  // Asks the frame about ten commands in a fixed order, the same order as the column header in the
  // role test, so a single vector comparison shows every command that changed.
  std::vector<bool> Availability() {
    std::vector<bool> on;
    for (int c : {ID_APPLICATION_ADD, ID_APPLICATION_MODIFY, ID_APPLICATION_DELETE,
                  ID_APPLICATION_VERIFY, ID_UTILITIES_PARAMETER, ID_UTILITIES_UPLOAD,
                  ID_UTILITIES_FILE_EXPORT, ID_APPLICATION_EXIT, ID_HELP_FINDER, ID_APP_ABOUT})
      on.push_back(frame.IsCommandEnabled(c));
    return on;
  }
};

TEST_F(MainWindow, TheMenuHoldsTheCommandsInOrder) {
  const auto& menu = frame.menu();
  // The indexes below depend on the three top menus keeping this order.
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[0].text, "A&pplication");
  EXPECT_EQ(menu[0].items[3].text, "&Verify");
  // The command numbers are pinned as literals, so a renumbered resource fails here instead of
  // silently changing the command a menu item sends.
  EXPECT_EQ(menu[0].items[3].command, 32774);
  EXPECT_EQ(menu[1].items[2].text, "File Export");
  EXPECT_EQ(menu[1].items[2].command, 32780);
  EXPECT_EQ(menu[2].items[2].text, "&About MIRSAClient...");
  EXPECT_TRUE(menu[2].items[1].text.empty());  // the separator
}

// Availability depends on two things at once: the role logged in and whether a form is open.
TEST_F(MainWindow, CommandsAreOfferedByRoleAndByTheOpenForm) {
  //                       Add    Modify Delete Verify Param  Upload Export Exit   Help   About
  const std::vector<bool> maker = {true, true, true, false, false, false, false, true, true, true};
  // Before any LogIn the fixture's user gets the maker row: the three editing commands, Exit, Help
  // and About, but neither Verify nor any utility.
  EXPECT_EQ(Availability(), maker);

  LogIn("CHECKER", "C");
  // The role passed to LogIn decides the row: with "C" all ten commands are offered.
  EXPECT_EQ(Availability(), std::vector<bool>(10, true));

  Command(ID_APPLICATION_ADD);
  ASSERT_TRUE(g_bFormOpen);
  // An open form swaps the sets: the four application commands are greyed and the three utilities
  // become available, while Exit, Help and About stay on.
  const std::vector<bool> withForm = {false, false, false, false, true,
                                      true,  true,  true,  true,  true};
  EXPECT_EQ(Availability(), withForm);
  EXPECT_TRUE(frame.dialogBarShown());

  // No second form: the greyed command does nothing.
  CApplicationForm* first = g_pApplicationForm;
  // Both commands are greyed now; comparing the form pointer and its mode proves that neither
  // replaced nor reopened the Add form.
  Command(ID_APPLICATION_ADD);
  Command(ID_APPLICATION_VERIFY);
  EXPECT_EQ(g_pApplicationForm, first);
  EXPECT_EQ(form().mode(), kModeAdd);
}

TEST_F(MainWindow, TheMenuIsReachedFromTheKeyboard) {
  const ui::Key altP{'p', false, false, true};
  // altP is pressed before each letter, so the letter is taken as a hot key of the Application
  // menu it opens.
  frame.PressKey(altP);
  frame.PressKey({'v'});  // a maker's Verify is greyed: nothing opens
  EXPECT_FALSE(g_bFormOpen);
  frame.PressKey(altP);
  frame.PressKey({'a'});
  // Add is enabled for the maker, so the same keyboard path opens the form, in Add mode.
  EXPECT_TRUE(g_bFormOpen);
  EXPECT_EQ(form().mode(), kModeAdd);
}

// One failed launch: a name for the trace, a function that prepares the folders and files, the
// command sent and the role passed to LogIn.
struct NoRecordsCase {
  const char* name;
  void (*arrange)();
  int command;
  const char* role;
};

TEST_F(MainWindow, NoRecordsToWorkOnOpensNoForm) {
  const NoRecordsCase cases[] = {
      {"Modify, no New folder", [] {}, ID_APPLICATION_MODIFY, "M"},
      {"Delete, empty New folder", [] { std::filesystem::create_directories("MIRSA/New"); },
       ID_APPLICATION_DELETE, "M"},
      {"Modify, empty new-applications file",
       [] { mirsa_test::WriteStored(mirsa_test::kNewFile, {}); }, ID_APPLICATION_MODIFY, "M"},
      {"Verify, only a checked file",
       [] {
         // The New folder exists but holds no new-applications file; a checked record alone gives
         // Verify nothing to open.
         std::filesystem::create_directories("MIRSA/New");
         mirsa_test::WriteStored(mirsa_test::kCheckedFile,
                                 {mirsa_test::CheckedOf(mirsa_test::Record("MAKER1", "R1"), "C")});
       },
       ID_APPLICATION_VERIFY, "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both folders are removed before each case, so files made by one case's arrange cannot give
    // the next case records.
    std::filesystem::remove_all("MIRSA/NEW");
    std::filesystem::remove_all("MIRSA/Checked");
    c.arrange();
    LogIn("U", c.role);
    // The warning is scripted once per case and answered Ok; scriptDone below fails if it never
    // appeared.
    driver.Answer({kNoRecords, "TALVO - Client", ui::Icon::Warning}, ui::Answer::Ok);
    Command(c.command);
    // Runs any work the command posted, so a form opened later would still be caught by the
    // checks.
    driver.RunPosted();
    EXPECT_TRUE(driver.scriptDone());
    EXPECT_FALSE(g_bFormOpen);
    EXPECT_EQ(g_pApplicationForm, nullptr);
    // A launch that stops must leave all four application commands enabled, or the user could not
    // try again.
    EXPECT_TRUE(g_bAddEnabled && g_bModifyEnabled && g_bDeleteEnabled && g_bVerifyEnabled);
    EXPECT_FALSE(frame.dialogBarShown());
  }
}

TEST_F(MainWindow, WithoutTheDistrictsFileNoFormOpensAndTheBarStaysHidden) {
  std::filesystem::remove("DISTRICTS.TXT");
  // One stored record gives Modify something to work on, so the missing districts file is the only
  // reason left to stop.
  mirsa_test::WriteStored(mirsa_test::kNewFile, {mirsa_test::Record("MAKER1", "R1")});
  for (int command : {ID_APPLICATION_ADD, ID_APPLICATION_MODIFY}) {
    // A fresh answer is queued before each command; the check after the loop proves both warnings
    // were shown.
    driver.Answer(
        {"State and District Information not available.", "TALVO - Client", ui::Icon::Warning});
    Command(command);
    EXPECT_FALSE(g_bFormOpen);
    EXPECT_EQ(g_pApplicationForm, nullptr);
    EXPECT_FALSE(frame.dialogBarShown());
    EXPECT_TRUE(g_bAddEnabled && g_bModifyEnabled);
  }
  EXPECT_TRUE(driver.scriptDone());
}

TEST_F(MainWindow, ALaunchThatCannotMakeItsFolderLeavesTheCommandsAvailable) {
  LogIn("CHECKER", "C");
  mirsa_test::WriteStored(mirsa_test::kNewFile, {mirsa_test::Record("MAKER1", "R1")});
  // The temporary stream leaves a plain file at the path Verify needs as a folder, so creating the
  // folder fails.
  std::ofstream("MIRSA/Checked") << "a file where the folder should be";
  Command(ID_APPLICATION_VERIFY);
  EXPECT_TRUE(driver.boxes().empty());  // it stops silently
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_EQ(g_pApplicationForm, nullptr);
  EXPECT_FALSE(frame.dialogBarShown());
  // Verify itself stays enabled as well as the four flags, so the user can retry once the path is
  // freed.
  EXPECT_TRUE(frame.IsCommandEnabled(ID_APPLICATION_VERIFY));
  EXPECT_TRUE(g_bAddEnabled && g_bModifyEnabled && g_bDeleteEnabled && g_bVerifyEnabled);
}

TEST_F(MainWindow, AFileThatCannotBeReadIsNeitherShownNorOverwritten) {
  // A folder where the file should be: it exists and cannot be read, whoever runs the test.
  std::filesystem::create_directories(mirsa_test::kNewFile);
  // The expected text quotes the file by its absolute path under the working directory.
  const std::string path =
      (std::filesystem::current_path() / "MIRSA" / "NEW" / "NEWAPP.1").string();
  driver.Answer({"The applications file " + path +
                     " cannot be read (it is a folder). Nothing has been changed; please have "
                     "the file checked.",
                 "TALVO - Client", ui::Icon::Warning});
  Command(ID_APPLICATION_ADD);
  driver.RunPosted();
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_EQ(g_pApplicationForm, nullptr);
  EXPECT_FALSE(frame.dialogBarShown());
  EXPECT_TRUE(g_bAddEnabled && g_bModifyEnabled && g_bDeleteEnabled && g_bVerifyEnabled);
  // The folder is still there, so the failed read neither removed nor replaced it.
  EXPECT_TRUE(std::filesystem::is_directory(mirsa_test::kNewFile));
}

TEST_F(MainWindow, ExitAsksAndClosesTheFormFirst) {
  mirsa_test::WriteStored(mirsa_test::kNewFile,
                          {mirsa_test::Record("MAKER1", "R1"), mirsa_test::Record("MAKER2", "R2")});
  Command(ID_APPLICATION_DELETE);
  ASSERT_TRUE(g_bFormOpen);

  // Answering No leaves the form open and its pointer set.
  driver.Answer({"Are you sure you want to exit?", "TALVO", ui::Icon::Question, ui::Buttons::YesNo},
                ui::Answer::No);
  Command(ID_APPLICATION_EXIT);
  EXPECT_TRUE(g_bFormOpen);
  EXPECT_NE(g_pApplicationForm, nullptr);

  // The file is moved aside: the close must write the list again.
  std::filesystem::remove(mirsa_test::kNewFile);
  // Yes closes the form before the frame ends; the end surfaces as a thrown ui::ProcessEnd.
  driver.Answer("Are you sure you want to exit?", "TALVO", ui::Answer::Yes);
  EXPECT_THROW(frame.RequestClose(), ui::ProcessEnd);
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_EQ(g_pApplicationForm, nullptr);
  EXPECT_FALSE(frame.dialogBarShown());
  // The file removed above exists again with both records in their order, so closing the form
  // wrote its list back.
  EXPECT_EQ(mirsa_test::DecodeStored(mirsa_test::kNewFile).records,
            (std::vector<std::string>{mirsa_test::Record("MAKER1", "R1"),
                                      mirsa_test::Record("MAKER2", "R2")}));
}

// Four help requests in all: the first and third open the help file, the second and fourth open
// nothing.
TEST_F(MainWindow, EveryOtherHelpRequestOpensTheHelpFile) {
  EXPECT_TRUE(frame.PressKey({ui::Key::kF1}));  // opens
  Command(ID_HELP_FINDER);                      // does nothing
  EXPECT_TRUE(frame.PressKey({ui::Key::kF1, /*shift=*/true}));
  EXPECT_TRUE(frame.contextHelpMode());
  frame.OnContextHelpClick();  // opens
  EXPECT_TRUE(frame.PressKey({ui::Key::kF1, /*shift=*/true}));
  Command(ID_APPLICATION_ADD);  // a click on a command in context-help mode: help, not the form
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_FALSE(frame.contextHelpMode());
  // Two openings from the four requests: the plain F1 press and the context-help click.
  ASSERT_EQ(driver.shellOpened().size(), 2u);
  EXPECT_EQ(driver.shellOpened()[0], std::filesystem::current_path() / "MIRSAKORVEXHELP.CHM");
  EXPECT_EQ(driver.shellOpened()[0].parent_path(), std::filesystem::current_path());
}

// Do inspects the About dialog when it opens and Click then closes it with OK; the resource and
// control ids and the text are pinned as they stand.
TEST_F(MainWindow, AboutShowsTheProductLineAndItsPicture) {
  driver
      .Do([](ui::Dialog& about) {
        EXPECT_EQ(about.resourceId(), 100);
        EXPECT_EQ(about.GetDlgItemText(1002), "TALVOClient Version 1.1.2");
        EXPECT_GT(about.control(1001).picture().width, 0);
      })
      .Click(ui::IDOK);
  Command(ID_APP_ABOUT);
  EXPECT_TRUE(driver.scriptDone());
}

// With a form open, Upload asks first; answering No ends it without hiding the form's dialog bar.
TEST_F(MainWindow, UploadOpensItsDialogAndAFormKeepsItsBar) {
  LogIn("CHECKER", "C");
  Command(ID_APPLICATION_ADD);
  driver.Answer("The Application Fails if Modem Not Connected. Do you Want to Continue ?",
                "TALVO-CLIENT", ui::Answer::No);
  Command(ID_UTILITIES_UPLOAD);
  EXPECT_TRUE(driver.scriptDone());
  EXPECT_TRUE(frame.dialogBarShown());
}

}  // namespace
