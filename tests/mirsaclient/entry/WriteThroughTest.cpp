// Nothing stored is lost when the process ends: every stored change reaches the record files at
// once. The kill-point test ends a child process abruptly (no close procedure, no destructors)
// right after each stored change; the files must then decode to every change made before it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "mirsaclient/shell/ProcessState.h"
#include "tests/mirsaclient/entry/FormFixture.h"

namespace {

using namespace mirsa;
using mirsa_test::CheckedOf;
using mirsa_test::DecodeStored;
using mirsa_test::kCheckedFile;
using mirsa_test::kNewFile;
using mirsa_test::Record;

// The box the form shows after a stored add; answering Yes leaves a blank add form open for the
// next application, and No closes the form.
constexpr const char* kAddAnother =
    "New Application Added. Do you want to add another application?";

class WriteThrough : public mirsa_test::FormTest {
 protected:
  // Fills every field the add needs through the shared helper, with the unit name "UNIT " plus the
  // reference, and then picks GOA in the state list by exact match.
  void TypeApplication(const std::string& ref) {
    mirsa_test::TypeTermCreditApplication(driver, ref, "UNIT " + ref);
    driver.Do([](ui::Dialog& f) { f.Choose(IDC_STATE, f.control(IDC_STATE).FindItemExact("GOA")); });
  }
  // Both readers decode the record files as they are on disk, not the form's copy, so a change
  // counts only once it has reached the file.
  std::vector<std::string> NewRecords() { return DecodeStored(kNewFile).records; }
  std::vector<std::string> CheckedRecords() { return DecodeStored(kCheckedFile).records; }
};

// One stored change: act plays the user's steps from where the earlier points left the form, and
// the two lists are the files' contents after a kill right behind it.
struct KillPoint {
  const char* change;
  std::function<void()> act;
  std::vector<std::string> refsInNew;      // bank references of the new file, in order
  std::vector<std::string> refsInChecked;  // and of the checked file
};

// Takes one field of each line by its Split index: 2 for the new file and 3 for the checked file,
// as the callers below use it.
std::vector<std::string> Refs(const std::vector<std::string>& lines, int field) {
  std::vector<std::string> refs;
  for (const auto& l : lines) refs.push_back(mirsa_test::Split(l)[static_cast<std::size_t>(field)]);
  return refs;
}

TEST_F(WriteThrough, AProcessKilledAfterAnyStoredChangeLeavesItInTheFiles) {
  // The points build on one another and are replayed from the first up to the kill point. For
  // example, "add, and close" types R2 at once because the previous point's Yes left a blank add
  // form open, and "delete" removes the last record, R2, so only R1 stays.
  const std::vector<KillPoint> points = {
      {"add, and another",
       [this] {
         Command(ID_APPLICATION_ADD);
         TypeApplication("R1");
         driver.Click(IDC_SAVE).Answer(kAddAnother, "TALVO", ui::Answer::Yes);
         Play();
       },
       {"R1"},
       {}},
      {"add, and close",
       [this] {
         TypeApplication("R2");
         driver.Click(IDC_SAVE).Answer(kAddAnother, "TALVO", ui::Answer::No);
         Play();
       },
       {"R1", "R2"},
       {}},
      {"modify",
       [this] {
         Command(ID_APPLICATION_MODIFY);
         driver.Click(IDC_SAVE)
             .Replace(IDC_CITY, "GOA CITY")
             .Click(IDC_SAVE)
             .Answer("Application has been successfully modified", "TALVO Client");
         Play();
       },
       {"R1", "R2"},
       {}},
      {"delete",
       [this] {
         driver.Click(IDC_CLOSE);
         Play();
         Command(ID_APPLICATION_DELETE);
         driver.Click(IDC_LAST_RECORD)
             .Click(IDC_SAVE)
             .Answer("Are You Sure You Want to Delete?", "TALVO", ui::Answer::Yes);
         Play();
       },
       {"R1"},
       {}},
      {"add after the delete",
       [this] {
         driver.Click(IDC_CLOSE);
         Play();
         Command(ID_APPLICATION_ADD);
         TypeApplication("R3");
         driver.Click(IDC_SAVE).Answer(kAddAnother, "TALVO", ui::Answer::Yes);
         Play();
       },
       {"R1", "R3"},
       {}},
      {"verify",
       [this] {
         driver.Click(IDC_CLOSE).Answer("Close without saving?", "TALVO - client", ui::Answer::Yes);
         Play();
         LogIn("CHECKER", "C");
         Command(ID_APPLICATION_VERIFY);
         driver.Click(IDC_SAVE);
         Play();
       },
       {"R3"},
       {"R1"}},
  };
  // Each round starts from empty record folders, so a round never sees files left by the previous
  // child.
  for (std::size_t kill = 0; kill < points.size(); ++kill) {
    SCOPED_TRACE(points[kill].change);
    std::filesystem::remove_all("MIRSA/NEW");
    std::filesystem::remove_all("MIRSA/Checked");
    // The parent logs in before the fork, so the child starts out logged in as the maker.
    LogIn("MAKER1", "M");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child can report only through its exit code: 2 if the driver still has unplayed script
    // steps, 3 if a step threw.
    if (child == 0) {
      int code = 0;
      try {
        for (std::size_t i = 0; i <= kill; ++i) points[i].act();
        if (!driver.scriptDone()) code = 2;
      } catch (...) {
        code = 3;
      }
      // _exit runs no atexit handlers or static destructors, so a change that is written only on
      // close or in a destructor would be missing from the files.
      _exit(code);  // killed: no close procedure, no destructor runs
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A crash, or a nonzero code from the child, stops the round before the files are read.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Refs(NewRecords(), 2), points[kill].refsInNew);
    EXPECT_EQ(Refs(CheckedRecords(), 3), points[kill].refsInChecked);
    // From the modify onward, the new file's first record is R1, whose city at field 8 reads GOA
    // CITY through the delete and the later add (kills 2 to 4). After the verify moves R1 to the
    // checked file, the first record is R3, which is expected to read PUNE.
    if (kill >= 2) {
      const auto records = NewRecords();
      if (!records.empty()) {
        EXPECT_EQ(mirsa_test::Split(records[0])[8], kill < 5 ? "GOA CITY" : "PUNE");
      }
    }
  }
}

// A form of its own over the files, whose writes can be made to fail.
class FaultyWrites : public WriteThrough {
 protected:
  // Logs in as the checker and creates the checked folder, so the only reason for a missing
  // checked file is a refused write.
  FaultyWrites() {
    LogIn("CHECKER", "C");
    std::filesystem::create_directories("MIRSA/Checked");
  }
  // Refuses the write of the chosen kind, otherwise passes it to the real file writer. The flags
  // are read at each write, so changing them between plays affects only later writes.
  bool Writer(const std::vector<std::string>& lines, RecordFileKind kind) {
    if (kind == RecordFileKind::Checked && failChecked) return false;
    if (kind == RecordFileKind::New && failNew) return false;
    return WriteRecordFile(lines, kind);
  }
  // Builds the form with the injected writer and registers it as the global form with the open
  // flag set; the tests then drive this form directly.
  CApplicationForm& Open(char mode) {
    faulty = std::make_unique<CApplicationForm>(
        toolkit, bar(),
        [this](const auto& lines, RecordFileKind kind) { return Writer(lines, kind); });
    g_pApplicationForm = faulty.get();
    faulty->Create();
    faulty->Show();
    EXPECT_TRUE(faulty->OpenInMode(mode));
    g_bFormOpen = true;
    return *faulty;
  }
  bool failChecked = false;
  bool failNew = false;
  std::unique_ptr<CApplicationForm> faulty;
};

TEST_F(FaultyWrites, AVerifyWhoseCheckedWriteFailsLeavesTheLineUnverified) {
  const std::string a = Record("MAKER1", "A"), b = Record("MAKER1", "B");
  mirsa_test::WriteStored(kNewFile, {a, b});
  CApplicationForm& f = Open(kModeVerify);
  failChecked = true;
  // The error box has only an OK button. After it, both the form and the new file still hold a and
  // b, and the form still shows A, so the same Save can be retried.
  driver.Click(IDC_SAVE).Answer({"Error Writing to file", "TALVO", {}, ui::Buttons::Ok});
  driver.Play(f);
  EXPECT_EQ(f.records().lines(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(NewRecords(), (std::vector<std::string>{a, b}));
  EXPECT_FALSE(std::filesystem::exists(kCheckedFile));
  EXPECT_EQ(f.GetDlgItemText(IDC_BANK_REFERENCE), "A");

  // The retry, with writes allowed again, moves a into the checked file with the checker's mark
  // and leaves b in the new file.
  failChecked = false;
  driver.Click(IDC_SAVE);
  driver.Play(f);
  EXPECT_EQ(NewRecords(), (std::vector<std::string>{b}));
  EXPECT_EQ(CheckedRecords(), (std::vector<std::string>{CheckedOf(a, "CHECKER")}));
}

TEST_F(FaultyWrites, AVerifyWhoseNewWriteFailsTakesTheLineBackOutOfTheCheckedFile) {
  const std::string a = Record("MAKER1", "A"), b = Record("MAKER1", "B");
  const std::string earlier = CheckedOf(Record("MAKER2", "OLD"), "CHECKER");
  mirsa_test::WriteStored(kNewFile, {a, b});
  mirsa_test::WriteStored(kCheckedFile, {earlier});
  CApplicationForm& f = Open(kModeVerify);
  failNew = true;
  // The checked write succeeds first and the new write then fails; the checked file must go back
  // to the earlier line alone.
  driver.Click(IDC_SAVE).Answer("Error Writing to file", "TALVO");
  driver.Play(f);
  EXPECT_EQ(f.records().lines(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(NewRecords(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(CheckedRecords(), (std::vector<std::string>{earlier}));
}

TEST_F(FaultyWrites, AFailedWriteKeepsTheChangeForTheCloseToWrite) {
  LogIn("MAKER1", "M");
  mirsa_test::WriteStored(kNewFile, {Record("MAKER1", "A")});
  CApplicationForm& f = Open(kModeModify);
  failNew = true;
  // The error box comes before the success box, and both are answered in that order. The file
  // keeps PUNE until the close writes the kept change as MUMBAI.
  driver.Click(IDC_SAVE)
      .Replace(IDC_CITY, "MUMBAI")
      .Click(IDC_SAVE)
      .Answer("Error Writing to file", "TALVO")
      .Answer("Application has been successfully modified", "TALVO Client");
  driver.Play(f);
  EXPECT_EQ(mirsa_test::Split(NewRecords()[0])[8], "PUNE");
  failNew = false;
  driver.Click(IDC_CLOSE);
  driver.Play(f);
  EXPECT_EQ(mirsa_test::Split(NewRecords()[0])[8], "MUMBAI");
}

TEST_F(WriteThrough, AVerifyAppendsToTheCheckedFileAsItIsOnDiskThen) {
  LogIn("CHECKER", "C");
  const std::string a = Record("MAKER1", "A"), b = Record("MAKER1", "B");
  mirsa_test::WriteStored(kNewFile, {a, b});
  Command(ID_APPLICATION_VERIFY);
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_EQ(CheckedRecords(), (std::vector<std::string>{CheckedOf(a, "CHECKER")}));
  // An upload sends the checked file and leaves none, while the form stays open.
  std::filesystem::remove(kCheckedFile);
  // The second verify finds no checked file, so the file it writes holds b alone rather than a and
  // b. Verifying the last line in the new file also closes the form.
  driver.Click(IDC_SAVE);
  Play();
  EXPECT_FALSE(g_bFormOpen);
  EXPECT_EQ(CheckedRecords(), (std::vector<std::string>{CheckedOf(b, "CHECKER")}));
}

}  // namespace
