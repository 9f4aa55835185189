// The kept frame of a cell view: after random cell changes, scrolls, zooms and resizes
// applied with partial renders, the client's part of the frame equals a frame rendered
// whole; a scroll renders only the cells that came into view, an unchanged frame none,
// and cells changed again before a paint are rendered once.

#include "korvane/view/core/kept_frame.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"

namespace korvane {
namespace kept_frame_test {

constexpr uint32_t kFace = 0x808080;

// A design and a renderer of its cells with the grid, as the pattern view paints them.
struct Design {
    Design(int32_t width, int32_t height) : width(width), height(height) {
        cells.assign(static_cast<size_t>(draw::Plane8View::PaddedStride(width)) * height, 0);
        for (int v = 0; v < 256; ++v) palette.colors[v] = static_cast<uint32_t>(v * 0x010307) & 0xFFFFFF;
    }
    draw::Plane8View Plane() const { return draw::Plane8View::Padded(cells.data(), width, height); }
    ShownCodes Codes() const { return {Plane(), true}; }
    void Render(draw::Raster& raster, const ViewMetrics& m) {
        const int s = CellSizeOf(m);
        const draw::SrcInfo src = CalcVisibleCells(m);
        const int fillWidth = std::min(std::max(src.columns * s, m.scrollX % s + m.clientWidth), raster.width());
        const int fillHeight = std::min(std::max(src.rows * s, m.scrollY % s + m.clientHeight), raster.height());
        for (int y = 0; y < fillHeight; ++y) std::fill_n(raster.Row(y), fillWidth, kFace);
        draw::RenderCells(raster, Plane(), src.firstColumn, src.firstRow, src.columns, src.rows, s, palette);
        if (s >= 5)
            draw::DrawGrid(raster, m.scrollX, m.scrollY, src.columns * s, src.rows * s, m.height, s,
                           draw::Pen{.color = 0x111111}, draw::Pen{.color = 0xEEEEEE});
        rendered += static_cast<int64_t>(src.columns) * src.rows;
    }
    uint8_t& At(int32_t col, int32_t row) {
        return cells[static_cast<size_t>(row) * draw::Plane8View::PaddedStride(width) + col];
    }

    int32_t width, height;
    std::vector<uint8_t> cells;
    draw::Palette256 palette;
    int64_t rendered = 0;
};

// The client picture of a kept frame, and of a whole render.
draw::Raster ClientOf(const draw::Raster& pixels, int offsetX, int offsetY, const ViewMetrics& m) {
    draw::Raster client(m.clientWidth, m.clientHeight);
    for (int y = 0; y < m.clientHeight; ++y)
        for (int x = 0; x < m.clientWidth; ++x) client.Set(x, y, pixels.At(x + offsetX, y + offsetY));
    return client;
}

draw::Raster WholeRender(Design& design, const ViewMetrics& m) {
    const int s = CellSizeOf(m);
    draw::Raster raster(m.clientWidth + 2 * s, m.clientHeight + 2 * s);
    design.Render(raster, m);
    return ClientOf(raster, m.scrollX % s, m.scrollY % s, m);
}

void RenderDue(KeptFrame& frame, Design& design) {
    frame.Render([&](draw::Raster& raster, const ViewMetrics& area) { design.Render(raster, area); }, design.Codes());
}

void Paint(KeptFrame& frame, Design& design, const ViewMetrics& m) {
    frame.Prepare(m, 1, design.Codes());
    RenderDue(frame, design);
}

// A 100 × 100 design at cell size 5 painted once into a 200 × 100 client, its count of
// rendered cells back to 0.
struct PaintedFrame {
    PaintedFrame() {
        Paint(frame, design, m);
        design.rendered = 0;
    }
    Design design{100, 100};
    KeptFrame frame;
    const ViewMetrics m{100, 100, 5, 200, 100, 0, 0};
};

ViewMetrics Clamped(ViewMetrics m) {
    const PaintScroll scroll = GetPaintScroll(m);
    m.scrollX = scroll.scrollX;
    m.scrollY = scroll.scrollY;
    return m;
}

// One random step of a person's work: cells change, a scroll, a jump, a zoom, a resize,
// or nothing.
void RandomStep(std::mt19937& random, Design& design, ViewMetrics& m) {
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int s = CellSizeOf(m);
    switch (below(6)) {
    case 0:  // cells change, one or a block
        for (int n = below(3); n >= 0; --n)
            design.At(below(design.width), below(design.height)) = static_cast<uint8_t>(below(256));
        break;
    case 1:  // a scroll by a few cells and pixels
        m.scrollX += (below(9) - 4) * s + below(s);
        m.scrollY += (below(9) - 4) * s - below(s);
        break;
    case 2:  // a jump
        m.scrollX = below(design.width * s);
        m.scrollY = below(design.height * s);
        break;
    case 3:
        m.cellSize = std::vector{1, 2, 5, 8, 20}[below(5)];
        break;
    case 4:
        m.clientWidth = 100 + below(200);
        m.clientHeight = 80 + below(150);
        break;
    default:  // nothing changes
        break;
    }
    m = Clamped(m);
}

TEST(KeptFrameTest, PartialRendersGiveTheWholeRendersPicture) {
    for (const auto& [width, height] : {std::pair{300, 500}, std::pair{40, 30}, std::pair{300, 20}}) {
        std::mt19937 random(static_cast<unsigned>(width * 7 + height));
        Design design(width, height);
        for (uint8_t& cell : design.cells) cell = static_cast<uint8_t>(random() % 200);
        KeptFrame frame;
        ViewMetrics m{width, height, 5, 237, 161, 0, 0};
        for (int step = 0; step < 300; ++step) {
            RandomStep(random, design, m);
            Paint(frame, design, m);
            ASSERT_EQ(ClientOf(frame.Pixels(), frame.OffsetX(), frame.OffsetY(), m), WholeRender(design, m))
                << width << " x " << height << ", step " << step;
        }
    }
}

// Inverts the pixels of the rectangles, as the overlay's XOR marks do.
void Invert(draw::Raster& raster, const std::vector<zt::RECT>& rects) {
    for (const zt::RECT& r : rects)
        for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, raster.height()); ++y)
            for (int32_t x = std::max(r.left, 0); x < std::min(r.right, raster.width()); ++x)
                raster.Row(y)[x] ^= 0xFFFFFF;
}

