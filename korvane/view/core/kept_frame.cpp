/*
 * Keeps a cell view's rendered pixels between paints and renders again only the cells that are
 * due. Prepare compares new metrics, key and codes with the stored ones and either marks the whole
 * frame or collects areas in due_; Render draws those into pixels_ and records their codes;
 * Compose then saves what the overlay covers and draws it on top. The calls belong in that order:
 * Render works from the metrics and first cell that Prepare stored, and only Compose marks the
 * client copy stale. due_ holds cells of the picture, while codes_ and pixels_ count from
 * firstCol_ and firstRow_.
 */
#include "korvane/view/core/kept_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace korvane {
namespace {

// Beyond this many separate areas one area around them all renders faster.
constexpr size_t kMaxAreas = 64;

bool Contains(const CellArea& outer, const CellArea& inner) {
    return inner.col >= outer.col && inner.row >= outer.row && inner.col + inner.cols <= outer.col + outer.cols &&
           inner.row + inner.rows <= outer.row + outer.rows;
}

// The rectangle cut to the raster.
zt::RECT Inside(const zt::RECT& r, const draw::Raster& raster) {
    const zt::RECT cut{std::max<int32_t>(r.left, 0), std::max<int32_t>(r.top, 0), std::min(r.right, raster.width()),
                       std::min(r.bottom, raster.height())};
    // A rectangle wholly off the raster becomes all zeros instead of a reversed one, so the
    // callers' row loops find nothing to copy.
    if (cut.right <= cut.left || cut.bottom <= cut.top) return {0, 0, 0, 0};
    return cut;
}

CellArea Around(const CellArea& a, const CellArea& b) {
    const int32_t col = std::min(a.col, b.col), row = std::min(a.row, b.row);
    return {col, row, std::max(a.col + a.cols, b.col + b.cols) - col, std::max(a.row + a.rows, b.row + b.rows) - row};
}

}  // namespace

void KeptFrame::InvalidateCells(const CellArea& area) {
    // Without a valid frame the next Prepare makes everything due anyway. Cells outside the
    // current frame are dropped by Due; they become due when they scroll into view.
    if (valid_) Due(area);
}

