#include "dezad/core/buildup_kept_frame.h"

#include <algorithm>
#include <cstdlib>

namespace dezad {

bool BuildupKeptFrame::Layout::SameShape(const Layout& other) const {
    return cacheWidth == other.cacheWidth && cacheHeight == other.cacheHeight && clientWidth == other.clientWidth &&
           firstNeedle == other.firstNeedle && passCount == other.passCount && picture == other.picture &&
           pens == other.pens;
}

BuildupKeptFrame::Layout BuildupKeptFrame::LayoutOf(const BuildupScene& scene) {
    const BuildupGeometry& view = scene.view;
    const VisibleRange visible = view.Visible();
    Layout layout;
    layout.cacheWidth = view.CacheWidth();
    layout.cacheHeight = view.CacheHeight();
    layout.clientWidth = view.clientWidth;
    layout.firstNeedle = visible.firstNeedle;
    layout.passCount = static_cast<int>(scene.picture.passes.size());
    layout.picture = &scene.picture;
    for (int pen = 0; pen < kPenCount; ++pen) layout.pens[static_cast<size_t>(pen)] = scene.pens.Colour(pen);
    layout.topPass = visible.firstPass + visible.rows - 1;
    layout.rows = visible.rows;
    layout.bandRow = scene.blink && scene.selectedRow >= 0 ? scene.selectedRow : -1;
    layout.bandColour = scene.blinkColour;
    return layout;
}

void BuildupKeptFrame::RenderRows(const BuildupScene& scene, int first, int end) {
    const int rows = (m_layer.height() + kRowHeight - 1) / kRowHeight;
    first = std::max(first, 0);
    end = std::min(end, rows);
    if (first >= end) return;
    RenderBuildupRows(m_layer, scene, first, end);
    m_renderedRows += end - first;
    m_changed.push_back({kRowHeight * first, std::min(kRowHeight * end, m_layer.height())});
}

const draw::Raster& BuildupKeptFrame::Present(const BuildupScene& scene) {
    const Layout now = LayoutOf(scene);
    const int cacheRows = (now.cacheHeight + kRowHeight - 1) / kRowHeight;
    bool whole = !m_valid || !now.SameShape(m_layout);
    if (!whole && now.topPass != m_layout.topPass) {
        // Display row r shows pass topPass − r: the rows move down as the top pass grows.
        const int dy = now.topPass - m_layout.topPass;
        if (std::abs(dy) >= cacheRows) {
            whole = true;
        } else {
            m_layer.Shift(0, dy * kRowHeight);
            m_allChanged = true;
            // The rows brought into sight with the kept row below them, which lacks what
            // their passes draw into it (or, scrolled the other way, holds what the pass
            // above the cache drew into it), and everything from the last row that showed
            // or shows a pass on.
            RenderRows(scene, 0, std::max(dy, 0) + 1);
            RenderRows(scene, std::min(m_layout.rows + dy, now.rows) - 1, cacheRows);
            // The band stays where the ruler's row is; the shift moved the old one.
            if (m_layout.bandRow >= 0) m_layout.bandRow += dy;
        }
    } else if (!whole && now.rows != m_layout.rows) {
        RenderRows(scene, std::min(m_layout.rows, now.rows) - 1, cacheRows);
    }
    if (whole) {
        RenderBuildupLayer(m_layer, scene);
        m_renderedRows += cacheRows;
        m_valid = true;
        m_allChanged = true;
        m_changed.clear();
    } else if (now.bandRow != m_layout.bandRow || (now.bandRow >= 0 && now.bandColour != m_layout.bandColour)) {
        // The band lies under the row's passes and those beside it draw into it.
        for (const int row : {m_layout.bandRow, now.bandRow})
            if (row >= 0) RenderRows(scene, row, row + 1);
    }
    m_layout = now;

    if (m_allChanged || m_frame.width() != m_layer.width() || m_frame.height() != m_layer.height()) {
        m_frame = m_layer;
    } else {
        const auto restore = [&](const std::array<int, 2>& band) {
            std::copy(m_layer.Row(band[0]), m_layer.Row(band[0]) + static_cast<size_t>(band[1] - band[0]) * m_layer.width(),
                      m_frame.Row(band[0]));
        };
        for (const auto& band : m_marked) restore(band);
        for (const auto& band : m_changed) restore(band);
    }
    m_allChanged = false;
    m_changed.clear();
    m_marked.clear();
    DrawTraceMarks(m_frame, scene);
    for (const TraceMark& mark : scene.marks) {
        // DrawTraceMarks outlines a half row with a two-pixel pen.
        const int top = std::clamp(kRowHeight * (mark.nRow - 1) - 2, 0, m_frame.height());
        const int end = std::clamp(kRowHeight * mark.nRow + 2, 0, m_frame.height());
        if (top < end) m_marked.push_back({top, end});
    }
    return m_frame;
}

}  // namespace dezad
