#pragma once
// Upload tests: a checker logged in at the tests' branch (bank 1, zone 2, branch 3), a checked
// file written with the tests' own encoder, a real FTP server on 127.0.0.1 that holds the
// trust's two trees ("/mirsa/korvex" with the version file, "/MIRSA/Korvex/new" for the
// packages), a scripted line, and the steps of the checker who uploads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "mirsaclient/resources/PasswordIds.h"
#include "mirsaclient/resources/UploadIds.h"
#include "mirsaclient/upload/UploadDlg.h"
#include "mirsaclient/upload/UploadMessages.h"
#include "mirsaclient/upload/UploadPackage.h"
#include "platform/Clock.h"
#include "platform/dialer/ScriptedDialer.h"
#include "tests/mirsaclient/shell/ClientFixture.h"
#include "tests/mirsaclient/upload/TestBranch.h"
#include "tests/support/FtpServer.h"

namespace mirsa_test {

namespace fs = std::filesystem;

// The tests' own scrambler for ASCII text: text-mode writing, the scrambler's exclusive-or
// with 0xC7 (a plain LF becomes 0xCD, so no CR LF is left in the stored form).
inline std::string Encode(const std::string& plain) {
  std::string stored = plain;
  for (char& c : stored) c = static_cast<char>(c ^ 0xC7);
  return stored;
}

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A checked record line (46 fields) of application `number`.
inline std::string CheckedLine(int number) {
  std::string line = "MAKER1|CHECKER|APP" + std::to_string(number);
  for (int i = 0; i < 43; ++i) line += "|F" + std::to_string(i);
  return line;
}

// 5 March 2004, 10:00:00.
inline constexpr platform::LocalDateTime kAckTime{2004, 3, 5, 10, 0, 0};
inline constexpr const char* kFirstRemoteName = "T0503200410000023.1";

class UploadTest : public ClientTest {
 protected:
  UploadTest() {
    LogInTestChecker();
    fs::create_directories("MIRSA/CHECKED");
    settings.ftpLimits.connect = std::chrono::milliseconds(3000);
    settings.ftpLimits.reply = std::chrono::seconds(10);
    settings.ftpLimits.dataConnect = std::chrono::milliseconds(5000);
    settings.dialLimit = std::chrono::milliseconds(3000);
  }

  // Starts the server with the version file and the packages' folder.
  void StartServer(testing_support::FtpServerOptions options = {},
                   const std::string& version = "VERSION=1.1\r\n") {
    server.emplace(options);
    PrepareServer(version);
    settings.ftpPort = server->port();
  }
  void PrepareServer(const std::string& version = "VERSION=1.1\r\n") {
    fs::create_directories(server->root() / "MIRSA/Korvex/new");
    fs::create_directories(server->root() / "mirsa/korvex");
    WriteBytes(server->root() / "mirsa/korvex/verikorv.tlv", version);
  }
  fs::path Packages() const { return server->root() / "MIRSA/Korvex/new"; }
  std::vector<std::string> PackagesOnServer() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Packages())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // The checked file with `count` applications; `tail` follows the "End" line.
  std::string CheckedPlain(int count, const std::string& trailer = "END",
                           const std::string& tail = "") {
    std::string plain = "000100020003|" + std::to_string(count) + "\n";
    for (int i = 1; i <= count; ++i) plain += CheckedLine(i) + "\n";
    plain += trailer;
    if (!tail.empty()) plain += "\n" + tail;
    return plain;
  }
  std::string WriteChecked(const std::string& plain) {
    const std::string stored = Encode(plain);
    WriteBytes(CheckedFile(), stored);
    return stored;
  }
  static fs::path CheckedFile() { return "MIRSA/CHECKED/CHECKAPP.1"; }
  static fs::path Backup() { return "MIRSA/CHECKED/CHECKAPP.1$$$"; }
  static fs::path TempOld() { return "TempOld.tlv"; }

  // The package as the trust expects it, built here from the plain checked file.
  static std::string ExpectedPackage(int count, const std::string& name = "A. Varur",
                                     const std::string& designation = "Manager") {
    std::string plain = "000100020003|" + std::to_string(count) + "|05/03/2004 10:00:00\n";
    for (int i = 1; i <= count; ++i) plain += CheckedLine(i) + "\n";
    plain += "END|" + name + "|" + designation + "\n";
    return Encode(plain);
  }

  // Everything in the working folder and beside it, but the checked file and the parameters:
  // what an abandoned upload must not leave behind.
  static std::vector<std::string> Leftovers() {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path())) {
      if (!entry.is_regular_file()) continue;
      const std::string name = fs::relative(entry.path()).generic_string();
      if (name != "MIRSA/CHECKED/CHECKAPP.1") found.push_back(name);
    }
    return found;
  }

  // The steps of the opening when the checker answers Yes.
  void AnswerOpening() {
    driver.Answer({.text = mirsa::kModemQuestion,
                   .caption = "TALVO-CLIENT",
                   .icon = ui::Icon::Question,
                   .buttons = ui::Buttons::YesNo,
                   .defaultButton = 1},
                  ui::Answer::Yes);
  }
  // Name, designation, Upload, the password and the acknowledgement.
  void EnterAndAccept(const std::string& name = "A. Varur",
                      const std::string& designation = "Manager",
                      const std::string& password = "Check") {
    driver.Type(mirsa::IDC_UPLOAD_OFFICER, name, mirsa::IDD_UPLOAD)
        .Type(mirsa::IDC_UPLOAD_DESIGNATION, designation, mirsa::IDD_UPLOAD)
        .Click(mirsa::IDC_UPLOAD_BUTTON, mirsa::IDD_UPLOAD)
        .Type(mirsa::IDC_CHECKER_PASSWORD, password, mirsa::IDD_CHECKER_PASSWORD)
        .Click(mirsa::IDC_CHECKER_OK, mirsa::IDD_CHECKER_PASSWORD);
  }
  void AcceptAcknowledgement(ui::Answer answer = ui::Answer::Ok) {
    driver.Answer({.text = mirsa::AcknowledgementText("A. Varur", "Manager", kAckTime),
                   .caption = "LENDER'S ACKNOWLEDGEMENT",
                   .icon = ui::Icon::None,
                   .buttons = ui::Buttons::OkCancel,
                   .defaultButton = 1},
                  answer);
  }
  void ExpectBox(const std::string& text, const std::string& caption, ui::Icon icon) {
    driver.Answer({.text = text, .caption = caption, .icon = icon});
  }
  void ExpectSuccess() { ExpectBox(mirsa::kTransferSucceeded, "TALVO", ui::Icon::Information); }
  void ExpectTransferError() { ExpectBox("Error in file transfer", "TALVO", ui::Icon::Error); }
  void ExpectNoData() { ExpectBox("No Data to send", "TALVO-Client", ui::Icon::Information); }
  void Close() { driver.Click(mirsa::IDC_UPLOAD_CLOSE, mirsa::IDD_UPLOAD); }

  // Runs the dialog to its end; the whole script must have been played.
  void Run() {
    mirsa::CUploadDlg upload(toolkit, line, settings);
    upload.DoModal();
    EXPECT_TRUE(driver.scriptDone()) << driver.stepsLeft() << " steps left";
    EXPECT_FALSE(toolkit.waitCursorShown());
  }

  platform::ScopedFixedClock clock{kAckTime};
  platform::ScriptedDialer line;
  mirsa::UploadSettings settings;
  std::optional<testing_support::FtpServer> server;
};

}  // namespace mirsa_test