std::vector<zt::RECT> KeptFrame::Prepare(const ViewMetrics& m, uint64_t key, const ShownCodes& codes,
                                         bool codesMayHaveChanged, const CellArea* changedWithin) {
    const int s = CellSizeOf(m);
    const int32_t firstCol = m.scrollX / s, firstRow = m.scrollY / s;
    // Rounded up to whole cells plus one, so the frame covers the client even when the scroll
    // starts inside a cell: 8-pixel cells and a 100-pixel client give 13 + 1 cells, 112 pixels,
    // enough for the largest offset, 7 + 100.
    const int32_t cols = (std::max(m.clientWidth, 0) + s - 1) / s + 1;
    const int32_t rows = (std::max(m.clientHeight, 0) + s - 1) / s + 1;
    const zt::RECT client{0, 0, m.clientWidth, m.clientHeight};
    // These comparisons need the stored values, so they come before the assignments below. A
    // change of codes.known forces a whole frame because codes_ is not filled while the codes are
    // unknown.
    const bool sameLayout = valid_ && key == key_ && s == CellSizeOf(metrics_) && m.width == metrics_.width &&
                            m.height == metrics_.height && m.clientWidth == metrics_.clientWidth &&
                            m.clientHeight == metrics_.clientHeight && codes.known == codesKnown_;
    const int32_t dc = firstCol - firstCol_, dr = firstRow - firstRow_;
    const bool offsetMoved = m.scrollX % s != offsetX_ || m.scrollY % s != offsetY_;
    metrics_ = m;
    offsetX_ = m.scrollX % s;
    offsetY_ = m.scrollY % s;
    // A scroll that keeps less than half the frame renders it whole: moving the rest
    // and comparing its codes would cost more than the cells it saves.
    const int64_t kept = static_cast<int64_t>(std::max(cols_ - std::abs(dc), 0)) * std::max(rows_ - std::abs(dr), 0);
    // With 20 × 10 cells, a scroll by 10 columns keeps 100 of 200 and moves the pixels; by 11 it
    // keeps 90 and renders the frame whole.
    if (!sameLayout || 2 * kept < static_cast<int64_t>(cols_) * rows_) {
        valid_ = true;
        whole_ = true;
        key_ = key;
        codesKnown_ = codes.known;
        firstCol_ = firstCol;
        firstRow_ = firstRow;
        cols_ = cols;
        rows_ = rows;
        due_.clear();
        return {client};
    }
    if (whole_) {
        // Rendered whole anyway: the frame only follows the scroll.
        firstCol_ = firstCol;
        firstRow_ = firstRow;
        return {client};
    }
    if (dc != 0 || dr != 0) {
        // The picture moves against the scroll: dc = 2 with 10-pixel cells shifts it by -20. The
        // overlay is still in these pixels, so its saved rectangles must move too, and codes_
        // follows to stay aligned.
        pixels_.Shift(-dc * s, -dr * s);
        for (zt::RECT& r : underRects_) r = {r.left - dc * s, r.top - dr * s, r.right - dc * s, r.bottom - dr * s};
        MoveCodes(dc, dr);
        // Set before Due is called, since Due cuts to the current frame. From first column 10 with
        // 20 columns, dc = 3 makes columns 30 to 32 due; against the old frame they would be cut
        // away.
        firstCol_ = firstCol;
        firstRow_ = firstRow;
        if (dc > 0) Due({firstCol_ + cols_ - dc, firstRow_, dc, rows_});
        if (dc < 0) Due({firstCol_, firstRow_, -dc, rows_});
        if (dr > 0) Due({firstCol_, firstRow_ + rows_ - dr, cols_, dr});
        if (dr < 0) Due({firstCol_, firstRow_, cols_, -dr});
    }
    // Compared after the move, when codes_ lines up with the frame again.
    if (codesKnown_ && codesMayHaveChanged)
        FindChangedCodes(codes, changedWithin != nullptr ? *changedWithin : CellArea{firstCol_, firstRow_, cols_, rows_});
    // After a scroll, even within one cell, the whole client shows moved pixels, so the due areas
    // alone would not be enough.
    if (dc != 0 || dr != 0 || offsetMoved) return {client};
    std::vector<zt::RECT> rects;
    for (const CellArea& area : due_) {
        // Taking off the scroll's part of a cell turns frame pixels into client pixels. The result
        // is not cut to the client and can start below 0.
        const zt::RECT frame = FramePixels(Widened(area));
        rects.push_back({frame.left - offsetX_, frame.top - offsetY_, frame.right - offsetX_, frame.bottom - offsetY_});
    }
    return rects;
}

void KeptFrame::Render(const Renderer& render, const ShownCodes& codes) {
    const int s = CellSizeOf(metrics_);
    if (whole_) {
        whole_ = false;
        // Every pixel is rendered again: what lay under the overlay is gone with it.
        underRects_.clear();
        under_.clear();
        if (pixels_.width() != cols_ * s || pixels_.height() != rows_ * s) pixels_.Reshape(cols_ * s, rows_ * s);
        // The renderer gets the frame in place of the client: a scroll of whole cells and a size
        // of whole cells.
        ViewMetrics m = metrics_;
        m.scrollX = firstCol_ * s;
        m.scrollY = firstRow_ * s;
        m.clientWidth = cols_ * s;
        m.clientHeight = rows_ * s;
        render(pixels_, m);
        // Only the design's cells are compared, and RememberCodes writes all of them.
        codes_.resize(static_cast<size_t>(cols_) * static_cast<size_t>(rows_));
        RememberCodes({firstCol_, firstRow_, cols_, rows_}, codes);
        due_.clear();
        return;
    }
    // The overlay comes off first, because its saved pixels are older than the patches and would
    // overwrite the new cells if put back later. With nothing due it stays until Compose.
    if (!due_.empty()) LiftOverlay();
    for (const CellArea& due : due_) {
        const CellArea area = Widened(due);
        if (area.Empty()) continue;
        const int32_t width = area.cols * s, height = area.rows * s;
        // The patch only grows here and is reused. It is two cells larger than the area each way;
        // what is drawn into that margin is not copied to the frame.
        if (patch_.width() < width + 2 * s || patch_.height() < height + 2 * s)
            patch_.Reshape(std::max(patch_.width(), width + 2 * s), std::max(patch_.height(), height + 2 * s));
        ViewMetrics m = metrics_;
        m.scrollX = area.col * s;
        m.scrollY = area.row * s;
        m.clientWidth = width;
        m.clientHeight = height;
        render(patch_, m);
        const zt::RECT to = FramePixels(area);
        for (int32_t y = to.top; y < to.bottom; ++y)
            std::memcpy(pixels_.Row(y) + to.left, patch_.Row(y - to.top), static_cast<size_t>(to.right - to.left) * 4);
        RememberCodes(area, codes);
    }
    due_.clear();
}

