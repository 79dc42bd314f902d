/*
 * Exercises FolderLock against a lock held by another process, a second holder in the same
 * process, and a lock file that cannot be created, checking both Acquire's result and held().
 */
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include "tests/support/LockHolder.h"
#include "tests/support/TempDir.h"

namespace {

using Result = platform::FolderLock::Result;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstDies) {
  testing_support::TempDir dir(false);
  const auto lockFile = dir.path() / ".lock";
  testing_support::LockHolder other(lockFile);
  ASSERT_TRUE(other.acquired());

  platform::FolderLock lock;
  EXPECT_EQ(lock.Acquire(lockFile), Result::HeldElsewhere);
  EXPECT_FALSE(lock.held());

  other.Kill();  // a crash: the operating system releases the lock at once
  EXPECT_EQ(lock.Acquire(lockFile), Result::Acquired);
  EXPECT_TRUE(lock.held());

  // While `lock` holds the file, a second FolderLock in the same process is refused as well.
  platform::FolderLock second;  // a second start within this very process
  EXPECT_EQ(second.Acquire(lockFile), Result::HeldElsewhere);
}

TEST(FolderLock, AFolderWithoutRoomForTheLockFileHoldsNothing) {
  testing_support::TempDir dir(false);
  platform::FolderLock lock;
  EXPECT_EQ(lock.Acquire(dir.path() / "missing" / ".lock"), Result::Unavailable);
  EXPECT_FALSE(lock.held());
}

}  // namespace
