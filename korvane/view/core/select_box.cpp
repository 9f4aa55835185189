#include "korvane/view/core/select_box.h"

#include <algorithm>
#include <utility>

#include "korvane/document/app_helpers.h"
#include "korvane/view/core/select_box_cells.h"

namespace korvane {

using box_cells::At;
using box_cells::InGrid;
using box_cells::Mod;
using box_cells::Stride;

CodeBlock& CellClipboard() {
    static CodeBlock clipboard;
    return clipboard;
}

void CSelectBox::Reset() {
    m_start = {-1, -1};
    m_end = {-1, -1};
}

CSelectBox::Edges CSelectBox::GetEdges() const {
    return {std::min(m_start.x, m_end.x), std::max(m_start.x, m_end.x),
            std::min(m_start.y, m_end.y), std::max(m_start.y, m_end.y)};
}

bool CSelectBox::IsValid() const {
    return m_start.x > 0 && m_start.y > 0 && m_end.x > 0 && m_end.y > 0;
}

int32_t CSelectBox::GetWidth() const {
    if (!IsValid()) return -1;
    const Edges e = GetEdges();
    return e.right - e.left + 1;
}

int32_t CSelectBox::GetHeight() const {
    if (!IsValid()) return -1;
    const Edges e = GetEdges();
    return e.top - e.bottom + 1;
}

zt::POINT CSelectBox::GetOrigin() const {
    if (!IsValid()) return {0, 0};
    const Edges e = GetEdges();
    return {e.left, e.bottom};
}

zt::POINT CSelectBox::GetFarCorner() const {
    if (!IsValid()) return {0, 0};
    const Edges e = GetEdges();
    return {e.right, e.top};
}

zt::RECT CSelectBox::GetRect() const {
    const Edges e = GetEdges();
    return {e.left, e.top, e.right, e.bottom};
}

zt::POINT CSelectBox::GetOffset(int32_t x, int32_t y) const {
    const Edges e = GetEdges();
    return {e.left - x, e.bottom - y};
}

bool CSelectBox::Contains(int32_t x, int32_t y) const {
    if (!IsValid()) return false;
    const Edges e = GetEdges();
    return e.left <= x && x <= e.right && e.bottom <= y && y <= e.top;
}

int CSelectBox::HitTestEdge(int32_t x, int32_t y) const {
    if (!IsValid()) return kHitNone;
    const auto [l, r, b, t] = GetEdges();
    // The left column is tested first and the top row before the bottom one, so a thin
    // box reports the left and top codes.
    if (x == l) {
        if (y == t) return kHitTopLeft;
        if (y == b) return kHitBottomLeft;
        return b < y && y < t ? kHitLeft : kHitNone;
    }
    if (x == r) {
        if (y == t) return kHitTopRight;
        if (y == b) return kHitBottomRight;
        return b < y && y < t ? kHitRight : kHitNone;
    }
    if (l < x && x < r) {
        if (y == t) return kHitTop;
        if (y == b) return kHitBottom;
    }
    return kHitNone;
}

void CSelectBox::MoveTo(int32_t x, int32_t y, int32_t width, int32_t height) {
    // An empty box stays empty: shifting its (-1, -1) corners would clamp them into a box.
    if (!IsValid() || m_anchor.x < 0 || m_anchor.y < 0) return;
    const int32_t dx = x - m_anchor.x;
    const int32_t dy = y - m_anchor.y;
    for (zt::POINT* p : {&m_start, &m_end}) {
        p->x = std::clamp(p->x + dx, 1, std::max(width, 1));
        p->y = std::clamp(p->y + dy, 1, std::max(height, 1));
    }
}

std::vector<uint8_t> CSelectBox::CopyBlock(int32_t width, int32_t height,
                                           const uint8_t* grid) const {
    if (!IsValid()) return {};
    return CopyRectBlock(m_start.x, m_start.y, m_end.x, m_end.y, width, height, grid);
}

std::vector<uint8_t> CSelectBox::CopyRectBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                               int32_t width, int32_t height, const uint8_t* grid) {
    if (x1 < 1 || y1 < 1 || x2 < 1 || y2 < 1 || !grid) return {};
    const int32_t l = std::min(x1, x2), b = std::min(y1, y2);
    const int32_t bw = std::max(x1, x2) - l + 1, bh = std::max(y1, y2) - b + 1;
    const int32_t stride = Stride(width);
    std::vector<uint8_t> block(static_cast<size_t>(bw) * bh, 0);
    for (int32_t i = 0; i < bh; ++i) {
        for (int32_t j = 0; j < bw; ++j) {
            if (InGrid(width, height, l + j, b + i)) {
                block[static_cast<size_t>(i) * bw + j] = grid[At(stride, l + j, b + i)];
            }
        }
    }
    return block;
}

