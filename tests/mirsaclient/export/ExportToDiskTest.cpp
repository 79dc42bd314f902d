// Export to Floppy and Send to TALVO: the checked file, scrambled and stamped, to the removable
// disk (a folder stands in for it), and away from the branch once the disk holds a good copy.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "platform/RemovableDisk.h"
#include "tests/mirsaclient/export/ExportFixture.h"
#include "tests/support/TmpfsMount.h"

namespace {

using namespace mirsa;
using mirsa_test::Bytes;
using mirsa_test::Encode;
using mirsa_test::WriteBytes;
namespace fs = std::filesystem;

// Each test starts with the folder under Here() registered as the only mounted removable disk,
// both record files stored, and two extra files beside the checked file: its "$$$" backup and
// TempOld.tlv. A successful send must remove both of them along with the checked file, and every
// failure must leave all three in place.
class ExportToDisk : public mirsa_test::ExportTest {
 protected:
  ExportToDisk() {
    fs::create_directories(disk);
    StoreRecordFiles();
    WriteBytes(backup(), Encode(kCheckedPlain));
    WriteBytes(Here() / "TempOld.tlv", Encode(kCheckedPlain));
  }
  // Appends "$$$" to the whole name, so the backup of MIRSA/Checked/CHECKAPP.1 is
  // MIRSA/Checked/CHECKAPP.1$$$, not a changed extension.
  fs::path backup() const { return Checked().string() + "$$$"; }
  void Send(const std::string& source = "CHECKAPP.1") {
    Choose(source);
    driver.Click(IDC_EXPORT_TO_DISK);
  }
  // Returns bare file names in directory order; a comparison against a vector is only order-free
  // while the disk holds at most one file.
  std::vector<fs::path> OnDisk() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(disk)) files.push_back(e.path().filename());
    return files;
  }
  // Nothing left the branch.
  void ExpectCheckedFileKept() {
    EXPECT_EQ(Bytes(Checked()), Encode(kCheckedPlain));
    EXPECT_TRUE(fs::exists(backup()));
    EXPECT_TRUE(fs::exists(Here() / "TempOld.tlv"));
  }

  // Brings the fixture's checked text into class scope, so the tests can name it unqualified
  // alongside the file's other using-declarations.
  static constexpr std::string_view kCheckedPlain = mirsa_test::kCheckedPlain;
  // Declared before disks because members are built in declaration order and disks registers this
  // path. The folder itself is created later, in the constructor body.
  const fs::path disk = Here() / "disk";
  platform::ScopedRemovableDisks disks{{disk}};
};

TEST_F(ExportToDisk, SendsTheCheckedFileAndRemovesItAndTheUploadsCopies) {
  // The name is "F", then the fixed clock as day, month, year, hour, minute and second (07032004
  // 090503), then "." and the bank code "1".
  const fs::path target = disk / "F07032004090503.1";
  // Send and ExpectBox only queue script steps; nothing happens until Run opens the dialog and
  // plays them in order.
  Send();
  ExpectBox("File successfully extracted to " + target.string(), "TALVO-EXPORTS");
  ExpectFocus(IDC_EXPORT_FILES);
  Cancel();
  Run();
  // The copy on the disk gains an "F" first line and the clock's date and time on the header. Its
  // END line gains "|MANUAL|FLOPPY" and every line ends with "\n". All of it is in the same stored
  // encoding as the checked file.
  EXPECT_EQ(Bytes(target), Encode("F\n000100020003|2|07/03/2004 09:05:03\n"
                                  "MAKER1|CHECKER|0001|UNIT ONE\nMAKER2|CHECKER|0002|UNIT TWO\n"
                                  "END|MANUAL|FLOPPY\n"));
  EXPECT_EQ(OnDisk(), (std::vector<fs::path>{"F07032004090503.1"}));
  // All three branch copies of the checked file are gone, while the file in NEW is untouched.
  EXPECT_FALSE(fs::exists(Checked()));
  EXPECT_FALSE(fs::exists(backup()));
  EXPECT_FALSE(fs::exists(Here() / "TempOld.tlv"));
  EXPECT_EQ(Bytes(New()), Encode(mirsa_test::kNewPlain));
  // The wait cursor shown during the copy must be taken down again before the dialog ends.
  EXPECT_FALSE(toolkit.waitCursorShown());
}

