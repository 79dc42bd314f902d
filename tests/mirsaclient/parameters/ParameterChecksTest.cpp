/*
 * Checks the pure parameter helpers against fixed inputs: the PLR threshold and character tests,
 * the split of a twelve-digit member code into three groups without leading zeros, and the
 * trimming, email-id and one-line rules for free text.
 */
#include "mirsaclient/parameters/ParameterChecks.h"

#include <gtest/gtest.h>

#include "ui/Text.h"

namespace {

using namespace mirsa;

// Each row gives one PLR string and both expected answers, and the string is streamed into any
// failure so the failing row is named.
TEST(ParameterChecks, ThePlrTable) {
  struct Case {
    const char* plr;
    bool hundredOrMore;
    bool invalidCharacter;
  } cases[] = {
      {"100", true, false},    {"100.5", true, false},  {"125", true, false},
      {"1000", true, false},   {"99.99", false, false}, {"12", false, false},
      {"150.5", false, false}, {"10", false, false},    {"1O", false, true},
      {"9.5X", false, true},   {"", false, false},      {"100.", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlrHundredOrMore(c.plr), c.hundredOrMore) << c.plr;
    EXPECT_EQ(HasInvalidPlrCharacter(c.plr), c.invalidCharacter) << c.plr;
  }
}

// The code splits into four-digit groups, 0001 0002 0003 giving 1, 2, 3; an all-zero group, as in
// 0000 1020 0300, becomes empty rather than "0".
TEST(ParameterChecks, MemberCodeGroupsLoseTheirLeadingZeros) {
  const MemberCodeGroups a = SplitMemberCode("000100020003");
  EXPECT_EQ(a.bank, "1");
  EXPECT_EQ(a.zone, "2");
  EXPECT_EQ(a.branch, "3");
  const MemberCodeGroups b = SplitMemberCode("000010200300");
  EXPECT_EQ(b.bank, "");
  EXPECT_EQ(b.zone, "1020");
  EXPECT_EQ(b.branch, "300");
}

TEST(ParameterChecks, TrimmingEmailIdsAndOneLineFields) {
  EXPECT_EQ(ui::TrimWhitespace("  a b \t"), "a b");
  EXPECT_EQ(ui::TrimWhitespace("   "), "");
  EXPECT_TRUE(IsAcceptableEmailId(""));
  EXPECT_TRUE(IsAcceptableEmailId("a@b"));
  EXPECT_FALSE(IsAcceptableEmailId("a.b"));
  EXPECT_FALSE(IsAcceptableEmailId(" "));
  EXPECT_EQ(OneLineField("1 ROAD\r\nCAMP\nEAST\rSIDE"), "1 ROAD CAMP EAST SIDE");
  EXPECT_EQ(OneLineField("A|B||"), "AB");
  // A CR LF pair gives one space, so two pairs give two spaces.
  EXPECT_EQ(OneLineField("\r\n\r\n"), "  ");
}

}  // namespace
