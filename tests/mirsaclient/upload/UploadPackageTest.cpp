// The package, its name, the acknowledgement and the version file's verdict, worked out in
// memory.

#include "mirsaclient/upload/UploadPackage.h"

#include <gtest/gtest.h>

#include <string>

namespace mirsa {
namespace {

// The moment used throughout: it appears as "05/03/2004 10:00:00" in a package header and as
// "05032004100000" in a remote name.
constexpr platform::LocalDateTime kFifthOfMarch{2004, 3, 5, 10, 0, 0};

// Checks the whole text, then separately pins the last line's indent at 47 spaces before "Day:".
TEST(Acknowledgement, ReadsAsTheLenderSignsIt) {
  const std::string expected =
      "I,A. Varur the authorised officer of the bank/institution,certify that to the best of my "
      "knowledge,\n"
      "a) the information contained herein is complete and accurate\n"
      "b) the credit facilities have been extended to the unit in accordance with the due "
      "diligence\n"
      "requirements of our bank/institution, and they are in conformity with the requirements "
      "of theTALVO.\n"
      "\n"
      "                                 Name of the authorised Officer : A. Varur\n"
      "                                                   Designation : Manager\n"
      "                                               Day: 5 Month : 3 Year : 2004";
  EXPECT_EQ(AcknowledgementText("A. Varur", "Manager", kFifthOfMarch), expected);
  const std::string text = AcknowledgementText("A. Varur", "Manager", kFifthOfMarch);
  EXPECT_EQ(text.substr(text.rfind('\n') + 1),
            std::string(47, ' ') + "Day: 5 Month : 3 Year : 2004");
}

// The first "end" line in any case ends the records and anything after it is dropped; with no end
// line every line is kept; "ENDING" is a record, not an end. The header gains the moment and the
// trailer becomes "END|N|D".
TEST(Package, KeepsTheLinesUpToTheFirstEndInAnyCaseAndAlwaysEndsWithTheTrailer) {
  const struct {
    const char* plain;
    const char* package;
  } cases[] = {
      {"M|2\nA|1\nB|2\nEnd\nC|3", "M|2|05/03/2004 10:00:00\nA|1\nB|2\nEND|N|D\n"},
      {"M|2\nA|1\nend\nB|2\nEND", "M|2|05/03/2004 10:00:00\nA|1\nEND|N|D\n"},
      {"M|2\nA|1\nB|2", "M|2|05/03/2004 10:00:00\nA|1\nB|2\nEND|N|D\n"},
      {"M|1\nENDING\nEND", "M|1|05/03/2004 10:00:00\nENDING\nEND|N|D\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackageText(c.plain, kFifthOfMarch, "N", "D"), c.package) << c.plain;
  }
}

// The count comes from the header's second field, and empty input gives -2. A finished package
// (three header fields, a trailer with fields), a file with no end line and scrambled bytes are
// all not well formed.
TEST(Package, CountsApplicationsAndKnowsAWellFormedFile) {
  EXPECT_EQ(ApplicationCount("M|2\nA\nB\nEND"), 2);
  EXPECT_EQ(ApplicationCount("M|0\nEND"), 0);
  EXPECT_EQ(ApplicationCount(""), -2);
  EXPECT_TRUE(IsWellFormedRecordFile("M|2\nA\nB\nEND"));
  EXPECT_FALSE(IsWellFormedRecordFile("M|2|05/03/2004 10:00:00\nA\nEND|N|D\n"));  // a package
  EXPECT_FALSE(IsWellFormedRecordFile("M|2\nA\nB"));
  EXPECT_FALSE(IsWellFormedRecordFile(std::string("\x8a\xfb\xf5", 3)));  // scrambled bytes
}

// The name is T, day, month, year, hour, minute and second, then zone and branch, a dot and the
// bank: zone 2, branch 3 and bank 1 give "T05032004100000" + "23" + ".1". NextSecond rolls over
// the year's end and into 29 February of 2004; empty zone and branch add nothing.
TEST(RemoteName, IsTheMomentThenZoneBranchAndBank) {
  EXPECT_EQ(RemoteName(kFifthOfMarch, "2", "3", "1"), "T0503200410000023.1");
  EXPECT_EQ(RemoteName({2004, 12, 31, 23, 59, 59}, "23", "4", "1234"), "T31122004235959234.1234");
  const platform::LocalDateTime next = NextSecond({2004, 12, 31, 23, 59, 59});
  EXPECT_EQ(RemoteName(next, "2", "34", "1"), "T01012005000000234.1");
  EXPECT_EQ(RemoteName(NextSecond({2004, 2, 28, 23, 59, 59}), "", "", "1"), "T29022004000000.1");
}

// Rejects empty, five digits, a slash, dots and a trailing space.
TEST(RemoteName, TakesOnlyCodesOfOneToFourDigits) {
  for (const char* good : {"1", "23", "9999"}) EXPECT_TRUE(IsPathCode(good)) << good;
  for (const char* bad : {"", "12345", "1/2", "..", "1 "}) EXPECT_FALSE(IsPathCode(bad)) << bad;
}

// Spaces around the line and a key without "=" are allowed; an empty key, a space after "=", a
// second "=", extra text or any value other than exactly 1.1 is refused.
TEST(VersionFile, AcceptsExactlyOneOne) {
  for (const char* good :
       {"VERSION=1.1", "1.1", "VERSION=1.1\r\nsecond line", "  VERSION=1.1  ", "X=1.1"}) {
    EXPECT_TRUE(VersionAccepted(good)) << good;
  }
  for (const char* bad : {"VERSION=1.10", "VERSION= 1.1", "=1.1", "", "VERSION=1.0", "1.1.1",
                          "VERSION=1.1 2", "A=B=1.1"}) {
    EXPECT_FALSE(VersionAccepted(bad)) << bad;
  }
}

// Space through tilde are allowed, but not '|', which separates a package's fields; tab and the
// byte 0xE9 fall outside printable ASCII.
TEST(OfficerText, IsPrintableAsciiWithoutTheFieldSeparator) {
  EXPECT_TRUE(IsOfficerCharacter('A'));
  EXPECT_TRUE(IsOfficerCharacter(' '));
  EXPECT_TRUE(IsOfficerCharacter('~'));
  EXPECT_FALSE(IsOfficerCharacter('|'));
  EXPECT_FALSE(IsOfficerCharacter('\t'));
  EXPECT_FALSE(IsOfficerCharacter(0xE9));
}

}  // namespace
}  // namespace mirsa
