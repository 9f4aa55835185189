#include "stovik/ui/stovik_view.h"

#include <algorithm>

#include <wx/settings.h>

#include "libs/zttip/zt_tooltip.h"
#include "platform/ui/present_raster.h"
#include "stovik/core/view_frame.h"
#include "stovik/core/view_symbols.h"
#include "stovik/ui/knit_tip.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/row_number_view.h"
#include "stovik/ui/selected_color_view.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {
namespace {

// The mailbox's tool for the view: its text is replaced before every showing.
constexpr const char* kViewTipText = "KnitView";
constexpr uint32_t kViewTipId = 0xFFFE;

uint32_t FaceColour() {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return draw::Xrgb(face.Red(), face.Green(), face.Blue());
}

// Asks for a repaint; the idle paints once however many changes asked for one.
void Repaint(wxWindow* window) {
    if (window != nullptr) window->Refresh(false);
}

}  // namespace

CStovikView::CStovikView(wxWindow* parent, StovikDocument* document)
    : ZtScrollView(parent, wxID_ANY, document), m_symbols(MakeViewSymbolSheet()) {
    m_view.columns = m_image.Columns();
    m_view.rows = m_image.Rows();
    BindInput();
    BindCommands();
    // A new client size changes the scroll range and may pull the position back into it.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        SyncView();
        event.Skip();
    });
}

StovikDocument* CStovikView::Document() const { return dynamic_cast<StovikDocument*>(GetDocument()); }

void CStovikView::OnInitialUpdate() {
    ZtScrollView::OnInitialUpdate();
    SyncView();
    m_view.ShowBottom();
    SyncView();
    KnitTip().AddTool(this, kViewTipText, 0, nullptr, kViewTipId);
}

void CStovikView::LoadImage() {
    const StovikDocument* document = Document();
    if (document == nullptr) return;
    const CStovikDoc& core = document->Core();
    m_image.Load(NeedleRowsView{core.m_pRows, core.m_nWidth, core.m_nHeight});
    m_view.columns = m_image.Columns();
    m_view.rows = m_image.Rows();
    m_marks = {};
    SyncView();
    Refresh(false);
    RedrawLineRuler();
    RedrawNeedleRuler();
    // The colour went back to 0.
    Repaint(FindColourCorner());
}

void CStovikView::SyncView() {
    const wxSize client = GetClientSize();
    m_view.clientWidth = client.x;
    m_view.clientHeight = client.y;
    m_view.ClampScroll();
    // The bars reach exactly the image: where it fits, its bar has no thumb to drag, and
    // a thumb dragged to its end shows the image's last cells at the window's edge. The
    // bars stay in place, so that row 1 stays on the bottom edge as the image changes.
    SetScrollSizes(wxSize(std::max(m_view.ImageWidth(), client.x), std::max(m_view.ImageHeight(), client.y)),
                   wxSize(m_view.cell, m_view.cell));
    ScrollToPosition(wxPoint(m_view.scrollX, m_view.scrollY));
}

void CStovikView::OnDraw(wxDC& dc) {
    const CLineNumberView* ruler = FindLineRuler();
    std::span<const int> whiteRows;
    if (m_blink.RowsWhite() && ruler != nullptr) whiteRows = ruler->MarkList();
    const bool inside = m_mouse.x >= 0;
    const draw::Raster& frame = m_frame.Present(ViewFrameInput{.view = m_view,
                                            .image = m_image,
                                            .symbols = m_symbols,
                                            .whiteRows = whiteRows,
                                            .cursorX = inside ? m_mouse.x : -1,
                                            .cursorY = inside ? m_mouse.y : -1,
                                            .face = FaceColour()});
    const int s = m_view.cell;
    zt::ui::PresentRaster(dc, frame,
                          wxRect(m_view.scrollX % s, m_view.scrollY % s, m_view.clientWidth, m_view.clientHeight),
                          wxPoint(0, 0));
}

zt::LRESULT CStovikView::Send(uint32_t msg, zt::WPARAM, zt::LPARAM) { return msg == kViewQueryMessage ? 1 : 0; }

void CStovikView::SetColour(uint8_t index) { m_image.SetColour(index); }

bool CStovikView::IsMarkedRow(int row) const {
    const StovikDocument* document = Document();
    const int kind = document != nullptr ? document->Core().MachineKind()
                                         : static_cast<int>((CStovikDoc::kInitialSystem >> 24) & 0x0F);
    return stovik::IsMarkedRow(m_marks, kind, row);
}

void CStovikView::ScrollToMarks() {
    const int before = m_view.scrollY;
    m_view.ScrollToMarks(m_marks);
    if (m_view.scrollY == before) return;
    SyncView();
    Refresh(false);
    RedrawLineRuler();
}

std::string CStovikView::GetCellText(int x, int y) const { return CellText(m_view.CellFromPoint(x, y)); }

void CStovikView::RedrawLineRuler() { Repaint(FindLineRuler()); }

void CStovikView::RedrawNeedleRuler() { Repaint(FindNeedleRuler()); }

}  // namespace stovik
