#include "platform/ui/cairo_context.h"

namespace zt::ui {

cairo_t* PlainCairoContext(wxDC& dc) {
    auto* cr = static_cast<cairo_t*>(dc.GetHandle());
    if (cr == nullptr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return nullptr;
    // GTK hands a widget's paint a context moved to the widget's place in its native
    // window: a whole-pixel move keeps pixels whole; a scale would not.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool moved = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == static_cast<int>(m.x0) &&
                       m.y0 == static_cast<int>(m.y0);
    if (!moved || dc.GetDeviceOrigin() != wxPoint(0, 0) || dc.GetLogicalOrigin() != wxPoint(0, 0)) return nullptr;
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    if (sx != 1 || sy != 1) return nullptr;
    dc.GetLogicalScale(&sx, &sy);
    if (sx != 1 || sy != 1) return nullptr;
    return cr;
}

}  // namespace zt::ui
