/*
 * Under one pieces undo edit, the result's system count goes into the machine flags, its records
 * replace those of the front or back piece, and the matching shaped piece is rebuilt from empty
 * with a fresh outline. The tool change comes after the commit. A null result leaves the document
 * untouched.
 */
#include "korvane/shaping/piece_apply.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_outline.h"

namespace korvane {
namespace {

constexpr uint32_t kMadeFlags = kShapeInfoSplit | kShapeInfoCentreNeedle | kShapeInfoSystems | kShapeInfoNeckShoulder;

}  // namespace

void ApplyPiece(CKorvaneDoc& doc, std::shared_ptr<const PieceResult> made) {
    if (made == nullptr) return;
    const int piece = made->spec.piece != 0 ? 1 : 0;
    DocEdit edit(doc, kUndoFlagPieces);
    doc.SetMachineFlags((doc.GetMachineFlags() & ~(0xFu << kMachineKindShift)) |
                        static_cast<uint32_t>(made->systems) << kMachineKindShift);
    ShapePiece& records = doc.GetShapePiece(piece);
    // The flag bits the piece does not set and the reserved bytes stay as loaded.
    const uint32_t kept = records.info.flags & ~kMadeFlags;
    // Copied out first, because the assignment below overwrites the whole record.
    const auto reserved = std::to_array(records.info.reserved);
    records = made->records;
    records.info.flags = kept | (made->records.info.flags & kMadeFlags);
    std::copy(reserved.begin(), reserved.end(), std::begin(records.info.reserved));
    ShapedPiece& shaped = doc.Pieces()[static_cast<size_t>(piece)];
    shaped = ShapedPiece{};
    // The outline must be taken before the next line moves `made` away.
    shaped.outline = std::make_shared<const CShapeOutline>(PieceOutline(*made));
    shaped.made = std::move(made);
    edit.Commit();
    doc.SetPrevTool(doc.GetCurTool());
    doc.SetCurTool(kShapePieceTool);
}

}  // namespace korvane
