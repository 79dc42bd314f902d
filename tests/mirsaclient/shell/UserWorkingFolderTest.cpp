/*
 * Checks that entering the user's working folder creates TALVO/MIRSAClient under the given home
 * and makes it the current directory. The shipped districts file is copied there only when no
 * districts file is present. Each test first writes the shipped file into a separate temporary
 * folder.
 */
#include "mirsaclient/shell/UserWorkingFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/TextMode.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class UserWorkingFolder : public ::testing::Test {
 protected:
  UserWorkingFolder() { std::ofstream(shared.path() / "DISTRICTS.TXT") << "shipped\n"; }
  fs::path Districts() const { return shared.path() / "DISTRICTS.TXT"; }

  testing_support::TempDir home;  // entered, so the test's current directory is restored
  testing_support::TempDir shared{false};
};

TEST_F(UserWorkingFolder, TheFirstStartMakesTheFolderWithTheDistrictsFile) {
  const auto folder = mirsa::EnterUserWorkingFolder(home.path(), Districts());
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, home.path() / "TALVO" / "MIRSAClient");
  EXPECT_EQ(fs::current_path(), *folder);
  EXPECT_EQ(platform::ReadBinaryFile(*folder / "DISTRICTS.TXT"), "shipped\n");
}

TEST_F(UserWorkingFolder, TheBranchsOwnDistrictsFileIsKept) {
  const fs::path folder = home.path() / "TALVO" / "MIRSAClient";
  fs::create_directories(folder);
  // A lower-case districts.txt counts as the branch's own file, so no upper-case copy is added
  // beside it.
  std::ofstream(folder / "districts.txt") << "the branch's own\n";
  ASSERT_TRUE(mirsa::EnterUserWorkingFolder(home.path(), Districts()));
  EXPECT_FALSE(fs::exists(folder / "DISTRICTS.TXT"));
  EXPECT_EQ(platform::ReadBinaryFile(folder / "districts.txt"), "the branch's own\n");
}

TEST_F(UserWorkingFolder, AHomeThatHoldsAFileInTheWayIsRefused) {
  std::ofstream(home.path() / "TALVO") << "a file, not a folder";
  // A file named TALVO stands where the folder belongs, and the call returns an empty result.
  EXPECT_FALSE(mirsa::EnterUserWorkingFolder(home.path(), Districts()));
}

}  // namespace
