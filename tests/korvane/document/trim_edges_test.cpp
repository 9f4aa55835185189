// Edge trimming 2: which edge cells a row gives up, and the passes over a 2..3 range.

#include "korvane/document/trim_edges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "korvane/compile/carrier_preview_commands.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/carrier_planning_scope.h"
#include "tests/korvane/document/doc_contents.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace trim_edges_test {

constexpr int kW = 16;
constexpr int kH = 12;
constexpr size_t kStride = 16;
// The command runs as in the program, with its main window up for the planning.
constexpr bool kMainFrameUp = true;

// Plane 0 and row records of a 16 x 12 design: rows 1-10 knit columns 3-12 with code
// 1; rows alternate direction 1 (odd rows) and 2; byte 95 opens a range at row 1 and
// closes it at row 10. Rows 11 and 12 knit too, outside the range.
struct Fixture {
    Fixture() {
        for (int r = 1; r <= kH; ++r) {
            for (int c = 3; c <= 12; ++c) Cell(c, r) = 1;
            Row(r)[ZT_OPT::kGauzeDrt] = r % 2 == 1 ? 1 : 2;
        }
        Row(1)[ZT_OPT::kEndMark] = 2;
        Row(10)[ZT_OPT::kEndMark] = 3;
    }
    uint8_t& Cell(int col, int row) { return plane[(row - 1) * kStride + col - 1]; }
    uint8_t* Row(int row) { return rows.data() + (row - 1) * ZT_OPT::kSize; }

    std::vector<uint8_t> plane = std::vector<uint8_t>(kStride * kH, 0);
    std::vector<uint8_t> rows = std::vector<uint8_t>(ZT_OPT::kSize * kH, 0);
};

TEST(TrimEdges, EveryThirdDirectedRowOfTheRangeIsTrimmedAtItsTurn) {
    Fixture f;
    f.Cell(12, 5) = 4;  // not a trimmable edge: the count goes on to row 3
    std::vector<uint8_t> want = f.plane;
    const auto trimmed = [&](int col, int row) { want[(row - 1) * kStride + col - 1] = 186; };
    trimmed(12, 9);  // direction 1: the right edge
    trimmed(12, 3);
    trimmed(3, 8);   // direction 2: the left edge
    trimmed(3, 4);

    const std::vector<TrimRange> ranges = FindTrimRanges(f.rows.data(), kH);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].first, 1);
    EXPECT_EQ(ranges[0].last, 10);
    TrimEdgeRanges(f.plane.data(), f.rows.data(), kW, kH, ranges);
    EXPECT_EQ(f.plane, want);
}

TEST(TrimEdges, RangesOpenAtTwoAndCloseAtTheNextThree) {
    Fixture f;
    f.Row(3)[ZT_OPT::kEndMark] = 2;   // opens anew
    f.Row(11)[ZT_OPT::kEndMark] = 3;  // nothing open
    f.Row(12)[ZT_OPT::kEndMark] = 2;  // never closed
    const std::vector<TrimRange> ranges = FindTrimRanges(f.rows.data(), kH);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].first, 3);
    EXPECT_EQ(ranges[0].last, 10);
    EXPECT_TRUE(FindTrimRanges(f.rows.data(), 9).empty());  // closed after the end row
}

TEST(TrimEdges, OnlyTheListedEdgeCodesAreTrimmed) {
    for (int code = 0; code < 256; ++code) {
        if (code == 0 || code == 16 || code == 186 || code == 255) continue;
        Fixture f;
        f.Cell(12, 6) = static_cast<uint8_t>(code);
        f.Row(6)[ZT_OPT::kGauzeDrt] = 1;
        const bool listed = code <= 3 || (code >= 8 && code <= 10);
        EXPECT_EQ(TrimEdgeStitch(f.plane.data(), f.rows.data(), kW, kH, 6), listed) << code;
        EXPECT_EQ(f.Cell(12, 6), listed ? 186 : code) << code;
    }
}