void KeptFrame::Compose(const std::function<void(draw::Raster&)>& drawOverlay, std::vector<zt::RECT> overlay) {
    LiftOverlay();
    // Everything is saved before anything is drawn, so overlapping rectangles both hold the
    // picture without the overlay. Pixels drawn outside the listed rectangles are not saved and
    // would stay in the frame.
    for (const zt::RECT& wanted : overlay) {
        const zt::RECT r = Inside(wanted, pixels_);
        if (r.right <= r.left) continue;
        underRects_.push_back(r);
        for (int32_t y = r.top; y < r.bottom; ++y)
            under_.insert(under_.end(), pixels_.Row(y) + r.left, pixels_.Row(y) + r.right);
    }
    drawOverlay(pixels_);
    overlay_ = std::move(overlay);
    clientStale_ = true;
}

void KeptFrame::LiftOverlay() {
    const uint32_t* saved = under_.data();
    // A rectangle may have moved partly off the frame, but its saved rows keep their full width:
    // with left -5 and width 20, each row skips 5 pixels and copies 15. One wholly outside copies
    // nothing, yet saved still steps over its pixels to reach the next.
    for (const zt::RECT& r : underRects_) {
        const int32_t width = r.right - r.left;
        const zt::RECT cut = Inside(r, pixels_);
        for (int32_t y = cut.top; y < cut.bottom; ++y)
            std::memcpy(pixels_.Row(y) + cut.left, saved + static_cast<size_t>(y - r.top) * width + (cut.left - r.left),
                        static_cast<size_t>(cut.right - cut.left) * 4);
        saved += static_cast<size_t>(width) * static_cast<size_t>(r.bottom - r.top);
    }
    underRects_.clear();
    under_.clear();
}

const draw::Raster& KeptFrame::ClientPicture(int width, int height) const {
    // A request reaching past the frame is reduced to what lies beyond the offset.
    width = std::max(std::min(width, pixels_.width() - offsetX_), 0);
    height = std::max(std::min(height, pixels_.height() - offsetY_), 0);
    if (clientStale_ || client_.width() != width || client_.height() != height) {
        if (client_.width() != width || client_.height() != height) client_.Reshape(width, height);
        for (int y = 0; y < height; ++y)
            std::memcpy(client_.Row(y), pixels_.Row(y + offsetY_) + offsetX_, static_cast<size_t>(width) * 4);
        clientStale_ = false;
    }
    return client_;
}

void KeptFrame::Due(const CellArea& wanted) {
    const CellArea area = Cut(wanted);
    if (area.Empty()) return;
    // A row found changed again between paints covers what it covered before.
    std::erase_if(due_, [&](const CellArea& due) { return Contains(area, due); });
    for (CellArea& due : due_) {
        if (Contains(due, area)) return;
        // A run of one column's cells, row under row, stays one area.
        if (due.col == area.col && due.cols == area.cols && due.row + due.rows == area.row) {
            // Runs grow downward only, matching the top-down walk of FindChangedCodes: column 3,
            // row 5 followed by column 3, row 6 becomes one area of two rows.
            due.rows += area.rows;
            return;
        }
    }
    due_.push_back(area);
    if (due_.size() > kMaxAreas) {
        CellArea all = due_.front();
        for (const CellArea& due : due_) all = Around(all, due);
        due_.assign(1, all);
    }
}

// codes_ is left as it is; RememberCodes updates it when the cells render. A change not yet
// rendered is therefore found again by the next comparison, and Due absorbs the repeat.
void KeptFrame::FindChangedCodes(const ShownCodes& codes, const CellArea& within) {
    const ViewMetrics& m = metrics_;
    const CellArea area = Cut(within);
    const int32_t c0 = area.col - firstCol_;
    const int32_t n = std::min(area.cols, std::min(m.width, codes.cells.width) - area.col);
    if (area.Empty() || n <= 0) return;
    for (int32_t j = area.row - firstRow_; j < area.row - firstRow_ + area.rows; ++j) {
        // Picture rows count from the top, code rows from the bottom: in a design of 100 rows,
        // picture row 0 is code row 99. Picture row 100 gives -1, and the rows after it lie below
        // the design too.
        const int32_t shownRow = m.height - 1 - (firstRow_ + j);
        if (shownRow < 0) break;
        if (shownRow >= codes.cells.height) continue;
        const uint8_t* now = codes.cells.Row(shownRow) + area.col;
        const uint8_t* kept = codes_.data() + static_cast<size_t>(j) * static_cast<size_t>(cols_) + c0;
        if (std::memcmp(now, kept, static_cast<size_t>(n)) == 0) continue;
        // The rows are known to differ, so both searches end without a bound. Kept 4 7 7 9 against
        // 4 1 7 2 gives first 1 and last 3: three cells, the unchanged middle one included.
        int32_t first = 0, last = n - 1;
        while (now[first] == kept[first]) ++first;
        while (now[last] == kept[last]) --last;
        Due({area.col + first, firstRow_ + j, last - first + 1, 1});
    }
}

