// The automatic narrowing table and its file Src/zt.dec: 22 raw bytes.

#include "korvane/document/dec_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"

namespace korvane {
namespace dec_table_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Bytes 0, 1, 2, ... 21: each field's position shows in its values.
Bytes Record() {
    // The loop runs to kDecFileSize, so the file is exactly one record long and its last byte is
    // 21.
    Bytes file;
    for (uint8_t i = 0; i < kDecFileSize; ++i) file.push_back(i);
    return file;
}

class DecTableTest : public ::testing::Test {
protected:
    std::string FilePath() const { return folder_ / "Src/zt.dec"; }
    zt_test::ScopedProgramFolder folder_{"Src"};
};

// The values double as offsets: three arrays of seven bytes at 0, 7 and 14, then widening alone at
// 21, 22 bytes in all.
TEST_F(DecTableTest, LoadsTheFieldsInRecordOrder) {
    Bytes file = Record();
    file.push_back(99);  // bytes past the record are not read
    ASSERT_TRUE(zt_test::WriteBinaryFile(FilePath(), file));
    tagDECTABLE table;
    ASSERT_TRUE(LoadDecFile(table));
    tagDECTABLE want;
    want.kind = {0, 1, 2, 3, 4, 5, 6};
    want.selvedge = {7, 8, 9, 10, 11, 12, 13};
    want.stolen = {14, 15, 16, 17, 18, 19, 20};
    want.widening = 21;
    EXPECT_EQ(table, want);
}

TEST_F(DecTableTest, ShortOrMissingFileLeavesTheTable) {
    // The table starts with values other than the defaults, so a failed load that resets it is
    // caught as well as one that fills it in part.
    tagDECTABLE before;
    before.kind.fill(kDecNoSelection);
    before.widening = 4;
    const Bytes record = Record();
    // One byte short of a record: only widening is missing, so a loader that stores fields while
    // it reads would already have changed the arrays.
    const Bytes twentyOne(record.begin(), record.begin() + 21);
    for (const Bytes& file : {twentyOne, Bytes{}, Bytes{1}}) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(FilePath(), file));
        tagDECTABLE table = before;
        EXPECT_FALSE(LoadDecFile(table)) << file.size() << " bytes";
        EXPECT_EQ(table, before) << file.size() << " bytes";
    }
    fs::remove(FilePath());
    tagDECTABLE table = before;
    EXPECT_FALSE(LoadDecFile(table));
    EXPECT_EQ(table, before);
}

TEST_F(DecTableTest, EveryByteRoundTripsRaw) {
    // 10, 13 and 26 are line and end-of-file characters for a text stream.
    tagDECTABLE table;
    table.kind = {10, 13, 26, 255, 0, 1, 2};
    table.selvedge = {9, 13, 10, 26, 5, 0, 255};
    table.stolen = {26, 10, 13, 3, 255, 0, 1};
    table.widening = 10;
    ASSERT_TRUE(SaveDecFile(table));
    // The fields follow each other without gaps. A text stream that turned 10 into 13 10 would
    // make the file longer than 22 bytes.
    const Bytes want = {10, 13, 26, 255, 0, 1, 2, 9, 13, 10, 26, 5, 0, 255,
                        26, 10, 13, 3, 255, 0, 1, 10};
    EXPECT_EQ(zt_test::ReadAll(FilePath()), want);
    tagDECTABLE back;
    ASSERT_TRUE(LoadDecFile(back));
    EXPECT_EQ(back, table);
}

TEST_F(DecTableTest, SaveReplacesTheFileFoundWhateverItsCase) {
    fs::remove_all(folder_ / "Src");
    fs::create_directories(folder_ / "src");
    // The old file is longer than a record: a save that wrote over it without cutting it would
    // leave 18 bytes of 3 at the end.
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "src/ZT.DEC", Bytes(40, 3)));
    tagDECTABLE table;
    table.widening = 7;
    ASSERT_TRUE(SaveDecFile(table));
    Bytes want(kDecFileSize, 0);
    want.back() = 7;
    EXPECT_EQ(zt_test::ReadAll(folder_ / "src/ZT.DEC"), want);
    // One entry means that neither a second file in another case nor a temporary file stays
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "src"), fs::directory_iterator{}), 1);
}

TEST_F(DecTableTest, FailedSaveReportsAndKeepsNothingHalfWritten) {
    fs::remove_all(folder_ / "Src");
    EXPECT_FALSE(SaveDecFile(tagDECTABLE{}));
    EXPECT_FALSE(fs::exists(folder_ / "Src"));
}

TEST_F(DecTableTest, TheProgramHasOneTable) {
    EXPECT_EQ(GetDecTable(), tagDECTABLE{});
    ASSERT_TRUE(zt_test::WriteBinaryFile(FilePath(), Record()));
    ASSERT_TRUE(LoadDecFile());
    EXPECT_EQ(&GetDecTable(), &GetDecTable());
    EXPECT_EQ(GetDecTable().widening, 21);
    // The table outlives the test, so it goes back to its defaults; otherwise a repeated run in
    // the same process would fail at the first check.
    GetDecTable() = {};
}

}  // namespace dec_table_test
}  // namespace korvane