TEST(TrimEdges, EdgeCasesOfOneRow) {
    struct Case {
        const char* name;
        void (*setUp)(Fixture&);
        bool trimmed;
        std::vector<std::pair<int, int>> cells186;  // (col, row) that become 186
        std::vector<std::pair<int, int>> cells8;
    };
    const Case cases[] = {
        {"four stitches are too few",
         [](Fixture& f) { std::memset(&f.Cell(7, 6), 0, 6); }, false, {}, {}},
        {"nothing above or below the edge",
         [](Fixture& f) { f.Cell(12, 5) = f.Cell(12, 7) = 0; }, false, {}, {}},
        {"the pattern widens around it",
         [](Fixture& f) { f.Cell(13, 5) = f.Cell(13, 7) = 1; }, true, {}, {}},
        {"nothing below near the edge",
         [](Fixture& f) { f.Cell(12, 5) = f.Cell(11, 5) = f.Cell(10, 5) = 0; }, false, {}, {}},
        {"an empty cell below takes the inward neighbour too",
         [](Fixture& f) { f.Cell(12, 5) = 16; }, true, {{12, 6}, {11, 6}}, {}},
        {"the row below runs the same way: 8 two rows down",
         [](Fixture& f) {
             f.Row(5)[ZT_OPT::kGauzeDrt] = 1;
             f.Cell(12, 4) = 0;
         },
         true, {{12, 6}}, {{12, 4}}},
        {"a stitch beside the cell two rows down keeps it empty",
         [](Fixture& f) {
             f.Row(5)[ZT_OPT::kGauzeDrt] = 1;
             f.Cell(12, 4) = 0;
             f.Cell(13, 4) = 1;
         },
         true, {{12, 6}}, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Row(6)[ZT_OPT::kGauzeDrt] = 1;
        c.setUp(f);
        std::vector<uint8_t> want = f.plane;
        for (const auto& [col, row] : c.cells186) want[(row - 1) * kStride + col - 1] = 186;
        for (const auto& [col, row] : c.cells8) want[(row - 1) * kStride + col - 1] = 8;
        EXPECT_EQ(TrimEdgeStitch(f.plane.data(), f.rows.data(), kW, kH, 6), c.trimmed) << c.name;
        EXPECT_EQ(f.plane, want) << c.name;
    }
}

TEST(TrimEdges, NeverWritesOutsideTheGrid) {
    // Edges on columns 1 and 16, row 1: neighbours outside read empty and stay unwritten.
    std::vector<uint8_t> plane(kStride * 2 + 4, 0xEE);
    std::vector<uint8_t> rows(ZT_OPT::kSize * 2, 0);
    for (int c = 0; c < kW; ++c) plane[c] = 1;
    rows[ZT_OPT::kGauzeDrt] = 1;
    EXPECT_TRUE(TrimEdgeStitch(plane.data(), rows.data(), kW, 1, 1));
    EXPECT_EQ(plane[15], 186);
    EXPECT_EQ(plane[14], 186);
    EXPECT_EQ(plane[16], 0xEE);
    rows[ZT_OPT::kGauzeDrt] = 2;
    EXPECT_TRUE(TrimEdgeStitch(plane.data(), rows.data(), kW, 1, 1));
    EXPECT_EQ(plane[0], 186);
}

TEST(TrimEdges, CommandStopsWithoutEndRowOrRange) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(kW, kH));
    for (int r = 0; r < kH; ++r) std::memset(doc.GetPlane(0) + r * doc.GetRowStride() + 2, 1, 10);
    const auto before = korvane_test::Contents(doc);
    EXPECT_FALSE(OnTrimEdges2(doc, kMainFrameUp));  // no end row
    EXPECT_EQ(korvane_test::Contents(doc), before);
    doc.GetOptData()[11 * kStripStride + ZT_OPT::kEndMark] = 1;
    const auto marked = korvane_test::Contents(doc);
    EXPECT_FALSE(OnTrimEdges2(doc, kMainFrameUp));  // no range
    EXPECT_EQ(korvane_test::Contents(doc), marked);
    EXPECT_FALSE(doc.IsModified());
}

// The command on a design whose rows the carrier planning runs 1, 2, 1, 2 ... (one
// carrier from the left on a one-system machine), with the main frame up. The
// library's process-wide state the planning sets is put back.
class TrimEdgesCommand : public ::testing::Test {
    korvane_test::CarrierPlanningScope planning_;
};

TEST_F(TrimEdgesCommand, TrimsTheRangeAsOneStepOfPlane0) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(kW, kH));
    doc.SetMachineFlags(1u << kMachineKindShift);
    Fixture f;  // its plane and end-point marks; the directions come from the planning
    for (int r = 1; r <= kH; ++r) {
        std::memcpy(doc.GetPlane(0) + (r - 1) * doc.GetRowStride(), &f.Cell(1, r), kW);
        uint8_t* opt = doc.GetOptData() + (r - 1) * kStripStride;
        opt[ZT_OPT::kGauze1] = 1;
        opt[ZT_OPT::kEndMark] = f.Row(r)[ZT_OPT::kEndMark];
    }
    doc.GetOptData()[11 * kStripStride + ZT_OPT::kEndMark] = 1;  // end row 12
    const auto before = korvane_test::Contents(doc);
    auto want = before;
    for (const auto& [col, row] : {std::pair{12, 9}, {12, 5}, {3, 8}, {3, 4}})
        want[0][(row - 1) * doc.GetRowStride() + col - 1] = 186;

    ASSERT_TRUE(OnTrimEdges2(doc, kMainFrameUp));
    EXPECT_EQ(korvane_test::Contents(doc), want);
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagPlane0);
    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(korvane_test::Contents(doc), before);
}

}  // namespace trim_edges_test
}  // namespace korvane
