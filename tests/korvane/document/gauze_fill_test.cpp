// The carrier fill: heights, outer blocks, the fill into the strip (worked tables), typed
// cells, the row commands, OK as one strip edit, and the fill block of the .yms.

#include "korvane/document/gauze_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_commands.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace gauze_fill_test {

constexpr uint8_t kUntouched = 99;
constexpr int kNone = -1;  // an expected strip row the fill leaves alone

tagGAUZEFILL Row(float turns, uint8_t gauze1, float repeat1 = 1, float repeat2 = 1, uint8_t gauze2 = 0) {
    tagGAUZEFILL row;
    row.fTurns = turns;
    row.bGauze1 = gauze1;
    row.bGauze2 = gauze2;
    row.fRepeat1 = repeat1;
    row.fRepeat2 = repeat2;
    return row;
}

// A strip of `height` rows whose bytes are all kUntouched.
std::vector<uint8_t> Strip(int height) { return std::vector<uint8_t>(size_t(height) * ZT_OPT::kSize, kUntouched); }

std::vector<int> Column(const std::vector<uint8_t>& strip, int byte) {
    std::vector<int> values;
    for (size_t r = 0; r * ZT_OPT::kSize < strip.size(); ++r) {
        const uint8_t v = strip[r * ZT_OPT::kSize + byte];
        values.push_back(v == kUntouched ? kNone : v);
    }
    return values;
}

struct FillCase {
    const char* name;
    GauzeFillRows rows;
    int32_t startRow;
    std::vector<float> heights;
    std::vector<int> gauze1;  // byte 59 of strip rows 0..; the design's height is its size
};

