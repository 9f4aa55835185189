#pragma once

#include <cstdint>
#include <vector>

#include "libs/draw/raster.h"
#include "stovik/core/view_frame.h"

// The simulation view's frame kept between paints: the cell layer stays rendered and
// each paint renders only what changed since the last one (cells of the image, white
// rows, a scroll's new band); the selection and the cross-hair are drawn over a copy of
// it, so that a pointer move renders no cell. A new cell size, client size, image size
// or face colour renders the layer whole.
namespace stovik {

class ViewKeptFrame {
public:
    // The frame for `in`, pixel for pixel what RenderViewFrame draws from scratch.
    const draw::Raster& Present(const ViewFrameInput& in);
    // The last presented frame.
    const draw::Raster& Frame() const { return m_frame; }
    // Cells rendered so far: the count that shows what a change cost.
    int64_t RenderedCells() const { return m_renderedCells; }

private:
    // Where the cell layer stands: everything that decides its pixels besides the
    // image's cells and the white rows.
    struct Layout {
        int cell = 0;
        int clientWidth = 0;
        int clientHeight = 0;
        int columns = 0;
        int rows = 0;
        int imageColumns = 0;
        int imageRows = 0;
        uint32_t face = 0;
        int scrollX = 0;
        int scrollY = 0;
        // The visible cells: the first column, the image's row from the top shown by the
        // frame's first row, and how many of each.
        int firstColumn = 0;
        int topRow = 0;
        int visibleColumns = 0;
        int visibleRows = 0;
        int frameColumns = 0;
        int frameRows = 0;

        bool SameShape(const Layout& other) const;
    };
    static Layout LayoutOf(const ViewFrameInput& in);

    void RenderWhole(const ViewFrameInput& in);
    void RenderBlock(const ViewFrameInput& in, FrameCells block);
    // Moves the kept layer with a scroll and renders what it uncovered; false when the
    // scroll cannot keep anything.
    bool ScrollTo(const ViewFrameInput& in, const Layout& now);
    // Renders the rows whose white changed and the cells that differ from those shown.
    void RenderChangedRows(const ViewFrameInput& in);
    void RenderChangedCells(const ViewFrameInput& in);
    // The image's cells of a block, remembered as shown.
    void KeepShown(const ViewFrameInput& in, FrameCells block);
    // Notes where the overlay just drew, to be restored from the cell layer next time.
    void AddOverlayBands(const ViewFrameInput& in);

    draw::Raster m_cells;  // the cell layer
    draw::Raster m_frame;  // the cell layer with the overlay
    bool m_valid = false;
    Layout m_layout;
    // The image's cells and white rows as the cell layer shows them (visible part).
    std::vector<uint8_t> m_shown;
    std::vector<int> m_white;
    // Pixels of m_cells changed since the last present; the whole layer when
    // m_allChanged.
    struct Band {
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Band> m_changed;
    bool m_allChanged = true;
    // Where the overlay drew into m_frame.
    std::vector<Band> m_overlay;
    int64_t m_renderedCells = 0;
};

}  // namespace stovik
