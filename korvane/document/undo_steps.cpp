/*
 * Moves steps between the live grids and run-length snapshots, with one ring of entries per part.
 * RecordUndoStep saves the flagged parts before an edit, UndoStep saves the edited rows and brings
 * back the old ones, and RedoStep brings back the edited ones. A step's snapshots sit in the slot
 * where it starts and its flags in the slot where it ends, so the order of reading the index and
 * moving the ring matters throughout.
 */
#include "korvane/document/undo_steps.h"

#include <cstddef>
#include <utility>

namespace korvane {
namespace {

bool ValidPart(int part) { return part >= 0 && part < kUndoPartCount; }
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kUndoSlots; }
int TransposeOf(int part) { return part == kUndoPartStrip ? 1 : 0; }

// Where row `first` of the grid starts.
uint8_t* RowsOf(const UndoGrid& grid, int32_t first) {
    if (grid.data == nullptr) return nullptr;
    return grid.data + static_cast<size_t>(first) * static_cast<size_t>(PaddedWidth(grid.width));
}

}  // namespace

uint8_t UndoFlagOf(int part) {
    // Indexed by UndoPart, so the order must match that enum.
    static constexpr uint8_t kFlags[kUndoPartCount] = {kUndoFlagPlane0, kUndoFlagPlane1,
                                                       kUndoFlagPlane2, kUndoFlagStrip};
    return ValidPart(part) ? kFlags[part] : 0;
}

void CUndoSnapshots::Store(int part, int32_t slot, const UndoGrid& grid) {
    Store(part, slot, grid, UndoRows{0, grid.height});
}

void CUndoSnapshots::Store(int part, int32_t slot, const UndoGrid& grid, UndoRows rows) {
    if (!ValidPart(part) || !ValidSlot(slot)) return;
    // The replaced entry is kept for Withdraw; the one replaced before lends its buffers.
    Entry& entry = m_rings[part][slot];
    std::swap(m_replaced[part], entry);
    // The swap brought in an older entry, so its size and after-runs are wiped. A size of 0 x 0
    // makes Decode refuse it for a real grid if the rows turn out to be invalid.
    entry.width = entry.height = 0;
    entry.after.clear();
    entry.afterStored = false;
    // Subtracting avoids an overflow of first + count. With height 100, first 98 and count 3, 98 >
    // 97 rejects the rows.
    if (rows.first < 0 || rows.count < 0 || rows.first > grid.height - rows.count) {
        entry.before.clear();
        return;
    }
    entry.width = grid.width;
    entry.height = grid.height;
    entry.rows = rows;
    EncodeSnapshot(entry.before, RowsOf(grid, rows.first), grid.width, rows.count, TransposeOf(part));
}

void CUndoSnapshots::StoreAfter(int part, int32_t slot, const UndoGrid& grid) {
    if (!ValidPart(part) || !ValidSlot(slot)) return;
    Entry& entry = m_rings[part][slot];
    if (entry.width != grid.width || entry.height != grid.height) return;
    // Uses the row range kept by Store, so the before and after runs cover the same bytes.
    EncodeSnapshot(entry.after, RowsOf(grid, entry.rows.first), grid.width, entry.rows.count, TransposeOf(part));
    entry.afterStored = true;
}

bool CUndoSnapshots::Restore(int part, int32_t slot, const UndoGrid& grid) const {
    if (!ValidPart(part) || !ValidSlot(slot)) return false;
    const Entry& entry = m_rings[part][slot];
    return Decode(entry, entry.before, part, grid);
}

bool CUndoSnapshots::RestoreAfter(int part, int32_t slot, const UndoGrid& grid) const {
    if (!ValidPart(part) || !ValidSlot(slot)) return false;
    const Entry& entry = m_rings[part][slot];
    return entry.afterStored && Decode(entry, entry.after, part, grid);
}

bool CUndoSnapshots::Withdraw(int part, int32_t slot, const UndoGrid& grid) {
    if (!ValidPart(part) || !ValidSlot(slot)) return false;
    // Must come before the move below, which replaces the runs being decoded.
    const bool restored = Restore(part, slot, grid);
    m_rings[part][slot] = std::move(m_replaced[part]);
    // One replaced entry is kept per part, so a Store can be withdrawn once, and only until the
    // part's next Store.
    m_replaced[part] = Entry{};
    return restored;
}

bool CUndoSnapshots::Decode(const Entry& entry, const UndoSnapshot& runs, int part, const UndoGrid& grid) {
    if (entry.width != grid.width || entry.height != grid.height) return false;
    return DecodeSnapshot(runs, RowsOf(grid, entry.rows.first), grid.width, entry.rows.count, TransposeOf(part));
}

void CUndoSnapshots::Clear() {
    for (auto& ring : m_rings) {
        for (Entry& entry : ring) entry = Entry{};
    }
    m_replaced = {};
}

const UndoSnapshot& CUndoSnapshots::Get(int part, int32_t slot) const {
    // Static, so the returned reference stays valid after the call.
    static const UndoSnapshot kEmpty;
    if (!ValidPart(part) || !ValidSlot(slot)) return kEmpty;
    return m_rings[part][slot].before;
}

void RecordUndoStep(const CUndoRing& ring, CUndoSnapshots& snapshots, uint8_t flags,
                    const UndoGrids& grids, std::optional<UndoRows> rows) {
    const int32_t slot = ring.GetCurIndex();
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((flags & UndoFlagOf(part)) && grids[part].data != nullptr)
            snapshots.Store(part, slot, grids[part], rows.value_or(UndoRows{0, grids[part].height}));
    }
}

bool UndoStep(CUndoRing& ring, CUndoSnapshots& snapshots, const UndoGrids& grids) {
    if (!ring.CanUndo()) return false;
    // Read before stepping back: for a step from slot 4 to slot 5 the flags are in 5, while its
    // snapshots are in 4.
    const uint8_t f = ring.GetSlotFlags(ring.GetCurIndex());
    ring.StepBack();
    const int32_t q = ring.GetCurIndex();
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((f & UndoFlagOf(part)) && grids[part].data != nullptr) {
            // Has to precede Restore, which overwrites the edited rows that redo will need.
            snapshots.StoreAfter(part, q, grids[part]);
            snapshots.Restore(part, q, grids[part]);
        }
    }
    return true;
}

bool RedoStep(CUndoRing& ring, const CUndoSnapshots& snapshots, const UndoGrids& grids) {
    if (!ring.CanRedo()) return false;
    // Taken before stepping forward, since the snapshots belong to the starting slot and the flags
    // to the next one.
    const int32_t q = ring.GetCurIndex();
    ring.StepForward();
    const uint8_t f = ring.GetSlotFlags(ring.GetCurIndex());
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((f & UndoFlagOf(part)) && grids[part].data != nullptr) snapshots.RestoreAfter(part, q, grids[part]);
    }
    return true;
}

}  // namespace korvane
