// The carrier density table and its file Src/yarn_dumu: values 10 stored as 13, 10.

#include "korvane/compile/yarn_dumu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace yarn_dumu_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Puts the given values first and leaves the rest zero, so Table({5, 6}) is 5, 6 and fourteen
// zeros. It takes at most sixteen values.
YarnDumuTable Table(std::initializer_list<uint8_t> head) {
    YarnDumuTable t{};
    size_t i = 0;
    for (uint8_t v : head) t[i++] = v;
    return t;
}

class YarnDumuTest : public ::testing::Test {
protected:
    std::string FilePath() const { return folder_ / "Src/yarn_dumu"; }
    // Writes the bytes as the file and loads them into a table filled with 99. Values above 32
    // load as 7, so a 99 in the result means the loader left that slot untouched. EXPECT_TRUE is
    // used because gtest's ASSERT macros need a function that returns void.
    YarnDumuTable LoadFrom(const Bytes& file) {
        EXPECT_TRUE(zt_test::WriteBinaryFile(FilePath(), file));
        YarnDumuTable table;
        table.fill(99);
        LoadYarnDumu(table);
        return table;
    }

    zt_test::ScopedProgramFolder folder_{"Src"};
};

TEST_F(YarnDumuTest, MissingFileGivesZeros) {
    YarnDumuTable table;
    // Starts from non-zero values, so the zeros must come from the load itself.
    table.fill(5);
    LoadYarnDumu(table);
    EXPECT_EQ(table, YarnDumuTable{});
}

TEST_F(YarnDumuTest, LoadsTheFileAsWritten) {
    struct Case {
        const char* name;
        Bytes file;
        YarnDumuTable want;
    };
    // The pair 13, 10 counts as one value, which matters for the limit of sixteen: in "only the
    // first sixteen" the table is full after 17 bytes, and 20 and 21 are left over. 26 is the
    // end-of-file mark of Windows text mode, yet the values after it must still load.
    const Case cases[] = {
        {"sixteen values", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 32},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 32}},
        {"above 32 read as 7", {40, 33, 32, 255}, Table({7, 7, 32, 7})},
        {"short file", {5, 6}, Table({5, 6})},
        {"13, 10 is one 10", {13, 10, 1, 2}, Table({10, 1, 2})},
        {"13 alone is 13", {13, 1, 10, 13}, Table({13, 1, 10, 13})},
        {"26 is a value", {26, 3, 4}, Table({26, 3, 4})},
        {"only the first sixteen",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10, 11, 12, 14, 15, 16, 17, 20, 21},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
        {"empty file", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadFrom(c.file), c.want) << c.name;
}

TEST_F(YarnDumuTest, SavedTablesLoadBackTheSame) {
    struct Case {
        YarnDumuTable table;
        Bytes file;
    };
    // Each 10 costs one extra byte: one 10 makes a file of 17 bytes, two make 18. In the last
    // table 13 is followed by 25, so it stays a single byte and the file has 16.
    const Case cases[] = {
        {Table({10, 2, 3}), {13, 10, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Table({1, 2, 26, 4, 10, 10}),
         {1, 2, 26, 4, 13, 10, 13, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{32, 31, 30, 29, 28, 27, 13, 25, 24, 23, 22, 21, 20, 19, 18, 17},
         {32, 31, 30, 29, 28, 27, 13, 25, 24, 23, 22, 21, 20, 19, 18, 17}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveYarnDumu(c.table));
        EXPECT_EQ(zt_test::ReadAll(FilePath()), c.file);
        YarnDumuTable loaded{};
        LoadYarnDumu(loaded);
        EXPECT_EQ(loaded, c.table);
    }
}

TEST_F(YarnDumuTest, SaveReplacesTheWholeFile) {
    // Forty bytes are more than the longest possible save, sixteen tens in 32 bytes, so an old
    // tail would show.
    ASSERT_TRUE(zt_test::WriteBinaryFile(FilePath(), Bytes(40, 3)));
    ASSERT_TRUE(SaveYarnDumu(Table({4})));
    Bytes want(16, 0);
    want[0] = 4;
    EXPECT_EQ(zt_test::ReadAll(FilePath()), want);
    // One entry in the folder means the save leaves no helper file beside the table.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "Src"), fs::directory_iterator{}), 1);
}

TEST_F(YarnDumuTest, FolderAndFileAreFoundWhateverTheirCase) {
    fs::remove_all(folder_ / "Src");
    fs::create_directories(folder_ / "src");
    ASSERT_TRUE(SaveYarnDumu(Table({6})));
    EXPECT_TRUE(fs::exists(folder_ / "src/yarn_dumu"));
    // Holds only where file names are case-sensitive; elsewhere Src would exist as soon as src
    // does.
    EXPECT_FALSE(fs::exists(folder_ / "Src"));

    ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "src/YARN_DUMU", {8}));
    // Removed so that only the upper-case name is left. The load must find it, and the save must
    // write into it and not create a second file.
    fs::remove(folder_ / "src/yarn_dumu");
    YarnDumuTable table{};
    LoadYarnDumu(table);
    EXPECT_EQ(table, Table({8}));
    ASSERT_TRUE(SaveYarnDumu(Table({9})));
    EXPECT_EQ(zt_test::ReadAll(folder_ / "src/YARN_DUMU")->at(0), 9);
    EXPECT_FALSE(fs::exists(folder_ / "src/yarn_dumu"));
}

TEST_F(YarnDumuTest, SaveFailsWithoutTheSrcFolder) {
    fs::remove_all(folder_ / "Src");
    EXPECT_FALSE(SaveYarnDumu(Table({1})));
    EXPECT_FALSE(fs::exists(folder_ / "Src"));
}

TEST_F(YarnDumuTest, TheProgramHasOneTable) {
    ASSERT_TRUE(zt_test::WriteBinaryFile(FilePath(), {40, 12}));
    LoadYarnDumu();
    EXPECT_EQ(&GetYarnDumu(), &GetYarnDumu());
    EXPECT_EQ(GetYarnDumu(), Table({7, 12}));
    GetYarnDumu() = Table({10});
    // The calls without an argument work on the table behind GetYarnDumu(). Its single 10 makes
    // the file 17 bytes long.
    ASSERT_TRUE(SaveYarnDumu());
    EXPECT_EQ(zt_test::ReadAll(FilePath())->size(), 17u);
    // The table outlives this test, so it is zeroed again for whatever runs later in the same
    // process.
    GetYarnDumu() = {};
}

}  // namespace yarn_dumu_test
}  // namespace korvane
