#include "korvane/document/piece_undo.h"

#include <utility>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kUndoSlots; }

}  // namespace

PiecesSnapshot TakePiecesSnapshot(const CKorvaneDoc& doc) {
    return {doc.Pieces(), doc.GetMachineFlags(), {doc.GetShapePiece(0), doc.GetShapePiece(1)}};
}

void PutPiecesSnapshot(CKorvaneDoc& doc, const PiecesSnapshot& snapshot) {
    doc.Pieces() = snapshot.pieces;
    doc.SetMachineFlags(snapshot.machineFlags);
    doc.GetShapePiece(0) = snapshot.records[0];
    doc.GetShapePiece(1) = snapshot.records[1];
}

void CPieceSnapshots::Store(int32_t slot, PiecesSnapshot before) {
    if (!ValidSlot(slot)) return;
    m_replaced = std::exchange(m_slots[static_cast<size_t>(slot)], Entry{std::move(before), std::nullopt});
}

void CPieceSnapshots::StoreAfter(int32_t slot, PiecesSnapshot after) {
    if (ValidSlot(slot)) m_slots[static_cast<size_t>(slot)].after = std::move(after);
}

const PiecesSnapshot* CPieceSnapshots::Before(int32_t slot) const {
    if (!ValidSlot(slot) || !m_slots[static_cast<size_t>(slot)].before) return nullptr;
    return &*m_slots[static_cast<size_t>(slot)].before;
}

const PiecesSnapshot* CPieceSnapshots::After(int32_t slot) const {
    if (!ValidSlot(slot) || !m_slots[static_cast<size_t>(slot)].after) return nullptr;
    return &*m_slots[static_cast<size_t>(slot)].after;
}

std::optional<PiecesSnapshot> CPieceSnapshots::Withdraw(int32_t slot) {
    if (!ValidSlot(slot)) return std::nullopt;
    Entry stored = std::exchange(m_slots[static_cast<size_t>(slot)], std::exchange(m_replaced, Entry{}));
    return std::move(stored.before);
}

void CPieceSnapshots::Clear() {
    m_slots = {};
    m_replaced = {};
}

}  // namespace korvane
