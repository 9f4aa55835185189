// The simulation view's commands: zoom, the tool and colour buttons with their check
// marks.

#include "stovik/ui/panes.h"
#include "stovik/ui/selected_color_view.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

// Unknown ids fall to kNone together with kIdToolNone itself. OnTool and OnUpdateTool both map
// through here, so the check mark follows the tool that was set.
ViewTool ToolOf(int id) {
    switch (id) {
        case kIdToolPoint: return ViewTool::kPoint;
        case kIdToolLine: return ViewTool::kLine;
        case kIdToolRegion: return ViewTool::kRegion;
        default: return ViewTool::kNone;
    }
}

}  // namespace

void CStovikView::BindCommands() {
    // Binds an id range: zoom in and out must stay neighbours in view_commands.h, as must the
    // tools from 32778 to 32781.
    Bind(wxEVT_MENU, &CStovikView::OnZoom, this, kIdZoomIn, kIdZoomOut);
    Bind(wxEVT_MENU, &CStovikView::OnTool, this, kIdToolNone, kIdToolRegion);
    Bind(wxEVT_MENU, &CStovikView::OnColour, this, kIdFirstColour, kIdLastColour);
    Bind(wxEVT_UPDATE_UI, &CStovikView::OnUpdateTool, this, kIdToolNone, kIdToolRegion);
    Bind(wxEVT_UPDATE_UI, &CStovikView::OnUpdateColour, this, kIdFirstColour, kIdLastColour);
    zt::ui::BindPrintCommands(this, [this] { return PrintedPicture(); });
}

void CStovikView::AfterZoom() {
    // Comes first, since the scroll position must be clamped to the new cell size before the
    // repaints are asked for.
    SyncView();
    Refresh(false);
    RedrawLineRuler();
    RedrawNeedleRuler();
}

void CStovikView::OnZoom(wxCommandEvent& event) {
    if (event.GetId() == kIdZoomIn ? m_view.ZoomIn() : m_view.ZoomOut()) AfterZoom();
}

void CStovikView::OnTool(wxCommandEvent& event) { m_image.SetTool(ToolOf(event.GetId())); }

void CStovikView::OnColour(wxCommandEvent& event) {
    // The colour index is the offset from the first button: 32793 gives 3.
    SetColour(static_cast<uint8_t>(event.GetId() - kIdFirstColour));
    // The corner shows the selected colour and may not exist.
    if (CSelectedColorView* corner = FindColourCorner()) corner->Refresh(false);
}

void CStovikView::OnUpdateTool(wxUpdateUIEvent& event) { event.Check(m_image.Tool() == ToolOf(event.GetId())); }

void CStovikView::OnUpdateColour(wxUpdateUIEvent& event) {
    event.Check(m_image.Colour() == event.GetId() - kIdFirstColour);
}

}  // namespace stovik
