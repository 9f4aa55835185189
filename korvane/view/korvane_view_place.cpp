// The pattern view's placement tools: an imported DAT pattern (25), a module or scaled
// selection (27) and an inserted picture (40) are put down with two clicks, each drop
// one undo step; a shaped piece is placed (26) and moved (39) as a step of the design's
// pieces, the layer is cleared around placed pieces (36022) and they are let go (36023).

#include <wx/utils.h>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/module_file.h"
#include "korvane/frame/main_frame.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/view/core/context_menu.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/placement_tools.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

enum : int {
    kDatTool = 25,
    kPieceTool = 26,
    kModuleTool = 27,
    kPieceMoveTool = 39,
    kBitmapTool = 40,
};
// The piece tools pass this to SwitchLayer before they pick a piece up, so that a carried piece is
// shown over layer 0.
constexpr int kLayer0Command = 32817;
// The status bar's word after the placing click: the piece waits for Enter.
constexpr const char* kPlacedPiecePrompt = "回车展开衣片,取消成型区域放弃";

// The import dialog's "写选项信息(功能条)": modules bring their strip rows along.
bool WriteModuleStrip() { return TheSettings().Int(setting::kModuleWriteOpt) != 0; }

}  // namespace

void CKorvaneView::BindPlaceTools() {
    // Built anew at each call from the members, so the handlers that copy this lambda still see
    // the block loaded last and not the one present at binding time.
    const auto block = [this] { return PlacedBlock{blockBuffer_, blockBufferSize_.cx, blockBufferSize_.cy}; };
    const auto dropped = [this] {
        blockBuffer_.clear();
        blockBufferSize_ = {0, 0};
    };

    // Both clicks arrive here. PlacePress reports true only for the click that puts the block
    // down; until then the block and the tool are kept for the next one.
    for (const int tool : {kDatTool, kModuleTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool, block, dropped](const ToolEventArgs& args) {
            // Read before the edit, so that the strip is snapshotted only when it is written.
            std::optional<MdlOptData> options;
            // An idle state means this is the first click, which writes nothing, so the module
            // file is not read for it.
            if (!state_.idle && tool == kModuleTool && !modulePath_.empty() && StripView() != nullptr &&
                WriteModuleStrip()) {
                options = ReadMdlOptData(modulePath_);
            }
            // Kept outside the handler, which returns nothing. When the current layer has no plane
            // the handler never runs, and the false set here keeps the block and the tool.
            bool placed = false;
            WithBlockContext([&](BlockToolContext& c) {
                // With strip rows to write, the layer and the strip are recorded in the same edit,
                // so one undo takes back both.
                const auto parts = static_cast<uint8_t>(LayerUndoFlag(state_.currentLayer) | (options ? kUndoFlagStrip : 0));
                DocEdit edit(doc_, parts);
                placed = PlacePress(c, block(), args.cell.x, args.cell.y, HiddenRows::kWhileHiding);
                if (!placed) return;  // the edit cancels itself
                // Has to happen before Commit, or the strip rows would fall outside the step that
                // was opened for them.
                if (options) PasteModuleStrip({doc_.GetOptData(), doc_.GetOptSize()}, doc_.GetHeight(), *options, args.cell.y);
                edit.Commit();
            });
            if (!placed) return;
            dropped();
            // DAT patterns and modules hand back to the tool used before them, while a picture
            // ends with no tool.
            doc_.SetCurTool(doc_.GetPrevTool());
        });
    }
    tools_.Set(kBitmapTool, ToolEvent::kPress, [this, block, dropped](const ToolEventArgs& args) {
        bool placed = false;
        WithBlockContext([&](BlockToolContext& c) {
            DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
            placed = PlacePress(c, block(), args.cell.x, args.cell.y, HiddenRows::kAlways);
            if (placed) edit.Commit();
        });
        if (!placed) return;
        dropped();
        doc_.SetCurTool(kNoTool);
    });
    for (const int tool : {kDatTool, kModuleTool, kBitmapTool}) {
        // The same choice as in the press handlers above. Should they differ, the block would be
        // shown on other rows than those it is dropped on.
        const HiddenRows hidden = tool == kBitmapTool ? HiddenRows::kAlways : HiddenRows::kWhileHiding;
        tools_.Set(tool, ToolEvent::kMove, [this, block, hidden](const ToolEventArgs& args) {
            WithBlockContext([&](BlockToolContext& c) { PlaceMove(c, block(), args.cell.x, args.cell.y, hidden); },
                             [&](const BlockToolContext& c) { return PlaceMoveReach(c, block(), args.cell.y, hidden); });
        });
    }

    for (const int tool : {kPieceTool, kPieceMoveTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool](const ToolEventArgs& args) { OnPiecePress(tool, args); });
        tools_.Set(tool, ToolEvent::kMove, [this, tool](const ToolEventArgs& args) { OnPieceMove(tool, args); });
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEraseOutsideShape(); }, kIdEraseOutsideShape);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancelShapeRegion(); }, kIdCancelShapeRegion);
}