TEST(GauzeFillTest, FillsTheStripAsTheTableSays) {
    const FillCase cases[] = {
        {"two runs", {Row(2, 3), Row(1, 5)}, 1, {0, 3}, {3, 3, 3, 3, 5, 5, kNone, kNone}},
        {"1.5 turns twice", {Row(1.5f, 4, 2)}, 1, {3}, {4, 4, 4, 4, 4, 4, kNone}},
        // 2.5 rows: three written, two advanced, the next row overwrites the third.
        {"fractional rows", {Row(1.25f, 8), Row(1, 9)}, 1, {0, 3}, {8, 8, 9, 9, kNone}},
        // A fractional repeat 1 before the end: the whole group pass again, since the
        // produced rows have not yet reached the total (T = 4).
        {"fraction in the middle", {Row(1, 1, 1.5f), Row(0.5f, 2)}, 1, {2, 2}, {1, 1, 1, 1, 2, kNone}},
        // In the last group: trunc(0.5 x 4) = 2 rows, the total (8) reached with them.
        {"fraction at the end", {Row(1, 2), Row(2, 1, 1.5f)}, 1, {1, 4}, {2, 2, 1, 1, 1, 1, 1, 1, kNone, kNone}},
        // Repeat 2 of 1.5 over a two-row pass: one more row, then on to the total 4.
        {"outer fraction", {Row(1, 6, 1, 1.5f)}, 1, {2}, {6, 6, 6, 6, kNone, kNone}},
        {"start row 3", {Row(1, 7)}, 3, {1}, {kNone, kNone, 7, 7, kNone}},
        {"start row 0", {Row(2, 3), Row(1, 5)}, 0, {0, 3}, {3, 3, 3, 3, 5, 5, kNone}},
        {"start row -5", {Row(2, 3), Row(1, 5)}, -5, {0, 3}, {3, 3, 3, 3, 5, 5, kNone}},
        {"start above the height", {Row(3, 7)}, 50, {3}, {kNone, kNone, kNone, 7}},
        {"blank rows", BlankGauzeFillTables().pieces[kFillFront], 1, std::vector<float>(20, 0.0f), {kNone, kNone}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        GauzeFillRows rows = c.rows;
        CalcHeights(rows);
        std::vector<float> heights;
        for (const tagGAUZEFILL& row : rows) heights.push_back(row.fHeight);
        EXPECT_EQ(heights, c.heights);

        std::vector<uint8_t> strip = Strip(static_cast<int>(c.gauze1.size()));
        FillStrip(strip.data(), static_cast<int32_t>(c.gauze1.size()), rows, c.startRow);
        EXPECT_EQ(Column(strip, ZT_OPT::kGauze1), c.gauze1);
        // Byte 67 is written wherever byte 59 is, and nothing else of the row.
        std::vector<int> wide = c.gauze1;
        for (int& v : wide) v = v == kNone ? kNone : 0;
        EXPECT_EQ(Column(strip, ZT_OPT::kWideGauze1), wide);
        for (size_t i = 0; i < strip.size(); ++i) {
            const size_t b = i % ZT_OPT::kSize;
            if (b == ZT_OPT::kGauze1 || b == ZT_OPT::kWideGauze1) continue;
            ASSERT_EQ(strip[i], kUntouched) << i;
        }
    }
}

TEST(GauzeFillTest, HeightsRoundUpOnlyTheLastFractionalTotal) {
    GauzeFillRows rows = {Row(0.5f, 1), Row(0.25f, 1, 2), Row(0, 1), Row(0.25f, 1, 3)};
    CalcHeights(rows);
    // Totals 0.5, 1.0, -, 1.75: the last fractional one (1.75) becomes 2, 0.5 stays.
    EXPECT_EQ(rows[0].fHeight, 0.5f);
    EXPECT_EQ(rows[1].fHeight, 1.0f);
    EXPECT_EQ(rows[2].fHeight, 0.0f);
    EXPECT_EQ(rows[3].fHeight, 2.0f);
}

TEST(GauzeFillTest, BlocksFollowRepeatTwo) {
    struct Case {
        std::vector<float> repeat2;  // repeat 1 is 1 unless the repeat 2 is negative: then 0
        std::vector<GauzeFillBlock> blocks;
    };
    const Case cases[] = {
        {{1, 1, 2, 2}, {{0, 1, 1}, {2, 3, 2}}},
        // A last row of its own closes the block before it and lends it its repeat 2.
        {{1, 1, 2}, {{0, 2, 2}}},
        // A last row with a zero repeat never closes the final block.
        {{1, 2, -1}, {{0, 0, 1}}},
        {{3}, {{0, 0, 3}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        GauzeFillRows rows;
        for (float q : c.repeat2) rows.push_back(q < 0 ? Row(1, 1, 0, 1) : Row(1, 1, 1, q));
        EXPECT_EQ(BuildBlocks(rows), c.blocks) << c.repeat2.size();
    }
}

// Huge values cost at most one step per design row: each of these ends (a runaway would
// not) with the design filled to its top, or with nothing to fill.
TEST(GauzeFillTest, HugeValuesFillToTheTopAndStop) {
    constexpr int kHeight = 100;
    struct Case {
        const char* name;
        tagGAUZEFILL row;
        int filledRows;
    };
    const Case cases[] = {
        {"turns 1e30", Row(1e30f, 3), kHeight},
        {"repeat 1 1e30, passes that stay on one row", Row(0.25f, 3, 1e30f), 1},
        {"repeat 1 1e30", Row(1, 3, 1e30f), kHeight},
        {"repeat 2 1e30", Row(1, 3, 1, 1e30f), kHeight},
        {"repeat 2 1e30 without turns", Row(0, 3, 1, 1e30f), 0},
        {"repeat 1 1e30, repeat 2 0.5", Row(1, 3, 1e30f, 0.5f), kHeight},
        {"largest values", Row(std::numeric_limits<float>::max(), 3, std::numeric_limits<float>::max(), 2.5f),
         kHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GauzeFillRows rows = {c.row};
        CalcHeights(rows);
        std::vector<uint8_t> strip = Strip(kHeight);
        FillStrip(strip.data(), kHeight, rows, 1);
        const std::vector<int> gauze = Column(strip, ZT_OPT::kGauze1);
        std::vector<int> expected(kHeight, kNone);
        std::fill_n(expected.begin(), c.filledRows, 3);
        EXPECT_EQ(gauze, expected);
    }
}

TEST(GauzeFillTest, TypedCellsRefuseWhatCannotBeFilled) {
    struct Case {
        int column;
        const char* text;
        bool accepted;
        float turns, repeat1, repeat2;
        uint8_t gauze1, gauze2;
    };
    // The row before each edit: turns 2, carriers 3/4, repeats 1/1.
    const Case cases[] = {
        {1, "2.5x", true, 2.5f, 1, 1, 3, 4},
        {1, "abc", true, 0, 1, 1, 3, 4},
        {1, "-1", false, 2, 1, 1, 3, 4},
        {1, "-0", true, 0, 1, 1, 3, 4},
        {1, "1e40", false, 2, 1, 1, 3, 4},
        {1, "nan", false, 2, 1, 1, 3, 4},
        {1, "1e30", true, 1e30f, 1, 1, 3, 4},
        {4, "0.5", true, 2, 0.5f, 1, 3, 4},
        {5, "-2", false, 2, 1, 1, 3, 4},
        {5, "inf", false, 2, 1, 1, 3, 4},
        {2, "16", true, 2, 1, 1, 16, 4},
        {2, " 0 ", true, 2, 1, 1, 0, 4},
        {2, "17", false, 2, 1, 1, 3, 4},
        {2, "18", false, 2, 1, 1, 3, 4},
        {3, "7.9", false, 2, 1, 1, 3, 4},
        {2, "300", false, 2, 1, 1, 3, 4},
        {2, "abc", false, 2, 1, 1, 3, 4},
        {2, "", false, 2, 1, 1, 3, 4},
        {3, "-1", false, 2, 1, 1, 3, 4},
        {3, "5x", false, 2, 1, 1, 3, 4},
        {3, "99999999999999999999", false, 2, 1, 1, 3, 4},
        {0, "5", true, 2, 1, 1, 3, 4},
        {6, "5", true, 2, 1, 1, 3, 4},
    };
    for (const Case& c : cases) {
        tagGAUZEFILL row = Row(2, 3, 1, 1, 4);
        EXPECT_EQ(SetFillCell(row, c.column, c.text), c.accepted) << c.column << " " << c.text;
        EXPECT_EQ(row, Row(c.turns, c.gauze1, c.repeat1, c.repeat2, c.gauze2)) << c.column << " " << c.text;
        EXPECT_FALSE(std::signbit(row.fTurns)) << c.text;
    }
}

TEST(GauzeFillTest, RowCommandsMoveRowsAndKeepTheCount) {
    const GauzeFillRows start = {Row(1, 1), Row(2, 2), Row(3, 3)};
    GauzeFillRows rows = start;
    InsertFillRow(rows, 0);
    EXPECT_EQ(rows, (GauzeFillRows{tagGAUZEFILL{}, Row(1, 1), Row(2, 2)}));
    rows = start;
    DeleteFillRow(rows, 1);
    EXPECT_EQ(rows, (GauzeFillRows{Row(1, 1), Row(3, 3), tagGAUZEFILL{}}));
    rows = start;
    ResetFillRow(rows, 2);
    EXPECT_EQ(rows, (GauzeFillRows{Row(1, 1), Row(2, 2), tagGAUZEFILL{}}));
    for (long s : {-1L, 3L}) {
        rows = start;
        InsertFillRow(rows, s);
        DeleteFillRow(rows, s);
        ResetFillRow(rows, s);
        EXPECT_EQ(rows, start) << s;
    }
    ResetFillRows(rows);
    EXPECT_EQ(rows, GauzeFillRows(3));

    GauzeFillTables tables = BlankGauzeFillTables();
    tables.pieces[kFillFront].push_back(Row(4, 4));
    tables.pieces[kFillFront][0] = Row(5, 5);
    CopyFrontToBack(tables);
    EXPECT_EQ(tables.pieces[kFillBack].size(), 20u);
    EXPECT_EQ(tables.pieces[kFillBack][0], Row(5, 5));
    AddBlankRows(tables, 20);
    EXPECT_EQ(tables.pieces[kFillFront].size(), 41u);
    EXPECT_EQ(tables.pieces[kFillBack].size(), 40u);
    EXPECT_EQ(tables.pieces[kFillBack][39], tagGAUZEFILL{});
}

class GauzeFillOkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc_.CreateCanvas(8, 10));
        for (int r = 0; r < 10; ++r) doc_.GetOptData()[r * ZT_OPT::kSize + ZT_OPT::kGauze1] = kUntouched;
        doc_.SetModifiedFlag(false);
        before_.assign(doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize());
    }
    std::vector<int> Gauze1() const {
        return Column(std::vector<uint8_t>(doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize()),
                      ZT_OPT::kGauze1);
    }
    bool StripUnchanged() const { return std::memcmp(doc_.GetOptData(), before_.data(), before_.size()) == 0; }

    CKorvaneDoc doc_;
    std::vector<uint8_t> before_;
};

TEST_F(GauzeFillOkTest, FrontThenBackTheBackWinsAndOneUndoRestores) {
    GauzeFillTables tables;
    tables.pieces[kFillFront] = {Row(2, 3)};
    tables.pieces[kFillBack] = {Row(2, 4)};
    ApplyGauzeFill(doc_, tables, {1, 3}, std::nullopt);
    EXPECT_EQ(Gauze1(), (std::vector<int>{3, 3, 4, 4, 4, 4, kNone, kNone, kNone, kNone}));
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagStrip | kUndoFlagPieces);

    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_TRUE(StripUnchanged());

    ApplyGauzeFill(doc_, tables, {1, 3}, kFillFront);
    EXPECT_EQ(Gauze1(), (std::vector<int>{3, 3, 3, 3, kNone, kNone, kNone, kNone, kNone, kNone}));
}

