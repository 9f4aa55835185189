/*
 * Holds the image as one colour index per cell and edits it with point, line and region tools. A
 * line or region operation takes two clicks: the first copies m_image to m_work, each move redraws
 * the preview in m_work, and the second ends the operation, taking m_work over as the image when a
 * line or a lifted block was placed. Between moves m_work differs from m_image only in cells named
 * by the stale lists, so RestoreWork can undo a preview without copying the whole image.
 */
#include "stovik/core/view_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace stovik {
namespace {

// Needle and row are 1-based and row 1 comes first in memory: with stride 104, needle 3 of row 2
// is at 2 + 104 = 106. Callers check the range first, as a zero would wrap round in size_t.
size_t At(int stride, int needle, int row) {
    return static_cast<size_t>(needle - 1) + static_cast<size_t>(stride) * static_cast<size_t>(row - 1);
}

// Rounds to the nearest cell the way the line tool always has: add one half, truncate.
int RoundCell(float v) { return static_cast<int>(v + 0.5f); }

// Calls set(x, y) for each cell of the line from (x0, y0) to (x1, y1), as DrawCellLine
// describes.
template <typename Set>
void ForEachLineCell(int x0, int y0, int x1, int y1, Set set) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    // Steps along the longer axis, so the line has no gaps; equal lengths count as flat. From (1,
    // 1) to (4, 2) y runs 1, 1.33, 1.67, 2 and the rows are 1, 1, 2, 2.
    if (std::abs(dy) <= std::abs(dx) && dx != 0) {
        const float slope = static_cast<float>(dy) / static_cast<float>(dx);
        const int step = dx > 0 ? 1 : -1;
        float y = static_cast<float>(y0);
        for (int x = x0;; x += step) {
            set(x, RoundCell(y));
            if (x == x1) break;
            // The slope is per column to the right, so a line drawn leftwards has to subtract it.
            y += slope * static_cast<float>(step);
        }
    } else if (dy != 0) {
        const float slope = static_cast<float>(dx) / static_cast<float>(dy);
        const int step = dy > 0 ? 1 : -1;
        float x = static_cast<float>(x0);
        for (int y = y0;; y += step) {
            set(RoundCell(x), y);
            if (y == y1) break;
            x += slope * static_cast<float>(step);
        }
    } else {
        set(x0, y0);
    }
}

}  // namespace

void DrawCellLine(std::span<uint8_t> image, int columns, int rows, int x0, int y0, int x1, int y1,
                  uint8_t colour) {
    // Rows are padded to a multiple of four bytes, 101 columns taking 104. ViewImage passes m_work
    // here, so this must agree with its Stride().
    const int stride = (columns + 3) & ~3;
    ForEachLineCell(x0, y0, x1, y1, [&](int x, int y) {
        if (x < 1 || x > columns || y < 1 || y > rows) return;
        const size_t at = At(stride, x, y);
        if (at < image.size()) image[at] = colour;
    });
}

ViewImage::ViewImage() { Load(NeedleRowsView{}); }

void ViewImage::Load(const NeedleRowsView& rows) {
    // Invalid input gives a blank image of the minimum size, 100 × 80 cells.
    const bool valid = rows.Valid();
    m_columns = ViewColumnsFor(valid ? rows.width : 0);
    m_rows = ViewRowsFor(valid ? rows.height : 0);
    m_image.assign(static_cast<size_t>(Stride()) * static_cast<size_t>(m_rows), 0);
    if (valid) {
        // Source rows are packed without padding, so each is copied by itself; cells beyond the
        // document's width or height keep index 0.
        for (int r = 1; r <= rows.height; ++r) {
            std::memcpy(m_image.data() + At(Stride(), 1, r),
                        rows.bytes.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(rows.width),
                        static_cast<size_t>(rows.width));
        }
    }
    CopyImageToWork();
    m_idle = true;
    m_tool = ViewTool::kNone;
    m_colour = 0;
    m_lifting = false;
    m_block.clear();
}

// Once the two images are equal, older stale entries mean nothing and are dropped.
void ViewImage::CopyImageToWork() {
    m_work = m_image;
    m_staleLines.clear();
    m_staleBoxes.clear();
}

