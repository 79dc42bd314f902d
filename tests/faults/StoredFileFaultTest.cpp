// Every stored file that the two programs write, with each file system call of the write
// failed in turn, a write cut to half its bytes, and the process stopped dead at each call
// (from there on no call reaches the disk):
// afterwards the file holds its old content or its new one, never anything else, the write
// answers true exactly when the file holds the new content, and the next write removes what a
// stopped one left behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/shell/ParameterFile.h"
#include "mirsaclient/shell/ProcessState.h"
#include "platform/AtomicFile.h"
#include "platform/TextMode.h"
#include "tallisk/member/MemberSearch.h"
#include "tallisk/records/YearFiles.h"
#include "tests/faults/FaultyFileCalls.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using fault_test::Call;
using fault_test::Fault;
using fault_test::FaultyFileCalls;

constexpr int kYear = 2004;

tallisk::YearFiles Year() {
  return tallisk::YearFiles(tallisk::ProgramFiles{fs::current_path()}, kYear);
}

tallisk::PeriodicalRecord Record(const std::string& tvpan) {
  tallisk::PeriodicalRecord r;
  r.memberId = "001200340056";
  r.tvpan = tvpan;
  r.borrowerName = "ABC INDUSTRIES";
  r.branchName = "MAIN BRANCH";
  r.termCreditSanctioned = 500000;
  r.termCreditOutstanding = 250000;
  r.serviceFee = 3189;
  r.regular = "Y";
  r.status = "Standard";
  return r;
}

std::string RecordLine(const std::string& reference, int separators) {
  std::string line = "MAKER1|" + reference;
  for (int i = 1; i < separators; ++i) line += "|F" + std::to_string(i);
  return line;
}

mirsa::ParameterSet Parameters(const std::string& bankName) {
  mirsa::ParameterSet p;
  p[mirsa::kMemberCode] = "000100020003";
  p[mirsa::kBankName] = bankName;
  p[mirsa::kServerAddress] = "127.0.0.1";
  return p;
}

void UseBranch() {
  mirsa::ResetProcessState();
  mirsa::g_strMemberCode = "000100020003";
  mirsa::g_strBankCode = "1";
  fs::create_directories("MIRSA/NEW");
  fs::create_directories("MIRSA/CHECKED");
}

// One write of a stored file: `prepare` makes the old state in a fresh current directory,
// `write` is the write under test, `target` the file it writes.
struct StoredFileWrite {
  std::string name;
  fs::path target;
  std::function<void()> prepare;
  std::function<bool()> write;
};

