#include "korvane/document/next_piece_table.h"

#include <cstddef>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/byte_order.h"

namespace korvane {
namespace {

// Edits of the 16-bit needles (starts, then ends); the byte fields follow them in the
// block as in the grid.
constexpr int kNeedleEdits = 2 * kNextPieceRows;
constexpr int kFirstFlagEdit = kNextPieceFirstEdit + (kNextPieceColumns - 1) * kNextPieceRows;
constexpr uint32_t kLargestNeedle = 65535;
constexpr uint32_t kLargestCarrier = 18;
constexpr uint32_t kLargestFlag = 1;

bool IsNeedleEdit(int id) { return id - kNextPieceFirstEdit < kNeedleEdits; }

// Where the field of edit `id` starts in the block.
size_t FieldOffset(int id) {
    const int i = id - kNextPieceFirstEdit;
    return IsNeedleEdit(id) ? 2 * static_cast<size_t>(i)
                            : offsetof(tagNEXTPIECE, bGauze) + static_cast<size_t>(i - kNeedleEdits);
}

}  // namespace

uint32_t NextPieceFieldMax(int id) {
    if (IsNeedleEdit(id)) return kLargestNeedle;
    return id >= kFirstFlagEdit ? kLargestFlag : kLargestCarrier;
}

uint32_t GetNextPieceField(const tagNEXTPIECE& block, int id) {
    const uint8_t* field = reinterpret_cast<const uint8_t*>(&block) + FieldOffset(id);
    return IsNeedleEdit(id) ? zt::GetU16LE(field) : *field;
}

bool SetNextPieceField(tagNEXTPIECE& block, int id, uint32_t value) {
    if (value > NextPieceFieldMax(id)) return false;
    uint8_t* field = reinterpret_cast<uint8_t*>(&block) + FieldOffset(id);
    if (IsNeedleEdit(id))
        zt::PutU16LE(field, static_cast<uint16_t>(value));
    else
        *field = static_cast<uint8_t>(value);
    return true;
}

void StoreNextPiece(CKorvaneDoc& doc, const tagNEXTPIECE& block) {
    DocEdit edit(doc, 0);
    doc.NextPiece() = block;
    edit.Commit();
}

}  // namespace korvane