// NEWAPP.1 comes from the NEW folder, and CHECKAPP.txt has an extension other than the bank code.
// Both get the same refusal.
TEST_F(ExportToDisk, OnlyTheCheckedApplicationsFileIsSent) {
  fs::remove(Checked());
  WriteBytes("MIRSA/Checked/CHECKAPP.txt", Encode(kCheckedPlain));
  for (const char* source : {"NEWAPP.1", "CHECKAPP.txt"}) {
    Send(source);
    ExpectBox("Sorry - Only verified files can be exported", "TALVO-EXPORTS");
  }
  // No Choose here: the list still selects CHECKAPP.txt from the loop's last pass, so the refusal
  // repeats.
  driver.Click(IDC_EXPORT_TO_DISK);  // the selection stays
  ExpectBox("Sorry - Only verified files can be exported", "TALVO-EXPORTS");
  Cancel();
  Run();
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_TRUE(fs::exists("MIRSA/Checked/CHECKAPP.txt"));
}

// Export and Export to Floppy share the letter E: Alt+E only moves the focus between them.
TEST_F(ExportToDisk, AltENeverPressesEitherExportButton) {
  Choose("CHECKAPP.1");
  const ui::Key altE{'e', false, false, true};
  driver.Press(altE);
  ExpectFocus(IDC_EXPORT_EXPORT);
  driver.Press(altE);
  ExpectFocus(IDC_EXPORT_TO_DISK);
  driver.Press(ui::Key{'E', true, false, true});
  ExpectFocus(IDC_EXPORT_EXPORT);
  // Alt+P's effect is checked below only as one shell opening; no box appears and nothing is
  // written.
  driver.Press(ui::Key{'p', false, false, true});  // a letter of its own presses its button
  Cancel();
  Run();
  EXPECT_EQ(driver.shellOpened().size(), 1u);
  EXPECT_TRUE(driver.boxes().empty());
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_TRUE(fs::is_empty(Here() / "MIRSA/Export"));
  ExpectCheckedFileKept();
}

TEST_F(ExportToDisk, NoDiskOrSeveralDisks) {
  // Clicking with nothing chosen asks for a selection before any disk is looked up.
  driver.Click(IDC_EXPORT_TO_DISK);
  ExpectBox("Please select the file to be extracted", "TALVO-EXPORT");
  {
    // Inside this scope no disk is mounted; leaving it restores the fixture's disk list before the
    // second Run.
    platform::ScopedRemovableDisks none({});
    Send();
    ExpectBox("No removable disk is mounted under /media/" + platform::RemovableDiskUser(),
              "TALVO-EXPORT", ui::Icon::Warning);
    Cancel();
    // Each Run builds a fresh dialog and must use up only the steps queued since the previous Run.
    Run();
  }
  // Two disks are named in the message joined by ", ". Their folders need not exist, because the
  // dialog stops before writing.
  platform::ScopedRemovableDisks two({"/media/u/A", "/media/u/B"});
  Send();
  ExpectBox("More than one removable disk is mounted: /media/u/A, /media/u/B", "TALVO-EXPORT",
            ui::Icon::Warning);
  Cancel();
  Run();
  ExpectCheckedFileKept();
}

