#include "platform/ui/paint_clip.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "platform/ui/cairo_context.h"

namespace paint_clip_test {

bool SameRects(std::vector<wxRect> a, std::vector<wxRect> b) {
    const auto order = [](const wxRect& l, const wxRect& r) {
        return std::tie(l.y, l.x, l.height, l.width) < std::tie(r.y, r.x, r.height, r.width);
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

// A cross-hair's two lines invalidated on a 200 x 100 client: the update region wx
// reports is their bounding box, the context's clip keeps the two lines.
TEST(PaintClipTest, TheContextsClipNarrowsTheUpdateBox) {
    wxBitmap bitmap(200, 100, 24);
    wxMemoryDC dc(bitmap);
    // The context frames are presented through, as the paint DC has it.
    cairo_t* cr = zt::ui::PlainCairoContext(dc);
    ASSERT_NE(cr, nullptr);
    cairo_rectangle(cr, 0, 40, 200, 1);
    cairo_rectangle(cr, 70, 0, 1, 100);
    cairo_clip(cr);
    const std::vector<wxRect> rects = zt::ui::PaintRects(dc, wxRegion(0, 0, 200, 100), wxRect(0, 0, 200, 100));
    long area = 0;
    for (const wxRect& r : rects) area += static_cast<long>(r.width) * r.height;
    EXPECT_EQ(area, 200 + 100 - 1);  // the lines' pixels, their crossing once
    for (const wxRect& r : rects) EXPECT_TRUE(r.y == 40 || r.x == 70) << r.x << "," << r.y;
}

TEST(PaintClipTest, TheUpdateRegionAndTheClientBoundTheClip) {
    wxBitmap bitmap(200, 100, 24);
    wxMemoryDC dc(bitmap);
    // The context clips nothing: the update region's part inside the client is painted.
    EXPECT_TRUE(SameRects(zt::ui::PaintRects(dc, wxRegion(150, 50, 100, 100), wxRect(0, 0, 200, 100)),
                          {wxRect(150, 50, 50, 50)}));
    // Outside a paint event the update region is empty: the whole client.
    EXPECT_TRUE(SameRects(zt::ui::PaintRects(dc, wxRegion(), wxRect(0, 0, 200, 100)), {wxRect(0, 0, 200, 100)}));
}

}  // namespace paint_clip_test
