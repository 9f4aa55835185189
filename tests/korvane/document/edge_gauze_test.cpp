// Jacquard edge trimming: the edge carriers of each row's outer needles.

#include "korvane/document/edge_gauze.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/box_cells.h"
#include "tests/korvane/document/doc_contents.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace edge_gauze_test {

TEST(EdgeGauze, EdgeCarrierOfATableValue) {
    const std::pair<uint8_t, uint8_t> cases[] = {
        {0, 0},   {1, 1},   {16, 16},  {17, 0},  {120, 0}, {121, 1},  {136, 16},
        {137, 0}, {141, 1}, {156, 16}, {159, 0}, {165, 5}, {176, 16}, {177, 0},
    };
    for (const auto& [value, carrier] : cases) EXPECT_EQ(EdgeCarrier(value), carrier) << int(value);
}

TEST(EdgeGauze, SetEdgeGauzeKeepsTheBedFamily) {
    struct Case {
        uint8_t code;
        int needle;
        uint8_t carrier;
        int layer;
        uint8_t want;
    };
    const Case cases[] = {
        {163, 2, 9, 0, 169}, {143, 2, 9, 0, 149},  {123, 2, 9, 0, 129}, {176, 2, 1, 0, 161},
        {8, 2, 9, 0, 8},     {0, 2, 9, 0, 0},      {159, 2, 9, 0, 159}, {245, 2, 9, 0, 245},
        {163, 2, 0, 0, 163}, {163, 2, 17, 0, 163}, {163, 2, 9, 1, 163}, {163, 2, 9, 2, 163},
    };
    for (const Case& c : cases) {
        uint8_t row[4] = {7, c.code, 7, 7};
        SetEdgeGauze(row, 3, c.needle, c.carrier, c.layer);
        EXPECT_EQ(row[1], c.want) << int(c.code) << " carrier " << int(c.carrier);
        EXPECT_EQ(row[0], 7);
        EXPECT_EQ(row[2], 7);
    }
    uint8_t row[4] = {163, 163, 163, 163};
    SetEdgeGauze(row, 3, 0, 9, 0);
    SetEdgeGauze(row, 3, 4, 9, 0);  // the padding is not the row's
    EXPECT_EQ(row[0], 163);
    EXPECT_EQ(row[3], 163);
}

TEST(EdgeGauze, SideMaskStopsAtTheFirstOtherRowOrTheLastRow) {
    constexpr int kW = 8;
    std::vector<uint8_t> plane(8 * 5, 0);
    std::vector<uint8_t> rows(ZT_OPT::kSize * 5, 0);
    const uint8_t types[] = {60, 59, 60, 0, 60};
    const uint8_t colours[] = {161, 142, 123, 164, 165};
    for (int r = 0; r < 5; ++r) {
        rows[r * ZT_OPT::kSize + ZT_OPT::kKnitType] = types[r];
        plane[r * 8 + 2] = colours[r];  // column 3
        plane[r * 8 + 6] = 176;         // column 7: carrier 16
    }
    EXPECT_EQ(GetSideGauzeMask(plane.data(), kW, 1, 5, 1, 4, rows.data()), 0b111);
    EXPECT_EQ(GetSideGauzeMask(plane.data(), kW, 2, 2, 1, 4, rows.data()), 0b010);
    EXPECT_EQ(GetSideGauzeMask(plane.data(), kW, 4, 5, 1, 4, rows.data()), 0);
    EXPECT_EQ(GetSideGauzeMask(plane.data(), kW, 5, 5, 1, 40, rows.data()), 0x8010);
    EXPECT_EQ(GetSideGauzeMask(plane.data(), kW, 1, 5, 4, 6, rows.data()), 0);
}

// A 16 x 8 design; cells are set row by row from text, '.' 0 and letters codes.
class TrimTflwEdgesTest : public ::testing::Test {
protected:
    static constexpr int kW = 16;
    static constexpr int kH = 8;

    TrimTflwEdgesTest() { doc_.CreateCanvas(kW, kH); }

    void SetRow(int row, uint8_t type, std::initializer_list<std::pair<int, uint8_t>> cells,
                int plane = 0) {
        doc_.GetOptData()[(row - 1) * kStripStride + ZT_OPT::kKnitType] = type;
        for (const auto& [col, code] : cells) Cell(row, col, plane) = code;
    }
    void Fill(int row, int first, int last, uint8_t code) {
        for (int c = first; c <= last; ++c) Cell(row, c) = code;
    }
    uint8_t& Cell(int row, int col, int plane = 0) {
        return doc_.GetPlane(plane)[(row - 1) * doc_.GetRowStride() + col - 1];
    }
    void SetEndRow(int row) { doc_.GetOptData()[(row - 1) * kStripStride + ZT_OPT::kEndMark] = 1; }
    // The four needles' codes of a row.
    std::array<uint8_t, 4> Needles(int row, std::array<int, 4> cols) {
        return {Cell(row, cols[0]), Cell(row, cols[1]), Cell(row, cols[2]), Cell(row, cols[3])};
    }

