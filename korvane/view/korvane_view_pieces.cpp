// The pattern view's side of placed garment pieces: their outlines over the pattern, the
// Shift+arrow moves, the undo of a placement, the fill inside a piece and the figures
// the design's piece commands read.

#include "korvane/app/korvane_document.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/undo_ring.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/view/korvane_view.h"
#include "platform/win/message_box.h"

namespace korvane {

PieceState* CKorvaneView::Pieces() const {
    auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument());
    return document != nullptr ? &document->Shaping().Pieces() : nullptr;
}

std::optional<zt::POINT> CKorvaneView::PlacedOrigin(int piece) const {
    const PieceState* pieces = Pieces();
    if (pieces == nullptr || pieces->outlines[piece != 0 ? 1 : 0].GetPointNum() <= 0) return std::nullopt;
    return state_.pieceOrigin[piece != 0 ? 1 : 0];
}

bool CKorvaneView::PieceOutlined() const { return PlacedOrigin(0) || PlacedOrigin(1); }

int32_t CKorvaneView::GetOutlineTop() const {
    for (const int piece : {1, 0}) {
        if (const std::optional<zt::POINT> origin = PlacedOrigin(piece))
            return origin->y + Pieces()->outlines[piece].GetHeight() - 2;
    }
    return -1;
}

bool CKorvaneView::MovePiece(int32_t dx, int32_t dy) {
    if (shaping_ == nullptr || !state_.idle || StripView() == nullptr) return false;
    const int piece = CurrentPiece();
    if (!PlacedOrigin(piece)) return false;
    const CShapeOutline& outline = Pieces()->outlines[piece];
    zt::POINT& origin = state_.pieceOrigin[piece];
    const zt::POINT to = ClampPieceOrigin({origin.x + dx, origin.y + dy}, doc_.GetWidth(), doc_.GetHeight(),
                                          outline.GetWidth(), outline.GetHeight());
    // At the canvas edge the piece stays, and so does its step.
    if (to.x == origin.x && to.y == origin.y) return false;
    // Only the view's own last placement is taken back; after any later step the piece
    // stays where it is.
    if (PositionOf(doc_.UndoRing()) != placedAt_ || !OnUndo(doc_)) return false;
    origin = to;
    WritePlacedPiece(piece);
    return true;
}

bool CKorvaneView::UndoStep() {
    const bool placement = shaping_ != nullptr && PositionOf(doc_.UndoRing()) == placedAt_;
    const bool expansion = piecesBeforeEnter_ != nullptr && PositionOf(doc_.UndoRing()) == expandedAt_;
    if (!OnUndo(doc_)) return false;
    if (expansion) {
        if (PieceState* pieces = Pieces()) *pieces = *piecesBeforeEnter_;
        state_.pieceOrigin[0] = originsBeforeEnter_[0];
        state_.pieceOrigin[1] = originsBeforeEnter_[1];
        placedAt_ = placedBeforeEnter_;
        enterUndoneAt_ = PositionOf(doc_.UndoRing());
        TellPieceWaits(true);
        RequestPaint();
    } else if (placement) {
        shaping_->EmptyOutline(placedPiece_);
        if (PieceState* pieces = Pieces()) pieces->masks[placedPiece_].clear();
        placedAt_ = {};
        TellPieceWaits(false);
        // The outline leaves the overlay.
        RequestPaint();
    }
    return true;
}

bool CKorvaneView::RedoStep() {
    const bool expansion = piecesBeforeEnter_ != nullptr && PositionOf(doc_.UndoRing()) == enterUndoneAt_;
    if (!OnRedo(doc_)) return false;
    if (expansion && shaping_ != nullptr) {
        shaping_->CancelShapeRegion();
        placedAt_ = {};
        expandedAt_ = PositionOf(doc_.UndoRing());
        enterUndoneAt_ = {};
        TellPieceWaits(false);
        RequestPaint();
    }
    return true;
}

void CKorvaneView::ExpandPlacedPieces() {
    PieceState* pieces = Pieces();
    if (shaping_ == nullptr || pieces == nullptr || StripView() == nullptr) return;
    auto before = std::make_shared<PieceState>(*pieces);
    const RingPosition placed = placedAt_;
    PieceOrigins origins{PlacedOrigin(0), PlacedOrigin(1)};
    if (const ExpandOutcome outcome = shaping_->ExpandPieces(origins, state_.currentLayer); !outcome) {
        zt::MessageBox(outcome.refusal, "信息", zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
        return;
    }
    piecesBeforeEnter_ = std::move(before);
    originsBeforeEnter_[0] = state_.pieceOrigin[0];
    originsBeforeEnter_[1] = state_.pieceOrigin[1];
    placedBeforeEnter_ = placed;
    for (const int piece : {0, 1})
        if (origins[piece]) state_.pieceOrigin[piece] = *origins[piece];
    placedAt_ = {};
    expandedAt_ = PositionOf(doc_.UndoRing());
    TellPieceWaits(false);
    GetDocument()->UpdateAllViews(nullptr);
    Repaint();
}

bool CKorvaneView::FillInsidePiece(int32_t x, int32_t y, uint8_t clicked, uint8_t code) {
    PieceState* pieces = Pieces();
    uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    if (pieces == nullptr || plane == nullptr) return false;
    const int32_t width = doc_.GetWidth(), rows = doc_.GetHeight();
    const size_t at = static_cast<size_t>(y - 1) * width + (x - 1);
    const auto covers = [&](int piece) {
        const std::vector<uint8_t>& mask = pieces->masks[piece];
        return mask.size() == static_cast<size_t>(width) * rows && mask[at] != 0;
    };
    // The back piece first.
    const int piece = covers(1) ? 1 : 0;
    CShapeOutline& outline = pieces->outlines[piece];
    if (outline.GetPointNum() <= 0 || !covers(piece)) return false;
    outline.FillInside({plane, doc_.GetPlaneSize()}, {x, y}, clicked, code, width, rows, pieces->masks[piece]);
    return true;
}

void CKorvaneView::DrawPieceOutlines(draw::Raster& raster, const ViewMetrics& m) const {
    const int s = CellSizeOf(m);
    for (const int piece : {0, 1}) {
        const std::optional<zt::POINT> origin = PlacedOrigin(piece);
        if (!origin) continue;
        const tagSHAPEINFO& info = doc_.GetShapePiece(piece).info;
        Pieces()->outlines[piece].Draw(raster, *origin, m.scrollX, m.scrollY, m.height, s, info.startWidth,
                                       info.leftExtension);
    }
}

std::vector<zt::RECT> CKorvaneView::PieceOutlinePixels(const ViewMetrics& m) const {
    const int s = CellSizeOf(m);
    std::vector<zt::RECT> rects;
    for (const int piece : {0, 1}) {
        const std::optional<zt::POINT> origin = PlacedOrigin(piece);
        if (!origin) continue;
        const tagSHAPEINFO& info = doc_.GetShapePiece(piece).info;
        const zt::RECT r = Pieces()->outlines[piece].OverlayPixels(*origin, m.scrollX, m.scrollY, m.height, s,
                                                                   info.startWidth, info.leftExtension);
        if (r.right > r.left) rects.push_back(r);
    }
    return rects;
}

}  // namespace korvane
