// The pattern view's placement tools: an imported DAT pattern (25), a module or scaled
// selection (27) and an inserted picture (40) are put down with two clicks, each drop
// one undo step; a shaped piece is placed (26) and moved (39) through the shaping side,
// which also clears the layer around placed pieces (36022) and forgets them (36023).

#include <wx/utils.h>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/module_file.h"
#include "korvane/frame/main_frame.h"
#include "korvane/settings/zt_settings.h"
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
constexpr int kLayer0Command = 32817;
// The status bar's word after the placing click: the piece waits for Enter.
constexpr const char* kPlacedPiecePrompt = "回车展开衣片,取消成型区域放弃";

// The import dialog's "写选项信息(功能条)": modules bring their strip rows along.
bool WriteModuleStrip() { return TheSettings().Int(setting::kModuleWriteOpt) != 0; }

}  // namespace

void CKorvaneView::BindPlaceTools() {
    const auto block = [this] { return PlacedBlock{blockBuffer_, blockBufferSize_.cx, blockBufferSize_.cy}; };
    const auto dropped = [this] {
        blockBuffer_.clear();
        blockBufferSize_ = {0, 0};
    };

    for (const int tool : {kDatTool, kModuleTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool, block, dropped](const ToolEventArgs& args) {
            // Read before the edit, so that the strip is snapshotted only when it is written.
            std::optional<MdlOptData> options;
            if (!state_.idle && tool == kModuleTool && !modulePath_.empty() && StripView() != nullptr &&
                WriteModuleStrip()) {
                options = ReadMdlOptData(modulePath_);
            }
            bool placed = false;
            WithBlockContext([&](BlockToolContext& c) {
                const auto parts = static_cast<uint8_t>(LayerUndoFlag(state_.currentLayer) | (options ? kUndoFlagStrip : 0));
                DocEdit edit(doc_, parts);
                placed = PlacePress(c, block(), args.cell.x, args.cell.y, HiddenRows::kWhileHiding);
                if (!placed) return;  // the edit cancels itself
                if (options) PasteModuleStrip({doc_.GetOptData(), doc_.GetOptSize()}, doc_.GetHeight(), *options, args.cell.y);
                edit.Commit();
            });
            if (!placed) return;
            dropped();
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
        const HiddenRows hidden = tool == kBitmapTool ? HiddenRows::kAlways : HiddenRows::kWhileHiding;
        tools_.Set(tool, ToolEvent::kMove, [this, block, hidden](const ToolEventArgs& args) {
            WithBlockContext([&](BlockToolContext& c) { PlaceMove(c, block(), args.cell.x, args.cell.y, hidden); });
        });
    }

    for (const int tool : {kPieceTool, kPieceMoveTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool](const ToolEventArgs& args) { OnPiecePress(tool, args); });
        tools_.Set(tool, ToolEvent::kMove, [this, tool](const ToolEventArgs& args) { OnPieceMove(tool, args); });
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEraseOutsideShape(); }, kIdEraseOutsideShape);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancelShapeRegion(); }, kIdCancelShapeRegion);
}

void CKorvaneView::InsertModule(const ModulePlacement& placement) {
    const std::optional<MdlData> module = ReadMdlData(placement.path);
    if (!module) return;
    std::optional<CodeBlock> tiled = TileModule(*module, placement.width, placement.height);
    if (!tiled) return;
    modulePath_ = placement.path;
    blockBuffer_ = std::move(tiled->codes);
    blockBufferSize_ = {tiled->width, tiled->height};
}

// ---- Shaped pieces

int CKorvaneView::CurrentPiece() const { return shaping_ != nullptr && shaping_->CurrentPiece() == 1 ? 1 : 0; }

void CKorvaneView::OnPiecePress(int tool, const ToolEventArgs& args) {
    if (shaping_ == nullptr) return;
    const int piece = CurrentPiece();
    if (state_.idle) {
        if (tool == kPieceMoveTool) {
            StartPieceMove(args.cell);
            return;
        }
        if (state_.currentLayer != 0) SwitchLayer(kLayer0Command);
        state_.idle = false;
        state_.pieceOrigin[piece] = args.cell;
        shaping_->FillOutline(piece);
        // The rib comes from this click's module file alone: no other block passes for it.
        pieceRib_ = {};
        if (shaping_->BodyPoints(piece).size() > 1) {
            if (const std::optional<MdlData> module = ReadMdlData(shaping_->RibFilePath())) {
                pieceRib_ = RibBlock(*module, shaping_->Shape(piece), RibKindOf(shaping_->RibName()));
            }
        }
        ShowPiece(piece);
        return;
    }
    state_.idle = true;
    if (tool == kPieceTool) state_.pieceOrigin[piece] = args.cell;
    DropPiece(piece);
}