void KeptFrame::RememberCodes(const CellArea& area, const ShownCodes& codes) {
    const ViewMetrics& m = metrics_;
    const CellArea cut = Cut(area);
    const int32_t right = std::min(cut.col + cut.cols, std::min(m.width, codes.cells.width));
    if (!codes.known || right <= cut.col) return;
    for (int32_t rt = cut.row; rt < cut.row + cut.rows; ++rt) {
        const int32_t shownRow = m.height - 1 - rt;
        if (shownRow < 0) break;
        if (shownRow >= codes.cells.height) continue;
        std::memcpy(codes_.data() + static_cast<size_t>(rt - firstRow_) * static_cast<size_t>(cols_) + (cut.col - firstCol_),
                    codes.cells.Row(shownRow) + cut.col, static_cast<size_t>(right - cut.col));
    }
}

void KeptFrame::MoveCodes(int32_t dc, int32_t dr) {
    if (!codesKnown_) return;
    // In place, as the pixels move: rows are walked away from the side they move to.
    // What came into view is due, and its codes are written when it renders.
    const int32_t first = std::max(0, -dc), last = std::min(cols_, cols_ - dc);
    if (last <= first) return;
    const auto moveRow = [&](int32_t j) {
        std::memmove(codes_.data() + static_cast<size_t>(j) * cols_ + first,
                     codes_.data() + static_cast<size_t>(j + dr) * cols_ + first + dc, static_cast<size_t>(last - first));
    };
    // For dr > 0 each row is taken from further down, so walking from the top reads a row before
    // it is overwritten; dr < 0 needs the other direction. With dr = 0 source and target share a
    // row, hence memmove.
    if (dr >= 0) {
        for (int32_t j = 0; j + dr < rows_; ++j) moveRow(j);
    } else {
        for (int32_t j = rows_ - 1; j + dr >= 0; --j) moveRow(j);
    }
}

zt::RECT KeptFrame::FramePixels(const CellArea& area) const {
    const int s = CellSizeOf(metrics_);
    const CellArea cut = Cut(area);
    return {(cut.col - firstCol_) * s, (cut.row - firstRow_) * s, (cut.col + cut.cols - firstCol_) * s,
            (cut.row + cut.rows - firstRow_) * s};
}

CellArea KeptFrame::Widened(const CellArea& area) const {
    CellArea a = Cut(area);
    if (a.Empty()) return a;
    const int32_t width = metrics_.width, height = metrics_.height;
    if (a.col + a.cols > width) a.cols = firstCol_ + cols_ - a.col;
    // An area wholly beside the design also takes in the last design column, if visible. With
    // width 50 and frame columns 40 to 59, column 52 first becomes 52 to 59, then 49 to 59. Rows
    // below the design are treated alike.
    if (a.col >= width) {
        const int32_t left = std::max(firstCol_, width - 1);
        a.cols += a.col - left;
        a.col = left;
    }
    if (a.row + a.rows > height) a.rows = firstRow_ + rows_ - a.row;
    if (a.row >= height) {
        const int32_t top = std::max(firstRow_, height - 1);
        a.rows += a.row - top;
        a.row = top;
    }
    return Cut(a);
}

// An area outside the frame comes back with zero cols or rows, never negative, though its col and
// row may then lie outside the frame.
CellArea KeptFrame::Cut(const CellArea& area) const {
    const int32_t col = std::max(area.col, firstCol_), row = std::max(area.row, firstRow_);
    const int32_t right = std::min(area.col + area.cols, firstCol_ + cols_);
    const int32_t bottom = std::min(area.row + area.rows, firstRow_ + rows_);
    return {col, row, std::max(0, right - col), std::max(0, bottom - row)};
}

}  // namespace korvane
