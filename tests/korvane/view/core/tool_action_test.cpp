// The tool action scheme: the working copy of a pending action and its commit as one
// undo step of the plane.

#include "korvane/view/core/tool_action.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"

namespace korvane {
namespace tool_action_test {

TEST(ToolActionTest, ThePendingResultReachesThePlaneOnlyAtTheCommitAndUndoesInOneStep) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 2));
    doc.GetPlane(2)[0] = 4;
    doc.SetModifiedFlag(false);
    const std::vector<uint8_t> before(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize());

    std::vector<uint8_t> working;
    bool idle = true;
    BeginToolAction(doc, 2, working, idle);
    EXPECT_FALSE(idle);
    EXPECT_EQ(working, before);
    working[1] = 9;
    working[8] = 9;
    EXPECT_EQ(doc.GetPlane(2)[1], 0);  // nothing stored while pending
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(CommitToolAction(doc, 2, working, idle));
    EXPECT_TRUE(idle);
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize()), working);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    // A second commit finds nothing pending.
    EXPECT_FALSE(CommitToolAction(doc, 2, working, idle));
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
    bool idle = true;
};

TEST_F(RecordedCommit, TheCommitNamesTheCellsThatChangedAndWritesNothingElse) {
    BeginToolAction(doc, 1, working, idle);
    const int stride = doc.GetRowStride();
    working[2 * stride + 3] = 4;  // column 4, row 3
    working[4 * stride + 6] = 4;  // column 7, row 5
    working[4 * stride + 1] = 4;  // column 2, row 5
    ASSERT_TRUE(CommitToolAction(doc, 1, working, idle));
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].cells, (DocRect{1, 2, 6, 3}));
    EXPECT_EQ(recorder.changes[0].planes, kUndoFlagPlane1);
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(1), doc.GetPlane(1) + doc.GetPlaneSize()), working);

    // Nothing changed: still one undo step, naming no cells.
    BeginToolAction(doc, 1, working, idle);
    ASSERT_TRUE(CommitToolAction(doc, 1, working, idle));
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_EQ(recorder.changes[1].cells, DocRect{});
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
}

TEST_F(RecordedCommit, ACommitOfNamedCellsComparesAndCopiesOnlyThem) {
    BeginToolAction(doc, 0, working, idle);
    const int stride = doc.GetRowStride();
    working[3 * stride + 4] = 5;  // column 5, row 4: inside the named cells
    working[5 * stride + 8] = 6;  // column 9, row 6: outside them
    // Columns 3-6 of rows 3-5 were written.
    ASSERT_TRUE(CommitToolAction(doc, 0, working, idle, DocRect{2, 2, 4, 3}));
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].cells, (DocRect{4, 3, 1, 1}));
    EXPECT_EQ(doc.GetPlane(0)[3 * stride + 4], 5);
    EXPECT_EQ(doc.GetPlane(0)[5 * stride + 8], 0);
    // Named cells beyond the canvas are cut to it.
    working[6 * stride + 8] = 7;
    idle = false;
    ASSERT_TRUE(CommitToolAction(doc, 0, working, idle, DocRect{7, 5, 100, 100}));
    EXPECT_EQ(recorder.changes[1].cells, (DocRect{8, 5, 1, 2}));
    EXPECT_EQ(doc.GetPlane(0)[6 * stride + 8], 7);
    EXPECT_EQ(doc.GetPlane(0)[5 * stride + 8], 6);
}

// The copy a new action starts from equals the plane whatever the last action left in
// it: a cancelled stroke, an edit made elsewhere, another layer, another canvas size.
TEST(ToolActionTest, AnActionStartsFromThePlaneWhateverTheCopyHeld) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(7, 5));
    const int stride = doc.GetRowStride();
    for (size_t i = 0; i < doc.GetPlaneSize(); ++i) doc.GetPlane(2)[i] = static_cast<uint8_t>(i % 11);
    const std::vector<uint8_t> plane(doc.GetPlane(2), doc.GetPlane(2) + doc.GetPlaneSize());
    std::vector<uint8_t> stale = plane;
    stale[0] = 200;                   // first row
    stale[2 * stride + 6] = 200;      // last column of a middle row
    stale[stale.size() - 1] = 200;    // last byte
    const std::vector<uint8_t> copies[] = {stale, std::vector<uint8_t>(plane.size(), 0),
                                           std::vector<uint8_t>(3, 1), {}};
    for (const std::vector<uint8_t>& held : copies) {
        std::vector<uint8_t> working = held;
        bool idle = true;
        BeginToolAction(doc, 2, working, idle);
        EXPECT_FALSE(idle);
        EXPECT_EQ(working, plane) << "held " << held.size() << " bytes";
    }
}

TEST(ToolActionTest, AWorkingCopyOfAnotherSizeIsDroppedNotStored) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 2));
    std::vector<uint8_t> working(3, 7);
    bool idle = false;
    EXPECT_FALSE(CommitToolAction(doc, 0, working, idle));
    EXPECT_TRUE(idle);
    EXPECT_EQ(doc.GetPlane(0)[0], 0);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 0);
}

}  // namespace tool_action_test
}  // namespace korvane
