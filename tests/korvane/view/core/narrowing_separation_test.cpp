// The narrowing separation: rows gained per set, the codes written, the colour-stack
// filter, and the stop at the top of the canvas with one undo step.

#include "korvane/view/core/narrowing_separation.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace narrowing_separation_test {

constexpr int32_t kWidth = 8;

uint8_t& Cell(CKorvaneDoc& doc, int32_t x, int32_t y, int plane = 0) {
    return doc.GetPlane(plane)[static_cast<size_t>(y - 1) * doc.GetRowStride() + (x - 1)];
}
uint8_t& StripByte(CKorvaneDoc& doc, int32_t y, int byte) {
    return doc.GetOptData()[static_cast<size_t>(y - 1) * kStripStride + byte];
}

struct Written {
    int32_t x, y;
    uint8_t code;
};

TEST(SeparateNarrowing, RowsGainedAndCodesWrittenBySet) {
    struct Case {
        const char* name;
        std::vector<Written> row;  // codes put into row 2
        std::vector<uint8_t> filter;
        int gained;
        std::vector<Written> expected;  // after the separation
    };
    const std::vector<Case> cases = {
        {"set F only", {{3, 2, 62}}, {}, 2, {{3, 2, 1}, {3, 3, 21}, {2, 4, 41}}},
        {"set F back", {{3, 2, 97}}, {}, 2, {{3, 2, 2}, {3, 3, 54}, {7, 4, 33}}},
        {"set S only", {{3, 2, 72}}, {}, 2, {{3, 2, 1}, {3, 3, 31}, {4, 4, 51}}},
        {"set S back", {{3, 2, 115}}, {}, 2, {{3, 2, 2}, {3, 3, 42}, {1, 4, 22}}},
        // Both: set S uses rows 3-4, set F rows 4-5.
        {"both", {{3, 2, 62}, {5, 2, 72}}, {}, 3, {{3, 2, 1}, {3, 4, 21}, {2, 5, 41}, {5, 2, 1}, {5, 3, 31}, {6, 4, 51}}},
        {"neither", {{3, 2, 5}, {4, 2, 21}}, {}, 0, {{3, 2, 5}, {4, 2, 21}}},
        {"listed only", {{3, 2, 62}, {5, 2, 72}}, {72}, 2, {{3, 2, 62}, {5, 2, 1}, {5, 3, 31}, {6, 4, 51}}},
        {"none listed", {{3, 2, 62}}, {72, 5}, 0, {{3, 2, 62}}},
        // The shifted transfer of a code at the edge has no column to land in.
        {"left edge", {{1, 2, 67}}, {}, 2, {{1, 2, 1}, {1, 3, 24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(kWidth, 12));
        for (const Written& w : c.row) Cell(doc, w.x, w.y) = w.code;
        Cell(doc, 8, 3) = 9;      // a row above the box row, lifted by the new rows
        Cell(doc, 8, 3, 2) = 4;   // in every plane
        StripByte(doc, 3, 20) = 6;
        const NarrowingSeparation result = SeparateNarrowing(doc, zt::RECT{1, 2, kWidth, 1}, c.filter);
        EXPECT_FALSE(result.stopped);
        EXPECT_EQ(result.rowsSeparated, c.gained > 0 ? 1 : 0);
        EXPECT_EQ(doc.UndoRing().GetUndoCount(), c.gained > 0 ? 1 : 0);
        for (const Written& w : c.expected) EXPECT_EQ(Cell(doc, w.x, w.y), w.code) << w.x << "," << w.y;
        EXPECT_EQ(Cell(doc, 8, 3 + c.gained), 9);
        EXPECT_EQ(Cell(doc, 8, 3 + c.gained, 2), 4);
        EXPECT_EQ(StripByte(doc, 3 + c.gained, 20), 6);
        for (int32_t y = 3; y < 3 + c.gained; ++y) {
            EXPECT_EQ(StripByte(doc, y, 12), 1) << "row " << y << " knits nothing";
            EXPECT_EQ(Cell(doc, 8, y, 2), 0);
        }
        EXPECT_EQ(StripByte(doc, 3 + c.gained, 12), 0);
    }
}

// Rows 4 and 2 of the box both hold set-F codes. The first separation pushes out two
// empty top rows; the second would push out a row with a code: it stops there with the
// first one done as one undo step.
TEST(SeparateNarrowing, StopsBeforePushingContentOffTheTop) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(kWidth, 8));
    Cell(doc, 3, 4) = 62;
    Cell(doc, 3, 2) = 63;
    Cell(doc, 1, 6) = 9;
    std::vector<uint8_t> before(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize());

    const NarrowingSeparation result = SeparateNarrowing(doc, zt::RECT{1, 4, kWidth, 1}, {});
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.rowsSeparated, 1);
    EXPECT_EQ(Cell(doc, 3, 4), 1);
    EXPECT_EQ(Cell(doc, 3, 5), 21);
    EXPECT_EQ(Cell(doc, 1, 8), 9);
    EXPECT_EQ(Cell(doc, 3, 2), 63) << "the row below the stop is untouched";
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize()), before);
}

TEST(SeparateNarrowing, StopsWhenTheRowsDoNotFitBelowTheTop) {
    struct Case { int32_t height; uint8_t stripTop; bool stopped; };
    // Row 3 needs rows 4 and 5, and InsertGridRows one more above them.
    for (const Case& c : std::vector<Case>{{5, 0, true}, {6, 0, false}, {6, 1, true}}) {
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(kWidth, c.height));
        Cell(doc, 3, 3) = 62;
        StripByte(doc, c.height, 129) = c.stripTop;
        const NarrowingSeparation result = SeparateNarrowing(doc, zt::RECT{1, 3, kWidth, 3}, {});
        EXPECT_EQ(result.stopped, c.stopped) << c.height;
        EXPECT_EQ(Cell(doc, 3, 3), c.stopped ? 62 : 1);
        EXPECT_EQ(doc.UndoRing().GetUndoCount(), c.stopped ? 0 : 1);
        EXPECT_FALSE(c.stopped && doc.IsModified());
    }
}

}  // namespace narrowing_separation_test
}  // namespace korvane
