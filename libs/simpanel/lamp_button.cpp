#include "libs/simpanel/lamp_button.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/region.h>
#include <wx/settings.h>

#include "libs/simpanel/label_extent.h"

namespace simpanel {
namespace {

// Sets the pixels of a one-pixel circle (midpoint method, eight-fold symmetry).
void SetCircle(wxImage& image, int cx, int cy, int r, const wxColour& colour) {
    if (r < 0) return;
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const wxPoint pts[8] = {{cx + x, cy + y}, {cx + y, cy + x}, {cx - y, cy + x}, {cx - x, cy + y},
                                {cx - x, cy - y}, {cx - y, cy - x}, {cx + y, cy - x}, {cx + x, cy - y}};
        for (const wxPoint& p : pts)
            if (p.x >= 0 && p.y >= 0 && p.x < image.GetWidth() && p.y < image.GetHeight())
                image.SetRGB(p.x, p.y, colour.Red(), colour.Green(), colour.Blue());
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// The flat rim of a lamp of `shape` on a masked ground: black outside, `highlight` one
// pixel in. A point drawn on a window's DC costs a path of its own, and a panel has a
// hundred lamps, so each rim is made once as a picture.
const wxBitmap& RimPicture(const LampShape& shape, const wxColour& highlight) {
    using Key = std::tuple<int, int, int, uint32_t>;
    // Kept to the end of the process: pictures must not outlive the display.
    static auto* pictures = new std::map<Key, wxBitmap>;
    const Key key{shape.cx, shape.cy, shape.radius, highlight.GetRGB()};
    wxBitmap& picture = (*pictures)[key];
    if (picture.IsOk()) return picture;
    const wxColour ground = highlight == wxColour(255, 0, 255) ? wxColour(0, 255, 255) : wxColour(255, 0, 255);
    wxImage image(shape.cx + shape.radius + 1, shape.cy + shape.radius + 1);
    image.SetRGB(wxRect(image.GetSize()), ground.Red(), ground.Green(), ground.Blue());
    SetCircle(image, shape.cx, shape.cy, shape.radius, *wxBLACK);
    SetCircle(image, shape.cx, shape.cy, shape.radius - 1, highlight);
    image.SetMaskColour(ground.Red(), ground.Green(), ground.Blue());
    picture = wxBitmap(image);
    return picture;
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
    DrawLamp(dc, rect, shape_, on() != 0, GetLabel(), (itemState & zt::ui::ODS_DISABLED) != 0);
}

void DrawLamp(wxDC& dc, const wxRect& rect, const LampShape& shape, bool on, const wxString& text, bool disabled) {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    if (shape.radius >= 0)
        dc.DrawBitmap(RimPicture(shape, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)), 0, 0, true);
    if (on) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(wxColour(0, 255, 0)));
        dc.DrawEllipse(rect);
    }
    if (text.empty()) return;
    // The text is clipped to a circle two pixels inside the rim.
    const int r = shape.radius - 2;
    if (r <= 0) return;
    std::vector<wxPoint> outline;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * std::numbers::pi * i / 32;
        outline.emplace_back(shape.cx + static_cast<int>(r * std::cos(a)),
                             shape.cy + static_cast<int>(r * std::sin(a)));
    }
    dc.SetDeviceClippingRegion(wxRegion(outline.size(), outline.data()));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(disabled ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT));
    const wxSize extent = LabelExtent(dc, text);
    dc.DrawText(text, shape.cx - extent.x / 2, shape.cy - extent.y / 2);
    dc.DestroyClippingRegion();
}

}  // namespace simpanel