void CSelectBox::CopyToClipboard(int32_t width, int32_t height, const uint8_t* grid) const {
    if (!IsValid()) return;
    CodeBlock& clipboard = CellClipboard();
    clipboard.codes = CopyBlock(width, height, grid);
    clipboard.width = GetWidth();
    clipboard.height = GetHeight();
}

void CSelectBox::CutToClipboard(int32_t width, int32_t height, uint8_t* grid) const {
    CopyToClipboard(width, height, grid);
    ClearCells(width, height, grid, kClearInside);
}

void CSelectBox::ClearCells(int32_t width, int32_t height, uint8_t* grid, int mode) const {
    if (!IsValid() || !grid || (mode != kClearInside && mode != kClearOutside)) return;
    const Edges e = GetEdges();
    const int32_t stride = Stride(width);
    for (int32_t y = 1; y <= height; ++y) {
        for (int32_t x = 1; x <= width; ++x) {
            const bool inside = e.left <= x && x <= e.right && e.bottom <= y && y <= e.top;
            if (inside == (mode == kClearInside)) grid[At(stride, x, y)] = 0;
        }
    }
}

uint8_t CSelectBox::MirrorCode(uint8_t code) const {
    return m_context.mirrorPairs ? GetMirrorCode(code, m_context.mirrorPairs) : code;
}

void CSelectBox::MirrorBlock(uint8_t* block, int32_t blockWidth, int32_t blockHeight,
                             int mode) const {
    if (!block || blockWidth < 1 || blockHeight < 1) return;
    const auto row = [&](int32_t i) { return block + static_cast<size_t>(i) * blockWidth; };
    if (mode == kFlipTopBottom) {
        for (int32_t i = 0; i < blockHeight / 2; ++i) {
            std::swap_ranges(row(i), row(i) + blockWidth, row(blockHeight - 1 - i));
        }
    } else if (mode == kFlipLeftRight) {
        const bool replace = m_context.mirrorReplace;
        for (int32_t i = 0; i < blockHeight; ++i) {
            uint8_t* cells = row(i);
            for (int32_t j = 0; j < blockWidth / 2; ++j) {
                uint8_t& a = cells[j];
                uint8_t& b = cells[blockWidth - 1 - j];
                std::swap(a, b);
                if (replace) {
                    a = MirrorCode(a);
                    b = MirrorCode(b);
                }
            }
            if (replace && blockWidth % 2 == 1) {
                cells[blockWidth / 2] = MirrorCode(cells[blockWidth / 2]);
            }
        }
    }
}

void CSelectBox::FillCodeFromClipboard(int32_t x, int32_t y, int32_t width, int32_t height,
                                       uint8_t* grid) const {
    const CodeBlock& clip = CellClipboard();
    if (clip.codes.empty() || clip.width < 1 || clip.height < 1 || !IsValid() || !grid ||
        !InGrid(width, height, x, y)) {
        return;
    }
    const Edges e = GetEdges();
    const int32_t stride = Stride(width);
    const uint8_t k = grid[At(stride, x, y)];
    for (int32_t r = e.bottom; r <= std::min(e.top, height); ++r) {
        for (int32_t c = e.left; c <= std::min(e.right, width); ++c) {
            uint8_t& cell = grid[At(stride, c, r)];
            if (cell != k) continue;
            const size_t from = static_cast<size_t>(Mod(c - e.left, clip.width)) +
                                static_cast<size_t>(clip.width) * Mod(r - e.bottom, clip.height);
            if (from < clip.codes.size()) cell = clip.codes[from];
        }
    }
}

void CSelectBox::FillBox(int32_t width, int32_t height, uint8_t* grid, uint8_t code) const {
    if (!IsValid() || !grid) return;
    const Edges e = GetEdges();
    const int32_t stride = Stride(width);
    const int32_t right = std::min(e.right, width);
    if (e.left > right) return;
    const bool whole = IsShiftDown();
    for (int32_t r = e.bottom; r <= std::min(e.top, height); ++r) {
        uint8_t* first = grid + At(stride, e.left, r);
        uint8_t* last = grid + At(stride, right, r) + 1;
        if (!whole) {
            const auto used = [](uint8_t c) { return c != 0; };
            first = std::find_if(first, last, used);
            if (first == last) continue;
            last = std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(first),
                                used)
                       .base();
        }
        std::fill(first, last, code);
    }
}

}  // namespace korvane
