#pragma once
// The bar under the row ruler that names the ruler's three columns.

#include <wx/panel.h>

namespace dezad {

class CHeaderBar : public wxPanel {
public:
    explicit CHeaderBar(wxWindow* parent);

private:
    void OnPaint(wxPaintEvent& event);
};

}  // namespace dezad
