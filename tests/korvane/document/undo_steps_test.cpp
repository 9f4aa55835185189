/*
 * Exercises undo and redo of a document's four parts, three planes and a strip, on plain byte
 * vectors. A step has a fixed order: RecordUndoStep saves the flagged parts while they still hold
 * the old bytes, the test edits them, and Push then moves the ring's index on. UndoStep and
 * RedoStep take a ring and its snapshots together and rewrite the parts in place. The tests
 * compare the bytes and the ring's counts with what each step should have left.
 */
#include "korvane/document/undo_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace undo_steps_test {

using korvane::CUndoRing;
using korvane::CUndoSnapshots;
using korvane::UndoGrid;
using korvane::UndoGrids;

// A document-shaped set of parts: three planes of w x h and a strip of h rows of 132.
struct Parts {
    // The vectors start zeroed, which the tests rely on as the state before the first step. Plane
    // rows are padded, so a width of 5 takes 8 bytes a row.
    Parts(int32_t w, int32_t h)
        : w(w), h(h), planes(3, std::vector<uint8_t>(korvane::PaddedWidth(w) * h)),
          strip(132 * h) {}

    // The views point into the vectors, so they hold only while this object lives and its vectors
    // are not resized.
    UndoGrids Grids() {
        UndoGrids g;
        for (int i = 0; i < 3; ++i) g[i] = UndoGrid{planes[i].data(), w, h};
        g[korvane::kUndoPartStrip] = UndoGrid{strip.data(), korvane::kUndoStripWidth, h};
        return g;
    }

    int32_t w, h;
    std::vector<std::vector<uint8_t>> planes;
    std::vector<uint8_t> strip;
};

// Every step paints the whole of plane 0 with its own number, so the plane names the
// step it shows.
TEST(UndoSteps, FiftyOneStepsAllowFiftyUndosAndAsManyRedos) {
    Parts parts(5, 3);
    CUndoRing ring;
    CUndoSnapshots snaps;
    auto& plane = parts.planes[0];
    for (int step = 1; step <= 51; ++step) {
        // Recording comes before the paint, so the snapshot of step n holds the plane filled with
        // n - 1.
        korvane::RecordUndoStep(ring, snaps, 0x01, parts.Grids());
        std::fill(plane.begin(), plane.end(), static_cast<uint8_t>(step));
        ring.Push(0x01);
    }
    for (int undo = 1; undo <= 50; ++undo) {
        // Undo u shows step 51 - u. The 50th shows step 1, and the blank plane before step 1 is
        // out of reach because the ring keeps 50 steps.
        ASSERT_TRUE(korvane::UndoStep(ring, snaps, parts.Grids())) << undo;
        EXPECT_EQ(plane, std::vector<uint8_t>(plane.size(), static_cast<uint8_t>(51 - undo)));
    }
    EXPECT_FALSE(korvane::UndoStep(ring, snaps, parts.Grids()));
    EXPECT_EQ(plane, std::vector<uint8_t>(plane.size(), 1));

    for (int redo = 1; redo <= 50; ++redo) {
        // The last redo brings back 51, a state that no RecordUndoStep call saw, so undoing must
        // itself keep what it replaces.
        ASSERT_TRUE(korvane::RedoStep(ring, snaps, parts.Grids())) << redo;
        EXPECT_EQ(plane[0], 1 + redo);
    }
    EXPECT_FALSE(korvane::RedoStep(ring, snaps, parts.Grids()));
    EXPECT_EQ(plane, std::vector<uint8_t>(plane.size(), 51));
}

