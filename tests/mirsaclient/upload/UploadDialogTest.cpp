// The upload dialog through the scripted driver, with a fixed clock and a server on
// 127.0.0.1 that answers the probe (so no line is dialled): the opening, the checks before
// anything is sent, the package and its copy in SENT, and every abandoned path leaving the
// checked file as it was and nothing behind.

#include <gtest/gtest.h>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/resources/UploadIds.h"
#include "mirsaclient/upload/UploadFiles.h"
#include "tests/mirsaclient/upload/UploadFixture.h"
#include "ui/ColorLabel.h"

namespace mirsa_test {
namespace {

using mirsa::IDC_UPLOAD_INFO;
using mirsa::IDD_UPLOAD;

TEST_F(UploadTest, SendsThePackageTheTrustExpectsAndKeepsItInSent) {
  StartServer();
  // The line after "End" is not sent (though counted, as lines are: header and trailer aside).
  WriteChecked(CheckedPlain(2, "End", CheckedLine(9)));
  AnswerOpening();
  driver.Do(
      [this](ui::Dialog& d) {
        EXPECT_EQ(d.control(IDC_UPLOAD_INFO).items(),
                  (std::vector<std::string>{"Member Code : 000100020003", "No. Of. Records: 3",
                                            "Server: 127.0.0.1", "TALVO User: CHECKER"}));
        EXPECT_EQ(d.control(mirsa::IDC_UPLOAD_OFFICER_LABEL).textColor(), ui::Rgb(245, 0, 0));
        EXPECT_EQ(d.control(mirsa::IDC_UPLOAD_DESIGNATION_LABEL).textColor(), 245);
        // The progress window is gone and the wait cursor with it.
        for (const ui::Dialog* shown : driver.shownWindows()) {
          EXPECT_NE(shown->resourceId(), mirsa::IDD_PROGRESS);
        }
        EXPECT_FALSE(toolkit.waitCursorShown());
      },
      IDD_UPLOAD);
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectSuccess();
  driver.Do(
      [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(mirsa::IDC_UPLOAD_OFFICER), "");
        EXPECT_EQ(d.GetDlgItemText(mirsa::IDC_UPLOAD_DESIGNATION), "");
        EXPECT_TRUE(d.control(IDC_UPLOAD_INFO).items().empty());
        EXPECT_EQ(d.GetDlgItemText(mirsa::IDC_UPLOAD_STATUS), "");
      },
      IDD_UPLOAD);
  driver.Click(mirsa::IDC_UPLOAD_BUTTON, IDD_UPLOAD);
  ExpectNoData();
  Close();
  Run();

  EXPECT_EQ(PackagesOnServer(), std::vector<std::string>{kFirstRemoteName});
  EXPECT_EQ(ReadBytes(Packages() / kFirstRemoteName), ExpectedPackage(2));
  EXPECT_EQ(ReadBytes(fs::path("MIRSA/SENT") / kFirstRemoteName), ExpectedPackage(2));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{"MIRSA/SENT/" + std::string(kFirstRemoteName)});
  EXPECT_FALSE(fs::exists(CheckedFile()));
  EXPECT_EQ(line.dials(), 0);
}

TEST_F(UploadTest, OpeningEndsWithNoDataWhenThereIsNothingToSend) {
  StartServer();
  for (const bool headerAndEndOnly : {true, false}) {
    SCOPED_TRACE(headerAndEndOnly ? "header and END" : "no checked file");
    if (headerAndEndOnly) WriteChecked("000100020003|0\nEND");
    AnswerOpening();
    ExpectNoData();
    mirsa::CUploadDlg upload(toolkit, line, settings);
    upload.DoModal();
    EXPECT_TRUE(driver.scriptDone());
    EXPECT_TRUE(upload.hasEnded());
    fs::remove(CheckedFile());
  }
}