TEST_F(ExportToDisk, AnEmptyBankCodeSendsTheFileWithTheEmptyExtension) {
  g_strBankCode = "";
  // With an empty bank code, the verified file's extension is empty, so the file is named
  // "CHECKAPP." with a trailing dot. The target below likewise ends in ".".
  fs::rename(Checked(), Here() / "MIRSA/Checked/CHECKAPP.");
  Send("CHECKAPP.");
  ExpectBox("File successfully extracted to " + (disk / "F07032004090503.").string(),
            "TALVO-EXPORTS");
  Cancel();
  Run();
  EXPECT_TRUE(fs::exists(disk / "F07032004090503."));
  EXPECT_FALSE(fs::exists(Here() / "MIRSA/Checked/CHECKAPP."));
}

TEST_F(ExportToDisk, AFileOfTheSameNameIsReplacedOnlyOnYes) {
  const fs::path target = disk / "F07032004090503.1";
  WriteBytes(target, "earlier");
  Send();
  // Answering No leaves both the earlier bytes on the disk and every branch copy.
  ExpectBox("The file specified already exists - Replace existing file", "TALVO-EXPORT",
            ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No);
  Cancel();
  Run();
  EXPECT_EQ(Bytes(target), "earlier");
  ExpectCheckedFileKept();
}

TEST_F(ExportToDisk, AWriteThatFailsHalfWayKeepsTheCheckedFile) {
  // Makes writes fail with ENOSPC. The box shows the target path and the errno's standard text.
  platform::ScopedWriteFault fills(20, ENOSPC);
  Send();
  ExpectFileError(disk / "F07032004090503.1", "No space left on device");
  Cancel();
  Run();
  EXPECT_TRUE(OnDisk().empty());
  ExpectCheckedFileKept();
  EXPECT_FALSE(toolkit.waitCursorShown());
}

// A disk that takes the bytes but keeps only some: the copy does not read back equal.
TEST_F(ExportToDisk, ACopyThatDoesNotReadBackEqualKeepsTheCheckedFile) {
  // An error number of 0 lets the write report success while data goes missing. Only reading the
  // copy back catches this, and the dialog then reports EIO's text and removes the partial file.
  platform::ScopedWriteFault losesData(20, 0);
  Send();
  ExpectFileError(disk / "F07032004090503.1", "Input/output error");
  Cancel();
  Run();
  EXPECT_TRUE(OnDisk().empty());
  ExpectCheckedFileKept();
}

// The same on a real disk that fills: a tmpfs of one page and a checked file larger than that.
TEST_F(ExportToDisk, ADiskThatFillsKeepsTheCheckedFile) {
  testing_support::TmpfsMount small(disk, "size=4k,mode=0777");
  // Mounting tmpfs needs privileges the test may lack; the test is then skipped, not failed.
  if (!small.mounted()) GTEST_SKIP() << small.reason();
  std::string plain = "000100020003|400\n";
  // Each record "MAKER1|CHECKER|1000|UNIT\n" is 25 bytes, so 400 of them make about 10,000 bytes,
  // well over the 4k mount.
  for (int i = 0; i < 400; ++i) plain += "MAKER1|CHECKER|" + std::to_string(1000 + i) + "|UNIT\n";
  plain += "END";
  WriteBytes(Checked(), Encode(plain));
  Send();
  ExpectFileError(disk / "F07032004090503.1", "No space left on device");
  Cancel();
  Run();
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_EQ(Bytes(Checked()), Encode(plain));
}

TEST_F(ExportToDisk, AReadOnlyDiskReportsTheWriteProtection) {
  testing_support::TmpfsMount protectedDisk(disk, "size=64k", /*readOnly=*/true);
  if (!protectedDisk.mounted()) GTEST_SKIP() << protectedDisk.reason();
  Send();
  // The error names TestFile.zox, not the export target, so write protection is detected with a
  // probe file before the export file is written.
  ExpectFileError(disk / "TestFile.zox", "Read-only file system");
  Cancel();
  Run();
  EXPECT_TRUE(OnDisk().empty());
  ExpectCheckedFileKept();
}

}  // namespace
