#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dezad/core/buildup_render.h"
#include "libs/draw/raster.h"

// The build-up view's cache kept between refreshes: a vertical scroll moves the kept
// rows and draws only the rows it brought into sight, a change of the blinking row
// draws only that row, and the trace marks are drawn over a copy, so that a click
// draws no pass. Anything else (a new picture, pens, size or a horizontal scroll, whose
// yarns and transfers reach across columns) draws the cache whole.
namespace dezad {

class BuildupKeptFrame {
public:
    // The cache for `scene`, pixel for pixel what RenderBuildup draws from scratch.
    const draw::Raster& Present(const BuildupScene& scene);
    // The last presented cache.
    const draw::Raster& Frame() const { return m_frame; }
    // The picture's passes changed where the kept cache cannot see it (a load).
    void Invalidate() { m_valid = false; }
    // Display rows drawn so far: the count that shows what a change cost.
    int64_t RenderedRows() const { return m_renderedRows; }

private:
    struct Layout {
        int cacheWidth = 0;
        int cacheHeight = 0;
        int clientWidth = 0;
        int firstNeedle = 0;
        int passCount = 0;
        const BuildupPicture* picture = nullptr;
        std::array<uint32_t, kPenCount> pens{};
        // The pass shown by the top display row, and how many rows show passes.
        int topPass = 0;
        int rows = 0;
        // The blinking row's band, -1 when none is drawn.
        int bandRow = -1;
        uint32_t bandColour = 0;

        bool SameShape(const Layout& other) const;
    };
    static Layout LayoutOf(const BuildupScene& scene);

    void RenderRows(const BuildupScene& scene, int first, int end);

    draw::Raster m_layer;  // the cache without the marks
    draw::Raster m_frame;  // with them
    bool m_valid = false;
    Layout m_layout;
    bool m_allChanged = true;
    // Pixel rows [first, end) of the layer drawn since the last present, and those the
    // marks drew over.
    std::vector<std::array<int, 2>> m_changed;
    std::vector<std::array<int, 2>> m_marked;
    int64_t m_renderedRows = 0;
};

}  // namespace dezad
