// The tool action scheme: the canvas of an event, the cells a pending action keeps, and
// the commit of its cells as one undo step of the plane.

#include "korvane/view/core/tool_action.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/view/core/pending_cells.h"

namespace korvane {
namespace tool_action_test {

TEST(ToolActionTest, ThePendingResultReachesThePlaneOnlyAtTheCommitAndUndoesInOneStep) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 2));
    doc.GetPlane(2)[0] = 4;
    doc.SetModifiedFlag(false);
    const std::vector<uint8_t> before(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize());

    std::vector<uint8_t> working = LayerWith(doc.GetPlane(2), 6, 2, {});
    EXPECT_EQ(working, before);
    working[1] = 9;
    working[8] = 9;
    // What the action keeps between events: its own two cells, nothing of the plane.
    const PendingCells pending = CellsDiffering(doc.GetPlane(2), working.data(), 6, 2);
    EXPECT_EQ(pending.rect, (DocRect{0, 0, 2, 2}));
    EXPECT_EQ(pending.written, (std::vector<uint8_t>{0, 1, 1, 0}));
    EXPECT_EQ(doc.GetPlane(2)[1], 0);  // nothing stored while pending
    EXPECT_FALSE(doc.IsModified());

    // The next event's canvas is the plane with those cells over it.
    ASSERT_EQ(LayerWith(doc.GetPlane(2), 6, 2, pending), working);
    ASSERT_TRUE(StoreCanvas(doc, 2, LayerWith(doc.GetPlane(2), 6, 2, pending)));
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize()), working);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);

    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize()), before);
}

struct ChangeRecorder : DocListener {
    void OnDocChanged(const DocChange& change) override { changes.push_back(change); }
    std::vector<DocChange> changes;
};

// A 9 × 7 canvas whose changes are recorded, and an action's working copy.
class RecordedCommit : public ::testing::Test {
protected:
    RecordedCommit() {
        EXPECT_TRUE(doc.CreateCanvas(9, 7));
        doc.AddListener(&recorder);
    }
    ~RecordedCommit() override { doc.RemoveListener(&recorder); }

    CKorvaneDoc doc;
    ChangeRecorder recorder;
    std::vector<uint8_t> working;
};

TEST_F(RecordedCommit, TheCommitNamesTheCellsThatChangedAndWritesNothingElse) {
    working = LayerWith(doc.GetPlane(1), 9, 7, {});
    const int stride = doc.GetRowStride();
    working[2 * stride + 3] = 4;  // column 4, row 3
    working[4 * stride + 6] = 4;  // column 7, row 5
    working[4 * stride + 1] = 4;  // column 2, row 5
    ASSERT_TRUE(StoreCanvas(doc, 1, working));
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].cells, (DocRect{1, 2, 6, 3}));
    EXPECT_EQ(recorder.changes[0].planes, kUndoFlagPlane1);
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(1), doc.GetPlane(1) + doc.GetPlaneSize()), working);

    // Nothing changed: still one undo step, naming no cells.
    working = LayerWith(doc.GetPlane(1), 9, 7, {});
    ASSERT_TRUE(StoreCanvas(doc, 1, working));
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_EQ(recorder.changes[1].cells, DocRect{});
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
}

TEST_F(RecordedCommit, ACommitOfNamedCellsComparesAndCopiesOnlyThem) {
    working = LayerWith(doc.GetPlane(0), 9, 7, {});
    const int stride = doc.GetRowStride();
    working[3 * stride + 4] = 5;  // column 5, row 4: inside the named cells
    working[5 * stride + 8] = 6;  // column 9, row 6: outside them
    // Columns 3-6 of rows 3-5 were written.
    ASSERT_TRUE(StoreCanvas(doc, 0, working, DocRect{2, 2, 4, 3}));
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].cells, (DocRect{4, 3, 1, 1}));
    EXPECT_EQ(doc.GetPlane(0)[3 * stride + 4], 5);
    EXPECT_EQ(doc.GetPlane(0)[5 * stride + 8], 0);
    // Named cells beyond the canvas are cut to it.
    working[6 * stride + 8] = 7;
    ASSERT_TRUE(StoreCanvas(doc, 0, working, DocRect{7, 5, 100, 100}));
    EXPECT_EQ(recorder.changes[1].cells, (DocRect{8, 5, 1, 2}));
    EXPECT_EQ(doc.GetPlane(0)[6 * stride + 8], 7);
    EXPECT_EQ(doc.GetPlane(0)[5 * stride + 8], 6);
}

