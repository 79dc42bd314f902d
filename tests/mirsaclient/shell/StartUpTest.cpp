/*
 * Drives the start-up sequence and the application's first window through the scripted driver, in
 * a fresh folder for each test. The tests cover folder creation, a malformed parameter file, the
 * login on a good one, a folder lock held by another process, and the main frame's painting and
 * network start. Each test queues the windows and message boxes it expects, in order, before the
 * call. It then checks that the script was used up and what is left on disk.
 */
#include "mirsaclient/shell/StartUp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mirsaclient/resources/LoginIds.h"
#include "mirsaclient/shell/MIRSAClientApp.h"
#include "platform/TextMode.h"
#include "tests/mirsaclient/shell/ClientFixture.h"
#include "tests/support/LockHolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kParameterDialog = 135;

class StartUp : public mirsa_test::ClientTest {
 protected:
  // The next modal window must be `dialog`; the test then closes it.
  void ExpectWindow(int dialog) {
    // The check runs when that modal window opens, and cancelling it lets the call under test
    // return.
    driver.Do([dialog](ui::Dialog& d) {
      EXPECT_EQ(d.resourceId(), dialog);
      d.EndDialog(ui::IDCANCEL);
    });
  }
};

TEST_F(StartUp, AFreshFolderGetsItsDirectoriesAndTheFirstRunDialog) {
  ExpectWindow(kParameterDialog);
  mirsa::RunStartUpSequence(toolkit, folderLock);
  EXPECT_TRUE(fs::is_directory("MIRSA"));
  EXPECT_TRUE(fs::is_directory("MIRSA/Export"));
  EXPECT_TRUE(driver.scriptDone());
}

// An existing lower-case mirsa folder is taken as the root, so no MIRSA is made. The file named
// Export is left as a file.
TEST_F(StartUp, ALowerCaseRootIsUsedAndAnExportFileStopsTheExportFolder) {
  fs::create_directory("mirsa");
  std::ofstream("mirsa/Export") << "a file";
  ExpectWindow(kParameterDialog);
  mirsa::RunStartUpSequence(toolkit, folderLock);
  EXPECT_FALSE(fs::exists("MIRSA"));
  EXPECT_TRUE(fs::is_regular_file("mirsa/Export"));
}

TEST_F(StartUp, AMalformedMemberCodeDeletesTheFileAndOpensTheFirstRunDialog) {
  // Eleven digits, a group with letters and an empty code are each malformed. The fixture is
  // shared across passes, so each pass must use up its own script.
  for (const char* memberCode : {"00010002000", "0001000200AB", ""}) {
    mirsa::ParameterSet p = mirsa_test::BranchParameters();
    p[mirsa::kMemberCode] = memberCode;
    mirsa_test::WriteForeignParameterFile(JoinParameterFields(p));
    driver.Answer({.text = "The parameter file is improperly formatted - please re-create it",
                   .caption = "TALVO-LOGIN",
                   .icon = ui::Icon::Information});
    driver.Do([](ui::Dialog& d) {
      EXPECT_FALSE(fs::exists("MIRSA/Param.tlv")) << "the file is gone before the dialog opens";
      EXPECT_EQ(d.resourceId(), kParameterDialog);
      d.EndDialog(ui::IDCANCEL);
    });
    mirsa::RunStartUpSequence(toolkit, folderLock);
    EXPECT_TRUE(driver.scriptDone()) << memberCode;
  }
}

TEST_F(StartUp, AWellFormedFileLeadsToTheLogin) {
  mirsa_test::WriteForeignParameterFile(JoinParameterFields(mirsa_test::BranchParameters()));
  ExpectWindow(mirsa::IDD_LOGIN);
  mirsa::RunStartUpSequence(toolkit, folderLock);
  EXPECT_FALSE(fs::exists("MIRSA/Param.zox"));
}

TEST_F(StartUp, ALongCurrentDirectoryWorks) {
  fs::path deep = fs::current_path();
  // Six 60-character parts add 366 characters (six times 61 with separators), past the 360 checked
  // below.
  for (int i = 0; i < 6; ++i) deep /= std::string(60, static_cast<char>('a' + i));
  fs::create_directories(deep);
  fs::current_path(deep);
  mirsa_test::WriteForeignParameterFile(JoinParameterFields(mirsa_test::BranchParameters()));
  ExpectWindow(mirsa::IDD_LOGIN);
  mirsa::RunStartUpSequence(toolkit, folderLock);
  EXPECT_TRUE(fs::is_directory(deep / "MIRSA" / "Export"));
  EXPECT_GT(deep.string().size(), 360u);
}

