/*
 * Converts dialog units to pixels and makes wx controls at the resulting places. Each control is
 * made as a child of parent_, which owns it, so a DluPlacer can be a short-lived local.
 */
#include "ztd/ui/dialog_units.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "platform/ui/panel_text.h"

namespace ztd {
namespace {

wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// Multiplying before halving keeps the half pixels of even products; an odd product is cut down,
// so 5 units give 15 / 2 = 7.
int Pixels(int units) { return units * kPixelsPerTwoUnits / 2; }

}  // namespace

wxRect DluPlacer::Rect(int x, int y, int w, int h) const {
    // Position and size are rounded separately: x 5 with width 5 ends at 7 + 7 = 14, though 10
    // units give 15.
    return {Pixels(x), Pixels(y), Pixels(w), Pixels(h)};
}

wxStaticText* DluPlacer::Text(int id, std::string_view text, int x, int y, int w, int h, long style) const {
    const wxRect r = Rect(x, y, w, h);
    // Without wxST_NO_AUTORESIZE a later label change could resize the control away from its
    // template size.
    return new zt::ui::ZtPanelText(parent_, id, Utf8(text), r.GetPosition(), r.GetSize(), style | wxST_NO_AUTORESIZE);
}

wxTextCtrl* DluPlacer::Edit(int id, int x, int y, int w, int h, bool numberOnly) const {
    const wxRect r = Rect(x, y, w, h);
    return new wxTextCtrl(parent_, id, "0", r.GetPosition(), r.GetSize(), 0,
                          numberOnly ? wxTextValidator(wxFILTER_DIGITS) : wxDefaultValidator);
}

wxButton* DluPlacer::Button(int id, std::string_view label, int x, int y, int w, int h) const {
    const wxRect r = Rect(x, y, w, h);
    return new wxButton(parent_, id, Utf8(label), r.GetPosition(), r.GetSize(), wxBU_EXACTFIT);
}

wxStaticBox* DluPlacer::Group(std::string_view label, int x, int y, int w, int h) const {
    const wxRect r = Rect(x, y, w, h);
    return new wxStaticBox(parent_, wxID_ANY, Utf8(label), r.GetPosition(), r.GetSize());
}

}  // namespace ztd