// The pending cells go in as they are: a cell of their rectangle they do not write keeps
// the plane's code, and the whole write is one undo step.
TEST_F(RecordedCommit, StoredCellsWriteOnlyTheirOwnCellsAsOneUndoStep) {
    const int stride = doc.GetRowStride();
    doc.GetPlane(2)[3 * stride + 3] = 8;  // column 4, row 4: inside the rectangle, not written
    const std::vector<uint8_t> before(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize());
    std::vector<uint8_t> drawn = before;
    drawn[2 * stride + 2] = 3;  // column 3, row 3
    drawn[4 * stride + 5] = 9;  // column 6, row 5
    const PendingCells cells = CellsDiffering(doc.GetPlane(2), drawn.data(), 9, 7);
    ASSERT_EQ(cells.rect, (DocRect{2, 2, 4, 3}));

    ASSERT_TRUE(StoreCells(doc, 2, cells));
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize()), drawn);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].cells, cells.rect);
    EXPECT_EQ(recorder.changes[0].planes, kUndoFlagPlane2);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize()), before);

    EXPECT_FALSE(StoreCells(doc, 7, cells));
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 0);
}

// An event's canvas is the plane as it is now with the pending cells over it, whatever the
// plane held when they were drawn: nothing of an older plane comes back.
TEST(ToolActionTest, TheCanvasIsThePlaneAsItIsWithThePendingCellsOverIt) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(7, 5));
    const int stride = doc.GetRowStride();
    uint8_t* plane = doc.GetPlane(2);
    std::vector<uint8_t> drawn(plane, plane + doc.GetPlaneSize());
    drawn[0] = 200;               // first row
    drawn[2 * stride + 6] = 200;  // last column of a middle row
    drawn[4 * stride + 6] = 200;  // last cell
    const PendingCells pending = CellsDiffering(plane, drawn.data(), 7, 5);
    EXPECT_EQ(pending.rect, (DocRect{0, 0, 7, 5}));
    EXPECT_EQ(pending.At(3, 1), std::nullopt);
    EXPECT_EQ(pending.At(6, 2), 200);
    // The plane changes under the pending cells.
    for (size_t i = 0; i < doc.GetPlaneSize(); ++i) plane[i] = static_cast<uint8_t>(i % 11);
    std::vector<uint8_t> expected(plane, plane + doc.GetPlaneSize());
    for (const size_t at : {size_t{0}, size_t(2 * stride + 6), size_t(4 * stride + 6)}) expected[at] = 200;
    EXPECT_EQ(LayerWith(plane, 7, 5, pending), expected);
    EXPECT_EQ(LayerWith(plane, 7, 5, {}), std::vector<uint8_t>(plane, plane + doc.GetPlaneSize()));
    EXPECT_TRUE(LayerWith(nullptr, 7, 5, pending).empty());
}