// The dialog edits its own tables: OK alone hands them to the design, in the same edit
// as the strip, so that the next save writes what was filled.
TEST_F(GauzeFillOkTest, TheTablesFilledBecomeTheDesignsTables) {
    ASSERT_FALSE(doc_.GauzeFill().has_value());
    GauzeFillTables tables = BlankGauzeFillTables();
    tables.pieces[kFillFront][0] = Row(2, 9);
    ApplyGauzeFill(doc_, tables, {1, 1}, kFillFront);
    ASSERT_TRUE(doc_.GauzeFill().has_value());
    EXPECT_EQ(*doc_.GauzeFill(), tables);
    EXPECT_TRUE(doc_.IsModified());
}

// The fill changes the strip and the design's tables: its undo puts both back, so that
// the next save writes no tables of a fill that was taken back, and its redo both again.
TEST_F(GauzeFillOkTest, UndoAndRedoOfAFillRestoreTheTablesWithTheStrip) {
    GauzeFillTables first = BlankGauzeFillTables();
    first.pieces[kFillFront][0] = Row(1, 3);
    GauzeFillTables second = first;
    second.pieces[kFillFront][0] = Row(2, 7);

    ApplyGauzeFill(doc_, first, {1, 1}, kFillFront);
    const std::vector<int> firstStrip = Gauze1();
    ApplyGauzeFill(doc_, second, {1, 1}, kFillFront);

    ASSERT_TRUE(OnUndo(doc_));
    ASSERT_TRUE(doc_.GauzeFill().has_value());
    EXPECT_EQ(*doc_.GauzeFill(), first);
    EXPECT_EQ(Gauze1(), firstStrip);
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_FALSE(doc_.GauzeFill().has_value()) << "the design had no tables before its first fill";
    EXPECT_TRUE(StripUnchanged());

    ASSERT_TRUE(OnRedo(doc_));
    ASSERT_TRUE(OnRedo(doc_));
    ASSERT_TRUE(doc_.GauzeFill().has_value());
    EXPECT_EQ(*doc_.GauzeFill(), second);
    EXPECT_EQ(Gauze1(), (std::vector<int>{7, 7, 7, 7, kNone, kNone, kNone, kNone, kNone, kNone}));
}

