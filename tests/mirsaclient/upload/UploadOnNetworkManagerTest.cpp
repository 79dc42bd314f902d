// The whole upload over a line that NetworkManager brings up: the NetworkManager stand-in on a
// private bus plays the device's states one by one, each only after the dialog has shown the
// previous state's text; the FTP server on 127.0.0.1 comes up with the line.

#include <NetworkManager.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/dialer/NmDialer.h"
#include "tests/mirsaclient/upload/UploadFixture.h"
#include "tests/support/NmStandIn.h"

namespace mirsa_test {
namespace {

class UploadOnNetworkManagerTest : public UploadTest {
 protected:
  // Checks the record every 2 ms for at most 20 seconds; false on timeout lets the network thread
  // give up instead of hanging the test.
  bool AwaitShown(const std::string& text) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
      {
        std::lock_guard guard(shownLock);
        if (std::find(shown.begin(), shown.end(), text) != shown.end()) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  testing_support::PrivateBus bus;
  testing_support::NmStandIn nm{bus};
  std::mutex shownLock;
  std::vector<std::string> shown;
};

TEST_F(UploadOnNetworkManagerTest, DialsTheConnectionShowsItsStatesAndTakesItDown) {
  nm.AddDevice();
  nm.AddConnection("My Connection");
  const std::pair<std::uint32_t, std::string> states[] = {
      {NM_DEVICE_STATE_PREPARE, "Port Opened.."},
      {NM_DEVICE_STATE_CONFIG, "Connecting Device.."},
      {NM_DEVICE_STATE_NEED_AUTH, "Authentication in Progress.."},
      {NM_DEVICE_STATE_IP_CONFIG, "Projection Phase"},
      {NM_DEVICE_STATE_IP_CHECK, "Authenticated."},
      {NM_DEVICE_STATE_ACTIVATED, "Connected to Ftp Server"},
  };
  std::vector<std::pair<std::string, std::uint32_t>> script;
  for (const auto& [state, text] : states) script.emplace_back("device", state);
  nm.SetActivationScript("My Connection", script);
  settings.ftpPort = testing_support::FtpServer::UnusedPort();  // nothing answers at opening

  std::thread network([&] {
    if (!AwaitShown("Opening Port..")) return;
    for (const auto& [state, text] : states) {
      if (state == NM_DEVICE_STATE_ACTIVATED) {
        // The server starts on the port already in the settings just before the activated state,
        // so the FTP step finds it.
        StartServer({.port = settings.ftpPort});  // the line reaches the server
      }
      ASSERT_TRUE(nm.Advance());
      if (!AwaitShown(text)) return;
    }
  });

  WriteChecked(CheckedPlain(1));
  AnswerOpening();
  // Records every change of the upload dialog's status field.
  driver.Do(
      [this](ui::Dialog& d) {
        d.On(mirsa::IDC_UPLOAD_STATUS, ui::Event::Change, [this, &d] {
          std::lock_guard guard(shownLock);
          shown.push_back(d.GetDlgItemText(mirsa::IDC_UPLOAD_STATUS));
        });
      },
      mirsa::IDD_UPLOAD);
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectSuccess();
  Close();
  // The dialog runs on NmDialer instead of the fixture's scripted line; the inner scope ends the
  // dialog before the thread is joined.
  platform::NmDialer desktopLine;
  {
    mirsa::CUploadDlg upload(toolkit, desktopLine, settings);
    upload.DoModal();
  }
  network.join();
  EXPECT_TRUE(driver.scriptDone());
  // The first seven texts are "Opening Port.." plus the six states' texts; later texts are not
  // checked.
  ASSERT_GE(shown.size(), 7U);
  const std::vector<std::string> dial(shown.begin(), shown.begin() + 7);
  EXPECT_EQ(dial,
            (std::vector<std::string>{"Opening Port..", "Port Opened..", "Connecting Device..",
                                      "Authentication in Progress..", "Projection Phase",
                                      "Authenticated.", "Connected to Ftp Server"}));
  // One activation of the named connection and one deactivation show the line was dialled once and
  // taken down.
  EXPECT_EQ(nm.Activations(), std::vector<std::string>{"My Connection"});
  EXPECT_EQ(nm.Deactivations().size(), 1U);
  EXPECT_EQ(ReadBytes(Packages() / kFirstRemoteName), ExpectedPackage(1));
}

}  // namespace
}  // namespace mirsa_test