// An event that made only some rows replaces the pending cells of those rows and keeps
// the others: cells are added over (in place inside the rectangle, growing it outside),
// a row's cells are dropped, and the commit writes the cells left, in their own
// rectangle, or nothing at all.
TEST(ToolActionTest, PendingCellsOfSomeRowsAreReplacedAndTheRestKept) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 5));
    const int stride = doc.GetRowStride();
    const uint8_t* plane = doc.GetPlane(0);
    std::vector<uint8_t> grid(plane, plane + doc.GetPlaneSize());
    grid[1 * stride + 1] = 3;  // (2, 2)
    grid[1 * stride + 2] = 4;  // (3, 2)
    PendingCells cells = CellsDiffering(plane, grid.data(), 6, 5);
    ASSERT_EQ(cells.rect, (DocRect{1, 1, 2, 1}));

    grid.assign(plane, plane + doc.GetPlaneSize());
    grid[3 * stride + 4] = 7;  // (5, 4): outside the rectangle
    cells.Add(CellsDiffering(plane, grid.data(), 6, 5));
    EXPECT_EQ(cells.rect, (DocRect{1, 1, 4, 3}));
    EXPECT_EQ(cells.At(1, 1), 3);
    EXPECT_EQ(cells.At(2, 1), 4);
    EXPECT_EQ(cells.At(4, 3), 7);
    EXPECT_EQ(cells.At(3, 2), std::nullopt);

    grid.assign(plane, plane + doc.GetPlaneSize());
    grid[1 * stride + 2] = 9;  // (3, 2) again: inside, the later code wins
    cells.Add(CellsDiffering(plane, grid.data(), 6, 5));
    EXPECT_EQ(cells.rect, (DocRect{1, 1, 4, 3}));
    EXPECT_EQ(cells.At(2, 1), 9);
    EXPECT_EQ(cells.At(1, 1), 3);

    PendingCells upper = cells;
    upper.DropRows(0, 2);
    EXPECT_EQ(upper.At(1, 1), std::nullopt);
    EXPECT_EQ(upper.At(4, 3), 7);
    const PendingCells trimmed = upper.Trimmed();
    EXPECT_EQ(trimmed.rect, (DocRect{4, 3, 1, 1}));
    EXPECT_EQ(trimmed.At(4, 3), 7);
    EXPECT_EQ(trimmed.codes.size(), 1u);

    ASSERT_TRUE(StoreCells(doc, 0, upper));
    EXPECT_EQ(doc.GetPlane(0)[3 * stride + 4], 7);
    EXPECT_EQ(doc.GetPlane(0)[1 * stride + 1], 0);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    // Every row dropped: no cell is written, though the commit is a step as any other.
    cells.DropRows(0, 5);
    EXPECT_TRUE(cells.Trimmed().Empty());
    ASSERT_TRUE(StoreCells(doc, 0, cells));
    EXPECT_EQ(doc.GetPlane(0)[3 * stride + 4], 7);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
}

// The cells a drawing writes, found without the grid it will go over: codes 0 and 255
// are cells like any other, a cell it leaves is none, and the rectangle is theirs. Over
// a grid, only the cells whose code would change make the changed rectangle.
TEST(ToolActionTest, TheCellsADrawingWritesAreItsOwnWhateverTheyHold) {
    const int32_t width = 6, height = 4, stride = 8;
    const PendingCells cells = CellsDrawn(width, height, [&](uint8_t* grid) {
        grid[1 * stride + 1] = 0;    // (2, 2)
        grid[1 * stride + 4] = 255;  // (5, 2)
        grid[2 * stride + 3] = 7;    // (4, 3)
    });
    EXPECT_EQ(cells.rect, (DocRect{1, 1, 4, 2}));
    EXPECT_EQ(cells.At(1, 1), 0);
    EXPECT_EQ(cells.At(4, 1), 255);
    EXPECT_EQ(cells.At(3, 2), 7);
    EXPECT_EQ(cells.At(2, 1), std::nullopt);
    EXPECT_TRUE(CellsDrawn(width, height, [](uint8_t*) {}).Empty());

    std::vector<uint8_t> grid(static_cast<size_t>(stride * height), 9);
    grid[1 * stride + 1] = 0;
    grid[1 * stride + 4] = 255;
    EXPECT_EQ(ChangedRect(cells, grid.data(), width, height), (DocRect{3, 2, 1, 1}));
    grid[2 * stride + 3] = 7;
    EXPECT_EQ(ChangedRect(cells, grid.data(), width, height), std::nullopt);
    PutCells(grid.data(), width, height, cells, 0, height);
    EXPECT_EQ(grid[1 * stride + 2], 9);
}

TEST(ToolActionTest, ACanvasOfAnotherSizeIsDroppedNotStored) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 2));
    std::vector<uint8_t> working(3, 7);
    EXPECT_FALSE(StoreCanvas(doc, 0, working));
    EXPECT_EQ(doc.GetPlane(0)[0], 0);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 0);
}

}  // namespace tool_action_test
}  // namespace korvane
