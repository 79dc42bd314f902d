// The export dialog (154): listing, preview, and export plain or scrambled to a folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "tests/mirsaclient/export/ExportFixture.h"

namespace {

using namespace mirsa;
using mirsa_test::Bytes;
using mirsa_test::CrLf;
using mirsa_test::Encode;
using mirsa_test::WriteBytes;
namespace fs = std::filesystem;

// Export, Out and ExpectExported are scripted steps queued on the driver; nothing runs until Run
// plays them against the dialog.
class ExportDlg : public mirsa_test::ExportTest {
 protected:
  // Chooses `source`, types `destination` and presses Export.
  void Export(const std::string& source, const std::string& destination, bool encrypted = false) {
    Choose(source);
    if (encrypted) driver.Click(IDC_EXPORT_ENCRYPTED);
    driver.Replace(IDC_EXPORT_DESTINATION, destination).Click(IDC_EXPORT_EXPORT);
  }
  fs::path Out() {
    fs::create_directories(Here() / "out");
    return Here() / "out";
  }
  void ExpectExported(const fs::path& source, const fs::path& destination) {
    ExpectBox(source.string() + "  was succesfully exported to  " + destination.string(),
              "TALVO-EXPORTS");
  }
};

// The first run has the fixture's empty folders and the second has no MIRSA tree at all; both give
// the same message.
TEST_F(ExportDlg, EmptyFoldersHaveNoFilesToExport) {
  ExpectBox("No files to export", "TALVO-EXPORT");
  Run();
  fs::remove_all("MIRSA");
  ExpectBox("No files to export", "TALVO-EXPORT");
  Run();
}

// NEW and Checked each list only one file, newapp.1 and CHECKAPP.1, while SENT lists every entry,
// folders included, in name order ignoring case (t1.1 before T2.1). Entries ending in "$$$" are
// never listed.
TEST_F(ExportDlg, ListsOneFileOfNewAndOfCheckedAndAllOfSentWithoutBackups) {
  for (const char* name :
       {"MIRSA/NEW/aaa", "MIRSA/NEW/newapp.1", "MIRSA/Checked/ABC", "MIRSA/Checked/CHECKAPP.1",
        "MIRSA/Checked/CHECKAPP.1$$$", "MIRSA/SENT/T2.1", "MIRSA/SENT/t1.1", "MIRSA/SENT/T3.1$$$"})
    WriteBytes(name, "x");
  fs::create_directory("MIRSA/SENT/folder");
  driver.Do([](ui::Dialog& d) {
    EXPECT_EQ(d.caption(), "EXPORT");
    EXPECT_EQ(d.control(IDC_EXPORT_FILES).items(),
              (std::vector<std::string>{"newapp.1", "CHECKAPP.1", "folder", "t1.1", "T2.1"}));
    // Preview is the default button, which the Enter press in the preview test relies on.
    EXPECT_EQ(d.defaultButton(), IDC_EXPORT_PREVIEW);
  });
  Cancel();
  Run();

  // Without the record file, the first entry in name order; a backup alone is nothing.
  fs::remove_all("MIRSA");
  fs::create_directories("MIRSA/Checked");
  for (const char* name : {"MIRSA/Checked/zz", "MIRSA/Checked/CHECKAPP.1$$$", "MIRSA/Checked/Ab"})
    WriteBytes(name, "x");
  driver.Do([](ui::Dialog& d) {
    EXPECT_EQ(d.control(IDC_EXPORT_FILES).items(), (std::vector<std::string>{"Ab"}));
  });
  Cancel();
  Run();
}

// Choosing a file writes its full path under MIRSA/Export into the destination box.
TEST_F(ExportDlg, SelectingAFileFillsTheDestinationInTheExportFolder) {
  StoreRecordFiles();
  Choose("CHECKAPP.1");
  driver.Do([this](ui::Dialog& d) {
    EXPECT_EQ(d.GetDlgItemText(IDC_EXPORT_DESTINATION),
              (Here() / "MIRSA/Export/CHECKAPP.1").string());
  });
  Cancel();
  Run();
}

TEST_F(ExportDlg, ExportsPlainAndScrambledUnderTheStampedNameInTheTypedFolder) {
  StoreRecordFiles();
  const fs::path out = Out();
  // The typed file name is never used: the file is always written under the stamped export name in
  // the typed folder.
  const fs::path destination = out / "H07032004090503.1";
  const std::string content = "H\n" + std::string(mirsa_test::kCheckedPlain) + "\n";
  // A file name of the user's own is replaced by the export name, in that folder.
  Export("CHECKAPP.1", out.string() + "/my own name.txt");
  ExpectExported(Checked(), destination);
  Cancel();
  Run();
  EXPECT_EQ(Bytes(destination), CrLf({"H", "000100020003|2", "MAKER1|CHECKER|0001|UNIT ONE",
                                      "MAKER2|CHECKER|0002|UNIT TWO", "END"}));
  EXPECT_FALSE(fs::exists(out / "my own name.txt"));
  fs::remove(destination);

  // The blanks around the typed path are trimmed, and the scrambled export encodes the same text
  // as the plain one, the "H" line, the plain records and a final line end.
  Export("CHECKAPP.1", "  " + out.string() + "/x  ", /*encrypted=*/true);
  ExpectExported(Checked(), destination);
  Cancel();
  Run();
  EXPECT_EQ(Bytes(destination), Encode(content));
  // The source is never changed, and no working copy is left anywhere.
  EXPECT_EQ(Bytes(Checked()), Encode(mirsa_test::kCheckedPlain));
  // Each folder holds exactly one entry, so neither the source folder nor the destination folder
  // is left with a temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator("MIRSA/Checked"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

TEST_F(ExportDlg, AFileWithoutTrailerGetsAnEmptyLastLine) {
  WriteBytes(New(), Encode("000100020003|1\nMAKER1|0003"));
  // A path ending in "/" names only the folder, and it is accepted.
  Export("NEWAPP.1", Out().string() + "/");
  ExpectExported(New(), Out() / "H07032004090503.1");
  Cancel();
  Run();
  EXPECT_EQ(Bytes(Out() / "H07032004090503.1"), CrLf({"H", "000100020003|1", "MAKER1|0003", ""}));
}

TEST_F(ExportDlg, AnExistingDestinationIsReplacedOnlyOnYes) {
  StoreRecordFiles();
  const fs::path destination = Out() / "H07032004090503.1";
  WriteBytes(destination, "old");
  const std::string question = "The file specified already exists - Replace existing file";
  Export("CHECKAPP.1", Out().string() + "/a");
  // Answering No writes nothing and keeps the old bytes, as the next step checks; pressing Export
  // again asks once more.
  ExpectBox(question, "TALVO-EXPORT", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No);
  driver.Do([&](ui::Dialog&) { EXPECT_EQ(Bytes(destination), "old"); });
  driver.Click(IDC_EXPORT_EXPORT);
  ExpectBox(question, "TALVO-EXPORT", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes);
  // On the replace path, the success box says "extracted" where a fresh export says "exported",
  // and the caret goes back to the file list.
  ExpectBox(Checked().string() + " was succesfully extracted to " + destination.string(),
            "TALVO-EXPORTS");
  ExpectFocus(IDC_EXPORT_FILES);
  Cancel();
  Run();
  EXPECT_EQ(Bytes(destination), CrLf({"H", "000100020003|2", "MAKER1|CHECKER|0001|UNIT ONE",
                                      "MAKER2|CHECKER|0002|UNIT TWO", "END"}));
}

TEST_F(ExportDlg, InvalidDestinationsAreRefusedAndNothingIsWritten) {
  StoreRecordFiles();
  const std::string invalid =
      "Invalid Path - Please enter the complete destination path alongwith the filename";
  Choose("CHECKAPP.1");
  // A blank destination leaves the caret on the Export button, while each typed invalid path below
  // puts it back in the destination box.
  driver.Replace(IDC_EXPORT_DESTINATION, "   ").Click(IDC_EXPORT_EXPORT);
  ExpectBox(invalid, "TALVO-EXPORT");
  ExpectFocus(IDC_EXPORT_EXPORT);
  // Relative and "~" paths are refused, and so are a missing folder, a path in another letter
  // case, a folder with no file name and a ".." path that reaches a MIRSA folder.
  for (const std::string& typed :
       {std::string("out/x"), std::string("~/x"), (Here() / "missing/x").string(),
        (Here() / "mirsa/checked/x").string(), (Here() / "MIRSA/NEW/").string(),
        (Here() / "MIRSA/SENT/../Checked/x").string()}) {
    driver.Replace(IDC_EXPORT_DESTINATION, typed).Click(IDC_EXPORT_EXPORT);
    ExpectBox(invalid, "TALVO-EXPORT");
    ExpectFocus(IDC_EXPORT_DESTINATION);
  }
  Cancel();
  Run();
  // The source folders still hold their one file each and no missing folder was created, so a
  // refused path writes nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator("MIRSA/Checked"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator("MIRSA/NEW"), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists("missing"));
}

TEST_F(ExportDlg, ButtonsWithoutASelectionAskForOne) {
  StoreRecordFiles();
  driver.Replace(IDC_EXPORT_DESTINATION, Out().string() + "/x").Click(IDC_EXPORT_EXPORT);
  ExpectBox("Please select the file to be extracted", "TALVO-EXPORT");
  driver.Click(IDC_EXPORT_PREVIEW);
  ExpectBox("Please select the file you want to preview", "TALVO-EXPORT");
  Cancel();
  Run();
  EXPECT_TRUE(driver.shellOpened().empty());
}

TEST_F(ExportDlg, AFailedWriteShowsTheErrorAndKeepsTheOldFile) {
  StoreRecordFiles();
  const fs::path destination = Out() / "H07032004090503.1";
  WriteBytes(destination, "old");
  // ENOSPC gives the message "No space left on device", which the error box must show.
  platform::ScopedWriteFault full(10, ENOSPC);
  Export("CHECKAPP.1", Out().string() + "/");
  ExpectBox("The file specified already exists - Replace existing file", "TALVO-EXPORT",
            ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes);
  ExpectFileError(destination, "No space left on device");
  // An unreadable source is a file error too.
  driver.Do([this](ui::Dialog&) { fs::remove(Checked()); });
  driver.Click(IDC_EXPORT_EXPORT);
  ExpectFileError(Checked(), "No such file or directory");
  Cancel();
  Run();
  EXPECT_EQ(Bytes(destination), "old");
  // After both failures, the old destination is intact, no partial file sits beside it, and the
  // wait cursor is not left on.
  EXPECT_EQ(std::distance(fs::directory_iterator(Out()), fs::directory_iterator()), 1);
  EXPECT_FALSE(toolkit.waitCursorShown());
}

TEST_F(ExportDlg, PreviewFilesArePlainOwnerOnlyAndGoWithTheDialog) {
  StoreRecordFiles();
  const fs::path newPreview = Here() / "MIRSA/NEW/NEWAPP.txt";
  const fs::path checkedPreview = Here() / "MIRSA/Checked/CHECKAPP.txt";
  Choose("NEWAPP.1");
  driver.Click(IDC_EXPORT_PREVIEW);
  Choose("CHECKAPP.1");
  driver.Press(ui::Key{ui::Key::kEnter});  // Preview is the default button
  driver.Do([&](ui::Dialog&) {
    // The preview is the decoded plain text with CRLF line ends, and its last line ends without
    // one.
    EXPECT_EQ(Bytes(checkedPreview), CrLf({"000100020003|2", "MAKER1|CHECKER|0001|UNIT ONE",
                                           "MAKER2|CHECKER|0002|UNIT TWO"}) +
                                         "END");
    struct stat st {};
    ASSERT_EQ(::stat(newPreview.c_str(), &st), 0);
    // Only the owner may read and write the preview file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  });
  Cancel();
  Run();
  // Both previews were opened in turn, and both are deleted once the dialog closes; the source
  // stays encoded and unchanged.
  EXPECT_EQ(driver.shellOpened(), (std::vector<fs::path>{newPreview, checkedPreview}));
  EXPECT_FALSE(fs::exists(newPreview));
  EXPECT_FALSE(fs::exists(checkedPreview));
  EXPECT_EQ(Bytes(Checked()), Encode(mirsa_test::kCheckedPlain));
}

TEST_F(ExportDlg, APreviewNeverOverwritesAFileOfTheUsersOwn) {
  WriteBytes("MIRSA/SENT/T1.1", Encode("T|1\nEND"));
  WriteBytes("MIRSA/SENT/T1.txt", "the user's notes");
  Choose("T1.1");
  // T1.txt already exists, so each preview goes to "T1 (2).txt", and both presses open that same
  // path.
  driver.Click(IDC_EXPORT_PREVIEW).Click(IDC_EXPORT_PREVIEW);
  driver.CloseBox();
  Run();
  EXPECT_EQ(driver.shellOpened(), (std::vector<fs::path>(2, Here() / "MIRSA/SENT/T1 (2).txt")));
  EXPECT_EQ(Bytes("MIRSA/SENT/T1.txt"), "the user's notes");
  EXPECT_FALSE(fs::exists("MIRSA/SENT/T1 (2).txt"));
}

// A folder of the current directory's path holds a ".": no name is cut there, so nothing is
// written or deleted beside that folder.
TEST_F(ExportDlg, ACurrentDirectoryWithADotInItsPath) {
  // A cut at the first dot of the full path would give "korvex.txt" beside the working folder, so
  // that file is placed there as bait.
  fs::create_directories(Here() / "korvex.v1");
  WriteBytes(Here() / "korvex.txt", "not the program's");
  fs::current_path(Here() / "korvex.v1");
  for (const char* folder : {"MIRSA/NEW", "MIRSA/Checked", "MIRSA/SENT", "MIRSA/Export"})
    fs::create_directories(folder);
  StoreRecordFiles();
  Choose("CHECKAPP.1");
  driver.Click(IDC_EXPORT_PREVIEW).Click(IDC_EXPORT_EXPORT);
  ExpectExported(Checked(), Here() / "MIRSA/Export/H07032004090503.1");
  Cancel();
  Run();
  EXPECT_EQ(driver.shellOpened(), (std::vector<fs::path>{Here() / "MIRSA/Checked/CHECKAPP.txt"}));
  // The bait file beside the working folder keeps its bytes, so no preview or export was written
  // there.
  EXPECT_EQ(Bytes(Here().parent_path() / "korvex.txt"), "not the program's");
  EXPECT_TRUE(fs::exists(Here() / "MIRSA/Export/H07032004090503.1"));
  // The working folder holds only MIRSA, so the preview was deleted and nothing else was left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Here()), fs::directory_iterator()), 1);
}

}  // namespace
