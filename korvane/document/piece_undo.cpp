/*
 * Copies the pieces' state out of a document and back, and keeps such copies per undo slot. Store
 * opens a slot with the state before a step, StoreAfter adds the state after it, and Withdraw
 * reverses the latest Store with the entry held in m_replaced.
 */
#include "korvane/document/piece_undo.h"

#include <utility>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kUndoSlots; }

template <class Slots>
auto* SlotAt(Slots& slots, int32_t slot) {
    // The vector is either empty or kUndoSlots long, so a valid slot of a non-empty one exists.
    return ValidSlot(slot) && !slots.empty() ? &slots[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

PiecesSnapshot TakePiecesSnapshot(const CKorvaneDoc& doc) {
    return {doc.Pieces(), doc.GetMachineFlags(), {doc.GetShapePiece(0), doc.GetShapePiece(1)}, doc.GauzeFill()};
}

// Must restore each part that TakePiecesSnapshot copies, or undo would leave that part behind.
void PutPiecesSnapshot(CKorvaneDoc& doc, const PiecesSnapshot& snapshot) {
    doc.Pieces() = snapshot.pieces;
    doc.SetMachineFlags(snapshot.machineFlags);
    doc.GetShapePiece(0) = snapshot.records[0];
    doc.GetShapePiece(1) = snapshot.records[1];
    doc.GauzeFill() = snapshot.gauzeFill;
}

void CPieceSnapshots::Store(int32_t slot, PiecesSnapshot before) {
    if (!ValidSlot(slot)) return;
    if (m_slots.empty()) m_slots.resize(kUndoSlots);
    // The new entry starts without an after state, so the slot's old redo state cannot be used for
    // this step. Just one replaced entry is held; the next Store overwrites it.
    m_replaced = std::exchange(m_slots[static_cast<size_t>(slot)], Entry{std::move(before), std::nullopt});
}

void CPieceSnapshots::StoreAfter(int32_t slot, PiecesSnapshot after) {
    if (!ValidSlot(slot)) return;
    if (m_slots.empty()) m_slots.resize(kUndoSlots);
    m_slots[static_cast<size_t>(slot)].after = std::move(after);
}

const PiecesSnapshot* CPieceSnapshots::Before(int32_t slot) const {
    const Entry* entry = SlotAt(m_slots, slot);
    return entry != nullptr && entry->before ? &*entry->before : nullptr;
}

const PiecesSnapshot* CPieceSnapshots::After(int32_t slot) const {
    const Entry* entry = SlotAt(m_slots, slot);
    return entry != nullptr && entry->after ? &*entry->after : nullptr;
}

std::optional<PiecesSnapshot> CPieceSnapshots::Withdraw(int32_t slot) {
    Entry* entry = SlotAt(m_slots, slot);
    if (entry == nullptr) return std::nullopt;
    // Nothing ties m_replaced to a slot, so slot must be the one last stored into.
    Entry stored = std::exchange(*entry, std::exchange(m_replaced, Entry{}));
    return std::move(stored.before);
}

void CPieceSnapshots::Clear() {
    m_slots.clear();
    m_replaced = {};
}

}  // namespace korvane
