/*
 * Answers questions about the design's pieces and writes them onto the grids. What was made and
 * its outline come from the piece records, sizes and edge figures from the document's shape info;
 * the form is asked only which piece is current. Until a piece has been made, its rib and mask are
 * empty and writing it does nothing.
 */
#include "korvane/starts/form_piece_shaping.h"

#include <cstddef>
#include <memory>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_mask.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/piece_write.h"
#include "korvane/shaping/rib_block.h"
#include "korvane/starts/shape_expansion.h"
#include "korvane/starts/shape_opt_fill.h"

namespace korvane {
namespace {

// Any number other than 0 means the second piece, so the index stays within 0 and 1.
const ShapedPiece& PieceOf(const CKorvaneDoc& doc, int piece) { return doc.Pieces()[piece != 0 ? 1 : 0]; }

}  // namespace

int FormPieceShaping::CurrentPiece() const {
    const CMould* form = m_shaping.ExistingForm();
    return form != nullptr && form->IsBackPiece() != 0 ? 1 : 0;
}

CodeBlock FormPieceShaping::Rib(int piece) const {
    const ShapedPiece& shaped = PieceOf(m_doc, piece);
    // A body of one point or none is treated like a piece not yet made: its rib is empty.
    if (shaped.made == nullptr || shaped.outline == nullptr || shaped.outline->m_vBody.size() <= 1) return {};
    return RibBlock(shaped.made->rib.pattern, Shape(piece), RibKindOf(shaped.made->spec.ribName));
}

PieceShape FormPieceShaping::Shape(int piece) const {
    const tagSHAPEINFO& info = m_doc.GetShapePiece(piece).info;
    return {.width = info.width,
            .height = info.ribRows + info.bodyRows + info.tailRows,
            .firstEdgeKind = info.leftStartKind,
            .firstEdgeCount = info.leftStartNeedles,
            .secondEdgeKind = info.rightStartKind,
            .secondEdgeCount = info.rightStartNeedles};
}

std::vector<uint8_t> FormPieceShaping::Mask(int piece, zt::POINT origin) const {
    const ShapedPiece& shaped = PieceOf(m_doc, piece);
    if (shaped.made == nullptr || shaped.outline == nullptr) return {};
    // Each piece's own lists, whichever piece was executed last.
    return MakePieceMask(*shaped.made, *shaped.outline, origin, m_doc.GetWidth(), m_doc.GetHeight());
}

void FormPieceShaping::WritePiece(int piece, zt::POINT origin, PieceGrids grids) {
    const ShapedPiece& shaped = PieceOf(m_doc, piece);
    if (shaped.outline == nullptr || shaped.made == nullptr) return;
    // The piece as it was made, whatever the form shows now.
    ApplyRibAndStart(*shaped.made, *shaped.outline, m_doc.GetShapePiece(piece).info, origin, Rib(piece), grids.layer0,
                     grids.width, grids.height);
    // Uses the same origin and height as the cells written above, so that strip rows and stitches
    // line up.
    AutoFillShapeOpt(*shaped.made, shaped.outline.get(), origin.x, origin.y, grids.strip, grids.height);
}

void FormPieceShaping::EraseOutsideShape(uint8_t* plane, int32_t width, int32_t height) {
    // The namespace is required: inside the class the bare name finds this member, which hides the
    // free function.
    korvane::EraseOutsideShape(m_doc.Pieces(), CurrentPiece(), plane, width, height);
}

ExpandOutcome FormPieceShaping::ExpandPieces(int layer) {
    return ExpandPlacedPieces(m_doc, layer, CurrentPiece());
}

}  // namespace korvane
