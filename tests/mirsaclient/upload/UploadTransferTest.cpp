// The transfer against a real FTP server on 127.0.0.1: the version check, the put, the
// look-up, and every failure, each checked by what arrived on the server byte for byte and by
// the checked file afterwards.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/mirsaclient/upload/UploadFixture.h"

namespace mirsa_test {
namespace {

using mirsa::IDD_UPLOAD;

class UploadTransferTest : public UploadTest {
 protected:
  // One whole upload that the server answers with `finalBox`.
  void UploadExpecting(const std::function<void()>& finalBox) {
    AnswerOpening();
    EnterAndAccept();
    AcceptAcknowledgement();
    finalBox();
    Close();
    Run();
  }
  bool Sent(const std::string& command) const {
    const auto commands = server->Commands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  }
};

TEST_F(UploadTransferTest, SpeaksToTheServerAsTheTrustExpects) {
  StartServer();
  WriteChecked(CheckedPlain(1));
  UploadExpecting([this] { ExpectSuccess(); });
  EXPECT_EQ(ReadBytes(Packages() / kFirstRemoteName), ExpectedPackage(1));
  // The user, binary, active mode, and both trees spelled as the trust spells them.
  EXPECT_TRUE(Sent("USER korvexuser")) << testing::PrintToString(server->Commands());
  EXPECT_TRUE(Sent("TYPE I"));
  EXPECT_FALSE(server->Received("PASV"));
  EXPECT_FALSE(server->Received("EPSV"));
  EXPECT_TRUE(server->Received("PORT ") || server->Received("EPRT "));
  for (const char* command : {"CWD mirsa", "CWD korvex", "RETR verikorv.tlv", "CWD MIRSA",
                              "CWD Korvex", "CWD new", "STOR T0503200410000023.1"}) {
    EXPECT_TRUE(Sent(command)) << command;
  }
  EXPECT_EQ(ReadBytes(fs::path("MIRSA/SENT") / kFirstRemoteName), ExpectedPackage(1));
  EXPECT_FALSE(fs::exists(CheckedFile()));
}

TEST_F(UploadTransferTest, AServerWithoutSizeIsAskedWithAListing) {
  StartServer({.noSizeCommand = true});
  WriteChecked(CheckedPlain(1));
  UploadExpecting([this] { ExpectSuccess(); });
  EXPECT_TRUE(server->Received("NLST"));
  EXPECT_EQ(PackagesOnServer(), std::vector<std::string>{kFirstRemoteName});
}

TEST_F(UploadTransferTest, TheVersionFileDecidesWhetherAnythingIsSent) {
  const struct {
    std::string content;
    bool accepted;
  } cases[] = {
      {"VERSION=1.1\r\n", true}, {"1.1", true},       {"VERSION=1.10\r\n", false},
      {"VERSION= 1.1", false},   {"=1.1\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    StartServer({}, c.content);
    const std::string stored = WriteChecked(CheckedPlain(1));
    if (c.accepted) {
      UploadExpecting([this] { ExpectSuccess(); });
      EXPECT_EQ(PackagesOnServer().size(), 1U);
      fs::remove_all("MIRSA/SENT");
      continue;
    }
    AnswerOpening();
    EnterAndAccept();
    AcceptAcknowledgement();
    ExpectBox(
        "You are using an older version of Korvex\nPlease download the correct version to "
        "proceed with upload",
        "TALVO-UPLOAD", ui::Icon::Information);
    Run();  // the dialog ends by itself
    EXPECT_TRUE(PackagesOnServer().empty());
    EXPECT_FALSE(server->Received("STOR "));
    EXPECT_EQ(ReadBytes(CheckedFile()), stored);
    EXPECT_TRUE(Leftovers().empty());
  }
}

TEST_F(UploadTransferTest, AMissingOrHugeVersionFileEndsTheDialog) {
  for (const bool huge : {false, true}) {
    SCOPED_TRACE(huge ? "100 MB" : "missing");
    StartServer();
    const fs::path version = server->root() / "mirsa/korvex/verikorv.tlv";
    fs::remove(version);
    if (huge) {
      std::ofstream(version, std::ios::binary) << "VERSION=1.1\r\n";
      fs::resize_file(version, 100u << 20);  // sparse: costs the disk nothing
    }
    const std::string stored = WriteChecked(CheckedPlain(1));
    AnswerOpening();
    EnterAndAccept();
    AcceptAcknowledgement();
    ExpectBox("Version Information could not be verified - Contact administrator", "TALVO-UPLOAD",
              ui::Icon::Error);
    Run();
    EXPECT_FALSE(server->Received("STOR "));
    EXPECT_EQ(ReadBytes(CheckedFile()), stored);
    EXPECT_TRUE(Leftovers().empty());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, 60L * 1024) << "peak kilobytes";
}

// Each way the server can fail the put: the table's message, the checked file as it was,
// nothing left here, and no package left on the server (one it kept is deleted again).
TEST_F(UploadTransferTest, AFailedPutLeavesNoPackageAnywhere) {
  const struct {
    const char* what;
    testing_support::FtpServerOptions options;
  } cases[] = {
      {"put refused", {.readOnlyFolders = {"MIRSA/Korvex/new"}}},
      {"stored, then answered 451", {.refuseStoredFiles = true}},
      {"stored but not listed", {.hideStoredFiles = true}},
      {"connection cut during the put", {.cutFirstStore = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartServer(c.options);
    const std::string stored = WriteChecked(CheckedPlain(2));
    UploadExpecting([this] { ExpectTransferError(); });
    EXPECT_TRUE(server->Received("STOR "));
    EXPECT_TRUE(PackagesOnServer().empty()) << PackagesOnServer().front();
    EXPECT_EQ(ReadBytes(CheckedFile()), stored);
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    server.reset();
  }
}

TEST_F(UploadTransferTest, ALookUpOnADroppedConnectionIsAskedAgain) {
  StartServer({.dropAfterFirstStore = true});
  WriteChecked(CheckedPlain(2));
  UploadExpecting([this] { ExpectSuccess(); });
  EXPECT_EQ(PackagesOnServer(), std::vector<std::string>{kFirstRemoteName});
  EXPECT_EQ(ReadBytes(Packages() / kFirstRemoteName), ExpectedPackage(2));
  EXPECT_FALSE(fs::exists(CheckedFile()));
  // The look-up came on a new connection.
  const std::vector<std::string> commands = server->Commands();
  const auto stored = std::find_if(commands.begin(), commands.end(),
                                   [](const std::string& c) { return c.rfind("STOR ", 0) == 0; });
  EXPECT_NE(std::find(stored, commands.end(), "USER korvexuser"), commands.end());
}

// Zone 2 + branch 34 and zone 23 + branch 4 give one name in one second.
TEST_F(UploadTransferTest, ATakenNameMovesOnBySecond) {
  StartServer();
  WriteBytes(Packages() / kFirstRemoteName, "another branch's package");
  WriteChecked(CheckedPlain(1));
  UploadExpecting([this] { ExpectSuccess(); });
  EXPECT_EQ(ReadBytes(Packages() / kFirstRemoteName), "another branch's package");
  EXPECT_EQ(ReadBytes(Packages() / "T0503200410000123.1"), ExpectedPackage(1));
  EXPECT_EQ(ReadBytes("MIRSA/SENT/T0503200410000123.1"), ExpectedPackage(1));
}

// While the package travels the dialog repaints only: a second Upload, Close, the close box,
// Enter and Escape are dropped.
TEST_F(UploadTransferTest, InputDuringTheTransferChangesNothing) {
  StartServer({.holdAtStore = true});
  WriteChecked(CheckedPlain(1));
  ui::Dialog* upload = nullptr;
  std::atomic<bool> intruded{false};
  std::thread user([&] {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server->Received("STOR ") && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    toolkit.Post([&] {
      EXPECT_TRUE(static_cast<mirsa::CUploadDlg*>(upload)->uploading());
      upload->Click(mirsa::IDC_UPLOAD_BUTTON);
      upload->Click(mirsa::IDC_UPLOAD_CLOSE);
      upload->CloseBox();
      upload->PressKey(ui::Key{ui::Key::kEnter});
      upload->PressKey(ui::Key{ui::Key::kEscape});
      upload->PasteText(mirsa::IDC_UPLOAD_OFFICER, "X");
      EXPECT_FALSE(upload->hasEnded());
      intruded = true;
      server->ReleaseReplies();
    });
  });
  AnswerOpening();
  driver.Do([&](ui::Dialog& d) { upload = &d; }, IDD_UPLOAD);
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectSuccess();
  Close();
  Run();
  user.join();
  EXPECT_TRUE(intruded);
  EXPECT_EQ(PackagesOnServer(), std::vector<std::string>{kFirstRemoteName});
  const std::vector<std::string> commands = server->Commands();
  EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                          [](const std::string& c) { return c.rfind("STOR ", 0) == 0; }),
            1);
}

// Once the server has the package, a local step that fails is reported after the success,
// and the package stays in SENT under its staging name.
TEST_F(UploadTransferTest, ALocalErrorAfterTheServerTookThePackageIsNoTransferError) {
  StartServer({.holdAtStore = true});
  WriteChecked(CheckedPlain(1));
  const fs::path sent = fs::current_path() / "MIRSA/SENT" / kFirstRemoteName;
  std::thread intruder([&] {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server->Received("STOR ") && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    WriteBytes(sent / "in the way", "");  // a folder where the package goes
    server->ReleaseReplies();
  });
  AnswerOpening();
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectSuccess();
  ExpectBox((fs::current_path() / "MIRSA/SENT" / (std::string(kFirstRemoteName) + "$$$")).string() +
                " could not be renamed to " + sent.string() + ": " +
                std::make_error_code(std::errc::is_a_directory).message(),
            "TALVO", ui::Icon::None);
  Close();
  Run();
  intruder.join();
  EXPECT_EQ(PackagesOnServer(), std::vector<std::string>{kFirstRemoteName});
  EXPECT_FALSE(fs::exists(CheckedFile()));
  EXPECT_EQ(ReadBytes(sent.string() + "$$$"), ExpectedPackage(1));
}

}  // namespace
}  // namespace mirsa_test
