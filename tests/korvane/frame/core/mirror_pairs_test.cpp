// The mirror-pair table and its file Src/zt.hmr.

#include "korvane/frame/core/mirror_pairs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "platform/win/atomic_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace mirror_pairs_test {

using Bytes = std::vector<uint8_t>;

// The version is stored low byte first, so 2 becomes 2, 0, 0, 0.
Bytes Version(uint32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// A file of version v followed by count bytes 1, 2, 3, ...
Bytes File(uint32_t v, size_t count) {
    Bytes file = Version(v);
    // Byte i holds i + 1, so a loaded value tells which position it came from and shows that the
    // four version bytes were skipped.
    for (size_t i = 0; i < count; ++i) file.push_back(uint8_t(i + 1));
    return file;
}

TEST(MirrorPairsTest, BuiltinPairs) {
    // Pair n, counted from 1, lies at bytes 2n - 2 and 2n - 1: pair 25 at 48 and 49, pair 60 at
    // 118 and 119.
    const MirrorPairTable& pairs = BuiltinMirrorPairs();
    EXPECT_EQ(pairs[0], 21);
    EXPECT_EQ(pairs[1], 31);
    EXPECT_EQ(pairs[48], 84);  // pair 25 mirrors code 84 into itself
    EXPECT_EQ(pairs[49], 84);
    EXPECT_EQ(pairs[82], 230);  // pair 42, the last one a version-1 file holds
    EXPECT_EQ(pairs[83], 234);
    EXPECT_EQ(pairs[84], 198);
    EXPECT_EQ(pairs[118], 226);
    EXPECT_EQ(pairs[119], 216);
    // The lookup works both ways, from either code of a pair to the other.
    EXPECT_EQ(GetMirrorCode(71, pairs.data()), 101);
    EXPECT_EQ(GetMirrorCode(101, pairs.data()), 71);
}

TEST(MirrorPairsTest, LoadReplacesWhatTheFileHolds) {
    struct Case {
        const char* name;
        Bytes file;
        size_t replaced;  // leading bytes of the table taken from the file
    };
    // The bytes taken are those after the version, at most 84 for version 1 and 120 for any other.
    // A short file may end inside a pair: with 11 bytes, pair 6 gets its first code from the file
    // and keeps its own second one. Bytes past the limit, as in the 124 case, are ignored.
    const Case cases[] = {
        {"version 1 holds pairs 1-42", File(1, 120), 84},
        {"version 2 holds all 60", File(2, 120), 120},
        {"another version holds all 60", File(7, 124), 120},
        {"version 0 holds all 60", File(0, 120), 120},
        {"short version-2 file", File(2, 11), 11},
        {"short version-1 file", File(1, 50), 50},
        {"version alone", File(2, 0), 0},
        {"shorter than the version", {2, 0}, 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        zt_test::TempFolder folder;
        const std::string path = folder / "zt.hmr";
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, c.file));
        // Each case starts from the built-in pairs, so a byte past the replaced part has a known
        // value to be compared with.
        MirrorPairTable table = BuiltinMirrorPairs();
        LoadMirrorPairs(path, table);
        for (size_t i = 0; i < table.size(); ++i) {
            const uint8_t want = i < c.replaced ? uint8_t(i + 1) : BuiltinMirrorPairs()[i];
            ASSERT_EQ(table[i], want) << c.name << ", byte " << i;
        }
    }
}

TEST(MirrorPairsTest, MissingFileKeepsTheTable) {
    zt_test::TempFolder folder;
    MirrorPairTable table{};
    // A single 9 among zeros tells an untouched table from one that was cleared or filled with the
    // built-in pairs.
    table[5] = 9;
    LoadMirrorPairs(folder / "zt.hmr", table);
    MirrorPairTable want{};
    want[5] = 9;
    EXPECT_EQ(table, want);
}

TEST(MirrorPairsTest, SaveWritesVersion2AndAllPairs) {
    zt_test::ScopedProgramFolder folder{"Src"};
    MirrorPairTable table = BuiltinMirrorPairs();
    // The last byte is changed from 216, so a save that stopped short or wrote the built-in table
    // would show.
    table[119] = 250;
    // An old, longer file is replaced as a whole.
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "Src/zt.hmr", File(1, 200)));
    ASSERT_TRUE(SaveMirrorPairs(MirrorPairsPath(), table));

    Bytes want = {2, 0, 0, 0};
    want.insert(want.end(), table.begin(), table.end());
    const auto file = zt_test::ReadAll(folder / "Src/zt.hmr");
    ASSERT_TRUE(file);
    // 4 version bytes and 120 codes; the old file had 204 bytes, so a write over its start alone
    // would leave 80 behind.
    EXPECT_EQ(file->size(), 124u);
    EXPECT_EQ(*file, want);

    // The table starts as zeros, so what equals the saved table afterwards can have come only from
    // the file.
    MirrorPairTable back{};
    LoadMirrorPairs(MirrorPairsPath(), back);
    EXPECT_EQ(back, table);
}

TEST(MirrorPairsTest, FileAndFolderAreFoundWhateverTheirCase) {
    zt_test::ScopedProgramFolder folder{"src"};
    // The folder is called "src" here, and the save must go into it under the name zt.hmr.
    ASSERT_TRUE(SaveMirrorPairs(MirrorPairsPath(), BuiltinMirrorPairs()));
    EXPECT_TRUE(std::filesystem::exists(folder / "src/zt.hmr"));

    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "src/ZT.HMR", File(2, 120)));
    // Once zt.hmr is removed, ZT.HMR is the file the lookup has to find; table[0] then becomes 1
    // instead of the built-in 21.
    std::filesystem::remove(folder / "src/zt.hmr");
    MirrorPairTable table = BuiltinMirrorPairs();
    LoadMirrorPairs(MirrorPairsPath(), table);
    EXPECT_EQ(table[0], 1);
    ASSERT_TRUE(SaveMirrorPairs(MirrorPairsPath(), BuiltinMirrorPairs()));
    // The save goes over the file found, under its existing name: 124 bytes in ZT.HMR and no
    // second file beside it.
    EXPECT_EQ(zt_test::ReadAll(folder / "src/ZT.HMR")->size(), 124u);
    EXPECT_FALSE(std::filesystem::exists(folder / "src/zt.hmr"));
}

TEST(MirrorPairsTest, UnwritableFolderFails) {
    zt_test::TempFolder folder;
    // A missing folder is not created; the save returns false.
    EXPECT_FALSE(SaveMirrorPairs(folder / "none/zt.hmr", BuiltinMirrorPairs()));
}

}  // namespace mirror_pairs_test
}  // namespace korvane