// Loads the block that the next presses of the module tool put down. The members change only after
// both reading and tiling succeed, so a failure leaves the former block and path in place.
void CKorvaneView::InsertModule(const ModulePlacement& placement) {
    const std::optional<MdlData> module = ReadMdlData(placement.path);
    if (!module) return;
    std::optional<CodeBlock> tiled = TileModule(*module, placement.width, placement.height);
    if (!tiled) return;
    // The path is kept because the strip rows are read from the file later, at the click that
    // drops the block.
    modulePath_ = placement.path;
    blockBuffer_ = std::move(tiled->codes);
    blockBufferSize_ = {tiled->width, tiled->height};
}

// ---- Shaped pieces

int CKorvaneView::CurrentPiece() const { return shaping_ != nullptr && shaping_->CurrentPiece() == 1 ? 1 : 0; }

// The index is folded to 0 or 1, so any nonzero value means piece 1. The pointer is borrowed from
// the design's piece and is null when that piece has no outline.
const CShapeOutline* CKorvaneView::OutlineOf(int piece) const { return doc_.Pieces()[piece != 0 ? 1 : 0].outline.get(); }

// Where a piece is to be drawn right now. A piece placed at (10, 5) and dragged three cells to the
// right shows at (13, 5), while the design still says (10, 5). The other piece keeps its placed
// origin during the drag.
std::optional<zt::POINT> CKorvaneView::ShownOrigin(int piece) const {
    const int tool = doc_.GetCurTool();
    if (!state_.idle && (tool == kPieceTool || tool == kPieceMoveTool) && piece == CurrentPiece() &&
        OutlineOf(piece) != nullptr)
        return state_.pieceDrag;
    const ShapedPiece& shaped = doc_.Pieces()[piece != 0 ? 1 : 0];
    return shaped.Placed() ? shaped.origin : std::nullopt;
}

// The first press picks the piece up and the second puts it down; state_.idle tells them apart.
void CKorvaneView::OnPiecePress(int tool, const ToolEventArgs& args) {
    if (shaping_ == nullptr) return;
    const int piece = CurrentPiece();
    if (state_.idle) {
        if (tool == kPieceMoveTool) {
            // The result can be ignored: a refused move returns before it changes any state, so
            // the next press starts over.
            StartPieceMove(args.cell);
            return;
        }
        if (OutlineOf(piece) == nullptr) return;
        if (state_.currentLayer != 0) SwitchLayer(kLayer0Command);
        state_.idle = false;
        state_.pieceDrag = args.cell;
        // Fetched once at pick-up, since ShowPiece pastes these cells again on each pointer move.
        pieceRib_ = shaping_->Rib(piece);
        ShowPiece(piece, false);
        return;
    }
    state_.idle = true;
    // When placing, the clicked cell is the origin. When moving, the pointer may hold the piece
    // anywhere, so the origin worked out by the last pointer move is kept.
    if (tool == kPieceTool) state_.pieceDrag = args.cell;
    DropPiece(tool, piece);
}

void CKorvaneView::OnPieceMove(int tool, const ToolEventArgs& args) {
    const CShapeOutline* outline = OutlineOf(CurrentPiece());
    if (shaping_ == nullptr || state_.idle || outline == nullptr) return;
    zt::POINT& origin = state_.pieceDrag;
    if (tool == kPieceTool) {
        origin = args.cell;
    } else {
        // The right button pans the view meanwhile.
        if (wxGetMouseState().RightIsDown()) return;
        // Only the pointer's way since the last event is added: from cell (20, 30) to (23, 28), an
        // origin of (10, 5) becomes (13, 3). Events skipped while panning leave pieceMoveCell_
        // alone, so the next one covers the whole way.
        origin.x += args.cell.x - pieceMoveCell_.x;
        origin.y += args.cell.y - pieceMoveCell_.y;
        pieceMoveCell_ = args.cell;
        // The clamped origin is stored, so motion past the edge is lost and the piece follows at
        // once when the pointer turns back.
        origin = ClampPieceOrigin(origin, doc_.GetWidth(), doc_.GetHeight(), outline->GetWidth(), outline->GetHeight());
    }
    ShowPiece(CurrentPiece(), tool == kPieceMoveTool);
}