std::vector<StoredFileWrite> StoredFileWrites() {
  const auto newLine = [](const char* ref) { return RecordLine(ref, 44); };
  const auto checkedLine = [](const char* ref) { return RecordLine(ref, 45); };
  return {
      {"parameter file", "MIRSA/Param.tlv",
       [] {
         fs::create_directories("MIRSA");
         ASSERT_TRUE(mirsa::WriteParameterFile(Parameters("OLD BANK")));
       },
       [] { return mirsa::WriteParameterFile(Parameters("NEW BANK")); }},
      {"new record file", "MIRSA/NEW/NEWAPP.1",
       [=] {
         UseBranch();
         ASSERT_TRUE(mirsa::WriteRecordFile({newLine("R1")}, mirsa::RecordFileKind::New));
       },
       [=] {
         return mirsa::WriteRecordFile({newLine("R1"), newLine("R2")}, mirsa::RecordFileKind::New);
       }},
      {"new record file emptied", "MIRSA/NEW/NEWAPP.1",
       [=] {
         UseBranch();
         ASSERT_TRUE(mirsa::WriteRecordFile({newLine("R1")}, mirsa::RecordFileKind::New));
       },
       [] { return mirsa::WriteRecordFile({}, mirsa::RecordFileKind::New); }},
      {"checked record file", "MIRSA/CHECKED/CHECKAPP.1",
       [=] {
         UseBranch();
         ASSERT_TRUE(mirsa::WriteRecordFile({checkedLine("R1")}, mirsa::RecordFileKind::Checked));
       },
       [=] {
         return mirsa::WriteRecordFile({checkedLine("R1"), checkedLine("R2")},
                                       mirsa::RecordFileKind::Checked);
       }},
      {"header file", "header2004.txt",
       [] {
         ASSERT_TRUE(Year().WriteHeader(tallisk::HeaderLine("001200340056", 1, "3189", kYear)));
       },
       [] { return Year().WriteHeader(tallisk::HeaderLine("001200340056", 2, "6378", kYear)); }},
      {"data file appended", "data2004.txt",
       [] { ASSERT_TRUE(Year().RewriteData({Record("TV200300001")})); },
       [] { return Year().AppendRecord(Record("TV200300002")); }},
      {"data file rewritten", "data2004.txt",
       [] {
         ASSERT_TRUE(Year().RewriteData({Record("TV200300001"), Record("TV200300002")}));
       },
       [] { return Year().RewriteData({Record("TV200300002")}); }},
      {"output file, new folder", "output/0012003400562004.out",
       [] {
         ASSERT_TRUE(Year().WriteHeader(tallisk::HeaderLine("001200340056", 1, "3189", kYear)));
         ASSERT_TRUE(Year().RewriteData({Record("TV200300001")}));
       },
       [] { return Year().WriteOutput("001200340056"); }},
      {"output file, replaced", "output/0012003400562004.out",
       [] {
         ASSERT_TRUE(Year().WriteHeader(tallisk::HeaderLine("001200340056", 1, "3189", kYear)));
         ASSERT_TRUE(Year().RewriteData({Record("TV200300001")}));
         ASSERT_TRUE(Year().WriteOutput("001200340056"));
       },
       [] { return Year().WriteOutput("001200340056", "PAYMENT|DD123|"); }},
      {"account list cut down", "tvpans.txt",
       [] {
         ASSERT_TRUE(platform::ReplaceTextFileAtomically(
             "tvpans.txt",
             "001200340056|TV200300001||ABC|100|200\n009900340056|TV200300009||XYZ|1|2\n"));
       },
       [] {
         return tallisk::CutDownAccountList(tallisk::ProgramFiles{fs::current_path()},
                                            "001200340056") == tallisk::CutDownResult::Done;
       }},
  };
}

std::optional<std::string> Content(const fs::path& file) {
  return platform::ReadBinaryFile(file);
}

// The temporary files of `target` beside it.
std::vector<fs::path> Leftovers(const fs::path& target) {
  std::vector<fs::path> found;
  const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (platform::IsTemporaryNameOf(it->path().filename().string(), target))
      found.push_back(it->path());
  return found;
}

// A temporary file that an earlier write, stopped dead, left beside the target.
void SeedLeftover(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_directory(target.parent_path().empty() ? "." : target.parent_path(), ec)) return;
  ASSERT_TRUE(platform::ReplaceFileAtomically(
      target.parent_path() / ("." + target.filename().string() + ".1.tmp"), "half",
      platform::FileAccess::OwnerOnly));
}

// Outcomes of the faults of one call kind on one file.
struct Tally {
  int faults = 0;
  int old = 0;
  int fresh = 0;
  int bad = 0;
};

class StoredFileFaults : public ::testing::Test {
 protected:
  ~StoredFileFaults() override { mirsa::ResetProcessState(); }

  // The file's content after the write under `calls`, in a fresh folder; sets `answer` when
  // the write came back.
  std::optional<std::string> Run(const StoredFileWrite& w, FaultyFileCalls& calls,
                                 std::optional<bool>& answer, bool& crashed) {
    testing_support::TempDir dir;
    {
      FaultyFileCalls quiet;  // no fault, and no slow syncs
      platform::ScopedFileCalls installed(quiet);
      w.prepare();
      SeedLeftover(w.target);
    }
    {
      platform::ScopedFileCalls installed(calls);
      answer = w.write();
    }
    crashed = calls.dead();
    const std::optional<std::string> after = Content(w.target);
    leftoverModes_.clear();
    for (const fs::path& leftover : Leftovers(w.target))
      leftoverModes_[leftover] = ModeOf(leftover);
    if (crashed) CheckRecovery(w);
    return after;
  }