TEST_F(GauzeFillOkTest, BlankTablesWriteNothingButRecordAStep) {
    ApplyGauzeFill(doc_, BlankGauzeFillTables(), {1, 1}, std::nullopt);
    EXPECT_TRUE(StripUnchanged());
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagStrip | kUndoFlagPieces);
    EXPECT_TRUE(OnUndo(doc_));
    EXPECT_FALSE(OnUndo(doc_)) << "one step";
}

// The block of a .yms: its bytes from offset 3,072.
std::vector<uint8_t> YmsWith(const GauzeFillTables& tables) {
    std::vector<uint8_t> file(kFillBlockOffset, 0x5A);
    WriteFillData(tables, file);
    return file;
}

GauzeFillTables SomeTables() {
    GauzeFillTables tables;
    tables.pieces[kFillFront] = {Row(2, 3, 1, 1, 1), Row(1.5f, 5, 2, 1)};
    tables.pieces[kFillBack] = {Row(0.5f, 11, 1, 3)};
    return tables;
}

TEST(GauzeFillBlockTest, CountsAndRowsFollowTheYarnTable) {
    const std::vector<uint8_t> file = YmsWith(SomeTables());
    ASSERT_EQ(file.size(), 3072u + 4 + 40 + 4 + 20);
    EXPECT_EQ(zt::GetI32LE(&file[3072]), 2);
    EXPECT_EQ(zt::GetI32LE(&file[3116]), 1);
    GauzeFillTables read;
    EXPECT_EQ(ReadFillData(file, read), 1);
    EXPECT_EQ(read, SomeTables());
}

