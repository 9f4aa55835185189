/*
 * Works out which rectangles a paint must cover, preferring the exact clip of the cairo context
 * and falling back to the update region when there is no context or its clip is not made of
 * rectangles.
 */
#include "platform/ui/paint_clip.h"

#include "platform/ui/cairo_context.h"

namespace zt::ui {

std::optional<std::vector<wxRect>> ClipRectangles(cairo_t* cr) {
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    std::optional<std::vector<wxRect>> rects;
    // Fails when the clip is not representable as rectangles; the result then stays empty, unlike
    // a list with no rectangles in it.
    if (clip->status == CAIRO_STATUS_SUCCESS) {
        rects.emplace();
        for (int i = 0; i < clip->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clip->rectangles[i];
            rects->emplace_back(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                static_cast<int>(r.height));
        }
    }
    // The list is cairo's to free, whatever its status.
    cairo_rectangle_list_destroy(clip);
    return rects;
}

std::vector<wxRect> PaintRects(wxDC& dc, const wxRegion& update, const wxRect& client) {
    std::vector<wxRect> rects;
    if (update.IsEmpty()) {
        if (!client.IsEmpty()) rects.push_back(client);
        return rects;
    }
    const wxRect box = update.GetBox().Intersect(client);
    if (cairo_t* cr = PlainCairoContext(dc)) {
        if (const auto clip = ClipRectangles(cr)) {
            for (const wxRect& r : *clip) {
                const wxRect part = r.Intersect(box);
                if (!part.IsEmpty()) rects.push_back(part);
            }
            // An empty list is an answer too: nothing visible needs painting, so the region is not
            // consulted.
            return rects;
        }
    }
    for (wxRegionIterator it(update); it; ++it) {
        const wxRect part = it.GetRect().Intersect(client);
        if (!part.IsEmpty()) rects.push_back(part);
    }
    return rects;
}

}  // namespace zt::ui
