// Rows and columns inserted and deleted inside the box on the three planes and the strip.

#include "korvane/document/box_insert_delete.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/box_cells.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace box_insert_delete_test {

constexpr int kW = 8;
constexpr int kH = 20;

uint8_t& Cell(CKorvaneDoc& doc, int plane, int row, int col) {
    return doc.GetPlane(plane)[static_cast<size_t>(row - 1) * doc.GetRowStride() + col - 1];
}
uint8_t& Strip(CKorvaneDoc& doc, int row, int byte) {
    return doc.GetOptData()[static_cast<size_t>(row - 1) * kStripStride + byte];
}

// Left, top, right, bottom (1-based).
std::vector<int> Corners(const DocRect& box) {
    return {box.col + 1, box.row + box.rows, box.col + box.cols, box.row + 1};
}

// Box columns 2-4, rows 10-15. Column 3 of rows 10-15 holds r1-r6 (101-106) on every
// plane and in strip bytes 0 and 100 (strip columns 1 and 101); rows 16-20 hold 16-20
// there. Column 1 of plane 1 holds 7 (outside the box).
class BoxInsertDelete : public ::testing::Test {
protected:
    BoxInsertDelete() {
        doc_.CreateCanvas(kW, kH);
        for (int r = 1; r <= kH; ++r) {
            const uint8_t v = r >= 10 && r <= 15 ? static_cast<uint8_t>(100 + r - 9) : r > 15 ? r : 0;
            for (int p = 0; p < kPlaneCount; ++p) Cell(doc_, p, r, 3) = v;
            Cell(doc_, 1, r, 1) = 7;
            Strip(doc_, r, 0) = v;
            Strip(doc_, r, 100) = v;
        }
    }

    std::vector<int> Column(int plane, int col) {
        std::vector<int> out;
        for (int r = 10; r <= kH; ++r) out.push_back(Cell(doc_, plane, r, col));
        return out;
    }
    std::vector<int> StripColumn(int byte) {
        std::vector<int> out;
        for (int r = 10; r <= kH; ++r) out.push_back(Strip(doc_, r, byte));
        return out;
    }

    zt_test::ScopedProgramFolder folder_;
    CKorvaneDoc doc_;
    DocRect box_ = korvane_test::BoxCells(2, 15, 4, 10);
    DocRect stripBox_;
};

TEST_F(BoxInsertDelete, InsertsAfterEveryIntervalAndLiftsTheRowsAbove) {
    const auto before = korvane_test::Contents(doc_);
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxInsertRows, box_, &stripBox_, {2, 1}));
    // Rows 10-20: r1 r2 0 r3 r4 0 r5 r6 0, then rows 16 and 17 lifted by 3.
    const std::vector<int> want{101, 102, 0, 103, 104, 0, 105, 106, 0, 16, 17};
    for (int p = 0; p < kPlaneCount; ++p) EXPECT_EQ(Column(p, 3), want) << "plane " << p;
    EXPECT_EQ(StripColumn(0), want);
    EXPECT_EQ(StripColumn(100), want);
    EXPECT_EQ(Cell(doc_, 1, 12, 1), 7);  // outside the box's columns nothing moves
    EXPECT_EQ(Corners(stripBox_), (std::vector<int>{1, 15, 130, 10}));
    EXPECT_TRUE(doc_.IsModified());

    // One undo step restores the planes and the strip.
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagAll);
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

TEST_F(BoxInsertDelete, DeletesAfterEveryIntervalAndLowersTheRowsAbove) {
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxDeleteRows, box_, &stripBox_, {2, 1}));
    const std::vector<int> want{101, 102, 104, 105, 16, 17, 18, 19, 20, 0, 0};
    for (int p = 0; p < kPlaneCount; ++p) EXPECT_EQ(Column(p, 3), want) << "plane " << p;
    // No end row: all 130 strip columns follow.
    EXPECT_EQ(StripColumn(0), want);
    EXPECT_EQ(StripColumn(100), want);
}

