#include "korvane/document/undo_steps.h"

namespace korvane {
namespace {

bool ValidPart(int part) { return part >= 0 && part < kUndoPartCount; }
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kUndoSlots; }
int TransposeOf(int part) { return part == kUndoPartStrip ? 1 : 0; }

}  // namespace

uint8_t UndoFlagOf(int part) {
    static constexpr uint8_t kFlags[kUndoPartCount] = {kUndoFlagPlane0, kUndoFlagPlane1,
                                                       kUndoFlagPlane2, kUndoFlagStrip};
    return ValidPart(part) ? kFlags[part] : 0;
}

void CUndoSnapshots::Store(int part, int32_t slot, const UndoGrid& grid) {
    if (!ValidPart(part) || !ValidSlot(slot)) return;
    EncodeSnapshot(m_rings[part][slot], grid.data, grid.width, grid.height,
                   TransposeOf(part));
}

bool CUndoSnapshots::Restore(int part, int32_t slot, const UndoGrid& grid) const {
    if (!ValidPart(part) || !ValidSlot(slot)) return false;
    return DecodeSnapshot(m_rings[part][slot], grid.data, grid.width, grid.height,
                          TransposeOf(part));
}

void CUndoSnapshots::Clear() {
    for (auto& ring : m_rings) {
        for (UndoSnapshot& s : ring) UndoSnapshot().swap(s);
    }
}

const UndoSnapshot& CUndoSnapshots::Get(int part, int32_t slot) const {
    static const UndoSnapshot kEmpty;
    if (!ValidPart(part) || !ValidSlot(slot)) return kEmpty;
    return m_rings[part][slot];
}

void RecordUndoStep(const CUndoRing& ring, CUndoSnapshots& snapshots, uint8_t flags,
                    const UndoGrids& grids) {
    const int32_t slot = ring.GetCurIndex();
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((flags & UndoFlagOf(part)) && grids[part].data != nullptr) {
            snapshots.Store(part, slot, grids[part]);
        }
    }
}

bool UndoStep(CUndoRing& ring, CUndoSnapshots& snapshots, const UndoGrids& grids) {
    if (!ring.CanUndo()) return false;
    const int32_t p = ring.GetCurIndex();
    const uint8_t f = ring.GetSlotFlags(p);
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((f & UndoFlagOf(part)) && grids[part].data != nullptr) {
            snapshots.Store(part, p, grids[part]);
        }
    }
    ring.StepBack();
    const int32_t q = ring.GetCurIndex();
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((f & UndoFlagOf(part)) && grids[part].data != nullptr) {
            snapshots.Restore(part, q, grids[part]);
        }
    }
    return true;
}

bool RedoStep(CUndoRing& ring, const CUndoSnapshots& snapshots, const UndoGrids& grids) {
    if (!ring.CanRedo()) return false;
    ring.StepForward();
    const int32_t q = ring.GetCurIndex();
    const uint8_t f = ring.GetSlotFlags(q);
    for (int part = 0; part < kUndoPartCount; ++part) {
        if ((f & UndoFlagOf(part)) && grids[part].data != nullptr) {
            snapshots.Restore(part, q, grids[part]);
        }
    }
    return true;
}

}  // namespace korvane
