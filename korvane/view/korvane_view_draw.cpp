// The pattern view's drawing tools: point, line and shapes, polyline, curve and the
// text frame with its entry box.

#include <utility>

#include <wx/textctrl.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/curve_set_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/view/core/tool_action.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/render_text_mask.h"

namespace korvane {
namespace {

constexpr int kPointTool = 3;
constexpr int kFirstShapeTool = 4;
constexpr int kLastShapeTool = 10;
constexpr int kTextTool = 14;
constexpr int kPolylineTool = 33;
constexpr int kCurveTool = 34;

constexpr wxWindowID kTextEditId = 100;

}  // namespace

void CKorvaneView::BindDrawTools() {
    // Each event draws into its own canvas (RunOnCanvas); true commits what it shows.
    const auto onCanvas = [this](bool press, auto draw) {
        RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock& saved) {
            DrawToolContext c = DrawContextNow(press, canvas, saved);
            return draw(c);
        });
    };
    // A press that draws only within `reach` once its action is pending; an action's
    // first press makes the whole canvas.
    const auto onPressWithin = [this](const DocRect& reach, auto draw) {
        RunOnCanvas(reach, [&](std::vector<uint8_t>& canvas, CodeBlock& saved) {
            DrawToolContext c = DrawContextNow(true, canvas, saved);
            return draw(c);
        });
    };
    // A move makes and compares only the rows its drawing reaches (`reach` of the draw
    // tool as it is now).
    const auto onReach = [this](auto reach, auto draw) {
        if (drawTool_ == nullptr) return;
        SyncDrawContext();
        RunOnCanvas(reach(*drawTool_), [&](std::vector<uint8_t>& canvas, CodeBlock& saved) {
            DrawToolContext c = DrawContextNow(false, canvas, saved);
            draw(c);
            return false;
        });
    };
    tools_.Set(kPointTool, ToolEvent::kPress, [onCanvas](const ToolEventArgs& args) {
        onCanvas(true, [&](DrawToolContext& c) {
            PointPress(c, args.cell);
            return false;
        });
    });
    tools_.Set(kPointTool, ToolEvent::kMove, [this, onReach](const ToolEventArgs& args) {
        // A stroke's move reaches only the rows of its brush line.
        onReach([&](const CDrawTool& t) {
            return PointMoveReach(t, state_.previousCell, args.cell, doc_.GetWidth(), doc_.GetHeight());
        }, [&](DrawToolContext& c) { PointMove(c, args.cell, args.leftDown); });
    });
    for (int tool = kFirstShapeTool; tool <= kLastShapeTool; ++tool) {
        // The second press draws nothing: it commits what the last move drew.
        tools_.Set(tool, ToolEvent::kPress, [onPressWithin, tool](const ToolEventArgs& args) {
            onPressWithin(DocRect{}, [&](DrawToolContext& c) { return ShapePress(c, tool, args.cell); });
        });
        tools_.Set(tool, ToolEvent::kMove, [this, onReach, tool](const ToolEventArgs& args) {
            onReach([&](const CDrawTool& t) {
                return ShapeReach(t, tool, t.GetStartPoint(), args.cell, doc_.GetWidth(), doc_.GetHeight());
            }, [&](DrawToolContext& c) { ShapeMove(c, tool, args.cell); });
        });
    }
    // A later press fixes the rubber segment (the rows the last move drew) and starts the
    // next one at its cell.
    tools_.Set(kPolylineTool, ToolEvent::kPress, [this, onPressWithin](const ToolEventArgs& args) {
        if (drawTool_ != nullptr) SyncDrawContext();
        const DocRect reach =
            drawTool_ != nullptr ? CellReach(*drawTool_, args.cell, doc_.GetWidth(), doc_.GetHeight()) : DocRect{};
        onPressWithin(reach, [&](DrawToolContext& c) {
            PolylinePress(c, args.cell);
            return false;
        });
    });
    tools_.Set(kPolylineTool, ToolEvent::kMove, [this, onReach](const ToolEventArgs& args) {
        onReach([&](const CDrawTool& t) { return PolylineMoveReach(t, args.cell, doc_.GetWidth(), doc_.GetHeight()); },
                [&](DrawToolContext& c) { PolylineMove(c, args.cell); });
    });
    tools_.Set(kPolylineTool, ToolEvent::kDoubleClick, [this](const ToolEventArgs&) { CommitPolyline(); });
    tools_.Set(kCurveTool, ToolEvent::kPress, [onCanvas](const ToolEventArgs& args) {
        onCanvas(true, [&](DrawToolContext& c) { return CurvePress(c, args.cell); });
    });
    tools_.Set(kCurveTool, ToolEvent::kMove, [this, onReach](const ToolEventArgs& args) {
        onReach([&](const CDrawTool& t) {
            return CurveMoveReach(t, state_, args.cell, doc_.GetWidth(), doc_.GetHeight());
        }, [&](DrawToolContext& c) { CurveMove(c, args.cell); });
    });
    tools_.Set(kCurveTool, ToolEvent::kDoubleClick, [this](const ToolEventArgs&) { CommitCurve(); });
    tools_.Set(kTextTool, ToolEvent::kPress, [this, onCanvas](const ToolEventArgs& args) {
        onCanvas(false, [&](DrawToolContext& c) {
            if (const std::optional<TextBoxPlace> place =
                    TextFramePress(c, args.cell, args.pixel, textHeight_, textEdit_ != nullptr))
                PlaceTextEdit(place->rect);
            return false;
        });
        if (textEdit_ == nullptr) return;
        textEdit_->Show();
        textEdit_->SetFont(textFont_);
        textEdit_->SetFocus();
    });
    tools_.Set(kTextTool, ToolEvent::kMove, [this, onReach](const ToolEventArgs& args) {
        onReach([&](const CDrawTool& t) { return TextFrameMoveReach(t, textHeight_, doc_.GetWidth(), doc_.GetHeight()); },
                [&](DrawToolContext& c) { TextFrameMove(c, args.cell, textHeight_); });
    });
}