TEST_F(BoxInsertDelete, StripColumnsFrom91StayWhilePlane0EndRowKnits) {
    Strip(doc_, 18, 95) = 1;  // end row 18: after the deletion plane 0 holds 20 there
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxDeleteRows, box_, &stripBox_, {2, 1}));
    EXPECT_EQ(StripColumn(0), (std::vector<int>{101, 102, 104, 105, 16, 17, 18, 19, 20, 0, 0}));
    EXPECT_EQ(StripColumn(100), (std::vector<int>{101, 102, 103, 104, 105, 106, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Strip(doc_, 18, 95), 1);
    EXPECT_EQ(Corners(stripBox_), (std::vector<int>{1, 15, 90, 10}));
}

TEST_F(BoxInsertDelete, EmptyEndRowLetsTheWholeStripFollow) {
    Strip(doc_, 20, 95) = 1;  // plane 0's row 20 is empty after the deletion
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxDeleteRows, box_, &stripBox_, {2, 1}));
    EXPECT_EQ(StripColumn(100), (std::vector<int>{101, 102, 104, 105, 16, 17, 18, 19, 20, 0, 0}));
}

TEST_F(BoxInsertDelete, DefaultSettingsDeleteTheWholeBox) {
    const InsertDelSettings settings = ReadInsertDelSettings(kBoxDeleteRows, box_);
    EXPECT_EQ(settings.interval, 1);
    EXPECT_EQ(settings.count, 6);
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxDeleteRows, box_, &stripBox_, settings));
    EXPECT_EQ(Column(0, 3), (std::vector<int>{16, 17, 18, 19, 20, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BoxInsertDelete, SettingsComeFromTheIniAtEveryRun) {
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nDelColInter=3\nDelColNum=2\nDelColAll=0\n"
                                 "InsertRowInter=4\nInsertRowNum=5\n"));
    struct Case {
        int command;
        int interval, count;
    };
    const Case cases[] = {
        {kBoxDeleteCols, 3, 2},
        {kBoxInsertRows, 4, 5},
        {kBoxInsertCols, 1, 1},
        {kBoxDeleteRows, 1, 6},  // DelRowAll defaults to 1: the box height
    };
    for (const Case& c : cases) {
        const InsertDelSettings s = ReadInsertDelSettings(c.command, box_);
        EXPECT_EQ(s.interval, c.interval) << c.command;
        EXPECT_EQ(s.count, c.count) << c.command;
    }
}

TEST_F(BoxInsertDelete, ColumnCommandsLeaveTheStrip) {
    const auto before = korvane_test::Contents(doc_);
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxDeleteCols, box_, &stripBox_, {1, 1}));
    EXPECT_EQ(Cell(doc_, 1, 12, 3), 0);   // the second box column went
    EXPECT_EQ(Cell(doc_, 1, 12, 1), 7);   // left of the box nothing moves
    EXPECT_EQ(Cell(doc_, 1, 16, 3), 16);  // nor above it
    EXPECT_EQ(korvane_test::Contents(doc_)[3], before[3]);
    EXPECT_EQ(stripBox_, DocRect{});
}

TEST_F(BoxInsertDelete, HugeSettingsActAsTheGridAllows) {
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxInsertRows, box_, &stripBox_, {1, INT32_MAX}));
    EXPECT_EQ(Column(0, 3), (std::vector<int>{101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto before = korvane_test::Contents(doc_);
    ASSERT_TRUE(InsertDeleteInBox(doc_, kBoxDeleteRows, box_, &stripBox_, {INT32_MAX, INT32_MAX}));
    EXPECT_EQ(korvane_test::Contents(doc_), before);  // no full group: nothing goes
}

TEST_F(BoxInsertDelete, WithoutABoxNothingHappens) {
    const auto before = korvane_test::Contents(doc_);
    box_ = {};
    EXPECT_FALSE(InsertDeleteInBox(doc_, kBoxInsertRows, box_, &stripBox_, {2, 1}));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
    EXPECT_FALSE(doc_.UndoRing().CanUndo());
    EXPECT_FALSE(doc_.IsModified());
}

}  // namespace box_insert_delete_test
}  // namespace korvane