// The overlay is drawn into the frame itself: after each paint the presented picture is
// the whole render with only that paint's overlay on it, whatever overlays came before
// and however the frame moved, rendered or changed size under them.
TEST(KeptFrameTest, AnOverlayLeavesNoTraceInTheNextPaint) {
    for (const auto& [width, height] : {std::pair{300, 500}, std::pair{40, 30}}) {
        std::mt19937 random(static_cast<unsigned>(width * 5 + height));
        const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        Design design(width, height);
        for (uint8_t& cell : design.cells) cell = static_cast<uint8_t>(below(200));
        KeptFrame frame;
        ViewMetrics m{width, height, 5, 237, 161, 0, 0};
        for (int step = 0; step < 300; ++step) {
            RandomStep(random, design, m);
            Paint(frame, design, m);
            // A cross-hair's lines and a box, overlapping and reaching past the frame.
            std::vector<zt::RECT> overlay;
            for (int n = below(4); n > 0; --n) {
                const int32_t x = below(m.clientWidth + 40) - 20, y = below(m.clientHeight + 40) - 20;
                overlay.push_back({x, y, x + 1 + below(80), y + 1 + below(60)});
            }
            frame.Compose([&](draw::Raster& raster) { Invert(raster, overlay); }, overlay);
            draw::Raster expected(frame.Presented().width(), frame.Presented().height());
            design.Render(expected, m);
            Invert(expected, overlay);
            ASSERT_EQ(ClientOf(frame.Presented(), frame.OffsetX(), frame.OffsetY(), m),
                      ClientOf(expected, frame.OffsetX(), frame.OffsetY(), m))
                << width << " x " << height << ", step " << step;
        }
    }
}

TEST(KeptFrameTest, AScrollRendersTheCellsThatCameIntoViewAndAnUnchangedFrameNone) {
    Design design(400, 400);
    KeptFrame frame;
    const ViewMetrics m{400, 400, 5, 200, 100, 50, 50};
    Paint(frame, design, m);
    design.rendered = 0;
    Paint(frame, design, m);
    EXPECT_EQ(design.rendered, 0);
    // One row down: one row of the frame's cells, which reach a cell past the client.
    ViewMetrics down = m;
    down.scrollY += 5;
    Paint(frame, design, down);
    EXPECT_EQ(design.rendered, 200 / 5 + 1);
    // A changed cell: that cell alone.
    design.rendered = 0;
    design.At(15, 400 - 1 - 15) = 9;
    Paint(frame, design, down);
    EXPECT_EQ(design.rendered, 1);
    EXPECT_EQ(ClientOf(frame.Pixels(), frame.OffsetX(), frame.OffsetY(), down), WholeRender(design, down));
}

// A scroll that keeps less than half the frame renders it whole instead of moving the
// rest; one that keeps more renders the rows that came into view.
TEST(KeptFrameTest, AScrollKeepingLessThanHalfTheFrameRendersItWhole) {
    Design design(400, 400);
    for (size_t i = 0; i < design.cells.size(); ++i) design.cells[i] = static_cast<uint8_t>(i * 13 % 251);
    KeptFrame frame;
    ViewMetrics m{400, 400, 5, 200, 100, 50, 50};
    Paint(frame, design, m);
    const int cols = 200 / 5 + 1, rows = 100 / 5 + 1;
    for (const auto& [by, expected] : {std::pair{10, 10 * cols}, std::pair{-12, cols * rows}, std::pair{-9, 9 * cols}}) {
        design.rendered = 0;
        m.scrollY += by * 5;
        Paint(frame, design, m);
        EXPECT_EQ(design.rendered, expected) << "by " << by;
        EXPECT_EQ(ClientOf(frame.Pixels(), frame.OffsetX(), frame.OffsetY(), m), WholeRender(design, m));
    }
}

// A stroke prepared event by event and painted once: each row's changed run is rendered
// once, however often it grew before the paint.
TEST(KeptFrameTest, CellsThatChangeAgainBeforeThePaintRenderOnce) {
    PaintedFrame p;
    for (int32_t col = 3; col <= 10; ++col) {
        p.design.At(col, 100 - 1 - 5) = 7;
        p.frame.Prepare(p.m, 1, p.design.Codes());
    }
    RenderDue(p.frame, p.design);
    EXPECT_EQ(p.design.rendered, 8);
    EXPECT_EQ(ClientOf(p.frame.Pixels(), p.frame.OffsetX(), p.frame.OffsetY(), p.m), WholeRender(p.design, p.m));
}

TEST(KeptFrameTest, AChangedKeyRendersWhole) {
    PaintedFrame p;
    p.frame.Prepare(p.m, 2, p.design.Codes());
    RenderDue(p.frame, p.design);
    EXPECT_EQ(p.design.rendered, (200 / 5 + 1) * (100 / 5 + 1));
}

}  // namespace kept_frame_test
}  // namespace korvane