void CKorvaneView::OnPieceMove(int tool, const ToolEventArgs& args) {
    if (shaping_ == nullptr || state_.idle) return;
    const int piece = CurrentPiece();
    zt::POINT& origin = state_.pieceOrigin[piece];
    if (tool == kPieceTool) {
        origin = args.cell;
    } else {
        // The right button pans the view meanwhile.
        if (wxGetMouseState().RightIsDown()) return;
        origin.x += args.cell.x - pieceMoveCell_.x;
        origin.y += args.cell.y - pieceMoveCell_.y;
        pieceMoveCell_ = args.cell;
        origin = ClampPieceOrigin(origin, doc_.GetWidth(), doc_.GetHeight(), shaping_->OutlineWidth(piece),
                                  shaping_->OutlineHeight(piece));
    }
    ShowPiece(piece);
}

bool CKorvaneView::BeginPieceMoveFromNoTool(const ToolEventArgs& args) {
    if (shaping_ == nullptr || shaping_->BodyPoints(CurrentPiece()).empty()) return false;
    if (!drawTool_->HeldKeys().shift && state_.idle) return false;
    if (!StartPieceMove(args.cell)) return false;
    doc_.SetCurTool(kPieceMoveTool);
    return true;
}

bool CKorvaneView::StartPieceMove(zt::POINT cell) {
    // Only the view's own last placement is taken back; any later step leaves it placed.
    if (PositionOf(doc_.UndoRing()) != placedAt_ || !OnUndo(doc_)) return false;
    placedAt_ = {};
    if (state_.currentLayer != 0) SwitchLayer(kLayer0Command);
    const int piece = CurrentPiece();
    state_.idle = false;
    pieceMoveCell_ = cell;
    state_.pieceMoveStart = state_.pieceOrigin[piece];
    ShowPiece(piece);
    return true;
}

void CKorvaneView::ShowPiece(int piece) {
    CopyLayerToWorkingCopy();
    const std::vector<zt::POINT> body = shaping_->BodyPoints(piece);
    if (pieceRib_.codes.empty() || body.empty() || workingCopy_.size() != doc_.GetPlaneSize()) return;
    const zt::POINT origin = state_.pieceOrigin[piece];
    cell_blocks::PasteBlock(pieceRib_.codes.data(), origin.x + body.front().x, origin.y,
                            pieceRib_.width, pieceRib_.height, doc_.GetWidth(), doc_.GetHeight(),
                            workingCopy_.data(), {}, cell_blocks::kPastePlain, 0.0f, {});
}

void CKorvaneView::DropPiece(int piece) {
    const zt::POINT origin = state_.pieceOrigin[piece];
    if (!PieceFits(doc_.GetWidth(), doc_.GetHeight(), origin, shaping_->Shape(piece))) {
        zt::MessageBox("超出画布范围", "信息", zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
        shaping_->EmptyOutline(piece);
        Repaint();
        return;
    }
    doc_.SetCurTool(kNoTool);
    WritePlacedPiece(piece);
    // Nothing else tells what comes after the placing click.
    TellPieceWaits(true);
}

void CKorvaneView::TellPieceWaits(bool waits) {
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || frame->GetStatusBar() == nullptr) return;
    const wxString prompt = wxString::FromUTF8(kPlacedPiecePrompt);
    if (waits) {
        frame->SetStatusText(prompt, 0);
    } else if (frame->GetStatusBar()->GetStatusText(0) == prompt) {
        frame->SetStatusText(wxString(), 0);
    }
}

void CKorvaneView::WritePlacedPiece(int piece) {
    const zt::POINT origin = state_.pieceOrigin[piece];
    shaping_->BuildPieceMask(piece, origin);
    if (StripView() == nullptr) return;
    DocEdit edit(doc_, kUndoFlagPlane0 | kUndoFlagStrip);
    shaping_->WritePiece(piece, origin, pieceRib_,
                         {doc_.GetPlane(0), {doc_.GetOptData(), doc_.GetOptSize()}, doc_.GetWidth(), doc_.GetHeight()});
    edit.Commit();
    placedAt_ = PositionOf(doc_.UndoRing());
    placedPiece_ = piece;
}

void CKorvaneView::CancelPieceAction(int tool) {
    if (shaping_ == nullptr) return;
    const int piece = CurrentPiece();
    if (tool == kPieceTool) {
        shaping_->EmptyOutline(piece);
        return;
    }
    // The placement the move took back comes back where it was.
    state_.pieceOrigin[piece] = state_.pieceMoveStart;
    if (OnRedo(doc_)) placedAt_ = PositionOf(doc_.UndoRing());
    doc_.SetCurTool(kNoTool);
}

void CKorvaneView::OnEraseOutsideShape() {
    if (shaping_ == nullptr) return;
    DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
    shaping_->EraseOutsideShape(doc_.GetPlane(state_.currentLayer), doc_.GetWidth(), doc_.GetHeight());
    edit.Commit();
}

void CKorvaneView::OnCancelShapeRegion() {
    if (shaping_ == nullptr) return;
    shaping_->CancelShapeRegion();
    TellPieceWaits(false);
    Repaint();
}

}  // namespace korvane
