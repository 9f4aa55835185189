#include "platform/ui/cairo_context.h"

namespace zt::ui {

cairo_t* PlainCairoContext(wxDC& dc) {
    auto* cr = static_cast<cairo_t*>(dc.GetHandle());
    if (cr == nullptr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool identity = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0;
    if (!identity || dc.GetDeviceOrigin() != wxPoint(0, 0) || dc.GetLogicalOrigin() != wxPoint(0, 0)) return nullptr;
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    if (sx != 1 || sy != 1) return nullptr;
    dc.GetLogicalScale(&sx, &sy);
    if (sx != 1 || sy != 1) return nullptr;
    return cr;
}

}  // namespace zt::ui
