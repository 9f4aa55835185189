#pragma once

#include <array>
#include <cstdint>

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

// The snapshot rings: 51 snapshots for each part (the pattern view's three planes and
// the function-strip view's strip); slot n belongs to ring index n.
class CUndoSnapshots {
public:
    // Encodes the grid into the part's snapshot of slot (planes row by row, the strip
    // transposed). A part or slot out of range is ignored.
    void Store(int part, int32_t slot, const UndoGrid& grid);
    // Decodes the part's snapshot of slot into the grid; false (grid untouched) when the
    // snapshot does not fit it or the part or slot is out of range.
    bool Restore(int part, int32_t slot, const UndoGrid& grid) const;
    // Empties every snapshot (the canvas size changed).
    void Clear();
    // Empty for a part or slot out of range.
    const UndoSnapshot& Get(int part, int32_t slot) const;

private:
    std::array<std::array<UndoSnapshot, kUndoSlots>, kUndoPartCount> m_rings;
};

// Recording a step, before the editor changes anything: the current content of every
// part flagged in flags goes into the current slot. The editor then changes the parts
// and calls ring.Push(flags); when it changes nothing it skips the push (the snapshots
// are overwritten by the next step), and when it fails halfway it restores them with
// CUndoSnapshots::Restore at ring.GetCurIndex().
void RecordUndoStep(const CUndoRing& ring, CUndoSnapshots& snapshots, uint8_t flags,
                    const UndoGrids& grids);

// Undo: the flagged parts of the current slot are stored (for redo), the ring steps
// back and the flagged parts are decoded from the new slot. False when there was no
// step to undo.
bool UndoStep(CUndoRing& ring, CUndoSnapshots& snapshots, const UndoGrids& grids);

// Redo: the ring steps forward and the parts flagged in the new slot are decoded from
// it. False when there was no step to redo.
bool RedoStep(CUndoRing& ring, const CUndoSnapshots& snapshots, const UndoGrids& grids);

}  // namespace korvane