    CKorvaneDoc doc_;
    DocRect noBox_;
};

// Rows 2-3 and 5 are jacquard rows of carrier 1 on needles 3-12 in the three bed
// families, with needles 2 and 13 holding codes of no stitch; row 6 lies above the end row.
class TrimPlainRows : public TrimTflwEdgesTest {
protected:
    static constexpr std::array<uint8_t, 4> kEdges = {5, 6, 7, 8};  // e0-e3

    TrimPlainRows() {
        for (const int row : {1, 2, 3, 4, 5, 6}) {
            const bool jacquard = row != 1 && row != 4;
            SetRow(row, jacquard ? 60 : 0,
                   {{2, 16}, {3, 161}, {4, 141}, {11, 121}, {12, 161}, {13, 186}});
            Fill(row, 5, 10, 161);
        }
        SetEndRow(5);
    }
};

TEST_F(TrimPlainRows, AlternatesFromE2AfterEveryPlainRow) {
    const auto before = korvane_test::Contents(doc_);
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, kEdges, noBox_));
    const std::array<int, 4> needles = {3, 4, 11, 12};
    using Codes = std::array<uint8_t, 4>;
    EXPECT_EQ(Needles(1, needles), (Codes{161, 141, 121, 161}));
    EXPECT_EQ(Needles(2, needles), (Codes{167, 148, 126, 165}));  // e2 e3 e1 e0
    EXPECT_EQ(Needles(3, needles), (Codes{165, 146, 128, 167}));  // e0 e1 e3 e2
    EXPECT_EQ(Needles(4, needles), (Codes{161, 141, 121, 161}));
    EXPECT_EQ(Needles(5, needles), (Codes{167, 148, 126, 165}));
    EXPECT_EQ(Needles(6, needles), (Codes{161, 141, 121, 161})) << "above the end row";
    for (const int row : {2, 3, 5}) {
        EXPECT_EQ(Cell(row, 2), 16);
        EXPECT_EQ(Cell(row, 5), 161);
        EXPECT_EQ(Cell(row, 13), 186);
    }
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagPlane0);
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

TEST_F(TrimPlainRows, ColoursAndOtherValuesOfTheTable) {
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, {165, 0, 127, 200}, noBox_));  // 5, none, 7, none
    using Codes = std::array<uint8_t, 4>;
    EXPECT_EQ(Needles(2, {3, 4, 11, 12}), (Codes{167, 141, 121, 165}));
    EXPECT_EQ(Needles(3, {3, 4, 11, 12}), (Codes{165, 141, 121, 167}));
}

TEST_F(TrimPlainRows, TheBoxChoosesTheRowsAndStartsAfresh) {
    const DocRect box = korvane_test::BoxCells(1, 3, 8, 8);  // rows 3-8, cut at the end row 5
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, kEdges, box));
    using Codes = std::array<uint8_t, 4>;
    EXPECT_EQ(Needles(2, {3, 4, 11, 12}), (Codes{161, 141, 121, 161}));
    EXPECT_EQ(Needles(3, {3, 4, 11, 12}), (Codes{167, 148, 126, 165}));
    EXPECT_EQ(Needles(6, {3, 4, 11, 12}), (Codes{161, 141, 121, 161}));
}

TEST_F(TrimPlainRows, OtherLayersRecordAStepAndChangeNothing) {
    for (const int layer : {1, 2}) {
        for (int r = 1; r <= kH; ++r)
            std::memcpy(&Cell(r, 1, layer), &Cell(r, 1, 0),
                        static_cast<size_t>(doc_.GetRowStride()));
        const auto before = korvane_test::Contents(doc_);
        doc_.SetModifiedFlag(false);
        const int32_t index = doc_.UndoRing().GetCurIndex();
        ASSERT_TRUE(TrimTflwEdges(doc_, layer, kEdges, noBox_));
        EXPECT_EQ(korvane_test::Contents(doc_), before) << layer;
        EXPECT_NE(doc_.UndoRing().GetCurIndex(), index);
        EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), UndoFlagOf(layer));
        EXPECT_TRUE(doc_.IsModified());
    }
    EXPECT_FALSE(TrimTflwEdges(doc_, 3, kEdges, noBox_));
    CKorvaneDoc empty;
    EXPECT_FALSE(TrimTflwEdges(empty, 0, kEdges, noBox_));
}

