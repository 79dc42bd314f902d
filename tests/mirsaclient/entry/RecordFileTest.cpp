/*
 * Checks how record files are written and read: a plain text of a header (member code and count),
 * one line per record and a closing END is stored scrambled, and reading returns the record lines.
 * ForeignScramble rebuilds the stored bytes on its own, so the tests can both compare what
 * WriteRecordFile leaves on disk and plant files as another program would write them. Reading
 * keeps only lines with the separator count of their kind, 44 for new and 45 for checked records,
 * and reports the rest in message boxes the driver must see in order. The fixture sets the member
 * and bank codes the header and file name use and creates both folders.
 */
#include "mirsaclient/entry/RecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ProcessState.h"
#include "platform/TextMode.h"
#include "tests/mirsaclient/entry/EntryFixture.h"

namespace {

namespace fs = std::filesystem;
using mirsa::RecordFileKind;

// A record line with `separators` separators, told apart by its bank reference number.
std::string RecordLine(const std::string& reference, int separators = 44) {
  // The fixed start holds two separators and the loop adds one per step, so 44 gives fields F3 to
  // F44 after the reference.
  std::string line = "MAKER1|12.5|" + reference;
  for (int i = 2; i < separators; ++i) line += "|F" + std::to_string(i + 1);
  return line;
}

// What another program makes of a plain file: it reads it in text mode (CR LF becomes LF),
// combines each byte with 0xC7 and writes the result in text mode (LF becomes CR LF).
std::string ForeignScramble(const std::string& plainFile) {
  std::string read;
  for (std::size_t i = 0; i < plainFile.size(); ++i) {
    // Only a CR directly followed by LF is dropped; a lone CR passes through.
    if (plainFile[i] == '\r' && i + 1 < plainFile.size() && plainFile[i + 1] == '\n') continue;
    read.push_back(plainFile[i]);
  }
  std::string written;
  for (char c : read) {
    const char x = static_cast<char>(c ^ 0xC7);
    // The CR goes before a scrambled byte that happens to be LF, since text mode expands any LF it
    // writes; an original LF scrambles to another byte and stays single.
    if (x == '\n') written.push_back('\r');
    written.push_back(x);
  }
  return written;
}

// A plain text with LF line breaks as a plain file on disk holds it (CR LF).
std::string AsPlainFile(const std::string& text) {
  // Each LF gets a CR before it; a CR already in the text is kept, so CR LF would become CR CR LF.
  std::string file;
  for (char c : text) {
    if (c == '\n') file.push_back('\r');
    file.push_back(c);
  }
  return file;
}

class RecordFiles : public mirsa_test::EntryTest {
 protected:
  RecordFiles() {
    // The member code starts the header of every written file and the bank code becomes the file's
    // extension, as NEWAPP.1 below shows.
    mirsa::g_strMemberCode = "000100020003";
    mirsa::g_strBankCode = "1";
    fs::create_directories("MIRSA/NEW");
    fs::create_directories("MIRSA/Checked");  // as the start-up spells it
  }
  void StoreForeign(RecordFileKind kind, const std::string& plain) {
    // Stores the plain text as the bytes another program would leave, without going through
    // WriteRecordFile.
    mirsa_test::WriteBytes(mirsa::RecordFilePath(kind), ForeignScramble(AsPlainFile(plain)));
  }
};

TEST_F(RecordFiles, ThreeLinesWrittenAndReadBackAreTheSame) {
  const std::vector<std::string> lines = {RecordLine("REF1"), RecordLine("REF2"),
                                          RecordLine("REF3")};
  ASSERT_TRUE(mirsa::WriteRecordFile(lines, RecordFileKind::New));

  const fs::path path = "MIRSA/NEW/NEWAPP.1";
  // The header counts the three records, and END closes the text with no line break after it.
  const std::string plain =
      "000100020003|3\n" + lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\nEND";
  EXPECT_EQ(mirsa::ReadStoredFile(path), plain);
  const std::string stored = *platform::ReadBinaryFile(path);
  EXPECT_EQ(stored, ForeignScramble(AsPlainFile(plain)));
  // The scrambled form of CR must not appear, so each line break is stored as one byte rather than
  // a CR LF pair.
  EXPECT_EQ(stored.find(static_cast<char>('\r' ^ 0xC7)), std::string::npos)
      << "a stored line break is the single byte 0xCD";
  // Only the owner may read and write the stored file.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  std::vector<std::string> read;
  // Reading a sound file shows no message box.
  EXPECT_TRUE(mirsa::ReadRecordFile(toolkit, read, RecordFileKind::New));
  EXPECT_EQ(read, lines);
  EXPECT_TRUE(driver.boxes().empty());
  EXPECT_EQ(platform::ReadBinaryFile(path), stored) << "reading leaves the stored file as it was";
  EXPECT_EQ(std::distance(fs::directory_iterator("MIRSA/NEW"), fs::directory_iterator()), 1)
      << "no plain or temporary file is left beside it";
}

TEST_F(RecordFiles, AFileWrittenByAnotherProgramIsRead) {
  StoreForeign(RecordFileKind::Checked,
               "000100020003|2\n" + RecordLine("A", 45) + "\n" + RecordLine("B", 45) + "\nEND");
  // Read lines are appended after what the vector already holds; checked records need 45
  // separators.
  std::vector<std::string> read = {"KEPT"};
  EXPECT_TRUE(mirsa::ReadRecordFile(toolkit, read, RecordFileKind::Checked));
  EXPECT_EQ(read, (std::vector<std::string>{"KEPT", RecordLine("A", 45), RecordLine("B", 45)}));
}

TEST_F(RecordFiles, TheBankCodeNamesTheFile) {
  // The bank code is used as written, leading zeros included.
  mirsa::g_strBankCode = "0042";
  ASSERT_TRUE(mirsa::WriteRecordFile({RecordLine("R", 45)}, RecordFileKind::Checked));
  EXPECT_TRUE(fs::exists("MIRSA/Checked/CHECKAPP.0042"));
}

TEST_F(RecordFiles, AnEmptyListRemovesTheFile) {
  ASSERT_TRUE(mirsa::WriteRecordFile({RecordLine("REF1")}, RecordFileKind::New));
  // Writing an empty list deletes the file and still counts as success, also when there is no file
  // left to delete.
  EXPECT_TRUE(mirsa::WriteRecordFile({}, RecordFileKind::New));
  EXPECT_FALSE(fs::exists("MIRSA/NEW/NEWAPP.1"));
  EXPECT_TRUE(mirsa::WriteRecordFile({}, RecordFileKind::New)) << "nothing to remove";

  std::vector<std::string> read;
  // A missing file makes the read fail silently: no box and nothing added.
  EXPECT_FALSE(mirsa::ReadRecordFile(toolkit, read, RecordFileKind::New));
  EXPECT_TRUE(read.empty());
  EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(RecordFiles, AnEmptyListLeavesAFolderOfTheFilesName) {
  fs::create_directories("MIRSA/NEW/NEWAPP.1/inside");
  // A folder at the file's path is neither removed nor emptied, and the write reports failure.
  EXPECT_FALSE(mirsa::WriteRecordFile({}, RecordFileKind::New));
  EXPECT_TRUE(fs::is_directory("MIRSA/NEW/NEWAPP.1/inside"));
}

TEST_F(RecordFiles, WritingIntoAMissingFolderFails) {
  fs::remove_all("MIRSA/Checked");
  // Without its folder both writing records and removing the file fail.
  EXPECT_FALSE(mirsa::WriteRecordFile({RecordLine("R", 45)}, RecordFileKind::Checked));
  EXPECT_FALSE(mirsa::WriteRecordFile({}, RecordFileKind::Checked));
}

// One planted file: the kind to read it as, its plain text, the lines the read must return and the
// texts of the boxes it must show.
struct Corrupted {
  std::string name;
  RecordFileKind kind;
  std::string plain;
  std::vector<std::string> loaded;
  std::vector<std::string> boxes;  // texts, in order; each with the caption "TALVO"
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Corrupted& c, std::ostream* os) {
  *os << c.name;
}

class CorruptedRecords : public RecordFiles, public ::testing::WithParamInterface<Corrupted> {};

TEST_P(CorruptedRecords, AreLeftOutAndReported) {
  const Corrupted& c = GetParam();
  StoreForeign(c.kind, c.plain);
  // Each expected box is queued with its text and a single OK button, in the order the read must
  // show them.
  for (const std::string& text : c.boxes)
    driver.Answer({.text = text, .caption = "TALVO", .buttons = ui::Buttons::Ok});
  std::vector<std::string> read;
  // Corrupted lines do not make the read fail; they are only left out.
  EXPECT_TRUE(mirsa::ReadRecordFile(toolkit, read, c.kind));
  EXPECT_EQ(read, c.loaded);
  EXPECT_TRUE(driver.scriptDone()) << driver.stepsLeft() << " expected boxes not shown";
}

// The heading of the report box; each bad line follows it, itself followed by an empty line.
const std::string kReport =
    "Records with following Application Numbers corrupted.Please Reenter them\n";

// 25 bad lines, the first of 100,000 characters: each line of the report is cut to 200
// characters, and after 20 lines the report says how many more there are.
std::string ManyBadLines() {
  // The header's count is not checked, as HeaderCountIsNotUsed shows, so 26 only matches the lines
  // written.
  std::string plain = "000100020003|26\n" + std::string(100000, 'X') + "\n";
  for (int i = 2; i <= 25; ++i) plain += "BAD" + std::to_string(i) + "\n";
  return plain + RecordLine("GOOD") + "\nEND";
}
std::string ReportOfManyBadLines() {
  // The 100,000-character line is cut to 200 characters and marked with "..."; BAD2 to BAD20 bring
  // the listed lines to 20, and BAD21 to BAD25 are the "5 more".
  std::string report = kReport + std::string(200, 'X') + "...\n\n";
  for (int i = 2; i <= 20; ++i) report += "BAD" + std::to_string(i) + "\n\n";
  return report + "and 5 more\n";
}

// New records need exactly 44 separators and checked ones 45; a lower-case end is an ordinary bad
// line; a bad header is reported but the records are still read; lines after END are ignored and a
// missing END is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptedRecords,
    ::testing::Values(
        Corrupted{
            "NewRecordWith43Separators",
            RecordFileKind::New,
            "000100020003|2\n" + RecordLine("SHORT", 43) + "\n" + RecordLine("GOOD") + "\nEND",
            {RecordLine("GOOD")},
            {kReport + RecordLine("SHORT", 43) + "\n\n"}},
        Corrupted{"NewRecordsWith43And45Separators",
                  RecordFileKind::New,
                  "000100020003|3\n" + RecordLine("SHORT", 43) + "\n" + RecordLine("GOOD") + "\n" +
                      RecordLine("LONG", 45) + "\nEND",
                  {RecordLine("GOOD")},
                  {kReport + RecordLine("SHORT", 43) + "\n\n" + RecordLine("LONG", 45) + "\n\n"}},
        Corrupted{
            "CheckedRecordWith44Separators",
            RecordFileKind::Checked,
            "000100020003|2\n" + RecordLine("NEW") + "\n" + RecordLine("CHECKED", 45) + "\nEND",
            {RecordLine("CHECKED", 45)},
            {kReport + RecordLine("NEW") + "\n\n"}},
        Corrupted{"TrailerInLowerCaseIsARecordLine",
                  RecordFileKind::New,
                  "000100020003|2\n" + RecordLine("A") + "\nend\n" + RecordLine("B") + "\nEND",
                  {RecordLine("A"), RecordLine("B")},
                  {kReport + "end\n\n"}},
        Corrupted{"HeaderWithoutSeparator",
                  RecordFileKind::New,
                  "000100020003\n" + RecordLine("A") + "\nEND",
                  {RecordLine("A")},
                  {"Wrong File Format. Invalid Header"}},
        Corrupted{"HeaderWithTwoSeparatorsAndABadLine",
                  RecordFileKind::New,
                  "000100020003|1|\nBAD\n" + RecordLine("A") + "\nEND",
                  {RecordLine("A")},
                  {"Wrong File Format. Invalid Header", kReport + "BAD\n\n"}},
        Corrupted{"HeaderCountIsNotUsed",
                  RecordFileKind::New,
                  "000100020003|5\n" + RecordLine("A") + "\n" + RecordLine("B") + "\nEND",
                  {RecordLine("A"), RecordLine("B")},
                  {}},
        Corrupted{"LinesAfterTheTrailerAreIgnored",
                  RecordFileKind::New,
                  "000100020003|1\n" + RecordLine("A") + "\nEND\nJUNK\n" + RecordLine("B"),
                  {RecordLine("A")},
                  {}},
        Corrupted{"ManyAndLongBadLinesAreReportedCut",
                  RecordFileKind::New,
                  ManyBadLines(),
                  {RecordLine("GOOD")},
                  {ReportOfManyBadLines()}},
        Corrupted{"MissingTrailer",
                  RecordFileKind::New,
                  "000100020003|1\n" + RecordLine("A") + "\n",
                  {RecordLine("A")},
                  {}}),
    [](const ::testing::TestParamInfo<Corrupted>& param) { return param.param.name; });

}  // namespace
