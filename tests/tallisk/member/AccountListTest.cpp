/*
 * Tests loading the member's account list from tvpans.txt in the test folder, and the look-ups on
 * it: TVPAN search, member and bank checks, behaviour without a list and after a failed load. It
 * also tests the raw first-field match used by the member search.
 */
#include "tallisk/member/AccountList.h"

#include <gtest/gtest.h>

#include "tallisk/member/MemberSearch.h"
#include "tests/tallisk/TalliskFixture.h"

namespace {

using tallisk_test::TalliskTest;

class AccountListTest : public TalliskTest {
 protected:
  // Writes the text in text mode as the calculator would, loads it, and keeps the load's result in
  // `result` for the test to check.
  tallisk::AccountList LoadList(const std::string& text) {
    WriteText("tvpans.txt", text);
    tallisk::AccountList list;
    result = list.Load(Path("tvpans.txt"));
    return list;
  }
  tallisk::AccountList::LoadResult result;
};

// The seventh field is ignored, spaces around fields are trimmed, and lines that are empty or only
// spaces are skipped, so two entries remain; an empty cover date stays empty.
TEST_F(AccountListTest, LoadsTrimmedFieldsAndSkipsBlankLines) {
  const auto list = LoadList(
      " 001200340056 | TV200312345 | 15/06/2003 |ABC Industries | 500000|200000|extra\n"
      "   \n"
      "\n"
      "001200340056|TV200400001||Deccan Prints|300000|100000\n");
  ASSERT_TRUE(result.ok);
  EXPECT_TRUE(list.loaded());
  ASSERT_EQ(list.size(), 2u);
  const tallisk::AccountEntry& e = list.entry(0);
  EXPECT_EQ(e.memberId, "001200340056");
  EXPECT_EQ(e.tvpan, "TV200312345");
  EXPECT_EQ(e.coverStartDate, "15/06/2003");
  EXPECT_EQ(e.borrowerName, "ABC Industries");
  EXPECT_EQ(e.termCreditSanctioned, "500000");
  EXPECT_EQ(e.workingCapitalSanctioned, "200000");
  EXPECT_EQ(list.entry(1).coverStartDate, "");
}

// The first two entries differ only in case. The search ignores case and surrounding spaces and
// answers with the first match, index 0; an empty TVPAN finds nothing.
TEST_F(AccountListTest, FindsTheFirstEntryOfATvpanWithoutRegardToCase) {
  const auto list = LoadList(
      "001200340056|TV200312345|15/06/2003|First|1|1\n"
      "001200340056|tv200312345|15/06/2003|Second|1|1\n"
      "001200340056|TV200312346|15/06/2003|Third|1|1\n");
  EXPECT_EQ(list.FindTvpan("TV200312345"), 0u);
  EXPECT_EQ(list.FindTvpan(" tV200312345  "), 0u);
  EXPECT_EQ(list.FindTvpan("TV200312346"), 2u);
  EXPECT_FALSE(list.FindTvpan("TV200399999").has_value());
  EXPECT_FALSE(list.FindTvpan("").has_value());
}

// 001200340057 is known, though the current member is 001200340056, because a line of that member
// is in the list; 001200340058 appears nowhere.
TEST_F(AccountListTest, KnowsMembersAndTheBranchesOfABankLevelMember) {
  const auto list = LoadList(tallisk_test::kAccountList);
  EXPECT_TRUE(list.MemberKnown("001200340056", "001200340056"));
  EXPECT_TRUE(list.MemberKnown("001200340057", "001200340056"));
  EXPECT_FALSE(list.MemberKnown("001200340058", "001200340056"));
  // A bank-level member stands for every branch of its bank.
  EXPECT_TRUE(list.MemberKnown("001200000000", "001200000000"));
  // Accepted though absent from the list because it shares the bank digits 0012 with the
  // bank-level member; a bank-level ID of bank 0077, which has no line in the list, is refused.
  EXPECT_TRUE(list.MemberKnown("001211112222", "001200000000"));
  EXPECT_FALSE(list.MemberKnown("007700000000", "007700000000"));
}

// The bank is given as the first four digits of a member ID; TVPANs are trimmed but compared with
// regard to case.
TEST_F(AccountListTest, KnowsTheTvpansOfABankWithRegardToCase) {
  const auto list = LoadList(tallisk_test::kAccountList);
  EXPECT_TRUE(list.TvpanOfBank("0012", "TV200312345"));
  EXPECT_TRUE(list.TvpanOfBank("0012", " TV200377777 "));  // another branch of the bank
  EXPECT_FALSE(list.TvpanOfBank("0012", "tv200312345"));
  EXPECT_FALSE(list.TvpanOfBank("0012", "TV200388888"));  // another bank's account
  EXPECT_TRUE(list.TvpanOfBank("0099", "TV200388888"));
}

// An unloaded list lets every member and bank check pass, while FindTvpan still finds nothing.
TEST_F(AccountListTest, WithoutAListEveryLookUpGivesWay) {
  tallisk::AccountList list;
  EXPECT_FALSE(list.loaded());
  EXPECT_TRUE(list.MemberKnown("999999999999", "001200340056"));
  EXPECT_TRUE(list.TvpanOfBank("0012", "anything"));
  EXPECT_FALSE(list.FindTvpan("TV200312345").has_value());
  EXPECT_EQ(list.size(), 0u);
}

// The second line has five fields, and the error names it counting from one. size() reports 0
// because the list is not marked loaded, though entries() still holds the line read before it.
TEST_F(AccountListTest, AShortLineFailsTheLoadAndKeepsTheEntriesBeforeIt) {
  auto list = LoadList(
      "001200340056|TV200312345|15/06/2003|ABC Industries|500000|200000\n"
      "001200340056|TV200312346|15/06/2003|Bharat Castings|500000\n"
      "001200340056|TV200312347|15/06/2003|Coastal Foods|500000|200000\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.errorDescription, "Line 2 of tvpans.txt has fewer than six fields");
  EXPECT_FALSE(list.loaded());
  EXPECT_EQ(list.size(), 0u);
  ASSERT_EQ(list.entries().size(), 1u);
  EXPECT_EQ(list.entries()[0].tvpan, "TV200312345");
}

// The list is marked loaded first, so the test shows that a failed load clears the mark.
TEST_F(AccountListTest, AMissingFileFailsTheLoad) {
  tallisk::AccountList list;
  list.SetLoaded(true);
  const auto missing = list.Load(Path("tvpans.txt"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.errorDescription, "File not found: tvpans.txt");
  EXPECT_FALSE(list.loaded());
}

// There is no trimming here, so a space before or after the ID stops the line from matching; for a
// bank-level ID, the first four digits decide.
TEST(MemberSearch, ComparesTheFirstFieldAsWritten) {
  EXPECT_TRUE(tallisk::LineOfMember("001200340056|TV1|...", "001200340056"));
  EXPECT_FALSE(tallisk::LineOfMember(" 001200340056|TV1|...", "001200340056"));
  EXPECT_FALSE(tallisk::LineOfMember("001200340056 |TV1|...", "001200340056"));
  EXPECT_FALSE(tallisk::LineOfMember("001200340057|TV1|...", "001200340056"));
  EXPECT_TRUE(tallisk::LineOfMember("001299998888|TV1|...", "001200000000"));
  EXPECT_FALSE(tallisk::LineOfMember("001399998888|TV1|...", "001200000000"));
  EXPECT_TRUE(tallisk::IsBankLevel("001200000000"));
  EXPECT_FALSE(tallisk::IsBankLevel("001200000001"));
}

}  // namespace