TEST(UndoSteps, NewStepAfterTwoUndosDropsTheRedoSteps) {
    Parts parts(4, 2);
    CUndoRing ring;
    CUndoSnapshots snaps;
    auto& plane = parts.planes[1];
    for (int step = 1; step <= 3; ++step) {
        korvane::RecordUndoStep(ring, snaps, 0x02, parts.Grids());
        plane[0] = static_cast<uint8_t>(step);
        ring.Push(0x02);
    }
    ASSERT_TRUE(korvane::UndoStep(ring, snaps, parts.Grids()));
    ASSERT_TRUE(korvane::UndoStep(ring, snaps, parts.Grids()));
    EXPECT_EQ(plane[0], 1);
    // This step starts from the plane showing 1, so undoing it must give 1 again, not the 2 or 3
    // of the dropped steps.
    korvane::RecordUndoStep(ring, snaps, 0x02, parts.Grids());
    plane[0] = 9;
    ring.Push(0x02);
    EXPECT_FALSE(ring.CanRedo());
    EXPECT_FALSE(korvane::RedoStep(ring, snaps, parts.Grids()));
    EXPECT_EQ(plane[0], 9);
    ASSERT_TRUE(korvane::UndoStep(ring, snaps, parts.Grids()));
    EXPECT_EQ(plane[0], 1);
}

TEST(UndoSteps, UndoRestoresOnlyTheFlaggedParts) {
    struct Case {
        uint8_t flags;
        bool restored[4];
    };
    // Bits 0x01, 0x02 and 0x04 stand for planes 0 to 2 and 0x80 for the strip; 0x06 is therefore
    // planes 1 and 2.
    const Case cases[] = {
        {0x80, {false, false, false, true}},
        {0x01, {true, false, false, false}},
        {0x06, {false, true, true, false}},
        {0x87, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        Parts parts(7, 4);
        CUndoRing ring;
        CUndoSnapshots snaps;
        // Recorded while all parts are zero, so a restored part reads 0 and one left alone keeps
        // the 3 written below.
        korvane::RecordUndoStep(ring, snaps, c.flags, parts.Grids());
        // Every part changes; the step owns only the flagged ones.
        for (auto& p : parts.planes) std::fill(p.begin(), p.end(), uint8_t{3});
        std::fill(parts.strip.begin(), parts.strip.end(), uint8_t{3});
        ring.Push(c.flags);
        ASSERT_TRUE(korvane::UndoStep(ring, snaps, parts.Grids()));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(parts.planes[i][5], c.restored[i] ? 0 : 3) << int(c.flags) << " plane " << i;
        }
        EXPECT_EQ(parts.strip[131], c.restored[3] ? 0 : 3) << int(c.flags);
        // After the redo the parts read 3 whatever the flags: flagged ones are put back, the
        // others never lost it.
        ASSERT_TRUE(korvane::RedoStep(ring, snaps, parts.Grids()));
        EXPECT_EQ(parts.planes[0][5], 3);
        EXPECT_EQ(parts.strip[131], 3);
    }
}

TEST(UndoSteps, PartWithoutViewIsSkipped) {
    Parts parts(4, 2);
    CUndoRing ring;
    CUndoSnapshots snaps;
    UndoGrids grids = parts.Grids();
    // The flags still name the strip, but with an empty view there is nothing to save or restore;
    // the undo must succeed for plane 0 and leave the strip's 4.
    grids[korvane::kUndoPartStrip] = UndoGrid{};
    korvane::RecordUndoStep(ring, snaps, 0x81, grids);
    parts.planes[0][0] = 4;
    parts.strip[0] = 4;
    ring.Push(0x81);
    ASSERT_TRUE(korvane::UndoStep(ring, snaps, grids));
    EXPECT_EQ(parts.planes[0][0], 0);
    EXPECT_EQ(parts.strip[0], 4);
}

