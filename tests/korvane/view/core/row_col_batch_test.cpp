// Quick clicks of the row and column tools collected into one batch.

#include "korvane/view/core/row_col_batch.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/row_col_tools.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace row_col_batch_test {

TEST(RowColBatch, AFirstPressActsAtOnceAndLaterClicksWaitForTheTimer) {
    PatternViewState state;
    EXPECT_TRUE(RowColPress(state, {10, 20}));
    RowColDoubleClick(state, {11, 21});  // stands for the second click
    EXPECT_FALSE(RowColPress(state, {12, 22}));
    EXPECT_FALSE(RowColPress(state, {13, 23}));
    const RowColBatch batch = TakeRowColBatch(state);
    EXPECT_EQ(batch.count, 3);
    EXPECT_EQ(batch.pixel.x, 13);
    EXPECT_EQ(batch.pixel.y, 23);
    // After the timer a click acts at once again.
    EXPECT_EQ(state.repeatCount, 0);
    EXPECT_TRUE(RowColPress(state, {14, 24}));
}

TEST(RowColBatch, ACountAtItsLimitStaysThere) {
    PatternViewState state;
    state.repeatCount = 65535;
    EXPECT_FALSE(RowColPress(state, {1, 1}));
    RowColDoubleClick(state, {1, 1});
    EXPECT_EQ(TakeRowColBatch(state).count, 65535);
}

// Three quick clicks with tool 20 and InsertRowNum 2: two empty rows at the first click,
// four more when the timer fires.
TEST(RowColBatch, ThreeQuickClicksInsertTwoRowsAtOnceAndFourFromTheTimer) {
    zt_test::ScopedProgramFolder folder;
    ASSERT_TRUE(folder.WriteIni("[InsertDelSet]\nInsertRowNum=2\n"));
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 12));
    for (int r = 1; r <= 12; ++r)
        doc.GetPlane(0)[static_cast<size_t>(r - 1) * doc.GetRowStride()] = r;
    const auto run = [&](int repeat) {
        RowColRequest request;
        request.tool = 20;
        request.cell = {1, 3};
        request.repeat = repeat;
        request.counts = ReadRowColCounts();
        DocEdit edit(doc, RowColToolParts(request));
        ASSERT_TRUE(RunRowColTool(doc, request));
        edit.Commit();
    };
    const auto column = [&] {
        std::vector<int> out;
        for (int r = 1; r <= 12; ++r)
            out.push_back(doc.GetPlane(0)[static_cast<size_t>(r - 1) * doc.GetRowStride()]);
        return out;
    };

    PatternViewState state;
    if (RowColPress(state, {0, 0})) run(1);
    EXPECT_EQ(column(), (std::vector<int>{1, 2, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10}));
    RowColDoubleClick(state, {0, 0});
    if (RowColPress(state, {0, 0})) run(1);
    EXPECT_EQ(column(), (std::vector<int>{1, 2, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10}));
    run(TakeRowColBatch(state).count);
    EXPECT_EQ(column(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 3, 4, 5, 6}));
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
}

}  // namespace row_col_batch_test
}  // namespace korvane
