#pragma once
// The pieces' part of the undo state (kUndoFlagPieces): for each slot of the undo ring
// the pieces, option word, records and carrier-fill tables as they were before the
// slot's step and, once it has been undone, after it.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvane/document/placed_pieces.h"
#include "korvane/document/undo_ring.h"

namespace korvane {

class CKorvaneDoc;

PiecesSnapshot TakePiecesSnapshot(const CKorvaneDoc& doc);
void PutPiecesSnapshot(CKorvaneDoc& doc, const PiecesSnapshot& snapshot);

class CPieceSnapshots {
public:
    // The state before the step that starts at slot.
    void Store(int32_t slot, PiecesSnapshot before);
    // The state after that step, for its redo.
    void StoreAfter(int32_t slot, PiecesSnapshot after);
    // Null for a slot out of range or not stored (after: not since its step was undone).
    const PiecesSnapshot* Before(int32_t slot) const;
    const PiecesSnapshot* After(int32_t slot) const;
    // Takes back the last Store into slot (its step was not pushed): returns what it
    // stored and puts back the entry it replaced.
    std::optional<PiecesSnapshot> Withdraw(int32_t slot);
    void Clear();

private:
    struct Entry {
        std::optional<PiecesSnapshot> before;
        std::optional<PiecesSnapshot> after;
    };
    // kUndoSlots entries from the first Store on: a document that never records a step
    // of its pieces carries no room for them.
    std::vector<Entry> m_slots;
    Entry m_replaced;
};

}  // namespace korvane
