#include "korvane/starts/form_piece_shaping.h"

#include <cstddef>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_mask.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/piece_write.h"
#include "korvane/starts/shape_expansion.h"
#include "korvane/starts/shape_opt_fill.h"

namespace korvane {
namespace {

size_t Slot(int piece) { return piece != 0 ? 1 : 0; }

}  // namespace

int FormPieceShaping::CurrentPiece() const {
    const CMould* form = m_shaping.ExistingForm();
    return form != nullptr && form->IsBackPiece() != 0 ? 1 : 0;
}

void FormPieceShaping::FillOutline(int piece) {
    const CMould* form = m_shaping.ExistingForm();
    if (form == nullptr) return;
    const ShapePiece& slot = m_doc.GetShapePiece(piece);
    form->FillOutline(m_shaping.Pieces().outlines[Slot(piece)], slot.outline, slot.vneck);
    m_shaping.Pieces().maskLists[Slot(piece)] = MaskListsOf(*form);
}

std::vector<zt::POINT> FormPieceShaping::BodyPoints(int piece) const {
    return m_shaping.Pieces().outlines[Slot(piece)].m_vBody;
}

int32_t FormPieceShaping::OutlineWidth(int piece) const { return m_shaping.Pieces().outlines[Slot(piece)].GetWidth(); }

int32_t FormPieceShaping::OutlineHeight(int piece) const {
    return m_shaping.Pieces().outlines[Slot(piece)].GetHeight();
}

void FormPieceShaping::EmptyOutline(int piece) { m_shaping.Pieces().outlines[Slot(piece)].Clear(); }

std::string FormPieceShaping::RibFilePath() const {
    const CMould* form = m_shaping.ExistingForm();
    return form != nullptr ? form->GetRibFilePath() : std::string();
}

std::string FormPieceShaping::RibName() const {
    const CMould* form = m_shaping.ExistingForm();
    return form != nullptr ? form->GetRibName() : std::string();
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

void FormPieceShaping::BuildPieceMask(int piece, zt::POINT origin) {
    if (m_shaping.ExistingForm() == nullptr) return;
    PieceState& pieces = m_shaping.Pieces();
    // A piece moved after the other one was executed keeps its own lists.
    pieces.masks[Slot(piece)] = MakePieceMask(pieces.maskLists[Slot(piece)], pieces.outlines[Slot(piece)],
                                              m_doc.GetShapePiece(piece).info, origin, m_doc.GetWidth(),
                                              m_doc.GetHeight());
}

void FormPieceShaping::WritePiece(int piece, zt::POINT origin, const CodeBlock& rib, PieceGrids grids) {
    const CMould* form = m_shaping.ExistingForm();
    if (form == nullptr) return;
    const CShapeOutline& outline = m_shaping.Pieces().outlines[Slot(piece)];
    // The piece as it was made, whatever the form shows now.
    if (const std::shared_ptr<const PieceResult>& made = m_shaping.Pieces().made[Slot(piece)])
        ApplyRibAndStart(*made, outline, m_doc.GetShapePiece(piece).info, origin, rib, grids.layer0, grids.width,
                         grids.height);
    AutoFillShapeOpt(*form, &outline, origin.x, origin.y, piece, grids.strip, grids.height);
}

void FormPieceShaping::EraseOutsideShape(uint8_t* plane, int32_t width, int32_t height) {
    korvane::EraseOutsideShape(m_shaping.Pieces(), CurrentPiece(), plane, width, height);
}

void FormPieceShaping::CancelShapeRegion() { korvane::CancelShapeRegion(m_shaping.Pieces()); }

ExpandOutcome FormPieceShaping::ExpandPieces(PieceOrigins& origins, int layer) {
    return ExpandPlacedPieces(m_doc, m_shaping.ExistingForm(), m_shaping.Pieces(), origins, layer, CurrentPiece());
}

}  // namespace korvane