  // What a stopped write left is no more open than the file it was to become (owner only, for
  // the client's files), and the next write removes it.
  void CheckRecovery(const StoredFileWrite& w) {
    FaultyFileCalls quiet;
    platform::ScopedFileCalls installed(quiet);
    const std::vector<fs::path> left = Leftovers(w.target);
    EXPECT_TRUE(w.write()) << w.name;
    EXPECT_TRUE(Leftovers(w.target).empty()) << w.name << ": the next write leaves no leftover";
    const mode_t fileMode = ModeOf(w.target);
    if (w.target.string().starts_with("MIRSA") && fs::exists(w.target)) {
      EXPECT_EQ(fileMode, 0600u) << w.name;
    }
    for (const fs::path& leftover : left)
      EXPECT_EQ(ModeBefore(leftover) & ~fileMode, 0u) << w.name << ": " << leftover;
  }
  static mode_t ModeOf(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0777;
  }
  // The leftovers' modes, taken before the next write removes them.
  std::map<fs::path, mode_t> leftoverModes_;
  mode_t ModeBefore(const fs::path& leftover) { return leftoverModes_.at(leftover); }
};

TEST_F(StoredFileFaults, EveryFailedCallLeavesTheOldFileOrTheNewOne) {
  std::map<std::pair<std::string, Call>, Tally> table;
  for (const StoredFileWrite& w : StoredFileWrites()) {
    // A clean write: the new content, and how many calls of each kind it makes.
    std::optional<std::string> before, expected;
    FaultyFileCalls counting;
    {
      testing_support::TempDir dir;
      w.prepare();
      SeedLeftover(w.target);
      before = Content(w.target);
      {
        platform::ScopedFileCalls installed(counting);
        ASSERT_TRUE(w.write()) << w.name;
      }
      expected = Content(w.target);
    }
    ASSERT_NE(before, expected) << w.name;

    for (std::size_t kind = 0; kind < fault_test::kCallKinds; ++kind) {
      const Call call = static_cast<Call>(kind);
      Tally& tally = table[{w.name, call}];
      for (int n = 0; n < counting.counts()[kind]; ++n) {
        for (Fault fault : {Fault::Fail, Fault::HalfWrite, Fault::Crash}) {
          if (fault == Fault::HalfWrite && call != Call::Write) continue;
          FaultyFileCalls calls(call, n, fault);
          std::optional<bool> answer;
          bool crashed = false;
          const std::optional<std::string> after = Run(w, calls, answer, crashed);
          const std::string what = w.name + ", " + std::string(fault_test::kCallNames[kind]) +
                                   " #" + std::to_string(n + 1) +
                                   (fault == Fault::Fail        ? " failed"
                                    : fault == Fault::HalfWrite ? " half written"
                                                                : " stopped the process");
          ++tally.faults;
          const bool isOld = after == before;
          const bool isNew = after == expected;
          const bool answeredRight = crashed || answer == isNew;
          if ((isOld || isNew) && answeredRight) {
            ++(isNew ? tally.fresh : tally.old);
          } else {
            ++tally.bad;
            ADD_FAILURE() << what << ": " << (isOld || isNew ? "wrong answer" : "damaged file");
          }
        }
      }
    }
  }
  // The table, for the record of what was tried.
  std::printf("%-26s %-7s %7s %5s %5s %5s\n", "file", "call", "faults", "old", "new", "bad");
  for (const auto& [key, tally] : table) {
    if (tally.faults == 0) continue;
    std::printf("%-26s %-7s %7d %5d %5d %5d\n", key.first.c_str(),
                std::string(fault_test::kCallNames[static_cast<std::size_t>(key.second)]).c_str(),
                tally.faults, tally.old, tally.fresh, tally.bad);
  }
}

}  // namespace