DrawToolContext CKorvaneView::DrawContextNow(bool press, std::vector<uint8_t>& canvas, CodeBlock& saved) {
    if (press) drawTool_->Settings() = TheToolSettings().draw;
    SyncDrawContext();
    auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument());
    DrawToolContext c{.drawTool = drawTool_.get(),
                      .layer = doc_.GetPlane(state_.currentLayer),
                      .width = doc_.GetWidth(),
                      .height = doc_.GetHeight(),
                      .state = state_,
                      .canvas = canvas,
                      .savedCanvas = saved,
                      .currentCode = document != nullptr ? document->GetCurColorCode() : uint8_t{0},
                      .curveMode = CCurveSetDlg::GetCurveMode(),
                      .rows = eventRows_};
    CReplaceColorDlg* dialog = document != nullptr ? document->GetReplaceColorDlg() : nullptr;
    if ((doc_.GetModeBits() & kModeReplaceColor) != 0 && dialog != nullptr) {
        if (press) dialog->GetTargetCodes();
        c.replace = ReplaceLists{dialog->GetSources(), dialog->GetTargets()};
    }
    return c;
}

void CKorvaneView::CommitPolyline() {
    // The commit draws nothing: the rows the last press drew are made, the rest is pending.
    RunOnCanvas(DocRect{}, [&](std::vector<uint8_t>& canvas, CodeBlock& saved) {
        DrawToolContext c = DrawContextNow(false, canvas, saved);
        return korvane::CommitPolyline(c);
    });
}

void CKorvaneView::CommitCurve() {
    RunOnCanvas(DocRect{}, [&](std::vector<uint8_t>& canvas, CodeBlock& saved) {
        DrawToolContext c = DrawContextNow(false, canvas, saved);
        return korvane::CommitCurve(c);
    });
}

void CKorvaneView::PlaceTextEdit(const zt::RECT& rect) {
    const wxRect at(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (textEdit_ == nullptr)
        textEdit_ = new wxTextCtrl(this, kTextEditId, wxString(), at.GetPosition(), at.GetSize());
    else
        textEdit_->SetSize(at);
}

void CKorvaneView::CommitText() {
    if (textEdit_ == nullptr) return;
    // The text starts at the cell under the box's top-left corner, wherever it was moved.
    const wxPoint corner = textEdit_->GetPosition();
    RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock& saved) {
        DrawToolContext c = DrawContextNow(false, canvas, saved);
        return korvane::CommitText(c, zt::ui::RenderTextMask, textFontRecord_, textEdit_->GetValue().utf8_string(),
                                   PixelToCell(corner.x, corner.y));
    });
    DestroyTextEdit();
    SetFocus();
}

void CKorvaneView::DestroyTextEdit() {
    if (textEdit_ == nullptr) return;
    wxTextCtrl* box = std::exchange(textEdit_, nullptr);
    box->Hide();
    // Enter reaches the view from inside the box's own key event: the box goes after it.
    CallAfter([box] { box->Destroy(); });
    Repaint();
}

}  // namespace korvane
