/*
 * Exercises the search for mounted removable media, which joins two sources: a mount table in the
 * format of /proc/mounts, and a tree of block devices with a removable flag for each disk. The
 * fixture builds both in a temporary folder, so the result does not depend on the machine's real
 * drives. A mounted partition takes the flag of the disk whose folder contains it.
 */
#include "platform/win/removable_drives.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace removable_drives_test {

using zt_test::TempFolder;
using zt_test::WriteTextFile;
using Mounts = std::vector<std::string>;

// A block-device tree: each disk's folder with its removable flag and its partitions.
void AddDisk(const TempFolder& t, const std::string& disk, const char* removable,
             std::initializer_list<const char*> partitions = {}) {
    const std::string folder = t / ("block/" + disk);
    std::filesystem::create_directories(folder);
    // A null flag leaves the file out, to model a disk that does not say whether it is removable.
    if (removable) WriteTextFile(folder + "/removable", removable);
    for (const char* p : partitions) std::filesystem::create_directories(folder + "/" + p);
}

class RemovableMountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddDisk(t, "sda", "0\n", {"sda1", "sda2"});
        AddDisk(t, "sdb", "1\n", {"sdb1", "sdb2"});
        // Has no partitions, for the case of a file system placed directly on the disk.
        AddDisk(t, "sdc", "1\n");
        AddDisk(t, "sdd", nullptr, {"sdd1"});
        AddDisk(t, "sr0", "1\n");
        AddDisk(t, "mmcblk0", "1\n", {"mmcblk0p1"});
        AddDisk(t, "nvme0n1", "0\n", {"nvme0n1p1", "nvme0n1p2"});
    }
    Mounts Read(const std::string& mounts) {
        // Replaces the table on each call, so one test can try several tables against the same
        // disks.
        WriteTextFile(t / "mounts", mounts);
        return zt::RemovableMounts(t / "mounts", t / "block");
    }
    TempFolder t;
};

TEST_F(RemovableMountsTest, ListsOnlyMountedRemovableMediaInPathOrder) {
    const Mounts found = Read(
        "sysfs /sys sysfs rw,nosuid 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "/dev/sdb2 /media/u/B vfat rw 0 0\n"
        "/dev/sdb1 /media/u/STICK\\040ONE vfat rw 0 0\n"
        "/dev/sr0 /media/u/CDROM iso9660 ro 0 0\n"
        "/dev/mmcblk0p1 /run/media/u/SD vfat rw 0 0\n"
        "/dev/nvme0n1p2 /data ext4 rw 0 0\n"
        "/dev/sdc /media/u/Whole vfat rw 0 0\n"
        "/dev/sdd1 /media/u/NoFlag vfat rw 0 0\n"
        "/dev/sdz1 /media/u/Ghost vfat rw 0 0\n"
        "tmpfs /media/u/tmp tmpfs rw 0 0\n"
        "server:/share /media/u/nfs nfs rw 0 0\n"
        "/dev/sdb2 /media/u/B vfat rw 0 0\n"
        "/dev/mapper/sdb1 /media/u/Mapped ext4 rw 0 0\n");
    // Four folders remain, sorted by path instead of table order, and the repeated sdb2 line
    // counts once. sdd1 drops out for lack of a flag and sdz1 because the tree does not know it.
    // The mapper entry must not be taken for sdb1 just because its last component matches. sr0 is
    // left out although its flag is 1.
    EXPECT_EQ(found, (Mounts{"/media/u/B", "/media/u/STICK ONE", "/media/u/Whole", "/run/media/u/SD"}));
}

TEST_F(RemovableMountsTest, DecodesEscapedMountFolders) {
    struct Case { const char* field; const char* folder; };
    // The mount table writes special characters as a backslash and three octal digits: \040 is 4 *
    // 8 = 32, a space, and \134 is 64 + 24 + 4 = 92, the backslash itself. Bytes are decoded one
    // at a time, so three escapes can form one UTF-8 character. A sequence that is too short or
    // has a digit above 7 stays as it is.
    const Case cases[] = {
        {"/media/u/My\\040Stick", "/media/u/My Stick"},
        {"/media/u/tab\\011x", "/media/u/tab\tx"},
        {"/media/u/nl\\012x", "/media/u/nl\nx"},
        {"/media/u/back\\134slash", "/media/u/back\\slash"},
        {"/media/u/\\344\\270\\255", "/media/u/\xE4\xB8\xAD"},
        {"/media/u/short\\04", "/media/u/short\\04"},
        {"/media/u/bad\\089", "/media/u/bad\\089"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(std::string("/dev/sdb1 ") + c.field + " vfat rw 0 0\n"), Mounts{c.folder}) << c.field;
    }
}

TEST_F(RemovableMountsTest, UnreadableInputGivesNothing) {
    EXPECT_TRUE(zt::RemovableMounts(t / "no-mounts", t / "block").empty());
    // This line would give a result with the fixture's tree, so the empty list below is due to the
    // missing tree alone.
    WriteTextFile(t / "mounts", "/dev/sdb1 /media/u/B vfat rw 0 0\n");
    EXPECT_TRUE(zt::RemovableMounts(t / "mounts", t / "no-block").empty());
}

}  // namespace removable_drives_test
