// The merge-stitch command on the document: messages, one undo step, the modified flag.

#include "korvane/compile/merge_stitch_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace merge_stitch_command_test {

constexpr int kW = 16;
constexpr int kH = 20;

uint8_t& Cell(CKorvaneDoc& doc, int plane, int row, int column) {
    // Rows count from 0 but columns from 1, hence the - 1. The row offset uses the stride, which
    // need not equal the width.
    return doc.GetPlane(plane)[static_cast<size_t>(row) * doc.GetRowStride() + column - 1];
}
uint8_t& Strip(CKorvaneDoc& doc, int row, int byte) {
    return doc.GetOptData()[static_cast<size_t>(row) * kStripStride + byte];
}

// A design with the end row at row 6 and, at row 2, merge value 4 over the marks
// written by mark().
template <typename Mark>
CKorvaneDoc Design(Mark mark) {
    CKorvaneDoc doc;
    EXPECT_TRUE(doc.CreateCanvas(kW, kH));
    Strip(doc, 6, 95) = 1;
    Strip(doc, 2, 12) = 4;
    Cell(doc, 1, 2, 3) = 9;
    // The marks are written last so that a case can override the defaults above, as the one that
    // clears the end row does.
    mark(doc);
    return doc;
}

using Parts = std::array<std::vector<uint8_t>, 4>;
Parts Snapshot(CKorvaneDoc& doc) {
    Parts parts;
    // Whole planes are copied, by plane size rather than by canvas width, so a change anywhere in
    // them shows. Index 3 holds the strip.
    for (int n = 0; n < 3; ++n) parts[n].assign(doc.GetPlane(n), doc.GetPlane(n) + doc.GetPlaneSize());
    parts[3].assign(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    return parts;
}

// Merge value 4 at row 2 makes the expansion insert four rows, 3 to 6. What lay above moves by
// four, so the end row goes from 6 to 10, and the merge value drops to 1 so that row 2 no longer
// asks for the same expansion.
TEST(MergeStitchCommand, ExpandsAsOneUndoStep) {
    CKorvaneDoc doc = Design([](CKorvaneDoc& d) {
        for (int n = 1; n <= 8; ++n) Cell(d, 0, 2, n) = 182;
        for (int n = 9; n <= 12; ++n) Cell(d, 0, 2, n) = 183;
    });
    const Parts before = Snapshot(doc);
    zt::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(OnExpandMergeStitch(doc));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagAll);
    EXPECT_EQ(Cell(doc, 0, 3, 2), 41);   // the first step row
    EXPECT_EQ(Cell(doc, 0, 6, 12), 44);  // the last
    EXPECT_EQ(Cell(doc, 1, 6, 3), 9);    // plane 1's merge row at the block's top
    EXPECT_EQ(Strip(doc, 10, 95), 1);    // the end row moved up by 4
    EXPECT_EQ(Strip(doc, 2, 12), 1);

    // One step must bring back all three planes and the strip, since the expansion changes more
    // than plane 0.
    ASSERT_TRUE(UndoStep(doc.UndoRing(), doc.UndoSnapshots(), doc.GetUndoGrids()));
    EXPECT_EQ(Snapshot(doc), before);
}

TEST(MergeStitchCommand, FailuresShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* what;
        void (*mark)(CKorvaneDoc&);
        const char* message;  // null: no message
    };
    // The message counts rows from 1, so row 2 is reported as 3. A design without a group also
    // returns false, but silently. In the last case the end row moves from 6 to 17, and four more
    // rows would put it at 21, past the last row, 19, of the 20-row canvas; row 6 is cleared first
    // so that only one end row is set.
    const Case cases[] = {
        {"steps without an area",
         [](CKorvaneDoc& d) { Cell(d, 0, 2, 5) = 183; }, "并针格式错误: 第3行"},
        {"no end row",
         [](CKorvaneDoc& d) { Strip(d, 6, 95) = 0; }, "结束点未设"},
        {"no group", [](CKorvaneDoc&) {}, nullptr},
        {"the block does not fit",
         [](CKorvaneDoc& d) {
             Strip(d, 6, 95) = 0;
             Strip(d, 17, 95) = 1;
             for (int n = 1; n <= 8; ++n) Cell(d, 0, 2, n) = 182;
             for (int n = 9; n <= 12; ++n) Cell(d, 0, 2, n) = 183;
         },
         "超出画布高度"},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc = Design(c.mark);
        // The snapshot is taken after the marks are written, so it holds exactly what the command
        // gets to see.
        const Parts before = Snapshot(doc);
        zt::ScriptedMessageBoxes boxes;
        EXPECT_FALSE(OnExpandMergeStitch(doc)) << c.what;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.shown.empty()) << c.what;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
            EXPECT_EQ(boxes.shown[0].text, c.message) << c.what;
            EXPECT_EQ(boxes.shown[0].caption, "信息") << c.what;
        }
        EXPECT_EQ(Snapshot(doc), before) << c.what;
        // A refusal must leave neither a modified flag nor an undo step; an undo step saved before
        // the checks would fail here even with the contents intact.
        EXPECT_FALSE(doc.IsModified()) << c.what;
        EXPECT_FALSE(doc.UndoRing().CanUndo()) << c.what;
    }
}

}  // namespace merge_stitch_command_test
}  // namespace korvane