TEST_F(TrimPlainRows, WithoutAnEndRowEveryRow) {
    doc_.GetOptData()[4 * kStripStride + ZT_OPT::kEndMark] = 0;
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, kEdges, noBox_));
    using Codes = std::array<uint8_t, 4>;
    EXPECT_EQ(Needles(6, {3, 4, 11, 12}), (Codes{165, 146, 128, 167}));
}

// Row 2 knits carrier 1 on needles 3-6; rows 3 and 4 add carrier 2 on needles 10-13,
// carrier 1's jacquard partner. The rows above row 2 split after needle 9 and each side
// alternates on its own; edge carrier 1 stays on the left (it knits there) and the right
// side takes its partner 2. Carrier 3 (partner 4, neither knitting) is replaced by 4 on
// the left and kept on the right.
TEST_F(TrimTflwEdgesTest, SplitRowsShareTheEdgeCarriersPartners) {
    doc_.GauzePairTable()[0] = 2;
    doc_.GauzePairTable()[1] = 1;
    doc_.GauzePairTable()[2] = 4;
    doc_.GauzePairTable()[3] = 3;
    SetRow(1, 0, {});
    for (const int row : {2, 3, 4}) {
        SetRow(row, 59, {});
        Fill(row, 3, 6, 161);
        if (row != 2) Fill(row, 10, 13, 162);
    }
    SetEndRow(5);
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, {1, 3, 6, 7}, noBox_));
    using Codes = std::array<uint8_t, 4>;
    const std::array<int, 4> left = {3, 4, 5, 6};
    const std::array<int, 4> right = {10, 11, 12, 13};
    EXPECT_EQ(Needles(2, left), (Codes{166, 167, 163, 161}));   // e2 e3 e1 e0
    EXPECT_EQ(Needles(3, left), (Codes{161, 164, 167, 166}));   // e0 e1 e3 e2, 3 -> 4
    EXPECT_EQ(Needles(3, right), (Codes{162, 163, 167, 166}));  // 1 -> 2
    EXPECT_EQ(Needles(4, left), (Codes{166, 167, 164, 161}));
    EXPECT_EQ(Needles(4, right), (Codes{166, 167, 163, 162}));
}

// Split at the neck marker of row 1; row 2 knits only on the right, row 3 on both sides.
// In row 2 the right side decides: it does not knit edge carrier 1, whose partner 3 the
// left side knits (in row 3), so the left side takes 3; it knits edge carrier 2, so the
// left side takes 2's partner 4. The left side's alternation starts only in row 3.
TEST_F(TrimTflwEdgesTest, ASideWithoutCarriersLetsTheOtherDecide) {
    doc_.GauzePairTable()[0] = 3;
    doc_.GauzePairTable()[1] = 4;
    SetRow(1, 60, {{8, 159}});
    Fill(1, 3, 6, 161);
    Fill(1, 10, 13, 162);
    SetRow(2, 60, {});
    Fill(2, 10, 13, 162);
    SetRow(3, 60, {});
    Fill(3, 3, 6, 163);
    Fill(3, 10, 13, 162);
    SetEndRow(4);
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, {1, 2, 5, 6}, noBox_));
    using Codes = std::array<uint8_t, 4>;
    const std::array<int, 4> left = {3, 4, 5, 6};
    const std::array<int, 4> right = {10, 11, 12, 13};
    EXPECT_EQ(Needles(1, {3, 4, 12, 13}), (Codes{165, 166, 162, 161}));
    EXPECT_EQ(Needles(2, right), (Codes{161, 162, 166, 165}));
    EXPECT_EQ(Needles(3, left), (Codes{163, 164, 166, 165}));
    EXPECT_EQ(Needles(3, right), (Codes{165, 166, 162, 161}));
}

// The neck marker 159 in a row splits the rows above at its first needle; the marker
// itself counts as a stitch of the left part, and keeps its code.
TEST_F(TrimTflwEdgesTest, NeckMarkerSplitsTheRowsAbove) {
    for (const int row : {1, 2}) {
        SetRow(row, 60, {{8, 159}});
        Fill(row, 3, 7, 161);
        Fill(row, 9, 13, 161);
    }
    SetEndRow(2);
    ASSERT_TRUE(TrimTflwEdges(doc_, 0, {5, 6, 7, 8}, noBox_));
    using Codes = std::array<uint8_t, 4>;
    EXPECT_EQ(Needles(1, {3, 4, 12, 13}), (Codes{167, 168, 166, 165}));
    EXPECT_EQ(Needles(2, {3, 4, 7, 8}), (Codes{165, 166, 168, 159}));
    EXPECT_EQ(Needles(2, {9, 10, 12, 13}), (Codes{165, 166, 168, 167}));
}

}  // namespace edge_gauze_test
}  // namespace korvane