void ViewImage::RestoreWork() {
    const int stride = Stride();
    for (const StaleLine& line : m_staleLines) {
        // Walks the same cells as DrawCellLine did, because both use ForEachLineCell with the same
        // end points.
        ForEachLineCell(line.from.needle, line.from.row, line.to.needle, line.to.row, [&](int x, int y) {
            if (Inside(x, y)) m_work[At(stride, x, y)] = m_image[At(stride, x, y)];
        });
    }
    for (const StaleBox& box : m_staleBoxes) {
        // A lifted block may hang over the edge: needle −1 with width 4 covers −1 to 2, of which 1
        // and 2 are restored.
        const int left = std::max(box.needle, 1), right = std::min(box.needle + box.width - 1, m_columns);
        if (right < left) continue;
        for (int row = std::max(box.row, 1); row <= std::min(box.row + box.height - 1, m_rows); ++row) {
            const size_t at = At(stride, left, row);
            std::copy_n(m_image.begin() + static_cast<std::ptrdiff_t>(at), right - left + 1,
                        m_work.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    m_staleLines.clear();
    m_staleBoxes.clear();
}

bool ViewImage::Inside(int needle, int row) const {
    return needle >= 1 && needle <= m_columns && row >= 1 && row <= m_rows;
}

uint8_t ViewImage::Cell(int needle, int row) const {
    return Inside(needle, row) ? Shown()[At(Stride(), needle, row)] : 0;
}

void ViewImage::Set(std::vector<uint8_t>& image, int needle, int row, uint8_t colour) {
    if (Inside(needle, row)) image[At(Stride(), needle, row)] = colour;
}

void ViewImage::LeftDown(CellPos anchor) {
    m_anchor = anchor;
    switch (m_tool) {
    case ViewTool::kPoint:
        // The point goes straight into the image; when idle, m_work catches up at the start of the
        // next operation.
        Set(m_image, anchor.needle, anchor.row, m_colour);
        // An operation in progress shows the point from its next move on.
        if (!m_idle) m_staleBoxes.push_back({anchor.needle, anchor.row, 1, 1});
        break;
    case ViewTool::kLine:
        m_idle = !m_idle;
        if (!m_idle) {
            CopyImageToWork();
            Set(m_work, anchor.needle, anchor.row, m_colour);
            m_staleBoxes.push_back({anchor.needle, anchor.row, 1, 1});
        } else {
            // Commits the preview of the last move; the position of this second click draws
            // nothing itself.
            m_image = m_work;
        }
        break;
    case ViewTool::kRegion:
        // Decided on the first click only, so the second one ends the operation in the way it was
        // begun, wherever it lands.
        if (m_idle) m_lifting = m_select.Contains(anchor.needle, anchor.row);
        m_idle = !m_idle;
        if (!m_idle) {
            CopyImageToWork();
            if (m_lifting) {
                // The block is taken while m_work still equals the image, before any preview is
                // pasted into it.
                m_block = m_select.CopyBlock(m_columns, m_work);
                m_blockWidth = m_select.GetWidth();
                m_blockHeight = m_select.GetHeight();
                m_select.GetOffset(anchor.needle, anchor.row, m_liftDx, m_liftDy);
                m_select.anchorX = anchor.needle;
                m_select.anchorY = anchor.row;
            } else {
                // A new selection starts as a single cell; moves drag its second corner, and the
                // closing click leaves it there without touching the image.
                m_select.x1 = m_select.x2 = anchor.needle;
                m_select.y1 = m_select.y2 = anchor.row;
            }
        } else if (m_lifting) {
            m_image = m_work;
            m_block.clear();
            m_select.MoveBy(anchor.needle, anchor.row, m_columns, m_rows);
        }
        break;
    case ViewTool::kNone:
        break;
    }
}

void ViewImage::MouseMove(CellPos cell) {
    if (!m_idle) {
        // Each move shows the image with this move's line or block alone.
        if (m_tool == ViewTool::kLine) {
            // Must come before the new line is drawn and noted: it clears the previous preview and
            // empties the lists, which therefore do not grow with the number of moves.
            RestoreWork();
            DrawCellLine(m_work, m_columns, m_rows, m_anchor.needle, m_anchor.row, cell.needle,
                         cell.row, m_colour);
            m_staleLines.push_back({m_anchor, cell});
        } else if (m_tool == ViewTool::kRegion) {
            RestoreWork();
            if (m_lifting) {
                // The offset taken at the first click keeps the block in the same place relative
                // to the mouse. The sum is the block's lowest needle and row, and it may lie
                // outside the image.
                const int x = cell.needle + m_liftDx, y = cell.row + m_liftDy;
                CRegionBox::PasteBlock(m_block, x, y, m_blockWidth, m_blockHeight, m_columns, m_rows, m_work);
                m_staleBoxes.push_back({x, y, m_blockWidth, m_blockHeight});
            } else {
                m_select.x2 = cell.needle;
                m_select.y2 = cell.row;
            }
        }
    }
}

}  // namespace stovik
