/*
 * Paints the information panel and turns clicks on its boxes into actions. LayOutBoxes places the
 * boxes in m_layout on each resize and in each paint; OnPaint draws from that layout and the mouse
 * handlers look clicks up in it, so drawing and hit-testing agree. A press only draws a sunken
 * frame, and the release does the work. Pen colours come from ProgramPens() and shares from the
 * referenced CarrierShares at paint time, so a change to either shows at the next paint.
 */
#include "dezad/ui/info_bar.h"

#include <cmath>
#include <numbers>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "dezad/core/buildup_pens.h"
#include "dezad/ui/about_dlg.h"
#include "dezad/ui/bar_layout.h"
#include "dezad/ui/bar_paint.h"
#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_view.h"
#include "dezad/ui/dialog_guaze.h"
#include "dezad/ui/main_frame.h"
#include "platform/ui/dialog_runner.h"

namespace dezad {
namespace {

wxPen PenOf(int pen) {
    return wxPen(Colour(ProgramPens().Colour(pen)), kPenWidth);
}

// Right and bottom are exclusive: Box(2, 3, 8, 17) is 6 wide and 14 high.
wxRect Box(int left, int top, int right, int bottom) { return wxRect(left, top, right - left, bottom - top); }

// Win32's Arc: counter-clockwise from the radial line through `from` to the one through
// `to`, on the ellipse of the rectangle.
void DrawArc(wxDC& dc, const wxRect& ellipse, wxPoint from, wxPoint to) {
    const double cx = ellipse.x + ellipse.width / 2.0;
    const double cy = ellipse.y + ellipse.height / 2.0;
    // Screen y grows downwards while angles grow counter-clockwise, hence cy - p.y. For legend box
    // 3 the ellipse's centre is (x, y + 5), so `from` at (x + 7, y + 7) lies at about -16 degrees
    // and `to` at (x - 7, y + 7) at about -164; counter-clockwise between them is the way over the
    // top.
    const auto angle = [&](wxPoint p) { return std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi; };
    dc.DrawEllipticArc(ellipse.x, ellipse.y, ellipse.width, ellipse.height, angle(from), angle(to));
}

void DrawPolyline(wxDC& dc, std::initializer_list<wxPoint> points) {
    const wxPoint* previous = nullptr;
    for (const wxPoint& p : points) {
        // The first point only sets `previous`, so n points give n - 1 lines and the figure stays
        // open.
        if (previous != nullptr) dc.DrawLine(*previous, p);
        previous = &p;
    }
}

// The icon of legend box k around (x, y), in its pen.
void DrawLegendIcon(wxDC& dc, int k, int x, int y) {
    dc.SetPen(PenOf(k));
    switch (k) {
        case 0:
            dc.DrawEllipse(Box(x - 6, y - 6, x + 6, y + 8));
            DrawPolyline(dc, {{x + 5, y - 10}, {x, y - 6}, {x - 5, y - 10}});
            break;
        case 1:
            DrawPolyline(dc, {{x - 5, y - 5}, {x, y + 5}, {x + 5, y - 5}});
            break;
        case 2:
            dc.DrawLine(x, y + 8, x, y - 8);
            DrawPolyline(dc, {{x - 4, y - 2}, {x, y - 8}, {x + 4, y - 2}});
            break;
        case 3:
            DrawArc(dc, Box(x - 7, y - 4, x + 7, y + 14), {x + 7, y + 7}, {x - 7, y + 7});
            dc.DrawLine(x - 7, y + 7, x - 10, y + 4);
            dc.DrawLine(x - 7, y + 7, x - 3, y + 4);
            break;
        default:
            dc.DrawEllipse(Box(x - 8, y - 5, x + 5, y + 8));
            DrawPolyline(dc, {{x + 7, y}, {x + 7, y - 13}, {x + 10, y - 8}});
            dc.DrawLine(x + 7, y - 13, x + 3, y - 8);
            break;
    }
}

}  // namespace

CInfoBar::CInfoBar(wxWindow* parent, const CarrierShares& shares)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kSideBarWidth, -1)), m_shares(shares) {
    // wxAutoBufferedPaintDC needs this style: the system then leaves the background alone and
    // OnPaint clears it itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    ResetValues();
    Bind(wxEVT_PAINT, &CInfoBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CInfoBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CInfoBar::OnLeftUp, this);
    // The boxes are where a click finds them also before the first paint.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        wxClientDC dc(this);
        LayOutBoxes(dc);
        event.Skip();
    });
}

void CInfoBar::ResetValues() { m_strValues = ClearedInfoValues(); }

void CInfoBar::ShowPass(const tagPASSDATA& pass) {
    m_strValues = PassInfoValues(pass);
    Refresh(true);
}

void CInfoBar::ShowCarrierDialog() {
    if (m_pDialog == nullptr) m_pDialog = new CDialogGuaze(this, m_shares);
    m_pDialog->Show();
    m_pDialog->Raise();
}

void CInfoBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    LayOutBoxes(dc);

    const auto rect = [](const BoxRect& box) { return wxRect(box.left, box.top, box.right - box.left, box.bottom - box.top); };
    // The command boxes: their texts centred, then their frames.
    const int commands[3] = {kImportBox, kVersionBox, kCarrierConfigBox};
    for (int i = 0; i < 3; ++i) {
        const wxRect box = rect(m_layout.boxes[static_cast<size_t>(commands[i])]);
        const wxString text = wxString::FromUTF8(kCommandLabels[static_cast<size_t>(i)]);
        const wxSize size = dc.GetTextExtent(text);
        dc.DrawText(text, box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2);
    }
    for (int box : {kCarrierConfigBox, kImportBox, kVersionBox}) DrawRaisedFrame(dc, rect(m_layout.boxes[static_cast<size_t>(box)]));

    for (int i = 0; i < kInfoValueCount; ++i)
        dc.DrawText(wxString::FromUTF8(InfoLine(i, m_strValues)), m_layout.valuesX, m_layout.valuesTop + i * m_layout.lineStep);

    // Legend and carrier boxes: frame, label right of the box, then the icon in its pen.
    for (int k = 0; k < 5 + kCarriers; ++k) {
        // The five legend boxes and the carrier boxes are walked as one run: k = 5 is carrier 1,
        // hence k - 4 below. This relies on the carrier boxes following the legend boxes directly.
        const BoxRect& box = m_layout.boxes[static_cast<size_t>(kFirstLegendBox + k)];
        DrawRaisedFrame(dc, rect(box));
        const wxString label = wxString::FromUTF8(k < 5 ? std::string(kLegendLabels[static_cast<size_t>(k)])
                                                        : CarrierShareText(k - 4, m_shares.Share(k - 4)));
        dc.DrawText(label, box.right + 3, box.top + (box.bottom - box.top - dc.GetTextExtent(label).y) / 2);
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int k = 0; k < 5; ++k) {
        const BoxRect& box = m_layout.boxes[static_cast<size_t>(kFirstLegendBox + k)];
        DrawLegendIcon(dc, k, box.CentreX(), box.CentreY());
    }
    for (int c = 1; c <= kCarriers; ++c) {
        const BoxRect& box = m_layout.boxes[static_cast<size_t>(kFirstCarrierBox + c - 1)];
        const int x = box.CentreX();
        const int y = box.CentreY();
        dc.SetPen(PenOf(CarrierPen(c)));
        dc.DrawEllipse(Box(x - 4, y - 2, x + 4, y + 6));
        DrawPolyline(dc, {{x + 3, y - 6}, {x, y - 2}, {x - 3, y - 6}});
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CInfoBar::LayOutBoxes(wxDC& dc) {
    // The font must be set before measuring: the size handler passes a fresh DC, and the text
    // height feeds the layout.
    dc.SetFont(GetFont());
    const wxSize client = GetClientSize();
    const int textHeight = dc.GetTextExtent(wxString::FromUTF8(kCommandLabels[2])).y;
    m_layout = LayOutInfoPanel(0, 0, client.x, client.y, textHeight);
}

void CInfoBar::OnLeftDown(wxMouseEvent& event) {
    const int box = InfoBoxAt(m_layout, event.GetX(), event.GetY());
    if (box >= 0) {
        const BoxRect& r = m_layout.boxes[static_cast<size_t>(box)];
        // Drawn straight onto the window with no state kept, so the next repaint removes it;
        // OnLeftUp asks for one.
        wxClientDC dc(this);
        DrawSunkenFrame(dc, wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    event.Skip();
}

void CInfoBar::OnLeftUp(wxMouseEvent& event) {
    const int box = InfoBoxAt(m_layout, event.GetX(), event.GetY());
    // Invalidated before any dialog opens: a modal dialog runs its own event loop, which can then
    // repaint the panel and bring the raised frame back while the dialog is up.
    Refresh(false);
    if (PenOfBox(box) >= 0) ChoosePenColour(PenOfBox(box));
    CMainFrame* frame = TheMainFrame();
    if (box == kImportBox && frame != nullptr) frame->GetDocument().OnFileOpen();
    if (box == kCarrierConfigBox) {
        ShowCarrierDialog();
        // ShowCarrierDialog has made m_pDialog by now; before its first call the pointer is null,
        // so these two calls cannot change places.
        m_pDialog->FillShares();
    }
    Refresh(false);
    event.Skip();
    if (box == kVersionBox) {
        CAboutDlg about(this);
        about.ShowModal();
    }
}

void CInfoBar::ChoosePenColour(int pen) {
    const zt::ui::ColourDialogAnswer answer = zt::ui::DialogRunner::RunColourDialog({.parent = this});
    // Cancel, or an answer without a valid colour, keeps the pen as it was.
    if (answer.button != wxID_OK || !answer.colour.IsOk()) return;
    // The pen changes before the view is asked to repaint; the panel's own icons follow from the
    // Refresh in OnLeftUp.
    ProgramPens().SetColour(pen, draw::Xrgb(answer.colour.Red(), answer.colour.Green(), answer.colour.Blue()));
    if (CMainFrame* frame = TheMainFrame(); frame != nullptr && frame->GetView() != nullptr)
        frame->GetView()->Refresh(true, true);
}

}  // namespace dezad
