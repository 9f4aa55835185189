// The pieces' undo snapshots of the slots of the undo ring.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "korvane/document/piece_undo.h"

namespace korvane {
namespace piece_snapshots_test {

PiecesSnapshot Flags(uint32_t flags) {
    PiecesSnapshot snapshot;
    snapshot.machineFlags = flags;
    return snapshot;
}

// A set that never stored, or was cleared, holds nothing in any slot, in range or not.
TEST(PieceSnapshots, EmptyAnswersNothingForEverySlot) {
    CPieceSnapshots fresh;
    CPieceSnapshots cleared;
    cleared.Store(3, Flags(7));
    cleared.StoreAfter(3, Flags(8));
    cleared.Clear();
    for (CPieceSnapshots* set : {&fresh, &cleared}) {
        for (const int32_t slot : {-1, 0, 3, kUndoSlots - 1, kUndoSlots}) {
            EXPECT_EQ(set->Before(slot), nullptr) << slot;
            EXPECT_EQ(set->After(slot), nullptr) << slot;
            EXPECT_FALSE(set->Withdraw(slot).has_value()) << slot;
        }
    }
}

// Each slot keeps its own states; a withdrawn store gives back what it stored and puts
// back the entry it replaced; slots out of range are ignored.
TEST(PieceSnapshots, StoresWithdrawsAndIgnoresSlotsOutOfRange) {
    CPieceSnapshots set;
    set.StoreAfter(kUndoSlots - 1, Flags(9));
    set.Store(0, Flags(1));
    set.StoreAfter(0, Flags(2));
    set.Store(kUndoSlots, Flags(5));
    set.StoreAfter(-1, Flags(6));
    ASSERT_NE(set.Before(0), nullptr);
    EXPECT_EQ(set.Before(0)->machineFlags, 1u);
    ASSERT_NE(set.After(0), nullptr);
    EXPECT_EQ(set.After(0)->machineFlags, 2u);
    ASSERT_NE(set.After(kUndoSlots - 1), nullptr);
    EXPECT_EQ(set.After(kUndoSlots - 1)->machineFlags, 9u);
    EXPECT_EQ(set.Before(1), nullptr);
    EXPECT_EQ(set.Before(kUndoSlots), nullptr);
    EXPECT_EQ(set.After(-1), nullptr);

    set.Store(0, Flags(3));
    const std::optional<PiecesSnapshot> withdrawn = set.Withdraw(0);
    ASSERT_TRUE(withdrawn.has_value());
    EXPECT_EQ(withdrawn->machineFlags, 3u);
    ASSERT_NE(set.Before(0), nullptr);
    EXPECT_EQ(set.Before(0)->machineFlags, 1u);
    ASSERT_NE(set.After(0), nullptr);
    EXPECT_EQ(set.After(0)->machineFlags, 2u);
}

}  // namespace piece_snapshots_test
}  // namespace korvane