TEST_F(StartUp, ASecondClientOnTheFolderSaysSoAndTouchesNothing) {
  const std::string stored =
      mirsa_test::WriteForeignParameterFile(JoinParameterFields(mirsa_test::BranchParameters()));
  testing_support::LockHolder firstClient(fs::path("MIRSA") / mirsa::kFolderLockName);
  ASSERT_TRUE(firstClient.acquired());
  driver.Answer(
      {.text = "The program is already running in this folder: " + fs::current_path().string(),
       .caption = "MIRSAClient",
       .icon = ui::Icon::Information});
  // With the lock held elsewhere, the sequence shows the message and ends the process, seen here
  // as ProcessEnd. Nothing is made and the parameter file is unchanged.
  EXPECT_THROW(mirsa::RunStartUpSequence(toolkit, folderLock), ui::ProcessEnd);
  EXPECT_FALSE(fs::exists("MIRSA/Export")) << "nothing is made past the lock";
  EXPECT_EQ(platform::ReadBinaryFile("MIRSA/Param.tlv"), stored);

  firstClient.Kill();  // the first client crashed: the folder is usable at once
  ExpectWindow(mirsa::IDD_LOGIN);
  mirsa::RunStartUpSequence(toolkit, folderLock);
  EXPECT_TRUE(driver.scriptDone());
  // After a successful run the fixture's lock stays held for the process.
  EXPECT_TRUE(folderLock.held());
}

// A canvas that remembers what was drawn.
struct RecordingCanvas : ui::Canvas {
  // Only each picture's size and where it was drawn are kept, enough to check the centring.
  void Fill(ui::Color c) override { fills.push_back(c); }
  void DrawPicture(const ui::Picture& p, ui::Point at) override {
    pictures.push_back({p.width, p.height});
    origins.push_back(at);
  }
  std::vector<ui::Color> fills;
  std::vector<ui::Size> pictures;
  std::vector<ui::Point> origins;
};

TEST_F(StartUp, TheMainWindowRunsTheStartUpOnceAfterItsFirstPaint) {
  mirsa_test::WriteForeignParameterFile(JoinParameterFields(mirsa_test::BranchParameters()));
  mirsa::CMIRSAClientApp app(toolkit, [] { return true; });
  app.InitInstance();
  mirsa::CMainFrame& frame = *app.mainFrame();
  EXPECT_EQ(frame.caption(), "TALVOClient - Korvex");
  EXPECT_TRUE(frame.maximized());
  EXPECT_EQ(frame.statusPanes(), (std::vector<std::string>{"Ready", "CAP", "NUM", "SCRL"}));
  EXPECT_EQ(app.profile().registryKey, "Local AppWizard-Generated Applications");
  EXPECT_TRUE(mirsa::g_bAddEnabled && mirsa::g_bVerifyEnabled);

  RecordingCanvas canvas;
  // First paint on a 1000 by 700 area centres the 304 by 254 picture at ((1000-304)/2,
  // (700-254)/2) = (348, 223). The start-up is only posted, and runs at RunPosted.
  frame.Paint(canvas, {1000, 700});
  ExpectWindow(mirsa::IDD_LOGIN);
  driver.RunPosted();
  // An area smaller than the picture gives (200-304)/2 = -52 and (100-254)/2 = -77.
  frame.Paint(canvas, {200, 100});
  driver.RunPosted();  // no second start-up: the script is empty
  EXPECT_EQ(canvas.fills, (std::vector<ui::Color>{ui::Rgb(100, 100, 100), ui::Rgb(100, 100, 100)}));
  EXPECT_EQ(canvas.pictures[0], (ui::Size{304, 254}));
  EXPECT_EQ(canvas.origins[0], (ui::Point{348, 223}));
  EXPECT_EQ(canvas.origins[1], (ui::Point{-52, -77})) << "divisions round toward zero";
}

TEST_F(StartUp, ANetworkLayerThatCannotStartEndsTheProcessWithString104) {
  // A network start callback that returns false makes InitInstance show the sockets message and
  // end before any main frame exists.
  mirsa::CMIRSAClientApp app(toolkit, [] { return false; });
  driver.Answer({.text = "Windows sockets initialization failed.", .buttons = ui::Buttons::Ok});
  EXPECT_THROW(app.InitInstance(), ui::ProcessEnd);
  EXPECT_EQ(app.mainFrame(), nullptr);
}

}  // namespace
