// The pattern view's side of the design's garment pieces: their outlines over the
// pattern, the Shift+arrow moves, Enter, the fill inside a piece and the figures the
// view's menus read.

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/view/korvane_view.h"
#include "platform/win/message_box.h"

namespace korvane {

bool CKorvaneView::PieceOutlined() const { return AnyPlaced(doc_.Pieces()); }

// Piece 1 is asked before piece 0, so with both placed the answer comes from piece 1. An origin at
// y 10 with an outline 50 high gives 10 + 50 - 2 = 58; -1 means that neither piece is placed.
int32_t CKorvaneView::GetOutlineTop() const {
    for (const int piece : {1, 0}) {
        const ShapedPiece& shaped = doc_.Pieces()[piece];
        if (shaped.Placed()) return shaped.origin->y + shaped.outline->GetHeight() - 2;
    }
    return -1;
}

// One keyboard step of the current piece. It is refused while a tool action is under way, because
// a carried piece keeps its position in state_.pieceDrag and not in the design. False means that
// the design was not touched.
bool CKorvaneView::MovePiece(int32_t dx, int32_t dy) {
    if (shaping_ == nullptr || !state_.idle || StripView() == nullptr) return false;
    const int piece = CurrentPiece();
    const ShapedPiece& shaped = doc_.Pieces()[piece];
    if (!shaped.Placed()) return false;
    const zt::POINT from = *shaped.origin;
    const zt::POINT to = ClampPieceOrigin({from.x + dx, from.y + dy}, doc_.GetWidth(), doc_.GetHeight(),
                                          shaped.outline->GetWidth(), shaped.outline->GetHeight());
    // At the canvas edge the piece stays, and so does its step.
    if (to.x == from.x && to.y == from.y) return false;
    // The namespace is needed here, since the member of the same name hides the free function. The
    // last argument is true because StripView() was tested above; DropPiece works out the same
    // flag itself.
    return korvane::MovePiece(doc_, *shaping_, piece, to, true);
}

void CKorvaneView::ExpandPlacedPieces() {
    if (shaping_ == nullptr || StripView() == nullptr) return;
    // A refusal carries its own text for the message box, and the views are then left as they
    // were.
    if (const ExpandOutcome outcome = shaping_->ExpandPieces(state_.currentLayer); !outcome) {
        zt::MessageBox(outcome.refusal, "信息", zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
        return;
    }
    GetDocument()->UpdateAllViews(nullptr);
    Repaint();
}

// Handed to FillPress as a callback. True tells it that a piece took the fill, whether or not any
// cell changed; false means that no piece applies to the clicked cell.
bool CKorvaneView::FillInsidePiece(int32_t x, int32_t y, uint8_t clicked, uint8_t code) {
    uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    if (plane == nullptr) return false;
    const int32_t width = doc_.GetWidth(), rows = doc_.GetHeight();
    // Cells count from 1 and the plane from 0: in a canvas 100 wide, cell (3, 2) is index 1 * 100
    // + 2 = 102.
    const size_t at = static_cast<size_t>(y - 1) * width + (x - 1);
    const auto covers = [&](int piece) {
        const ShapedPiece& shaped = doc_.Pieces()[piece];
        // The size test must come before the lookup. A mask made for a canvas of another size does
        // not count as covering, and its index would mean a different cell.
        return shaped.Placed() && shaped.mask != nullptr && shaped.mask->size() == static_cast<size_t>(width) * rows &&
               (*shaped.mask)[at] != 0;
    };
    // The back piece first.
    const int piece = covers(1) ? 1 : 0;
    const ShapedPiece& shaped = doc_.Pieces()[piece];
    // Piece 0 was only the fallback above and has not been tested yet, so the cover test runs
    // again for whichever piece was chosen.
    if (!covers(piece) || shaped.outline->GetPointNum() <= 0) return false;
    // The design's outline stays as it was made; the fill works on a copy of it.
    CShapeOutline(*shaped.outline).FillInside({plane, doc_.GetPlaneSize()}, {x, y}, clicked, code, width, rows,
                                              *shaped.mask);
    return true;
}

void CKorvaneView::DrawPieceOutlines(draw::Raster& raster, const ViewMetrics& m) const {
    const int s = CellSizeOf(m);
    for (const int piece : {0, 1}) {
        // While a piece is carried this is the pointer's position for it and not the design's, so
        // the outline follows the drag before anything is written.
        const std::optional<zt::POINT> origin = ShownOrigin(piece);
        if (!origin) continue;
        const tagSHAPEINFO& info = doc_.GetShapePiece(piece).info;
        OutlineOf(piece)->Draw(raster, *origin, m.scrollX, m.scrollY, m.height, s, info.startWidth,
                               info.leftExtension);
    }
}

std::vector<zt::RECT> CKorvaneView::PieceOutlinePixels(const ViewMetrics& m) const {
    const int s = CellSizeOf(m);
    std::vector<zt::RECT> rects;
    for (const int piece : {0, 1}) {
        const std::optional<zt::POINT> origin = ShownOrigin(piece);
        if (!origin) continue;
        const tagSHAPEINFO& info = doc_.GetShapePiece(piece).info;
        // These arguments mirror those of Draw in DrawPieceOutlines. Change both together, or the
        // rectangles no longer match the outlines on screen.
        const zt::RECT r = OutlineOf(piece)->OverlayPixels(*origin, m.scrollX, m.scrollY, m.height, s,
                                                           info.startWidth, info.leftExtension);
        // A rectangle without width is left out, so the list may hold fewer entries than there are
        // shown pieces.
        if (r.right > r.left) rects.push_back(r);
    }
    return rects;
}

}  // namespace korvane
