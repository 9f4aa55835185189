// Block flips and clearing of the strip, each one undo step of the document.

#include "korvane/view/core/strip_edits.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/doc_edit.h"
#include "korvane/frame/core/mirror_pairs.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace strip_edits_test {

constexpr unsigned kLeftRight = 32809;
constexpr unsigned kTopBottom = 32810;

// Column and row count from 1, and rows lie kStripStride bytes apart whatever the canvas width.
uint8_t& Cell(CKorvaneDoc& doc, int column, int row) {
    return doc.GetOptData()[(row - 1) * kStripStride + column - 1];
}

// The copy covers the whole strip, so comparing two of them also catches changes outside the box.
std::vector<uint8_t> Strip(const CKorvaneDoc& doc) {
    return {doc.GetOptData(), doc.GetOptData() + doc.GetOptSize()};
}

class StripEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_doc.CreateCanvas(10, 4));
        // The values run from 1 to 250 and then start again, so no byte begins as 0 and a cleared
        // byte can be told from an untouched one.
        for (size_t i = 0; i < m_doc.GetOptSize(); ++i) m_doc.GetOptData()[i] = static_cast<uint8_t>(i % 250 + 1);
        // The flag is reset so that a later IsModified() reports only the edit under test.
        m_doc.SetModifiedFlag(false);
    }

    // Members are built in declaration order, so the program folder exists before the document and
    // is destroyed after it.
    zt_test::ScopedProgramFolder m_folder;
    CKorvaneDoc m_doc;
};

TEST_F(StripEditsTest, LeftRightFlipReversesTheBoxedCellsAsOneStep) {
    Cell(m_doc, 25, 2) = 10;
    Cell(m_doc, 26, 2) = 20;
    Cell(m_doc, 27, 2) = 30;
    std::vector<uint8_t> expected = Strip(m_doc);
    // Index kStripStride + 24 is column 25 of row 2. Columns 25 and 27 trade values, and the
    // middle column 26 keeps its 20.
    expected[kStripStride + 24] = 30;
    expected[kStripStride + 26] = 10;
    const std::vector<uint8_t> before = Strip(m_doc);

    // The box is column, row, width and height, counted from 0, unlike Cell: {24, 1, 3, 1} covers
    // columns 25-27 of row 2. A null pair table leaves the values themselves unchanged.
    ASSERT_TRUE(FlipStripBlock(m_doc, {24, 1, 3, 1}, kLeftRight, nullptr));
    EXPECT_EQ(Strip(m_doc), expected);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.UndoRing().GetUndoCount(), 1);
    ASSERT_TRUE(OnUndo(m_doc));
    EXPECT_EQ(Strip(m_doc), before);
}

TEST_F(StripEditsTest, TopBottomFlipSwapsTheBoxedRows) {
    for (int r = 1; r <= 3; ++r) {
        Cell(m_doc, 129, r) = static_cast<uint8_t>(r);
        Cell(m_doc, 130, r) = static_cast<uint8_t>(10 * r);
    }
    std::vector<uint8_t> expected = Strip(m_doc);
    for (int r = 1; r <= 3; ++r) {
        // Row r receives what row 4 - r held, so 1, 2, 3 becomes 3, 2, 1 and row 2 stays as it
        // was.
        expected[(r - 1) * kStripStride + 128] = static_cast<uint8_t>(4 - r);
        expected[(r - 1) * kStripStride + 129] = static_cast<uint8_t>(10 * (4 - r));
    }
    // Starting at 128 with width 2, the box ends exactly on column 130, the last one a flip
    // accepts.
    ASSERT_TRUE(FlipStripBlock(m_doc, {128, 0, 2, 3}, kTopBottom, nullptr));
    EXPECT_EQ(Strip(m_doc), expected);
}

