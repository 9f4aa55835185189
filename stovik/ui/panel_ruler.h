#pragma once
// The racking ruler under the machine panel's parameters: an upper scale around the
// centre needle and a lower scale shifted by the shown racking. The panel's state lays
// it out; this window only draws it.

#include <functional>
#include <wx/window.h>

#include "stovik/core/racking.h"

namespace stovik {

class CRackingRuler : public wxWindow {
public:
    // `layOut` gives the ruler for a client area of the given size.
    CRackingRuler(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  std::function<RackingRuler(int width, int height)> layOut);

private:
    void OnPaint(wxPaintEvent& event);

    std::function<RackingRuler(int, int)> layOut_;
};

}  // namespace stovik
