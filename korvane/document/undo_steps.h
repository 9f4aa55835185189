#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "korvane/document/undo_ring.h"
#include "korvane/document/undo_snapshot.h"

namespace korvane {

// The four parts a step can change, in the order of their flag bits.
enum UndoPart : int { kUndoPartPlane0, kUndoPartPlane1, kUndoPartPlane2, kUndoPartStrip };
inline constexpr int kUndoPartCount = 4;

// Flag bit of a part: bits 0-2 for the planes, bit 7 for the function strip.
uint8_t UndoFlagOf(int part);

// Used columns of a function-strip row; the strip is snapshotted transposed with them.
inline constexpr int32_t kUndoStripWidth = 130;

// Where a part's content lives now: h rows of PaddedWidth(w) bytes. For the strip, w is
// kUndoStripWidth. A null data pointer stands for a part whose view is missing: it is
// skipped by every step.
struct UndoGrid {
    uint8_t* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};
using UndoGrids = std::array<UndoGrid, kUndoPartCount>;

// Rows first..first+count-1 of a part, 0-based in stored order.
struct UndoRows {
    int32_t first = 0;
    int32_t count = 0;
};

// The snapshot rings: 51 entries for each part (the pattern view's three planes and the
// function-strip view's strip); entry n belongs to the step that starts at ring index n.
// An entry holds the rows the step may change as they were before it and, once it has
// been undone, as they were after it: a step of a few rows keeps only those.
class CUndoSnapshots {
public:
    // Encodes the grid, or only its `rows`, into the part's entry of slot as it is before
    // the step (planes row by row, the strip transposed). A part or slot out of range is
    // ignored; rows outside the grid leave an entry that restores nothing.
    void Store(int part, int32_t slot, const UndoGrid& grid);
    void Store(int part, int32_t slot, const UndoGrid& grid, UndoRows rows);
    // Encodes the same rows of the grid as they are after the step, for its redo.
    void StoreAfter(int part, int32_t slot, const UndoGrid& grid);
    // Decodes the part's entry of slot, before or after its step, into its rows of the
    // grid; false (grid untouched) when the entry was not stored for a grid of this size
    // (after: not stored since its step was undone) or the part or slot is out of range.
    bool Restore(int part, int32_t slot, const UndoGrid& grid) const;
    bool RestoreAfter(int part, int32_t slot, const UndoGrid& grid) const;
    // Takes back the last Store of the part into slot, for a step that was not pushed:
    // decodes it into the grid as Restore does and puts back the entry it replaced, so
    // that a step undone from that slot can still be redone.
    bool Withdraw(int part, int32_t slot, const UndoGrid& grid);
    // Empties every snapshot (the canvas size changed).
    void Clear();
    // The runs of the entry before its step; empty for a part or slot out of range.
    const UndoSnapshot& Get(int part, int32_t slot) const;

private:
    struct Entry {
        int32_t width = 0;
        int32_t height = 0;
        UndoRows rows;
        UndoSnapshot before;
        UndoSnapshot after;
        bool afterStored = false;
    };
    static bool Decode(const Entry& entry, const UndoSnapshot& runs, int part, const UndoGrid& grid);

    std::array<std::array<Entry, kUndoSlots>, kUndoPartCount> m_rings;
    // The entry each part's last Store replaced.
    std::array<Entry, kUndoPartCount> m_replaced;
};

// Recording a step, before the editor changes anything: the current content of every
// part flagged in flags (only `rows` of it when given) goes into the current slot. The
// editor then changes the parts and calls ring.Push(flags); when it changes nothing or
// fails halfway it skips the push and takes the snapshots back with
// CUndoSnapshots::Withdraw at ring.GetCurIndex().
void RecordUndoStep(const CUndoRing& ring, CUndoSnapshots& snapshots, uint8_t flags,
                    const UndoGrids& grids, std::optional<UndoRows> rows = std::nullopt);

// Undo: the ring steps back, the flagged parts' rows of the step are stored as they are
// now (for redo) and decoded as they were before it. False when there was no
// step to undo.
bool UndoStep(CUndoRing& ring, CUndoSnapshots& snapshots, const UndoGrids& grids);

// Redo: the parts flagged in the next slot are decoded as they were after its step, and
// the ring steps forward. False when there was no step to redo.
bool RedoStep(CUndoRing& ring, const CUndoSnapshots& snapshots, const UndoGrids& grids);

}  // namespace korvane
