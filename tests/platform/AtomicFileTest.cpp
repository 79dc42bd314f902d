/*
 * Checks the atomic file writers by what they leave behind: final contents, the entries left in
 * the folder, permission bits and the error codes they report. Each test works in its own
 * temporary folder, so counting directory entries sees only the files that test made.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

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
  // One entry after two replacements means that no temporary file used for the swap was left
  // beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, OwnerOnlyFilesAreNotReadableByOthers) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "secret";
  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "x", platform::FileAccess::OwnerOnly));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // Masking with 0777 compares only the permission bits, so the file-type bits in st_mode do not
  // affect the result.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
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
  // A path that names a folder is neither read as a file nor replaced by one.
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
    // The fault applies only while this object lives, with ENOSPC as the reported error; leaving
    // the block ends it, and the retry below relies on that.
    platform::ScopedWriteFault full(4, ENOSPC);
    EXPECT_EQ(platform::TryReplaceFileAtomically(file, "new content", platform::FileAccess::Shared,
                                                 /*readBack=*/true),
              std::errc::no_space_on_device);
  }
  EXPECT_EQ(platform::ReadBinaryFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  // With the fault gone the call returns an empty error code, so EXPECT_FALSE here means the
  // replace succeeded.
  EXPECT_FALSE(
      platform::TryReplaceFileAtomically(file, "new content", platform::FileAccess::Shared, true));
  EXPECT_EQ(platform::ReadBinaryFile(file), "new content");
}

}  // namespace