// Steps of a few rows of plane 0 and the strip, undone and redone in every order: each
// state is restored byte for byte, a redo survives a step that was withdrawn, and a new
// step drops the steps after it.
TEST(UndoSteps, StepsOfSomeRowsUndoAndRedoExactly) {
    Parts parts(9, 12);
    CUndoRing ring;
    CUndoSnapshots snaps;
    // Returns copies of both vectors, so later edits do not alter the saved states.
    const auto state = [&] { return std::make_pair(parts.planes[0], parts.strip); };
    std::vector<decltype(state())> states{state()};  // states[i]: after i steps
    size_t now = 0;
    uint32_t seed = 7;
    // A fixed seed makes every run repeat the same operations. The high bits are used because the
    // low bits of such a generator repeat after short cycles.
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int op = 0; op < 400; ++op) {
        const uint32_t kind = next(6);
        if (kind == 0 && ring.CanUndo()) {
            ASSERT_TRUE(korvane::UndoStep(ring, snaps, parts.Grids()));
            --now;
        } else if (kind == 1 && ring.CanRedo()) {
            ASSERT_TRUE(korvane::RedoStep(ring, snaps, parts.Grids()));
            ++now;
        } else {
            // The rows stay inside the 12 of the grid: first = 9 allows a count of 1 to 3, and
            // first = 11 only 1.
            const int32_t first = static_cast<int32_t>(next(12));
            const korvane::UndoRows rows{first, static_cast<int32_t>(1 + next(12 - first))};
            korvane::RecordUndoStep(ring, snaps, 0x81, parts.Grids(), rows);
            for (int32_t r = rows.first; r < rows.first + rows.count; ++r) {
                // Edits stay within the recorded rows, as only those are saved. The stride is 12
                // for a width of 9, so padding bytes change too and must also come back.
                parts.planes[0][r * 12 + next(12)] = static_cast<uint8_t>(next(256));
                parts.strip[r * 132 + next(130)] = static_cast<uint8_t>(next(256));
            }
            if (kind == 2) {
                // Withdrawn: the parts come back and the steps to redo stay.
                for (const int part : {int{korvane::kUndoPartPlane0}, int{korvane::kUndoPartStrip}})
                    ASSERT_TRUE(snaps.Withdraw(part, ring.GetCurIndex(), parts.Grids()[part]));
            } else {
                ring.Push(0x81);
                // Drops the states after the current one, as the push drops the steps to redo.
                states.resize(now + 1);
                states.push_back(state());
                ++now;
                // The ring keeps the last 50 steps.
                if (states.size() > 51) {
                    // 51 states are 50 steps plus the starting point. Removing the oldest shifts
                    // the list, so the position moves down with it.
                    states.erase(states.begin());
                    --now;
                }
            }
        }
        ASSERT_EQ(state(), states[now]) << "operation " << op;
        ASSERT_EQ(ring.GetUndoCount(), now);
        ASSERT_EQ(ring.GetRedoCount(), states.size() - 1 - now);
    }
}

TEST(UndoSteps, ClearEmptiesEverySnapshot) {
    Parts parts(4, 2);
    CUndoSnapshots snaps;
    // The part is all zero, yet its snapshot is not empty, since the runs cover zero bytes as
    // well.
    snaps.Store(korvane::kUndoPartPlane2, 7, parts.Grids()[2]);
    EXPECT_FALSE(snaps.Get(korvane::kUndoPartPlane2, 7).empty());
    snaps.Clear();
    EXPECT_TRUE(snaps.Get(korvane::kUndoPartPlane2, 7).empty());
    EXPECT_TRUE(snaps.Get(9, 7).empty());
}

TEST(UndoSteps, SnapshotOfAnotherSizeIsRejectedOnRestore) {
    Parts small(4, 2), large(8, 2);
    CUndoSnapshots snaps;
    small.planes[0][1] = 6;
    snaps.Store(korvane::kUndoPartPlane0, 3, small.Grids()[0]);
    std::fill(large.planes[0].begin(), large.planes[0].end(), uint8_t{1});
    // The snapshot covers 4 x 2 = 8 bytes and the large plane has 16, so it is refused before a
    // byte is written. The refusal must not spoil it for the plane it fits.
    EXPECT_FALSE(snaps.Restore(korvane::kUndoPartPlane0, 3, large.Grids()[0]));
    EXPECT_EQ(large.planes[0], std::vector<uint8_t>(16, 1));
    small.planes[0][1] = 0;
    EXPECT_TRUE(snaps.Restore(korvane::kUndoPartPlane0, 3, small.Grids()[0]));
    EXPECT_EQ(small.planes[0][1], 6);
}

}  // namespace undo_steps_test
