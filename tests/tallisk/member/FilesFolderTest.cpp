#include "tallisk/member/FilesFolder.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(FilesFolder, AWritableProgramFolderKeepsTheFilesItself) {
  testing_support::TempDir program(false), home(false);
  EXPECT_EQ(tallisk::ChooseFilesFolder(program.path(), home.path()), program.path());
  EXPECT_TRUE(fs::is_empty(program.path())) << "the probe leaves nothing behind";
  EXPECT_FALSE(fs::exists(home.path() / "TALVO"));
}

TEST(FilesFolder, AnInstalledProgramUsesTheUsersOwnFolder) {
  testing_support::TempDir home(false);
  // A folder where no file can be created, not even by the administrator the tests may run as.
  const fs::path readOnly = "/proc/self";
  const fs::path chosen = tallisk::ChooseFilesFolder(readOnly, home.path());
  EXPECT_EQ(chosen, home.path() / "TALVO" / "Tallisk");
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(tallisk::ChooseFilesFolder(readOnly, home.path()), chosen) << "found again";
}

}  // namespace