// With the mirror option every boxed value becomes its partner, the middle one of an
// odd width too; a top-bottom flip keeps the values.
TEST_F(StripEditsTest, LeftRightFlipTurnsValuesIntoTheirMirrorPartners) {
    const uint8_t* pairs = BuiltinMirrorPairs().data();  // 21-31, 22-32, 23-33
    Cell(m_doc, 60, 1) = 21;
    Cell(m_doc, 61, 1) = 23;
    Cell(m_doc, 62, 1) = 32;
    // Reversing 21, 23, 32 gives 32, 23, 21, and replacing each by its partner gives 22, 33, 31.
    ASSERT_TRUE(FlipStripBlock(m_doc, {59, 0, 3, 1}, kLeftRight, pairs));
    EXPECT_EQ(Cell(m_doc, 60, 1), 22);
    EXPECT_EQ(Cell(m_doc, 61, 1), 33);
    EXPECT_EQ(Cell(m_doc, 62, 1), 31);

    Cell(m_doc, 60, 2) = 21;
    // Row 1 still holds the 22 from the first flip and row 2 holds 21. They trade places
    // unchanged, although the pair table is passed again.
    ASSERT_TRUE(FlipStripBlock(m_doc, {59, 0, 1, 2}, kTopBottom, pairs));
    EXPECT_EQ(Cell(m_doc, 60, 1), 21);
    EXPECT_EQ(Cell(m_doc, 60, 2), 22);
}

TEST_F(StripEditsTest, FlipRefusesBoxesOutsideTheStripAndOtherCommands) {
    const std::vector<uint8_t> before = Strip(m_doc);
    struct Case {
        DocRect box;
        unsigned command;
    };
    // The canvas has 4 rows, so a box at row 3 with height 2 reaches one row too far. The box of
    // the last case is valid by itself, which leaves the command as the only reason to refuse it.
    const Case cases[] = {
        {{128, 0, 3, 1}, kLeftRight},  // past column 130
        {{0, 3, 1, 2}, kTopBottom},    // past the top row
        {{-1, 0, 2, 1}, kLeftRight},   {{5, 0, 0, 1}, kLeftRight}, {{5, 0, 1, 0}, kTopBottom},
        {{5, 0, 2, 2}, 32811},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(FlipStripBlock(m_doc, c.box, c.command, nullptr)) << c.box.col << "," << c.box.row;
    }
    // A refused flip leaves the bytes, the modified flag and the undo ring as they were.
    EXPECT_EQ(Strip(m_doc), before);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.UndoRing().GetUndoCount(), 0);
}

TEST_F(StripEditsTest, ClearStripWithoutAutoFillLeavesEveryByteZero) {
    const std::vector<uint8_t> before = Strip(m_doc);
    ClearStrip(m_doc);
    EXPECT_EQ(Strip(m_doc), std::vector<uint8_t>(m_doc.GetOptSize(), 0));
    EXPECT_TRUE(m_doc.IsModified());
    ASSERT_TRUE(OnUndo(m_doc));
    EXPECT_EQ(Strip(m_doc), before);
}

TEST_F(StripEditsTest, ClearStripWithAutoFillGivesEveryRowItsDefaults) {
    // The settings have to be written before ClearStrip runs, because the defaults it fills in
    // depend on them.
    ASSERT_TRUE(m_folder.WriteIni("[AutoFill]\nAutoFill=1\nDumuBuzheng=7\n"));
    ClearStrip(m_doc);
    for (int r = 1; r <= m_doc.GetHeight(); ++r) {
        // The comparison spans the full stride, so the fixture's fill must be gone from each
        // column without a default. The 7 in column 27 is the DumuBuzheng value written above.
        std::vector<uint8_t> row(kStripStride, 0);
        for (const int column : {52, 92, 102, 105, 109}) row[column - 1] = 1;
        row[105] = 2;  // column 106
        row[26] = 7;   // column 27
        EXPECT_EQ(std::vector<uint8_t>(&Cell(m_doc, 1, r), &Cell(m_doc, 1, r) + kStripStride), row) << r;
    }
}

// This is a plain TEST because the fixture's SetUp would create a canvas.
TEST(StripEditsNoCanvasTest, ClearStripWithoutACanvasDoesNothing) {
    CKorvaneDoc doc;
    ClearStrip(doc);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 0);
}

}  // namespace strip_edits_test
}  // namespace korvane
