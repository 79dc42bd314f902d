/*
 * Tests how mountinfo text is read into one user's removable mount points, including the octal
 * escapes in mount points, and how the disk list can be replaced for the length of a scope.
 */
#include "platform/RemovableDisk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Line(const std::string& mountPoint, const std::string& options = "rw") {
  // Builds one mountinfo line with the mount point as the fifth field, the options as the sixth,
  // and a vfat source after the separator.
  return "36 25 8:17 / " + mountPoint + " " + options + ",nosuid,nodev - vfat /dev/sdb1 rw\n";
}

TEST(RemovableDisk, OnlyMountsDirectlyUnderTheUsersMediaFolders) {
  const std::string mountinfo = "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n" +
                                Line("/media/anita") + Line("/media/anita/STICK", "ro") +
                                Line("/media/anita/STICK/inner") + Line("/media/rahul/OTHER") +
                                Line("/run/media/anita/FLOPPY") + Line("/mnt/anita/DATA") +
                                Line("/media/anita/STICK") + "garbage line\n";
  // Only mounts exactly one level below the user's folder under /media or /run/media are kept. The
  // folder itself, nested mounts, other users' mounts, /mnt, the root line and the garbage line
  // are dropped, and the mount listed twice appears once.
  EXPECT_EQ(platform::RemovableDisksIn(mountinfo, "anita"),
            (std::vector<fs::path>{"/media/anita/STICK", "/run/media/anita/FLOPPY"}));
  EXPECT_EQ(platform::RemovableDisksIn(mountinfo, "rahul"),
            (std::vector<fs::path>{"/media/rahul/OTHER"}));
  EXPECT_TRUE(platform::RemovableDisksIn(mountinfo, "nobody").empty());
}

TEST(RemovableDisk, ReadsTheEscapesOfTheMountPoint) {
  EXPECT_EQ(platform::RemovableDisksIn(Line("/media/anita/MY\\040STICK\\134X"), "anita"),
            (std::vector<fs::path>{"/media/anita/MY STICK\\X"}));
}

TEST(RemovableDisk, ATestStandsFoldersInForTheDisks) {
  {
    platform::ScopedRemovableDisks none({});
    EXPECT_TRUE(platform::RemovableDisks().empty());
  }
  platform::ScopedRemovableDisks one({"/tmp/disk"});
  EXPECT_EQ(platform::RemovableDisks(), (std::vector<fs::path>{"/tmp/disk"}));
  EXPECT_FALSE(platform::RemovableDiskUser().empty());
}

}  // namespace
