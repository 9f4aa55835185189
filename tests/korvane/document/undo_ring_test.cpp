/*
 * Checks the undo ring's bookkeeping alone, with no document data: how pushes and steps back and
 * forward move the index, the undo and redo counts and the slot flags.
 */
#include "korvane/document/undo_ring.h"

#include <gtest/gtest.h>

namespace undo_ring_test {

using korvane::CUndoRing;

TEST(UndoRing, StartsEmptyAndPushSetsFlagsOfTheNextSlot) {
    CUndoRing ring;
    EXPECT_FALSE(ring.CanUndo());
    EXPECT_FALSE(ring.CanRedo());
    EXPECT_EQ(ring.GetCurIndex(), 0);
    ring.Push(0x87);
    EXPECT_EQ(ring.GetCurIndex(), 1);
    EXPECT_EQ(ring.GetSlotFlags(1), 0x87);
    EXPECT_EQ(ring.GetSlotFlags(0), 0);
    EXPECT_EQ(ring.GetSlotFlags(51), 0);
    EXPECT_EQ(ring.GetSlotFlags(-1), 0);
    ring.StepBack();
    EXPECT_EQ(ring.GetCurIndex(), 0);
    ring.StepBack();  // nothing left to undo: no change
    EXPECT_EQ(ring.GetCurIndex(), 0);
    EXPECT_EQ(ring.GetRedoCount(), 1);
    ring.Reset();
    EXPECT_FALSE(ring.CanRedo());
    EXPECT_EQ(ring.GetSlotFlags(1), 0);
}

TEST(UndoRing, IndexWrapsBothWaysAndCountsStopAtFifty) {
    CUndoRing ring;
    // The slots are 0 to 50, so the 51st push wraps the index from 50 to 0 while the undo count
    // stays at its cap of 50.
    for (int i = 0; i < 51; ++i) ring.Push(1);
    EXPECT_EQ(ring.GetCurIndex(), 0);
    EXPECT_EQ(ring.GetUndoCount(), 50);
    ring.StepBack();
    EXPECT_EQ(ring.GetCurIndex(), 50);
    ring.StepForward();
    EXPECT_EQ(ring.GetCurIndex(), 0);
    EXPECT_EQ(ring.GetUndoCount(), 50);
    ring.StepForward();  // nothing to redo
    EXPECT_EQ(ring.GetCurIndex(), 0);
}

}  // namespace undo_ring_test
