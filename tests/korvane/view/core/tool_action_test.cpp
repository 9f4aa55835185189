// The tool action scheme: the working copy of a pending action and its commit as one
// undo step of the plane.

#include "korvane/view/core/tool_action.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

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

}  // namespace
}  // namespace korvane
