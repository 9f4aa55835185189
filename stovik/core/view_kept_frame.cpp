/*
 * Keeps a rendered cell layer between paints and redraws just the cells that a scroll, a blink or
 * an edit touched. Present compares the new layout with the stored one, then renders the layer
 * whole or shifts and repairs it block by block; after that it refreshes the presented frame from
 * the layer and draws the overlay on top. Repairs go through RenderBlock, which draws a block,
 * remembers its cells as shown and notes the pixel band to copy. The block helpers read m_layout,
 * so it must describe the new position before they run.
 */
#include "stovik/core/view_kept_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "libs/draw/grid_drawing.h"

namespace stovik {

// Scroll position and visible range are left out on purpose: a difference there can be repaired by
// moving the layer, which is ScrollTo's work.
bool ViewKeptFrame::Layout::SameShape(const Layout& other) const {
    return cell == other.cell && clientWidth == other.clientWidth && clientHeight == other.clientHeight &&
           columns == other.columns && rows == other.rows && imageColumns == other.imageColumns &&
           imageRows == other.imageRows && face == other.face;
}

ViewKeptFrame::Layout ViewKeptFrame::LayoutOf(const ViewFrameInput& in) {
    const ViewGeometry& g = in.view;
    const int s = g.cell;
    const draw::SrcInfo cells =
        draw::GetSrcInfo(g.clientWidth, g.clientHeight, g.scrollX, g.scrollY, g.columns, g.rows, s, s);
    Layout layout;
    layout.cell = s;
    layout.clientWidth = g.clientWidth;
    layout.clientHeight = g.clientHeight;
    layout.columns = g.columns;
    layout.rows = g.rows;
    layout.imageColumns = in.image.Columns();
    layout.imageRows = in.image.Rows();
    layout.face = in.face;
    layout.scrollX = g.scrollX;
    layout.scrollY = g.scrollY;
    layout.firstColumn = cells.firstColumn;
    // Image rows are stored bottom first while the frame runs downwards, so the start is turned
    // round: with 80 rows, first visible row 10 and 20 visible rows, topRow is 80 − 10 − 20 = 50.
    layout.topRow = g.rows - cells.firstRow - cells.rows;
    layout.visibleColumns = cells.columns;
    layout.visibleRows = cells.rows;
    // Rounded up, because the frame's last cell may be cut off: a client 100 pixels wide with
    // 16-pixel cells has a 132-pixel frame, and (100 + 32 + 15) / 16 gives 9 columns.
    layout.frameColumns = (g.clientWidth + 2 * s + s - 1) / s;
    layout.frameRows = (g.clientHeight + 2 * s + s - 1) / s;
    return layout;
}

const draw::Raster& ViewKeptFrame::Present(const ViewFrameInput& in) {
    const Layout now = LayoutOf(in);
    if (!m_valid || !now.SameShape(m_layout)) {
        RenderWhole(in);
    } else {
        // The frame starts at a whole cell, so a scroll by a few pixels that leaves these values
        // equal needs no cell rendered.
        const bool moved = now.firstColumn != m_layout.firstColumn || now.topRow != m_layout.topRow ||
                           now.visibleColumns != m_layout.visibleColumns ||
                           now.visibleRows != m_layout.visibleRows ||
                           now.scrollY / now.cell != m_layout.scrollY / m_layout.cell;
        if (moved && !ScrollTo(in, now)) RenderWhole(in);
        // The next two calls place their blocks by m_layout. Rows go first: a row they render is
        // also stored in m_shown, so the cell pass finds it unchanged and does not draw it again.
        m_layout = now;
        RenderChangedRows(in);
        RenderChangedCells(in);
    }
    m_layout = now;

    // Bands are in frame pixels and hold only while the layer stays in place; a shift or a whole
    // render sets m_allChanged, and then the full copy also wipes the old overlay.
    if (m_allChanged || m_frame.width() != m_cells.width() || m_frame.height() != m_cells.height()) {
        m_frame = m_cells;
    } else {
        const auto restore = [&](const Band& band) {
            for (int y = band.y; y < band.y + band.h; ++y)
                std::copy_n(m_cells.Row(y) + band.x, band.w, m_frame.Row(y) + band.x);
        };
        // The old overlay must go before the new one is drawn, or the last cross-hair and
        // selection would stay in the picture.
        for (const Band& band : m_overlay) restore(band);
        for (const Band& band : m_changed) restore(band);
    }
    m_allChanged = false;
    m_changed.clear();
    m_overlay.clear();
    DrawViewOverlay(m_frame, in);
    AddOverlayBands(in);
    return m_frame;
}

// A band larger than what was drawn costs only a little copying, while one too small would leave
// overlay pixels behind at the next present.
void ViewKeptFrame::AddOverlayBands(const ViewFrameInput& in) {
    const ViewGeometry& g = in.view;
    const int s = g.cell;
    const int width = m_frame.width();
    const int height = m_frame.height();
    const auto add = [&](int x0, int y0, int x1, int y1) {
        x0 = std::clamp(x0, 0, width);
        x1 = std::clamp(x1, 0, width);
        y0 = std::clamp(y0, 0, height);
        y1 = std::clamp(y1, 0, height);
        if (x0 < x1 && y0 < y1) m_overlay.push_back(Band{x0, y0, x1 - x0, y1 - y0});
    };
    // The cross-hair's two lines, where DrawViewOverlay puts them.
    const bool inside =
        in.cursorX >= 0 && in.cursorX < g.clientWidth && in.cursorY >= 0 && in.cursorY < g.clientHeight;
    const int crossY = in.cursorY + g.scrollY % s;
    add(0, crossY, width, crossY + 1);
    if (inside) add(in.cursorX + g.scrollX % s, 0, in.cursorX + g.scrollX % s + 1, height);
    // The selection's cells with one cell around them.
    const CRegionBox& box = in.image.Selection();
    if (box.IsValid()) {
        const int fx = g.scrollX / s;
        const int fy = g.scrollY / s;
        const int left = std::min(box.x1, box.x2);
        const int right = std::max(box.x1, box.x2);
        const int top = std::max(box.y1, box.y2);
        const int bottom = std::min(box.y1, box.y2);
        // Needles and rows are 1-based and rows count upwards. With 80 rows, fy 60 and a selection
        // over rows 8 to 10, its cells are frame rows 10 to 12, and the band runs from 80 − 10 − 1
        // − 60 = 9 up to, not including, 80 − 8 + 2 − 60 = 14.
        add((left - 2 - fx) * s, (g.rows - top - 1 - fy) * s, (right + 1 - fx) * s, (g.rows - bottom + 2 - fy) * s);
    }
}

void ViewKeptFrame::RenderWhole(const ViewFrameInput& in) {
    RenderViewCells(m_cells, in);
    // Computed afresh because m_layout may still describe the previous paint; Present stores the
    // new one afterwards.
    const Layout now = LayoutOf(in);
    m_renderedCells += static_cast<int64_t>(now.visibleColumns) * now.visibleRows;
    const std::span<const uint8_t> shown = in.image.Shown();
    m_shown.assign(shown.begin(), shown.end());
    m_white.assign(in.whiteRows.begin(), in.whiteRows.end());
    std::sort(m_white.begin(), m_white.end());
    m_valid = true;
    m_allChanged = true;
    m_changed.clear();
}

void ViewKeptFrame::RenderBlock(const ViewFrameInput& in, FrameCells block) {
    const Layout& layout = m_layout;
    block.left = std::max(block.left, 0);
    block.top = std::max(block.top, 0);
    block.right = std::min(block.right, layout.frameColumns);
    block.bottom = std::min(block.bottom, layout.frameRows);
    if (block.Empty()) return;
    RenderViewCellBlock(m_cells, in, block);
    // Cells in the margin past the visible ones are drawn but not counted; a block lying wholly in
    // that margin gives a value of zero or less here.
    const int visibleColumns = std::min(block.right, layout.visibleColumns) - block.left;
    const int visibleRows = std::min(block.bottom, layout.visibleRows) - block.top;
    if (visibleColumns > 0 && visibleRows > 0) m_renderedCells += static_cast<int64_t>(visibleColumns) * visibleRows;
    KeepShown(in, block);
    const int s = layout.cell;
    const int x = block.left * s;
    const int y = block.top * s;
    // The last column and row of the frame can be partial, so the band is cut at the layer's edge
    // to keep the later copy inside both rasters.
    m_changed.push_back(Band{x, y, std::min(block.right * s, m_cells.width()) - x,
                             std::min(block.bottom * s, m_cells.height()) - y});
}

void ViewKeptFrame::KeepShown(const ViewFrameInput& in, FrameCells block) {
    const Layout& layout = m_layout;
    const std::span<const uint8_t> shown = in.image.Shown();
    // With different sizes the offsets would not match; RenderChangedCells meets the same
    // difference and renders everything.
    if (m_shown.size() != shown.size()) return;
    const int stride = in.image.Stride();
    // The view can be larger than the image, so the range is limited to columns the image has.
    const int first = std::clamp(layout.firstColumn + block.left, 0, layout.imageColumns);
    const int last = std::clamp(layout.firstColumn + std::min(block.right, layout.visibleColumns), 0,
                                layout.imageColumns);
    if (first >= last) return;
    for (int i = block.top; i < std::min(block.bottom, layout.visibleRows); ++i) {
        // Frame row i shows the image's row topRow + i from the top; the image keeps
        // its bottom row first.
        const int row = layout.rows - 1 - (layout.topRow + i);
        if (row < 0 || row >= layout.imageRows) continue;
        const size_t at = static_cast<size_t>(row) * stride;
        std::copy(shown.begin() + at + first, shown.begin() + at + last, m_shown.begin() + at + first);
    }
}

bool ViewKeptFrame::ScrollTo(const ViewFrameInput& in, const Layout& now) {
    const Layout was = m_layout;
    const int s = now.cell;
    const int dx = was.firstColumn - now.firstColumn;
    const int dy = was.topRow - now.topRow;
    // The tenth grid lines count from the scroll position's row; they must move with the
    // rows for the kept ones to stay right.
    if (now.scrollY / s - was.scrollY / s != -dy) return false;
    // A shift by a full frame or more leaves no old pixel to reuse.
    if (std::abs(dx) >= now.frameColumns || std::abs(dy) >= now.frameRows) return false;
    // Positive dx moves the picture right. Going from first column 10 to 12 gives dx = −2, so the
    // kept cells move two cells left and the right side is uncovered.
    m_cells.Shift(dx * s, dy * s);
    m_allChanged = true;
    m_layout = now;
    // The band the scroll uncovered, and everything from the last cell that was or is
    // visible on: the grid's last line, the white rows' end and the face move there.
    RenderBlock(in, FrameCells{0, 0, std::max(dx, 0), now.frameRows});
    RenderBlock(in, FrameCells{0, 0, now.frameColumns, std::max(dy, 0)});
    // One cell less than what stayed visible, so that the last kept cell is drawn again with its
    // edge. With 9 visible columns before and after and dx = −2, that is min(7, 9) − 1 = 6, and
    // columns from 6 on are rendered.
    const int keptColumns = std::min(was.visibleColumns + dx, now.visibleColumns) - 1;
    const int keptRows = std::min(was.visibleRows + dy, now.visibleRows) - 1;
    RenderBlock(in, FrameCells{keptColumns, 0, now.frameColumns, now.frameRows});
    RenderBlock(in, FrameCells{0, keptRows, now.frameColumns, now.frameRows});
    return true;
}

void ViewKeptFrame::RenderChangedRows(const ViewFrameInput& in) {
    std::vector<int> white(in.whiteRows.begin(), in.whiteRows.end());
    std::sort(white.begin(), white.end());
    if (white == m_white) return;
    std::vector<int> changed;
    // Both lists must be sorted for this. Rows white in both phases drop out: {12, 20} followed by
    // {12, 30} leaves 20 and 30 to render.
    std::set_symmetric_difference(white.begin(), white.end(), m_white.begin(), m_white.end(),
                                  std::back_inserter(changed));
    m_white = std::move(white);
    for (const int row : changed) {
        // Machine row r is shown by frame row rows − topRow − r.
        const int i = m_layout.rows - m_layout.topRow - row;
        if (i >= 0 && i < m_layout.visibleRows) RenderBlock(in, FrameCells{0, i, m_layout.frameColumns, i + 1});
    }
}

void ViewKeptFrame::RenderChangedCells(const ViewFrameInput& in) {
    const Layout& layout = m_layout;
    const std::span<const uint8_t> shown = in.image.Shown();
    if (m_shown.size() != shown.size()) {
        RenderWhole(in);
        return;
    }
    const int stride = in.image.Stride();
    const int first = std::clamp(layout.firstColumn, 0, layout.imageColumns);
    const int last = std::clamp(layout.firstColumn + layout.visibleColumns, 0, layout.imageColumns);
    if (first >= last) return;
    // Runs of frame rows with changed cells, each rendered as one block over the
    // columns its rows changed in.
    FrameCells run{0, 0, 0, 0};
    // Rendering a run updates m_shown only for rows already compared, so flushing inside the loop
    // does not disturb the comparison of later rows.
    const auto flush = [&] {
        if (!run.Empty()) RenderBlock(in, run);
        run = FrameCells{0, 0, 0, 0};
    };
    for (int i = 0; i < layout.visibleRows; ++i) {
        const int row = layout.rows - 1 - (layout.topRow + i);
        const bool inImage = row >= 0 && row < layout.imageRows;
        const uint8_t* now = inImage ? shown.data() + static_cast<size_t>(row) * stride : nullptr;
        const uint8_t* kept = inImage ? m_shown.data() + static_cast<size_t>(row) * stride : nullptr;
        if (!inImage || std::memcmp(now + first, kept + first, static_cast<size_t>(last - first)) == 0) {
            flush();
            continue;
        }
        // Neither scan checks a bound; the memcmp above has shown that at least one cell between
        // first and last differs, and both stop there at the latest.
        int left = first;
        while (now[left] == kept[left]) ++left;
        int right = last;
        while (now[right - 1] == kept[right - 1]) --right;
        const int c0 = left - layout.firstColumn;
        const int c1 = right - layout.firstColumn;
        // The run grows to the bounding box of its rows: columns 4 to 5 changed in row 3 and
        // column 9 in row 4 become one block of columns 4 to 9.
        if (run.Empty()) run = FrameCells{c0, i, c1, i + 1};
        else run = FrameCells{std::min(run.left, c0), run.top, std::max(run.right, c1), i + 1};
    }
    flush();
}

}  // namespace stovik
