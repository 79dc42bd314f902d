// The line: when the server does not answer at opening, Upload dials the connection of the
// parameters, shows each state's text once while it comes up, and hangs up what it dialled.
// The scripted line brings up an FTP server on 127.0.0.1 when it connects and stops it when
// it is hung up, so only a dialled line reaches the server.

#include <gtest/gtest.h>

#include <mutex>

#include "tests/mirsaclient/upload/UploadFixture.h"

namespace mirsa_test {
namespace {

using mirsa::IDD_UPLOAD;
using platform::DialStep;
using std::chrono::milliseconds;

class UploadDialTest : public UploadTest {
 protected:
  UploadDialTest() {
    settings.ftpPort = testing_support::FtpServer::UnusedPort();
    line.SetLockstep(true);
    line.OnConnected([this] {
      std::lock_guard guard(serverLock);
      testing_support::FtpServerOptions options = nextServer;
      options.port = settings.ftpPort;
      nextServer = {};
      server.emplace(options);
      PrepareServer();
    });
    line.OnHangUp([this] {
      std::lock_guard guard(serverLock);
      if (server) packagesSeen += static_cast<int>(PackagesOnServer().size());
      server.reset();
    });
  }

  static std::vector<DialStep> States(std::initializer_list<std::uint32_t> states) {
    std::vector<DialStep> steps;
    for (const std::uint32_t s : states) steps.push_back({s, 0, milliseconds(0)});
    return steps;
  }

  // Records every status text the dialog shows.
  void RecordStatus() {
    driver.Do(
        [this](ui::Dialog& d) {
          d.On(mirsa::IDC_UPLOAD_STATUS, ui::Event::Change,
               [this, &d] { shown.push_back(d.GetDlgItemText(mirsa::IDC_UPLOAD_STATUS)); });
        },
        IDD_UPLOAD);
  }
  // An upload that succeeds over a line playing `states`, recording the status texts shown.
  void UploadOverALineThatPlays(std::initializer_list<std::uint32_t> states) {
    line.SetSteps(States(states));
    WriteChecked(CheckedPlain(1));
    AnswerOpening();
    RecordStatus();
    EnterAndAccept();
    AcceptAcknowledgement();
    ExpectSuccess();
    Close();
    Run();
  }
  std::vector<std::string> FirstShown(std::size_t n) const {
    return {shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(std::min(n, shown.size()))};
  }

  void ExpectDialRefused() { ExpectBox("Error Connecting device", "Error", ui::Icon::None); }

  std::mutex serverLock;
  testing_support::FtpServerOptions nextServer;
  int packagesSeen = 0;
  std::vector<std::string> shown;
};

TEST_F(UploadDialTest, ShowsEachStateOnceInOrderAndHangsUpAfterTheUpload) {
  UploadOverALineThatPlays({0, 1, 2, 3, 4, 5, 14, 8192});
  EXPECT_EQ(FirstShown(8),
            (std::vector<std::string>{"Opening Port..", "Port Opened..", "Connecting Device..",
                                      "Connected.", "All Devices Connected",
                                      "Authentication in Progress..", "Authenticated.",
                                      "Connected to Ftp Server"}));
  EXPECT_EQ(shown.back(), "");
  EXPECT_EQ(line.dials(), 1);
  EXPECT_EQ(line.hangUps(), 1);
  EXPECT_EQ(line.lastEntry(), "My Connection");
  EXPECT_EQ(line.lastUser(), "korvexuser");
  EXPECT_EQ(line.lastPassword(), "plumbtrevasoke");
  EXPECT_EQ(packagesSeen, 1);
  EXPECT_FALSE(fs::exists(CheckedFile()));
}

TEST_F(UploadDialTest, AStateOutsideTheTableClearsTheTextOnce) {
  UploadOverALineThatPlays({0, 1, 99, 100, 8192});
  EXPECT_EQ(FirstShown(4), (std::vector<std::string>{"Opening Port..", "Port Opened..", "",
                                                     "Connected to Ftp Server"}));
}

// A refused dial, and accepted dials that go down, report an error or stay silent: each ends
// as a refused dial, and a line that was accepted is hung up once.
TEST_F(UploadDialTest, ADialThatDoesNotComeUpStopsTheUpload) {
  const struct {
    const char* what;
    bool refuse;
    std::vector<DialStep> steps;
    int hangUps;
  } cases[] = {
      {"refused", true, {}, 0},
      {"disconnected", false, States({0, 1, 2, 8193}), 1},
      {"an error with a state", false, {{0, 0, milliseconds(0)}, {5, 691, milliseconds(0)}}, 1},
      {"silent", false, States({0, 1}), 1},
  };
  settings.dialLimit = milliseconds(300);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedDialer fresh;
    fresh.Refuse(c.refuse);
    fresh.SetSteps(c.steps);
    const std::string stored = WriteChecked(CheckedPlain(1));
    AnswerOpening();
    EnterAndAccept();
    AcceptAcknowledgement();
    ExpectDialRefused();
    Close();
    mirsa::CUploadDlg upload(toolkit, fresh, settings);
    upload.DoModal();
    EXPECT_TRUE(driver.scriptDone());
    EXPECT_EQ(fresh.dials(), 1);
    EXPECT_EQ(fresh.hangUps(), c.hangUps);
    EXPECT_EQ(ReadBytes(CheckedFile()), stored);
    EXPECT_TRUE(Leftovers().empty());
  }
}

// The text's one flag would have made the retry skip the dial and fail at the version check.
TEST_F(UploadDialTest, ARetryAfterATransferErrorDialsAgain) {
  line.SetSteps(States({0, 8192}));
  nextServer.refuseStoredFiles = true;
  WriteChecked(CheckedPlain(1));
  AnswerOpening();
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectTransferError();
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectSuccess();
  Close();
  Run();
  EXPECT_EQ(line.dials(), 2);
  EXPECT_EQ(line.hangUps(), 2);
  EXPECT_EQ(packagesSeen, 1);  // the refused one was taken off again
}

TEST_F(UploadDialTest, ClosingTheDialogHangsUpNothingItDidNotDial) {
  WriteChecked(CheckedPlain(1));
  AnswerOpening();
  Close();
  Run();
  EXPECT_EQ(line.dials(), 0);
  EXPECT_EQ(line.hangUps(), 0);
}

}  // namespace
}  // namespace mirsa_test
