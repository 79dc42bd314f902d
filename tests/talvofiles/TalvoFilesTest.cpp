// The support command over a good folder of each program and a table of broken ones, each with
// one fault that the programs' readers know.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "talvofiles/Commands.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The client's stored form, built here on its own: each plain byte XOR 0xC7, written in text
// mode (a byte that comes out as LF is written CR LF).
std::string Stored(std::string_view plain) {
  std::string out;
  for (char c : plain) {
    const char x = static_cast<char>(c ^ 0xC7);
    // The check is made on the scrambled byte x, not on the plain c, so only a byte that scrambles
    // to LF gets a CR written before it; a plain line break is not what triggers it.
    if (x == '\n') out += '\r';
    out += x;
  }
  return out;
}

// Writes text mode as the calculator's files are stored: each LF becomes CR LF, with no
// scrambling; a CR already in the input is kept as it is.
std::string TextMode(std::string_view plain) {
  std::string out;
  for (char c : plain) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Missing parent folders are made first, so a case may write into NEW, Checked or SENT, or into
// output, without making them; the bytes go out in binary so nothing is translated again.
void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Builds the first field followed by `separators` copies of "|X", so Fields(44) has 44 separators
// and 45 fields and no line break.
std::string Fields(int separators, const std::string& first = "MAKER1") {
  std::string line = first;
  for (int i = 0; i < separators; ++i) line += "|X";
  return line;
}

// A parameter line of 22 fields, opening with the 12-digit member code; the cut-short case expects
// its finding to count against these 22.
const std::string kParameters =
    "000100020003|FIRST BANK|1|2|3|12.5|1 MARKET ROAD|PUNE|411001|2345678|020|2345679|020|"
    "MAKER1|p1|MAKER2|p2|CHECKER|p3|127.0.0.1|branch@bank.example|My Connection";

// A NEW file: header "member|count", two record lines of 44 separators, then END with no final LF;
// the default count 2 matches the two records, and the header-count case passes 5 to break that.
std::string NewFile(const std::string& header = "000100020003|2") {
  return header + "\n" + Fields(44) + "\n" + Fields(44, "MAKER2") + "\nEND";
}

// What a test changes in a good folder, and what the check must then say.
struct BrokenFolder {
  const char* fault;
  // Runs on the temporary folder's root, the parent of MIRSA, so the client cases write paths such
  // as "MIRSA/Param.tlv" and the calculator cases write at the top.
  std::function<void(const fs::path& folder)> breakIt;
  // Matched as a substring of the whole output, so a case names only a distinctive piece of what
  // the check says.
  const char* finding;  // a piece of the one finding expected
  // Only the unreadable-folder case expects another status, kCannotRead.
  int status = talvofiles::kSomethingWrong;
};

// A folder of one program, checked by the command line that Arguments() gives.
class FolderCheck : public ::testing::TestWithParam<BrokenFolder> {
 protected:
  // Each folder fixture supplies its own command line, so the same Check and ExpectFinding serve
  // the client and the calculator folders.
  virtual std::vector<std::string_view> Arguments() const = 0;
  // Runs the command in-process and returns its status; only standard output is kept, and anything
  // written to the error stream is dropped.
  int Check(std::string& output) const {
    std::ostringstream out, err;
    const int status = talvofiles::RunTalvoFiles(Arguments(), out, err);
    output = out.str();
    return status;
  }
  // Breaks the folder as the case says and expects its finding and status.
  void ExpectFinding() const {
    // gtest builds a fresh fixture for each parameter, so every case starts from the good folder
    // the constructor wrote and breaks exactly one thing in it.
    const BrokenFolder& c = GetParam();
    c.breakIt(dir.path());
    std::string output;
    EXPECT_EQ(Check(output), c.status) << c.fault;
    // The output is printed on failure, so a finding said in other words can be read next to the
    // expected piece.
    EXPECT_NE(output.find(c.finding), std::string::npos) << c.fault << ":\n" << output;
  }

  testing_support::TempDir dir{false};
};

class ClientFolder : public FolderCheck {
 protected:
  // Builds a good client folder under MIRSA, every file scrambled by Stored: the parameters, a NEW
  // file of two records, a Checked file of one, and a SENT package whose header adds a date and
  // time and whose trailer names officer and designation.
  ClientFolder() {
    Write(Root() / "Param.tlv", Stored(kParameters));
    Write(Root() / "NEW" / "NEWAPP.1", Stored(NewFile()));
    // Checked and SENT records carry 45 separators, one more than the 44 of NEW records.
    Write(Root() / "Checked" / "CHECKAPP.1", Stored("000100020003|1\n" + Fields(45) + "\nEND"));
    Write(Root() / "SENT" / "T0503200410000023.1",
          Stored("000100020003|1|05/03/2004 10:00:00\n" + Fields(45) + "\nEND|A. Varur|Manager\n"));
  }
  fs::path Root() const { return dir.path() / "MIRSA"; }
  // The folder named on the command line is the parent of MIRSA, not MIRSA itself.
  std::vector<std::string_view> Arguments() const override { return {"check", dir.path().c_str()}; }
};

TEST_F(ClientFolder, AGoodFolderIsWell) {
  std::string output;
  // A good folder must give kAllWell; the output is shown on failure so a wrong finding can be
  // read.
  EXPECT_EQ(Check(output), talvofiles::kAllWell) << output;
  EXPECT_NE(output.find("all is well"), std::string::npos);
}

TEST_P(ClientFolder, SaysWhatIsWrong) {
  ExpectFinding();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ClientFolder,
    ::testing::Values(
        BrokenFolder{"member code of 11 digits",
                     [](const fs::path& d) {
                       // substr(12) drops the 12-digit member code and keeps the rest of the line
                       // from its first "|", so only the code shrinks to 11 digits.
                       Write(d / "MIRSA/Param.tlv", Stored("00010002000" + kParameters.substr(12)));
                     },
                     "Param.tlv:1: member code \"00010002000\" is not 12 digits"},
        BrokenFolder{"bank code not of the member code",
                     [](const fs::path& d) {
                       std::string p = kParameters;
                       // find takes the first "|1|2|3|", right after the bank name, and the
                       // seven-character replace changes only its first code from 1 to 7.
                       p.replace(p.find("|1|2|3|"), 7, "|7|2|3|");
                       Write(d / "MIRSA/Param.tlv", Stored(p));
                     },
                     "bank code \"7\" does not follow from the member code (\"1\")"},
        BrokenFolder{"parameter line cut short",
                     [](const fs::path& d) {
                       // The cut at 60 characters falls just after "411001", leaving 9 of the 22
                       // fields.
                       Write(d / "MIRSA/Param.tlv", Stored(kParameters.substr(0, 60)));
                     },
                     "fields, 22 expected"},
        BrokenFolder{"a record line with a separator missing",
                     [](const fs::path& d) {
                       Write(d / "MIRSA/NEW/NEWAPP.1",
                             Stored("000100020003|2\n" + Fields(44) + "\n" + Fields(43) + "\nEND"));
                     },
                     "NEWAPP.1:3: 43 separators, 44 expected"},
        BrokenFolder{"header count off",
                     [](const fs::path& d) {
                       // The header counts 5 while the body keeps its two records.
                       Write(d / "MIRSA/NEW/NEWAPP.1", Stored(NewFile("000100020003|5")));
                     },
                     "header counts \"5\" applications, the file holds 2"},
        BrokenFolder{"header without its separator",
                     [](const fs::path& d) {
                       // A space stands where "|" should separate member code and count; the
                       // finding expected is the program's own wording, capitals included.
                       Write(d / "MIRSA/NEW/NEWAPP.1",
                             Stored("000100020003 2\n" + Fields(44) + "\n" + Fields(44) + "\nEND"));
                     },
                     "Wrong File Format. Invalid Header"},
        BrokenFolder{"no END line",
                     [](const fs::path& d) {
                       // The file ends after the record's line break, with no END line.
                       Write(d / "MIRSA/Checked/CHECKAPP.1",
                             Stored("000100020003|1\n" + Fields(45) + "\n"));
                     },
                     "no \"END\" line"},
        BrokenFolder{"an upload's backup left",
                     [](const fs::path& d) { Write(d / "MIRSA/Checked/CHECKAPP.1$$$", "x"); },
                     "backup left by an upload that did not finish"},
        BrokenFolder{"an upload's copy left in the working folder",
                     [](const fs::path& d) { Write(d / "TempOld.tlv", "x"); },
                     "TempOld.tlv: copy of the checked file"},
        BrokenFolder{"an upload's staging file",
                     [](const fs::path& d) { Write(d / "MIRSA/SENT/T0603200410000023.1$$$", "x"); },
                     "staging file of an upload that did not finish"},
        BrokenFolder{"a package without its trailer",
                     [](const fs::path& d) {
                       // The package ends after its record, with no END trailer line.
                       Write(d / "MIRSA/SENT/T0603200410000023.1",
                             Stored("000100020003|1|06/03/2004 10:00:00\n" + Fields(45) + "\n"));
                     },
                     "no trailer END|officer|designation"},
        BrokenFolder{"an interrupted write",
                     [](const fs::path& d) { Write(d / "MIRSA/NEW/.NEWAPP.1.482913.tmp", "x"); },
                     "left by an interrupted write of \"NEWAPP.1\""},
        BrokenFolder{"a stray file beside the checked file",
                     [](const fs::path& d) { Write(d / "MIRSA/Checked/CHECKAPP.txt", "x"); },
                     "not the record file of bank code \"1\""},
        BrokenFolder{"no working root", [](const fs::path& d) { fs::remove_all(d / "MIRSA"); },
                     "missing: this is no working folder"},
        BrokenFolder{"a folder that cannot be read", [](const fs::path& d) { fs::remove_all(d); },
                     "cannot be read", talvofiles::kCannotRead}));

// The calculator's folder of 2004: one account of fee 3189 (250000 and 150000 outstanding).
const std::string kDataLine =
    "001200340056|TV200312345|ABC Industries|Main Branch|500000|250000|200000|150000|15/06/2003|"
    "3189|N|Standard||";
// Member code, record count 1, total fee 3189 and the closing date; the count and fee match the
// one data line.
const std::string kHeaderLine = "001200340056|1|3189|March 31, 2004|";

class CalculatorFolder : public FolderCheck {
 protected:
  // The calculator's files lie at the folder's top, written in text mode without scrambling; the
  // output file is the header, the data line and a payment line END|draft|date.
  CalculatorFolder() {
    Write(dir.path() / "tvpans.txt",
          TextMode("001200340056|TV200312345|15/06/2003|ABC Industries|500000|200000\n"));
    Write(dir.path() / "header2004.txt", TextMode(kHeaderLine + "\n"));
    Write(dir.path() / "data2004.txt", TextMode(kDataLine + "\n"));
    Write(dir.path() / "output/0012003400562004.out",
          TextMode(kHeaderLine + "\n" + kDataLine + "\nEND|123456|01/04/2004\n"));
  }
  std::vector<std::string_view> Arguments() const override {
    // "--tallisk" makes the check read the calculator's files instead of a client folder.
    return {"check", "--tallisk", dir.path().c_str()};
  }
};

TEST_F(CalculatorFolder, AGoodFolderIsWell) {
  std::string output;
  EXPECT_EQ(Check(output), talvofiles::kAllWell) << output;
}

TEST_P(CalculatorFolder, SaysWhatIsWrong) {
  ExpectFinding();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CalculatorFolder,
    ::testing::Values(BrokenFolder{"header count off",
                                   [](const fs::path& d) {
                                     // The header now counts 2 records against the data file's
                                     // single line.
                                     Write(d / "header2004.txt",
                                           TextMode("001200340056|2|3189|March 31, 2004|\n"));
                                   },
                                   "counts \"2\" records, the data file holds 1"},
                      BrokenFolder{
                          "a fee that the amounts do not give",
                          [](const fs::path& d) {
                            std::string line = kDataLine;
                            // Only the fee field changes, from 3189 to 3000; the finding gives the
                            // fee the unchanged amounts still yield.
                            line.replace(line.find("|3189|"), 6, "|3000|");
                            Write(d / "data2004.txt", TextMode(line + "\n"));
                          },
                          "data2004.txt:1: fee 3000 of \"TV200312345\", its amounts give 3189"},
                      BrokenFolder{"a line the calculator cannot read",
                                   [](const fs::path& d) {
                                     Write(d / "data2004.txt",
                                           TextMode(kDataLine + "\n001200340056|TV2|short|\n"));
                                   },
                                   "data2004.txt:2: not a record of 13 fields"},
                      BrokenFolder{"an output file of other records",
                                   [](const fs::path& d) {
                                     // The output file keeps only the header line, without the
                                     // data line or the payment line.
                                     Write(d / "output/0012003400562004.out",
                                           TextMode(kHeaderLine + "\n"));
                                   },
                                   "does not hold the header and data files as they are now"},
                      BrokenFolder{"an account list line of five fields",
                                   [](const fs::path& d) {
                                     // One field fewer than the good account list line, which has
                                     // six.
                                     Write(d / "tvpans.txt",
                                           TextMode("001200340056|TV200312345|15/06/2003|A|1\n"));
                                   },
                                   "tvpans.txt: cannot be used"}));

TEST(TalvoFilesCodec, EncodeWritesOnlyANewFileAndDecodeGivesThePlainTextBack) {
  testing_support::TempDir dir(false);
  const fs::path plain = dir.path() / "plain.txt", stored = dir.path() / "NEWAPP.1";
  Write(plain, TextMode(NewFile()));
  std::ostringstream out, err;
  // The encoder reads the text-mode plain file, yet its output equals Stored of the LF-only text,
  // so CR LF is read back as LF before scrambling.
  EXPECT_EQ(talvofiles::RunTalvoFiles({"encode", plain.c_str(), stored.c_str()}, out, err), 0);
  std::ifstream in(stored, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Stored(NewFile()));

  // A second encode into the same, now existing, path is refused and the error names it as
  // existing; the stored file is not overwritten.
  EXPECT_EQ(talvofiles::RunTalvoFiles({"encode", plain.c_str(), stored.c_str()}, out, err),
            talvofiles::kSomethingWrong);
  EXPECT_NE(err.str().find("exists"), std::string::npos);

  std::ostringstream decoded, warning;
  // Decoding writes the plain text with LF line breaks to standard output and puts a warning about
  // plain text on the error stream.
  EXPECT_EQ(talvofiles::RunTalvoFiles({"decode", stored.c_str()}, decoded, warning), 0);
  EXPECT_EQ(decoded.str(), NewFile());
  EXPECT_NE(warning.str().find("plain text"), std::string::npos);
}

}  // namespace
