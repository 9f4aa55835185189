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
    tools_.Set(kPointTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        const bool matches = WorkingCopyMatchesLayer();
        DrawToolContext c = DrawContextNow(true);
        c.workingCopyMatches = matches;
        PointPress(c, args.cell);
        pointStroke_ = !state_.idle;
    });
    tools_.Set(kPointTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        const uint64_t copyWrites = copyWrites_;
        DrawToolContext c = DrawContextNow(false);
        // A stroke's move writes only through the draw tool, which names its cells.
        copyWrites_ = copyWrites;
        PointMove(c, args.cell, args.leftDown);
    });
    for (int tool = kFirstShapeTool; tool <= kLastShapeTool; ++tool) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool](const ToolEventArgs& args) {
            DrawToolContext c = DrawContextNow(true);
            if (ShapePress(c, tool, args.cell)) StoreWorkingCopy(doc_, state_.currentLayer, workingCopy_);
        });
        tools_.Set(tool, ToolEvent::kMove, [this, tool](const ToolEventArgs& args) {
            DrawToolContext c = DrawContextNow(false);
            ShapeMove(c, tool, args.cell);
        });
    }
    tools_.Set(kPolylineTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        DrawToolContext c = DrawContextNow(true);
        PolylinePress(c, args.cell);
    });
    tools_.Set(kPolylineTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        DrawToolContext c = DrawContextNow(false);
        PolylineMove(c, args.cell);
    });
    tools_.Set(kPolylineTool, ToolEvent::kDoubleClick, [this](const ToolEventArgs&) { CommitPolyline(); });
    tools_.Set(kCurveTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        DrawToolContext c = DrawContextNow(true);
        if (CurvePress(c, args.cell)) StoreWorkingCopy(doc_, state_.currentLayer, workingCopy_);
    });
    tools_.Set(kCurveTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        DrawToolContext c = DrawContextNow(false);
        CurveMove(c, args.cell);
    });
    tools_.Set(kCurveTool, ToolEvent::kDoubleClick, [this](const ToolEventArgs&) { CommitCurve(); });
    tools_.Set(kTextTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        DrawToolContext c = DrawContextNow(false);
        if (const std::optional<TextBoxPlace> place =
                TextFramePress(c, args.cell, args.pixel, textHeight_, textEdit_ != nullptr))
            PlaceTextEdit(place->rect);
        if (textEdit_ == nullptr) return;
        textEdit_->Show();
        textEdit_->SetFont(textFont_);
        textEdit_->SetFocus();
    });
    tools_.Set(kTextTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        DrawToolContext c = DrawContextNow(false);
        TextFrameMove(c, args.cell, textHeight_);
    });
}

DrawToolContext CKorvaneView::DrawContextNow(bool press) {
    if (press) drawTool_->Settings() = TheToolSettings().draw;
    SyncDrawContext();
    auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument());
    DrawToolContext c{.drawTool = drawTool_.get(),
                      .layer = doc_.GetPlane(state_.currentLayer),
                      .width = doc_.GetWidth(),
                      .height = doc_.GetHeight(),
                      .state = state_,
                      .workingCopy = WorkingCopyToWrite(),
                      .savedCopy = blockBuffers_.block,
                      .currentCode = document != nullptr ? document->GetCurColorCode() : uint8_t{0},
                      .curveMode = CCurveSetDlg::GetCurveMode()};
    CReplaceColorDlg* dialog = document != nullptr ? document->GetReplaceColorDlg() : nullptr;
    if ((doc_.GetModeBits() & kModeReplaceColor) != 0 && dialog != nullptr) {
        if (press) dialog->GetTargetCodes();
        c.replace = ReplaceLists{dialog->GetSources(), dialog->GetTargets()};
    }
    return c;
}

void CKorvaneView::CommitPolyline() {
    DrawToolContext c = DrawContextNow(false);
    if (korvane::CommitPolyline(c)) StoreWorkingCopy(doc_, state_.currentLayer, workingCopy_);
}

void CKorvaneView::CommitCurve() {
    DrawToolContext c = DrawContextNow(false);
    if (korvane::CommitCurve(c)) StoreWorkingCopy(doc_, state_.currentLayer, workingCopy_);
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
    DrawToolContext c = DrawContextNow(false);
    if (korvane::CommitText(c, zt::ui::RenderTextMask, textFontRecord_, textEdit_->GetValue().utf8_string(),
                            PixelToCell(corner.x, corner.y)))
        StoreWorkingCopy(doc_, state_.currentLayer, workingCopy_);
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
