#include "libs/simpanel/lamp_button.h"

#include <cmath>
#include <numbers>
#include <vector>
#include <wx/dc.h>
#include <wx/region.h>
#include <wx/settings.h>

namespace simpanel {
namespace {

// Draws a one-pixel circle point by point (midpoint method, eight-fold symmetry).
void DrawCircle(wxDC& dc, int cx, int cy, int r, const wxColour& colour) {
    if (r < 0) return;
    dc.SetPen(wxPen(colour));
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const wxPoint pts[8] = {{cx + x, cy + y}, {cx + y, cy + x}, {cx - y, cy + x}, {cx - x, cy + y},
                                {cx - x, cy - y}, {cx - y, cy - x}, {cx + y, cy - x}, {cx + x, cy - y}};
        for (const wxPoint& p : pts) dc.DrawPoint(p);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

}  // namespace

CLampButton::CLampButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const wxString& text)
    : SwitchButton(parent, id, pos, size, text), shape_(LampShapeOf(size.x, size.y)) {
    const wxSize square(shape_.side, shape_.side);
    SetMinSize(square);
    SetSize(square);
}

bool CLampButton::TakesPress(const wxPoint& pt) const {
    const int dx = pt.x - shape_.cx, dy = pt.y - shape_.cy;
    return dx * dx + dy * dy <= shape_.radius * shape_.radius;
}

void CLampButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    // The flat rim: black outside, the highlight colour one pixel in.
    DrawCircle(dc, shape_.cx, shape_.cy, shape_.radius, *wxBLACK);
    DrawCircle(dc, shape_.cx, shape_.cy, shape_.radius - 1,
               wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    if (on() != 0) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(wxColour(0, 255, 0)));
        dc.DrawEllipse(rect);
    }
    const wxString text = GetLabel();
    if (text.empty()) return;
    // The text is clipped to a circle two pixels inside the rim.
    const int r = shape_.radius - 2;
    if (r <= 0) return;
    std::vector<wxPoint> outline;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * std::numbers::pi * i / 32;
        outline.emplace_back(shape_.cx + static_cast<int>(r * std::cos(a)),
                             shape_.cy + static_cast<int>(r * std::sin(a)));
    }
    dc.SetDeviceClippingRegion(wxRegion(outline.size(), outline.data()));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(
        (itemState & zt::ui::ODS_DISABLED) != 0 ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT));
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, shape_.cx - extent.x / 2, shape_.cy - extent.y / 2);
    dc.DestroyClippingRegion();
}

}  // namespace simpanel