TEST_F(UploadTest, NoAtTheQuestionEndsTheDialogAtOnce) {
  const std::string stored = WriteChecked(CheckedPlain(1));
  driver.Answer({.text = mirsa::kModemQuestion, .defaultButton = 1}, ui::Answer::No);
  Run();
  EXPECT_EQ(ReadBytes(CheckedFile()), stored);
  EXPECT_TRUE(Leftovers().empty());
}

// Every way an attempt is abandoned before the transfer: the message, and afterwards the
// checked file byte for byte as it was and nothing left behind.
TEST_F(UploadTest, AbandonedAttemptsLeaveTheCheckedFileAndNothingElse) {
  StartServer();
  const std::string stored = WriteChecked(CheckedPlain(2));
  AnswerOpening();
  // Blanks only.
  driver.Type(mirsa::IDC_UPLOAD_OFFICER, "   ", IDD_UPLOAD)
      .Type(mirsa::IDC_UPLOAD_DESIGNATION, "Manager", IDD_UPLOAD)
      .Click(mirsa::IDC_UPLOAD_BUTTON, IDD_UPLOAD);
  ExpectBox("Please Enter the Officer name and Designation", "TALVO-Client", ui::Icon::Warning);
  driver.Replace(mirsa::IDC_UPLOAD_OFFICER, "", IDD_UPLOAD)
      .Replace(mirsa::IDC_UPLOAD_DESIGNATION, "", IDD_UPLOAD);
  // A wrong password (the right one in another case).
  EnterAndAccept("A. Varur", "Manager", "check");
  ExpectBox("Invalid Password", "TALVO-Client", ui::Icon::None);
  // The password dialog cancelled: nothing is shown.
  driver.Click(mirsa::IDC_UPLOAD_BUTTON, IDD_UPLOAD)
      .Click(mirsa::IDC_CHECKER_CANCEL, mirsa::IDD_CHECKER_PASSWORD);
  // The acknowledgement cancelled.
  driver.Click(mirsa::IDC_UPLOAD_BUTTON, IDD_UPLOAD)
      .Type(mirsa::IDC_CHECKER_PASSWORD, "Check", mirsa::IDD_CHECKER_PASSWORD)
      .Click(mirsa::IDC_CHECKER_OK, mirsa::IDD_CHECKER_PASSWORD);
  AcceptAcknowledgement(ui::Answer::Cancel);
  driver.Do(
      [&](ui::Dialog&) {
        EXPECT_EQ(ReadBytes(CheckedFile()), stored);
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
      },
      IDD_UPLOAD);
  Close();
  Run();
  EXPECT_EQ(ReadBytes(CheckedFile()), stored);
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_TRUE(PackagesOnServer().empty());
  EXPECT_EQ(server->Received("STOR "), false);
}

TEST_F(UploadTest, OfficerBoxesRefuseTheFieldSeparatorWithTheTone) {
  WriteChecked(CheckedPlain(1));
  AnswerOpening();
  driver.Type(mirsa::IDC_UPLOAD_OFFICER, "A.|Varur", IDD_UPLOAD)
      .Paste(mirsa::IDC_UPLOAD_DESIGNATION, "Man|ager\t", IDD_UPLOAD)
      .Press(ui::Key{ui::Key::kEnter}, IDD_UPLOAD)
      .Press(ui::Key{ui::Key::kEscape}, IDD_UPLOAD)
      .Do(
          [](ui::Dialog& d) {
            EXPECT_EQ(d.GetDlgItemText(mirsa::IDC_UPLOAD_OFFICER), "A.Varur");
            EXPECT_EQ(d.GetDlgItemText(mirsa::IDC_UPLOAD_DESIGNATION), "Manager");
            EXPECT_FALSE(d.hasEnded());  // Enter and Escape do not end it
          },
          IDD_UPLOAD);
  Close();
  Run();
  // The dialog's tone for the typed separator; the toolkit's refusal tone for the pasted tab.
  EXPECT_EQ(driver.sounds(), (std::vector<ui::Tone>{{430, 500}, {0, 0}}));
}

