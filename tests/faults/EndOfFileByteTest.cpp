// A byte that a file's own reader takes as the end of the file never reaches that file: each
// writer refuses such content, answers false and leaves the old file as it was. For the
// client's stored files that is the end-of-file byte 0x1A and the byte that the scrambler
// turns into it (0xDD, "Ý" in Latin-1); the calculator's plain text files refuse only 0x1A.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ParameterFile.h"
#include "mirsaclient/shell/ProcessState.h"
#include "platform/TextMode.h"
#include "tallisk/member/MemberSearch.h"
#include "tallisk/records/YearFiles.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr char kEndByte = '\x1A';
constexpr char kScrambledToEndByte = '\xDD';

std::string RecordLine(const std::string& text, int separators) {
  std::string line = "MAKER1|" + text;
  for (int i = 1; i < separators; ++i) line += "|F";
  return line;
}

tallisk::YearFiles Year() {
  return tallisk::YearFiles(tallisk::ProgramFiles{fs::current_path()}, 2004);
}

tallisk::PeriodicalRecord Record(const std::string& borrower) {
  tallisk::PeriodicalRecord r;
  r.memberId = "001200340056";
  r.tvpan = "TV200300001";
  r.borrowerName = borrower;
  r.status = "Standard";
  return r;
}

struct Writer {
  std::string name;
  fs::path target;
  bool scrambled;                                      // a client file: 0xDD ends it too
  std::function<bool(const std::string& text)> write;  // writes `text` into one field
};

std::vector<Writer> Writers() {
  return {
      {"parameter file (bank name)", "MIRSA/Param.tlv", true,
       [](const std::string& text) {
         mirsa::ParameterSet p;
         p[mirsa::kMemberCode] = "000100020003";
         p[mirsa::kBankName] = text;
         p[mirsa::kServerAddress] = "127.0.0.1";
         return mirsa::WriteParameterFile(p);
       }},
      {"new record file (a field)", "MIRSA/NEW/NEWAPP.1", true,
       [](const std::string& text) {
         return mirsa::WriteRecordFile({RecordLine("A", 44), RecordLine(text, 44)},
                                       mirsa::RecordFileKind::New);
       }},
      {"checked record file (a field)", "MIRSA/CHECKED/CHECKAPP.1", true,
       [](const std::string& text) {
         return mirsa::WriteRecordFile({RecordLine(text, 45)}, mirsa::RecordFileKind::Checked);
       }},
      {"header file", "header2004.txt", false,
       [](const std::string& text) {
         return Year().WriteHeader(tallisk::HeaderLine("001200340056", 1, text, 2004));
       }},
      {"data file rewritten", "data2004.txt", false,
       [](const std::string& text) { return Year().RewriteData({Record(text)}); }},
      {"data file appended", "data2004.txt", false,
       [](const std::string& text) { return Year().AppendRecord(Record(text)); }},
      {"output file", "output/0012003400562004.out", false,
       [](const std::string& text) { return Year().WriteOutput("001200340056", text); }},
  };
}

class EndOfFileBytes : public ::testing::Test {
 protected:
  EndOfFileBytes() {
    mirsa::ResetProcessState();
    mirsa::g_strMemberCode = "000100020003";
    mirsa::g_strBankCode = "1";
    fs::create_directories("MIRSA/NEW");
    fs::create_directories("MIRSA/CHECKED");
  }
  ~EndOfFileBytes() override { mirsa::ResetProcessState(); }

  testing_support::TempDir dir;
};

TEST_F(EndOfFileBytes, AreRefusedByEveryWriterAndTheOldFileStays) {
  for (const Writer& w : Writers()) {
    ASSERT_TRUE(w.write("FIRST BANK")) << w.name;
    const auto old = platform::ReadBinaryFile(w.target);
    ASSERT_TRUE(old) << w.name;
    for (char end : {kEndByte, kScrambledToEndByte}) {
      const std::string text = std::string("FIRST ") + end + " BANK";
      const bool refused = end == kEndByte || w.scrambled;
      EXPECT_EQ(w.write(text), !refused) << w.name << ", byte " << int(end & 0xFF);
      if (refused) {
        EXPECT_EQ(platform::ReadBinaryFile(w.target), old) << w.name;
      } else {
        // The calculator's files are not scrambled: 0xDD is an ordinary byte there.
        const auto text_read = platform::ReadTextFile(w.target);
        ASSERT_TRUE(text_read);
        EXPECT_NE(text_read->find(text), std::string::npos) << w.name;
        ASSERT_TRUE(w.write("FIRST BANK"));
      }
    }
  }
}

TEST_F(EndOfFileBytes, AParameterFileOfPrintableTextReadsBackWhole) {
  mirsa::ParameterSet p;
  for (int f = 0; f < mirsa::kParameterFieldCount; ++f)
    p.fields[f] = "FIELD " + std::to_string(f) + " ~!@#$%^&*()_+{}:\"<>?`-=[];',./";
  ASSERT_TRUE(mirsa::WriteParameterFile(p));
  EXPECT_EQ(mirsa::ReadParameterFile(), p);
}

}  // namespace
