/*
 * Exercises finding the folder of the running program, building paths from it, and looking up
 * files without regard to case on a file system that does regard it. The program folder can be
 * overridden, and that override is shared state which a test has to clear again. The lookups
 * return the spelling found on disk, or nothing when no entry matches.
 */
#include "platform/win/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace program_folder_test {

using zt_test::TempFolder;

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    const std::string folder = zt::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    // The folder holds this very executable.
    struct stat self {}, found {};
    ASSERT_EQ(stat("/proc/self/exe", &self), 0);
    bool holdsSelf = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Compares file identity instead of names. An inode number is unique only within its
        // device, so both must agree.
        if (stat(entry.path().c_str(), &found) == 0 && found.st_ino == self.st_ino &&
            found.st_dev == self.st_dev) {
            holdsSelf = true;
        }
    }
    EXPECT_TRUE(holdsSelf) << folder;
}

TEST(ProgramFolder, OverrideBuildsPathsAndClears) {
    // Taken before the override is set, to have something to compare with once it is cleared.
    const std::string real = zt::ProgramFolder();
    TempFolder t;
    // The trailing slash is dropped, so that joining a name does not produce two.
    zt::SetProgramFolder(t.Path() + "/");
    EXPECT_EQ(zt::ProgramFolder(), t.Path());
    EXPECT_EQ(zt::ProgramPath("Src/top.bmp"), t.Path() + "/Src/top.bmp");
    // The root folder is the exception, as its slash is the whole path: the result must be
    // "/zt.ini", not "//zt.ini".
    zt::SetProgramFolder("/");
    EXPECT_EQ(zt::ProgramPath("zt.ini"), "/zt.ini");
    // Ends the override, which would otherwise carry over into later tests.
    zt::SetProgramFolder("");
    EXPECT_EQ(zt::ProgramFolder(), real);
}

// Lays out names that differ only in case, such as Ab, ab and AB, or data and DATA with one file
// in each. A file system that ignores case would merge them and the expectations would not hold.
class FindPathNoCase : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"src/top.BMP", "data/a.txt", "DATA/b.txt", "Ab", "ab", "AB",
                                 "Template/Plain.prm"}) {
            ASSERT_TRUE(zt_test::WriteTextFile(t / file, "x"));
        }
    }
    TempFolder t;
};

TEST_F(FindPathNoCase, MatchesComponentByComponent) {
    struct Case {
        const char* asked;
        const char* found;  // nullptr: none
    };
    // Only the spelling of names is corrected: doubled slashes, "." and a trailing slash come back
    // as asked. For "aB" there is no exact match, and "AB" wins because 'B' (0x42) sorts before
    // 'b' (0x62). A file in the middle of a path, as in "src/top.BMP/inner", matches nothing.
    const Case cases[] = {
        {"src/top.BMP", "src/top.BMP"},
        {"Src/TOP.bmp", "src/top.BMP"},
        {"SRC/Top.Bmp", "src/top.BMP"},
        {"SRC", "src"},
        {"SRC/", "src/"},
        {"sRc//top.bmp", "src//top.BMP"},
        {"src/./TOP.BMP", "src/./top.BMP"},
        {"template/plain.PRM", "Template/Plain.prm"},
        // The first spelling tried ("DATA") lacks a.txt: the other one is searched too.
        {"Data/a.txt", "data/a.txt"},
        {"Data/B.TXT", "DATA/b.txt"},
        // Several match: the exact one, else the first in byte order.
        {"ab", "ab"},
        {"aB", "AB"},
        {"src/missing.bmp", nullptr},
        {"src/top.BMP/inner", nullptr},
        {"nowhere/top.bmp", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto found = zt::FindPathNoCase(t / c.asked);
        if (c.found) {
            EXPECT_EQ(found, t / c.found);
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
    EXPECT_EQ(zt::FindPathNoCase(""), std::nullopt);
}

// One read of a folder answers several names as FindPathNoCase answers each.
TEST_F(FindPathNoCase, SeveralNamesInOneFolder) {
    using Found = std::vector<std::optional<std::string>>;
    // Results keep the order of the names asked for, and a name without a match leaves an empty
    // slot so that positions still correspond.
    EXPECT_EQ(zt::FindNamesNoCase(t.Path(), {"ab", "aB", "SRC", "missing", "template"}),
              (Found{"ab", "AB", "src", std::nullopt, "Template"}));
    EXPECT_EQ(zt::FindNamesNoCase(t / "src", {"TOP.bmp"}), (Found{"top.BMP"}));
    // A folder that cannot be read gives no list at all, unlike a list of misses.
    EXPECT_EQ(zt::FindNamesNoCase(t / "nowhere", {"a"}), std::nullopt);
}

TEST_F(FindPathNoCase, ResolvesRelativePaths) {
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(t.Path().c_str()), 0);
    const auto found = zt::FindPathNoCase("SRC/top.bmp");
    const auto dotted = zt::FindPathNoCase("./Template/PLAIN.prm");
    // The working directory belongs to the whole process, so it is put back before the results are
    // compared.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    // A relative question gets a relative answer, with a leading "./" kept.
    EXPECT_EQ(found, std::optional<std::string>("src/top.BMP"));
    EXPECT_EQ(dotted, std::optional<std::string>("./Template/Plain.prm"));
}

// Only the last dot after the last slash counts, so a dot in a folder name is left alone and
// "piece.v2.sch" loses just ".sch".
TEST(StripExtension, OnlyTheFileNameHasAnExtension) {
    EXPECT_EQ(zt::StripExtension("/a/b/piece.sch"), "/a/b/piece");
    EXPECT_EQ(zt::StripExtension("/a/b.c/piece"), "/a/b.c/piece");
    EXPECT_EQ(zt::StripExtension("/a/b/piece.v2.sch"), "/a/b/piece.v2");
    EXPECT_EQ(zt::StripExtension("d.x.sch"), "d.x");
    EXPECT_EQ(zt::StripExtension("piece"), "piece");
}

}  // namespace program_folder_test
