/*
 * Puts the pixels of a software raster on a wxDC, one to one or stretched. Each function asks
 * PlainCairoContext for the DC's cairo context and, given one, paints from a surface laid over the
 * raster's own memory; otherwise the pixels are converted to a wx bitmap first. PresentRaster also
 * serves the other two: part by part when there is no context or fewer than two parts, and for a
 * stretch that changes no size.
 */
#include "platform/ui/present_raster.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

#include <span>

#include "platform/ui/cairo_context.h"

namespace zt::ui {

bool PresentRaster(wxDC& dc, const draw::Raster& raster, const wxRect& source, const wxPoint& dest) {
    const wxRect inside = source.Intersect(wxRect(0, 0, raster.width(), raster.height()));
    if (inside.IsEmpty()) return false;
    // The clipped part keeps its place relative to `dest`.
    const wxPoint target = dest + (inside.GetTopLeft() - source.GetTopLeft());

    // The raster's 0x00RRGGBB words are cairo's RGB24 pixels: where the DC draws
    // through cairo, the part is painted straight from the raster.
    if (cairo_t* cr = PlainCairoContext(dc)) {
        // The surface borrows the raster's memory, so the raster must outlive it. Cairo's
        // interface wants a non-const pointer, but a surface used only as a source is just read.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(raster.data()), CAIRO_FORMAT_RGB24, raster.width(), raster.height(),
            raster.stride());
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // The surface origin is set so that raster pixel `inside` lands on `target`. With source x
        // -3, width 10 and dest x 20, inside.x is 0 with width 7, target.x is 23 and the origin is
        // 23.
        cairo_set_source_surface(cr, surface, target.x - inside.x, target.y - inside.y);
        cairo_rectangle(cr, target.x, target.y, inside.width, inside.height);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_surface_destroy(surface);
        return true;
    }
    // Elsewhere the pixels go through a native 24-bit bitmap, one row at a time.
    wxBitmap bitmap(inside.width, inside.height, 24);
    wxNativePixelData data(bitmap);
    if (!data) return false;
    wxNativePixelData::Iterator rowStart(data);
    for (int y = 0; y < inside.height; ++y) {
        const uint32_t* pixels = raster.Row(inside.y + y) + inside.x;
        wxNativePixelData::Iterator p = rowStart;
        for (int x = 0; x < inside.width; ++x, ++p) {
            const uint32_t pixel = pixels[x];
            p.Red() = static_cast<unsigned char>(pixel >> 16);
            p.Green() = static_cast<unsigned char>(pixel >> 8);
            p.Blue() = static_cast<unsigned char>(pixel);
        }
        // Rows are stepped from a saved row start, because `p` has run to the end of its row and
        // rows may be padded.
        rowStart.OffsetY(data, 1);
    }
    dc.DrawBitmap(bitmap, target);
    return true;
}

void PresentRasterParts(wxDC& dc, const draw::Raster& raster, const wxPoint& offset, std::span<const wxRect> dest) {
    cairo_t* cr = dest.size() > 1 ? PlainCairoContext(dc) : nullptr;
    if (cr == nullptr) {
        for (const wxRect& part : dest)
            PresentRaster(dc, raster, wxRect(part.GetTopLeft() + offset, part.GetSize()), part.GetTopLeft());
        return;
    }
    // One source and one fill: each fill of its own costs more than its pixels.
    const wxRect pixels(-offset.x, -offset.y, raster.width(), raster.height());
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(raster.data()), CAIRO_FORMAT_RGB24, raster.width(), raster.height(), raster.stride());
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, pixels.x, pixels.y);
    for (const wxRect& part : dest) {
        // `pixels` is the raster's place on the DC, so this clips in DC coordinates. With offset x
        // 100 it starts at -100, and a part at x 20 shows raster column 120.
        const wxRect inside = part.Intersect(pixels);
        if (!inside.IsEmpty()) cairo_rectangle(cr, inside.x, inside.y, inside.width, inside.height);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

bool PresentRasterScaled(wxDC& dc, const draw::Raster& raster, const wxRect& dest) {
    if (raster.width() <= 0 || raster.height() <= 0 || dest.IsEmpty()) return false;
    if (dest.GetSize() == wxSize(raster.width(), raster.height())) {
        return PresentRaster(dc, raster, wxRect(0, 0, raster.width(), raster.height()), dest.GetTopLeft());
    }
    if (cairo_t* cr = PlainCairoContext(dc)) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(raster.data()), CAIRO_FORMAT_RGB24, raster.width(), raster.height(),
            raster.stride());
        cairo_save(cr);
        // The clip is set before the translation and scaling, while coordinates are still the
        // DC's. It confines the paint below, which would otherwise cover the whole surface with
        // padded edge pixels.
        cairo_rectangle(cr, dest.x, dest.y, dest.width, dest.height);
        cairo_clip(cr);
        cairo_translate(cr, dest.x, dest.y);
        // Maps raster pixels to `dest`: a 200-pixel raster on a width of 300 scales by 1.5, so
        // column 100 falls 150 to the right of dest.x.
        cairo_scale(cr, static_cast<double>(dest.width) / raster.width(),
                    static_cast<double>(dest.height) / raster.height());
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Repeats the border pixels outward, so that filtering at the edges doesn't mix in
        // transparency from outside the raster. Filter and extend belong to the source pattern,
        // hence are set after it.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(surface);
        return true;
    }
    wxImage image(raster.width(), raster.height());
    unsigned char* rgb = image.GetData();
    // wxImage holds packed red, green, blue bytes without row padding, so one pointer runs through
    // all rows.
    for (int y = 0; y < raster.height(); ++y) {
        for (const uint32_t pixel : std::span(raster.Row(y), static_cast<size_t>(raster.width()))) {
            *rgb++ = static_cast<unsigned char>(pixel >> 16);
            *rgb++ = static_cast<unsigned char>(pixel >> 8);
            *rgb++ = static_cast<unsigned char>(pixel);
        }
    }
    image.Rescale(dest.width, dest.height, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(image), dest.GetTopLeft());
    return true;
}

}  // namespace zt::ui
