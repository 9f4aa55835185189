#include "stovik/core/view_tools.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace stovik {
namespace {

size_t At(int stride, int needle, int row) {
    return static_cast<size_t>(needle - 1) + static_cast<size_t>(stride) * static_cast<size_t>(row - 1);
}

// Rounds to the nearest cell the way the line tool always has: add one half, truncate.
int RoundCell(float v) { return static_cast<int>(v + 0.5f); }

}  // namespace

void DrawCellLine(std::span<uint8_t> image, int columns, int rows, int x0, int y0, int x1, int y1,
                  uint8_t colour) {
    const int stride = (columns + 3) & ~3;
    const auto set = [&](int x, int y) {
        if (x < 1 || x > columns || y < 1 || y > rows) return;
        const size_t at = At(stride, x, y);
        if (at < image.size()) image[at] = colour;
    };
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    if (std::abs(dy) <= std::abs(dx) && dx != 0) {
        const float slope = static_cast<float>(dy) / static_cast<float>(dx);
        const int step = dx > 0 ? 1 : -1;
        float y = static_cast<float>(y0);
        for (int x = x0;; x += step) {
            set(x, RoundCell(y));
            if (x == x1) break;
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

ViewImage::ViewImage() { Load(NeedleRowsView{}); }

void ViewImage::Load(const NeedleRowsView& rows) {
    const bool valid = rows.Valid();
    m_columns = ViewColumnsFor(valid ? rows.width : 0);
    m_rows = ViewRowsFor(valid ? rows.height : 0);
    m_image.assign(static_cast<size_t>(Stride()) * static_cast<size_t>(m_rows), 0);
    m_work = m_image;
    if (valid) {
        for (int r = 1; r <= rows.height; ++r) {
            std::memcpy(m_image.data() + At(Stride(), 1, r),
                        rows.bytes.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(rows.width),
                        static_cast<size_t>(rows.width));
        }
    }
    m_idle = true;
    m_tool = ViewTool::kNone;
    m_colour = 0;
    m_lifting = false;
    m_block.clear();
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
        Set(m_image, anchor.needle, anchor.row, m_colour);
        break;
    case ViewTool::kLine:
        m_idle = !m_idle;
        if (!m_idle) {
            m_work = m_image;
            Set(m_work, anchor.needle, anchor.row, m_colour);
        } else {
            m_image = m_work;
        }
        break;
    case ViewTool::kRegion:
        if (m_idle) m_lifting = m_select.Contains(anchor.needle, anchor.row);
        m_idle = !m_idle;
        if (!m_idle) {
            m_work = m_image;
            if (m_lifting) {
                m_block = m_select.CopyBlock(m_columns, m_work);
                m_blockWidth = m_select.GetWidth();
                m_blockHeight = m_select.GetHeight();
                m_select.GetOffset(anchor.needle, anchor.row, m_liftDx, m_liftDy);
                m_select.anchorX = anchor.needle;
                m_select.anchorY = anchor.row;
            } else {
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
        if (m_tool == ViewTool::kLine) {
            m_work = m_image;
            DrawCellLine(m_work, m_columns, m_rows, m_anchor.needle, m_anchor.row, cell.needle,
                         cell.row, m_colour);
        } else if (m_tool == ViewTool::kRegion) {
            m_work = m_image;
            if (m_lifting) {
                CRegionBox::PasteBlock(m_block, cell.needle + m_liftDx, cell.row + m_liftDy,
                                       m_blockWidth, m_blockHeight, m_columns, m_rows, m_work);
            } else {
                m_select.x2 = cell.needle;
                m_select.y2 = cell.row;
            }
        }
    }
}

}  // namespace stovik