TEST(GauzeFillBlockTest, ShortFilesReadMissingCountsAsZero) {
    std::vector<uint8_t> file = YmsWith(SomeTables());
    file.resize(3072 + 4 + 40);  // ends before the back count
    GauzeFillTables read = BlankGauzeFillTables();
    EXPECT_EQ(ReadFillData(file, read), 1);
    EXPECT_EQ(read.pieces[kFillFront], SomeTables().pieces[kFillFront]);
    EXPECT_TRUE(read.pieces[kFillBack].empty());
    read = BlankGauzeFillTables();
    EXPECT_EQ(ReadFillData(std::vector<uint8_t>(100), read), 1);
    EXPECT_EQ(read, GauzeFillTables{});
}

TEST(GauzeFillBlockTest, DamagedBlocksAreRefusedWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        size_t at;  // where the damage goes
        std::vector<uint8_t> bytes;
        size_t newSize;  // 0: as written
    };
    auto floatBytes = [](float v) {
        std::vector<uint8_t> b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    const Case cases[] = {
        {"three rows said, two there", 3072, {3, 0, 0, 0}, 3116},
        {"a back row said, none there", 3116, {1, 0, 0, 0}, 3120},
        {"negative count", 3072, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"huge count", 3116, {0xFF, 0xFF, 0xFF, 0x7F}, 0},
        {"negative turns", 3076, floatBytes(-1), 0},
        {"NaN turns", 3096, floatBytes(nan), 0},
        {"infinite repeat 1", 3120 + 8, floatBytes(inf), 0},
        {"negative repeat 2", 3076 + 12, floatBytes(-0.5f), 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = YmsWith(SomeTables());
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + c.at);
        if (c.newSize) file.resize(c.newSize);
        GauzeFillTables tables = BlankGauzeFillTables();
        EXPECT_EQ(ReadFillData(file, tables), 0) << c.name;
        EXPECT_EQ(tables, BlankGauzeFillTables()) << c.name;
    }
}

// Cut anywhere or with any bit flipped, a block reads whole or not at all, and what it
// gives fills a strip without harm.
TEST(GauzeFillBlockTest, TruncatedAndFlippedFilesReadWholeOrNotAtAll) {
    const std::vector<uint8_t> whole = YmsWith(SomeTables());
    std::vector<std::vector<uint8_t>> files;
    for (size_t len = 3000; len < whole.size(); ++len) files.emplace_back(whole.begin(), whole.begin() + len);
    for (size_t i = kFillBlockOffset; i < whole.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            files.push_back(whole);
            files.back()[i] ^= static_cast<uint8_t>(1u << bit);
        }
    }
    std::vector<uint8_t> strip = Strip(40);
    for (const std::vector<uint8_t>& file : files) {
        GauzeFillTables tables = BlankGauzeFillTables();
        if (ReadFillData(file, tables) == 0) {
            ASSERT_EQ(tables, BlankGauzeFillTables());
            continue;
        }
        for (GauzeFillRows& rows : tables.pieces) {
            FillStrip(strip.data(), 40, rows, 1);
            CalcHeights(rows);
            FillStrip(strip.data(), 40, rows, 1);
        }
    }
}

TEST(GauzeFillBlockTest, LoadFillFileReadsTheBlockOfAFile) {
    zt_test::TempFolder folder;
    const std::string path = folder.Path() + "/a.yms";
    GauzeFillTables tables = BlankGauzeFillTables();
    EXPECT_EQ(LoadFillFile(path, tables), 0);
    EXPECT_EQ(tables, BlankGauzeFillTables());
    const std::vector<uint8_t> file = YmsWith(SomeTables());
    ASSERT_TRUE(zt::WriteFileAtomic(path, file));
    EXPECT_EQ(LoadFillFile(path, tables), 1);
    EXPECT_EQ(tables, SomeTables());
}

}  // namespace gauze_fill_test
}  // namespace korvane