bool CKorvaneView::BeginPieceMoveFromNoTool(const ToolEventArgs& args) {
    if (shaping_ == nullptr || !doc_.Pieces()[CurrentPiece()].Placed()) return false;
    // With no action under way, Shift has to be held for the press to take hold of the piece.
    if (!drawTool_->HeldKeys().shift && state_.idle) return false;
    if (!StartPieceMove(args.cell)) return false;
    // Reached only after the move has started, so a refused press leaves the tool as it was.
    doc_.SetCurTool(kPieceMoveTool);
    return true;
}

bool CKorvaneView::StartPieceMove(zt::POINT cell) {
    const int piece = CurrentPiece();
    // Only a piece nothing came after is moved: the move writes it again on its ground.
    if (!CanMovePiece(doc_, piece)) return false;
    if (state_.currentLayer != 0) SwitchLayer(kLayer0Command);
    state_.idle = false;
    pieceMoveCell_ = cell;
    // The carry starts from the design's origin, so two presses without motion drop the piece
    // where it was. Reading the origin relies on CanMovePiece having accepted the piece.
    state_.pieceDrag = *doc_.Pieces()[piece].origin;
    pieceRib_ = shaping_->Rib(piece);
    ShowPiece(piece, true);
    return true;
}

void CKorvaneView::ShowPiece(int piece, bool moving) {
    RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock&) {
        // The piece is shown on the layer as it is, or on its ground while it moves.
        const std::shared_ptr<const PieceGround>& ground = doc_.Pieces()[piece].ground;
        const uint8_t* plane = doc_.GetPlane(state_.currentLayer);
        // On the ground the piece is absent from its old place and does not appear twice. A ground
        // of another size than the canvas is passed over for the layer itself.
        if (moving && ground != nullptr && ground->plane0.size() == canvas.size()) {
            canvas = ground->plane0;
        } else if (plane != nullptr) {
            canvas.assign(plane, plane + canvas.size());
        }
        const CShapeOutline* outline = OutlineOf(piece);
        if (pieceRib_.codes.empty() || outline == nullptr || outline->m_vBody.empty() ||
            canvas.size() != doc_.GetPlaneSize())
            return false;
        const zt::POINT origin = state_.pieceDrag;
        // The piece's cells begin at the first body point and not at the outline's left edge: with
        // origin x 20 and a first body x of 4 they start in column 24.
        cell_blocks::PasteBlock(pieceRib_.codes.data(), origin.x + outline->m_vBody.front().x, origin.y,
                                pieceRib_.width, pieceRib_.height, doc_.GetWidth(), doc_.GetHeight(), canvas.data(),
                                {}, cell_blocks::kPastePlain, 0.0f, {});
        return false;
    });
}

void CKorvaneView::DropPiece(int tool, int piece) {
    const zt::POINT origin = state_.pieceDrag;
    // state_.idle was set before this call, so after a refusal the repaint shows the piece at its
    // design origin, if it has one. The tool stays selected and the next press picks the piece up
    // again.
    if (!PieceFits(doc_.GetWidth(), doc_.GetHeight(), origin, shaping_->Shape(piece))) {
        zt::MessageBox("超出画布范围", "信息", zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
        Repaint();
        return;
    }
    doc_.SetCurTool(kNoTool);
    const bool cells = StripView() != nullptr;
    if (tool == kPieceMoveTool) {
        korvane::MovePiece(doc_, *shaping_, piece, origin, cells);
    } else {
        PlacePiece(doc_, *shaping_, piece, origin, cells);
    }
}

void CKorvaneView::TellPieceWaits(bool waits) {
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || frame->GetStatusBar() == nullptr) return;
    const wxString prompt = wxString::FromUTF8(kPlacedPiecePrompt);
    if (waits) {
        frame->SetStatusText(prompt, 0);
    } else if (frame->GetStatusBar()->GetStatusText(0) == prompt) {
        // The text is cleared only while it is still this prompt, so a message set by something
        // else in the meantime survives.
        frame->SetStatusText(wxString(), 0);
    }
}

void CKorvaneView::CancelPieceAction(int tool) {
    // The design did not change while the piece was carried.
    if (tool == kPieceMoveTool) doc_.SetCurTool(kNoTool);
}

void CKorvaneView::OnEraseOutsideShape() {
    if (shaping_ == nullptr) return;
    // Works on the current layer, whichever it is, unlike the piece tools, which go to layer 0
    // first.
    DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
    shaping_->EraseOutsideShape(doc_.GetPlane(state_.currentLayer), doc_.GetWidth(), doc_.GetHeight());
    edit.Commit();
}

void CKorvaneView::OnCancelShapeRegion() {
    if (shaping_ == nullptr) return;
    CancelShapeRegion(doc_);
}

}  // namespace korvane