// The text put a stale backup back at every opening: verifications made after an abandoned
// upload were lost. Here the new application is counted and sent.
TEST_F(UploadTest, AnAbandonedUploadDoesNotCostTheApplicationsVerifiedAfterIt) {
  StartServer();
  WriteChecked(CheckedPlain(2));
  AnswerOpening();
  EnterAndAccept();
  AcceptAcknowledgement(ui::Answer::Cancel);
  Close();
  Run();
  // A backup left by an older version of the client beside the file, then a Verify.
  WriteBytes(Backup(), ReadBytes(CheckedFile()));
  std::vector<std::string> lines;
  ASSERT_TRUE(mirsa::ReadRecordFile(toolkit, lines, mirsa::RecordFileKind::Checked));
  lines.push_back(CheckedLine(3));
  ASSERT_TRUE(mirsa::WriteRecordFile(lines, mirsa::RecordFileKind::Checked));

  AnswerOpening();
  driver.Do(
      [](ui::Dialog& d) {
        EXPECT_NE(d.control(IDC_UPLOAD_INFO).FindItemExact("No. Of. Records: 3"), -1);
      },
      IDD_UPLOAD);
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectSuccess();
  Close();
  Run();
  EXPECT_EQ(ReadBytes(Packages() / kFirstRemoteName), ExpectedPackage(3));
  EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(UploadTest, AnInterruptedUploadIsRepairedAtOpening) {
  StartServer();
  const std::string stored = Encode(CheckedPlain(2));
  // The older client's interruption: the checked file left plain, the backup beside it.
  WriteBytes(CheckedFile(), CheckedPlain(2));
  WriteBytes(Backup(), stored);
  WriteBytes(TempOld(), stored);
  AnswerOpening();
  driver.Do(
      [](ui::Dialog& d) {
        EXPECT_NE(d.control(IDC_UPLOAD_INFO).FindItemExact("No. Of. Records: 2"), -1);
      },
      IDD_UPLOAD);
  Close();
  Run();
  EXPECT_EQ(ReadBytes(CheckedFile()), stored);
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(UploadTest, OnlyTempOldIsLeftWhenThePackageOverwroteTheCheckedFile) {
  StartServer();
  const std::string stored = Encode(CheckedPlain(2));
  WriteBytes(CheckedFile(), ExpectedPackage(2));
  WriteBytes(TempOld(), stored);
  AnswerOpening();
  Close();
  Run();
  EXPECT_EQ(ReadBytes(CheckedFile()), stored);
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(UploadTest, CodesThatCannotNameAFileSendNothing) {
  StartServer();
  mirsa::g_strZoneCode = "../2";
  const std::string stored = WriteChecked(CheckedPlain(1));
  AnswerOpening();
  driver.Type(mirsa::IDC_UPLOAD_OFFICER, "A. Varur", IDD_UPLOAD)
      .Type(mirsa::IDC_UPLOAD_DESIGNATION, "Manager", IDD_UPLOAD)
      .Click(mirsa::IDC_UPLOAD_BUTTON, IDD_UPLOAD);
  ExpectNoData();
  Close();
  Run();
  EXPECT_EQ(ReadBytes(CheckedFile()), stored);
  EXPECT_TRUE(Leftovers().empty());
}

// The package is written, as it is kept in SENT, before anything is put on the server.
TEST_F(UploadTest, APackageThatCannotBeKeptIsNotSent) {
  StartServer();
  WriteBytes("MIRSA/SENT", "a file where the folder belongs");
  const std::string stored = WriteChecked(CheckedPlain(1));
  AnswerOpening();
  EnterAndAccept();
  AcceptAcknowledgement();
  ExpectBox(
      "The package could not be written to " +
          (fs::current_path() / "MIRSA/SENT" / (std::string(kFirstRemoteName) + "$$$")).string() +
          ".",
      "TALVO", ui::Icon::None);
  Close();
  Run();
  EXPECT_FALSE(server->Received("STOR "));
  EXPECT_EQ(ReadBytes(CheckedFile()), stored);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{"MIRSA/SENT"});
}

}  // namespace
}  // namespace mirsa_test
