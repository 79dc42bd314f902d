#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/TextMode.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "store.txt";
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "old"));
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "new content"));
  EXPECT_EQ(platform::ReadBinaryFile(file), "new content");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

mode_t PermissionsOf(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(AtomicFile, OwnerOnlyFilesAreNotReadableByOthers) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "secret";
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "x", platform::FileAccess::OwnerOnly));
  EXPECT_EQ(PermissionsOf(file), 0600u);
}

TEST(AtomicFile, TheNextWriteRemovesTheLeftoversOfItsFileOnly) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "NEWAPP.1";
  const std::vector<std::string> leftovers = {".NEWAPP.1.123.tmp", ".NEWAPP.1.9.tmp"};
  const std::vector<std::string> others = {".NEWAPP.10.1.tmp", ".NEWAPP.1.x.tmp", "NEWAPP.1.5.tmp",
                                           ".NEWAPP.1..tmp"};
  for (const auto& name : leftovers)
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.path() / name, "x"));
  for (const auto& name : others)
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.path() / name, "x"));
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "new", platform::FileAccess::OwnerOnly));
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
  EXPECT_TRUE(platform::IsTemporaryNameOf(".NEWAPP.1.0.tmp", file));
}

TEST(AtomicFile, SharedFilesGetTheDefaultPermissions) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "shared";
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "x"));
  ::umask(mask);
  EXPECT_EQ(PermissionsOf(file), 0644u);
}

TEST(AtomicFile, TextThatWouldEndTheFileEarlyIsNotWritten) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "data.txt";
  ASSERT_TRUE(platform::ReplaceTextFileAtomically(file, "one\n"));
  EXPECT_FALSE(platform::ReplaceTextFileAtomically(file, "two\x1A\n"));
  EXPECT_FALSE(platform::AppendTextFileAtomically(file, "two\x1A\n"));
  EXPECT_EQ(platform::ReadBinaryFile(file), "one\r\n");
  ASSERT_TRUE(platform::AppendTextFileAtomically(file, "two\xDD\n"));
  EXPECT_EQ(platform::ReadTextFile(file), "one\ntwo\xDD\n");
}

TEST(AtomicFile, AppendKeepsWhatWasThere) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "data.txt";
  ASSERT_TRUE(platform::AppendFileAtomically(file, "one\r\n"));
  ASSERT_TRUE(platform::AppendFileAtomically(file, "two\r\n"));
  EXPECT_EQ(platform::ReadBinaryFile(file), "one\r\ntwo\r\n");
}

TEST(AtomicFile, AFolderThatIsMissingFailsCleanly) {
  testing_support::TempDir dir;
  EXPECT_FALSE(platform::ReplaceFileAtomically(dir.path() / "absent" / "f", "x"));
  fs::create_directory(dir.path() / "folder");
  EXPECT_FALSE(platform::ReadBinaryFile(dir.path() / "folder").has_value());
  EXPECT_FALSE(platform::ReplaceFileAtomically(dir.path() / "folder", "x"));
}

TEST(AtomicFile, TellsTheSystemsReason) {
  testing_support::TempDir dir;
  EXPECT_EQ(platform::TryReplaceFileAtomically(dir.path() / "absent" / "f", "x"),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(platform::FileErrorText("/x/f", std::make_error_code(std::errc::read_only_file_system)),
            "/x/f: Read-only file system");
}

// A write that stops half-way leaves the old file and no piece of the new one.
TEST(AtomicFile, AWriteThatFailsHalfWayKeepsTheOldFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "F01";
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "old"));
  {
    platform::ScopedWriteFault full(4, ENOSPC);
    EXPECT_EQ(platform::TryReplaceFileAtomically(file, "new content", platform::FileAccess::Shared,
                                                 /*readBack=*/true),
              std::errc::no_space_on_device);
  }
  EXPECT_EQ(platform::ReadBinaryFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_FALSE(
      platform::TryReplaceFileAtomically(file, "new content", platform::FileAccess::Shared, true));
  EXPECT_EQ(platform::ReadBinaryFile(file), "new content");
}

}  // namespace
