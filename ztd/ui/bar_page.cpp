/*
 * Creates the value bars as child windows of the page, which destroys them; the k-th bar added
 * serves value k.
 */
#include "ztd/ui/bar_page.h"

#include "ztd/ui/dialog_units.h"

namespace ztd {

BarPage::BarPage(wxWindow* parent) : ParamPage(parent) {
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        for (CValueBar* bar : m_bars) bar->EndDrag();
        event.Skip();
    });
}

void BarPage::AddBar(const DluPlacer& placer, int id, int x, int y, int w, int h) {
    const wxRect r = placer.Rect(x, y, w, h);
    m_bars.push_back(new CValueBar(this, id, r.GetPosition(), r.GetSize()));
}

}  // namespace ztd
