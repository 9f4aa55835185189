/*
 * Checks, against a made-up mounts table and block directory in a temporary folder, that
 * disk::ShowUdisk puts the mount points of removable sticks into the caller's array in path order
 * and returns how many it wrote. SetUp builds the block tree before each test. Show rewrites the
 * mounts table before each call, so one test can try several tables.
 */
#include "libs/disk/show_udisk.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace show_udisk_test {

using zt_test::TempFolder;
using zt_test::WriteTextFile;

// Removable sdb, sdc, sdd mounted out of path order; fixed sda and optical sr0 beside them.
class ShowUdiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // sr0 carries the removable flag too, so the flag alone cannot tell it from a stick.
        for (const char* disk : {"sdb", "sdc", "sdd", "sr0"}) WriteTextFile(t / ("block/" + std::string(disk) + "/removable"), "1\n");
        WriteTextFile(t / "block/sda/removable", "0\n");
        for (const char* part : {"sda1", "sdb1", "sdc1", "sdd1"}) {
            // The first three characters name the disk: "sdb1" goes under block/sdb.
            std::filesystem::create_directories(t / ("block/" + std::string(part, 3) + "/" + part));
        }
    }
    int Show(const std::string& mounts, std::string* names, int max) {
        WriteTextFile(t / "mounts", mounts);
        return disk::ShowUdisk(names, max, t / "mounts", t / "block");
    }
    TempFolder t;
};

// A wrongly listed AAA-CD would sort between AAA and BBB and so take the second name.
const char kThreeSticks[] =
    "/dev/sda1 / ext4 rw 0 0\n"
    "/dev/sdc1 /media/u/CCC vfat rw 0 0\n"
    "/dev/sr0 /media/u/AAA-CD iso9660 ro 0 0\n"
    "/dev/sdd1 /media/u/AAA vfat rw 0 0\n"
    "/dev/sdb1 /media/u/BBB vfat rw 0 0\n";

TEST_F(ShowUdiskTest, FillsAtMostMaxNamesInPathOrder) {
    std::string names[4] = {"keep", "keep", "keep", "keep"};
    EXPECT_EQ(Show(kThreeSticks, names, 2), 2);
    EXPECT_EQ(names[0], "/media/u/AAA");
    EXPECT_EQ(names[1], "/media/u/BBB");
    EXPECT_EQ(names[2], "keep");

    EXPECT_EQ(Show(kThreeSticks, names, 4), 3);
    EXPECT_EQ(names[2], "/media/u/CCC");
    EXPECT_EQ(names[3], "keep");
}

TEST_F(ShowUdiskTest, NothingPresentOrNoRoomLeavesTheArrayUntouched) {
    struct Case { const char* label; const char* mounts; int max; };
    const Case cases[] = {
        {"only fixed and optical", "/dev/sda1 / ext4 rw 0 0\n/dev/sr0 /media/u/CD iso9660 ro 0 0\n", 6},
        {"max 0", kThreeSticks, 0},
        {"max -1", kThreeSticks, -1},
    };
    for (const Case& c : cases) {
        std::string names[6] = {"keep", "keep", "keep", "keep", "keep", "keep"};
        EXPECT_EQ(Show(c.mounts, names, c.max), 0) << c.label;
        for (const std::string& n : names) EXPECT_EQ(n, "keep") << c.label;
    }
    // A null array with room claimed for six must give 0.
    EXPECT_EQ(Show(kThreeSticks, nullptr, 6), 0);
}

}  // namespace show_udisk_test
