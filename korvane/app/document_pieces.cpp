// The design's commands on its placed garment pieces: the moves by Shift+arrows
// (36039-36042), "修边" (36019) and "清边" (36021). They do nothing without a placed
// piece.

#include <algorithm>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/library_settings.h"
#include "korvane/document/clear_edge.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

constexpr int kTrimPieceEdges = 36019;
constexpr int kClearEdges = 36021;
// The four move ids are consecutive and index kPieceSteps as id - kMovePieceLeft: 36041 gives 2,
// the step {0, 1}, one row up. Changing an id or the table's order alone would send a key the
// wrong way.
constexpr int kMovePieceLeft = 36039;
constexpr int kMovePieceDown = 36042;
// Left, right, up, down; rows count upwards.
constexpr zt::POINT kPieceSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

}  // namespace

tagSHAPECHECK CKorvaneDocument::PieceCheckInfo() {
    tagSHAPECHECK check{};
    // Asks only for a form that exists already, so reading the figures does not create one.
    if (CMould* form = shaping_.ExistingForm()) form->GetCheckInfo(check);
    return check;
}

bool CKorvaneDocument::TrimPieceEdges() {
    CKorvaneView* pattern = PatternViewOf(*this);
    if (pattern == nullptr || pattern->GetCurLayer() != 0 || !doc_.HasCanvas()) return false;
    const ShapedPieces& pieces = doc_.Pieces();
    int32_t top = 0;
    for (const ShapedPiece& piece : pieces) {
        // The origin row counts as covered, hence the - 1: a piece at y 5 with 10 rows reaches row
        // 14. With nothing placed, top stays 0 and the command ends below.
        if (piece.Placed()) top = std::max(top, piece.origin->y + piece.outline->GetHeight() - 1);
    }
    // A piece may reach above the canvas; planning stops at the last canvas row.
    top = std::min(top, doc_.GetHeight());
    if (top < 1) return false;
    std::vector<uint8_t>& rows = MakeOptRows(doc_);
    uint8_t* planes[kPlaneCount] = {doc_.GetPlane(0), doc_.GetPlane(1), doc_.GetPlane(2)};
    // The trim follows the carriage: without the planned directions it would clear nothing.
    if (rows.empty() || MakeGauzeInfo(doc_, MakeLibrarySettings(doc_, false), HasMainFrame(), planes, doc_.GetWidth(),
                                      rows.data(), ZT_OPT::kSize, top) < 0) {
        return false;
    }
    // Opened only once planning has succeeded, so the early returns above leave no edit behind.
    DocEdit edit(doc_, kUndoFlagPlane0);
    for (const int piece : {0, 1}) {
        const ShapedPiece& placed = pieces[piece];
        if (!placed.Placed()) continue;
        const zt::POINT origin = *placed.origin;
        const ShapePiece& shape = doc_.GetShapePiece(piece);
        // Reads the directions planned into rows above, with the same entry size ZT_OPT::kSize.
        // Both pieces are trimmed inside the one edit.
        placed.outline->TrimEdges({origin.x, origin.y, doc_.GetWidth(), doc_.GetHeight()},
                                         {doc_.GetPlane(0), doc_.GetPlaneSize()}, rows, ZT_OPT::kSize,
                                         shape.flatBindOff[0].row, shape.flatBindOff[1].row);
    }
    edit.Commit();
    return true;
}

void CKorvaneDocument::BindPieceCommands() {
    for (int id = kMovePieceLeft; id <= kMovePieceDown; ++id) {
        // The id is captured by value because the handler runs after the loop variable is gone.
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) {
            const zt::POINT step = kPieceSteps[id - kMovePieceLeft];
            CKorvaneView* pattern = PatternViewOf(*this);
            if (pattern != nullptr && pattern->MovePiece(step.x, step.y)) UpdateAllViews(nullptr);
        }, id);
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (TrimPieceEdges()) UpdateAllViews(nullptr);
    }, kTrimPieceEdges);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (PatternViewOf(*this) == nullptr) return;
        // The form's figures are those of its current piece; both pieces get them.
        const tagSHAPECHECK check = PieceCheckInfo();
        std::vector<ClearEdgePiece> placed;
        for (const int piece : {0, 1}) {
            const ShapedPiece& shaped = doc_.Pieces()[piece];
            // The entry is given the address of the document's own shape piece, not a copy, so the
            // list is meant for this one call.
            if (shaped.Placed()) placed.push_back({&doc_.GetShapePiece(piece), check, shaped.origin->x, shaped.origin->y});
        }
        if (placed.empty()) return;
        OnRunClearEdge(doc_, placed);
        UpdateAllViews(nullptr);
    }, kClearEdges);
    // Both ids share this test, which leaves out the layer: trimming can be enabled on a layer
    // other than 0 and then does nothing.
    for (int id : {kTrimPieceEdges, kClearEdges}) {
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            event.Enable(PatternViewOf(*this) != nullptr && AnyPlaced(doc_.Pieces()));
        }, id);
    }
}

}  // namespace korvane
