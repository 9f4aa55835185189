#include "stovik/core/view_kept_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "stovik/core/view_symbols.h"
#include "tests/support/raster_picture.h"

namespace view_kept_frame_test {

using stovik::CellPos;
using stovik::ViewFrameInput;
using stovik::ViewGeometry;
using stovik::ViewImage;
using stovik::ViewKeptFrame;
using stovik::ViewTool;

constexpr uint32_t kFace = 0xF0F0F0;
constexpr int kNeedles = 157;
constexpr int kRows = 123;

const draw::Raster& Sheet() {
    static const draw::Raster sheet = stovik::MakeViewSymbolSheet();
    return sheet;
}

ViewImage Image() {
    std::vector<uint8_t> rows(static_cast<size_t>(kNeedles) * kRows);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>((i * 7 + i / kNeedles) % 16);
    ViewImage image;
    image.Load(stovik::NeedleRowsView{rows, kNeedles, kRows});
    return image;
}

// What the view shows at one moment: the geometry, the white rows and the mouse.
struct Scene {
    ViewGeometry view;
    std::vector<int> white;
    int cursorX = -1;
    int cursorY = -1;

    ViewFrameInput Input(const ViewImage& image) const {
        return ViewFrameInput{view, image, Sheet(), white, cursorX, cursorY, kFace};
    }
};

Scene StartScene(int cell) {
    Scene scene;
    scene.view.columns = kNeedles;
    scene.view.rows = kRows;
    scene.view.cell = cell;
    scene.view.clientWidth = 333;
    scene.view.clientHeight = 251;
    scene.view.ShowBottom();
    return scene;
}

draw::Raster FromScratch(const Scene& scene, const ViewImage& image) {
    draw::Raster frame;
    stovik::RenderViewFrame(frame, scene.Input(image));
    return frame;
}

TEST(ViewKeptFrameTest, RandomStepsScrollsZoomsAndEditsPresentTheFrameDrawnFromScratch) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        ViewImage image = Image();
        Scene scene = StartScene(pick(stovik::kMinCellSize, stovik::kMaxCellSize));
        ViewKeptFrame kept;
        std::string done;
        for (int step = 0; step < 300; ++step) {
            ViewGeometry& g = scene.view;
            const int what = pick(0, 11);
            done += std::to_string(what) + " ";
            switch (what) {
                case 0: g.ScrollBy(pick(-3, 3), pick(-3, 3)); break;
                case 1: g.ScrollBy(pick(-2, 2) * g.cell, pick(-2, 2) * g.cell); break;
                case 2: g.ScrollBy(pick(-1, 1) * g.clientWidth, pick(-1, 1) * g.clientHeight); break;
                case 3: g.scrollY = pick(0, g.ImageHeight()); break;
                case 4: pick(0, 1) ? g.ZoomIn() : g.ZoomOut(); break;
                case 5: {
                    int dx = 0, dy = 0;
                    g.WheelZoom(pick(0, 1) ? 120 : -120, pick(0, g.clientWidth), pick(0, g.clientHeight), dx, dy);
                    break;
                }
                case 6: {
                    // A step of the machine panel: the marked rows move on and may scroll.
                    const int row = pick(1, kRows);
                    stovik::RowMarks marks{};
                    marks[0] = static_cast<uint16_t>(row);
                    marks[1] = static_cast<uint16_t>(std::min(row + 1, kRows));
                    g.ScrollToMarks(marks);
                    scene.white = pick(0, 1) ? std::vector<int>{row, std::min(row + 1, kRows)} : std::vector<int>{};
                    break;
                }
                case 7:
                    scene.cursorX = pick(-5, g.clientWidth + 5);
                    scene.cursorY = pick(-5, g.clientHeight + 5);
                    break;
                case 8:
                    image.SetTool(static_cast<ViewTool>(std::array{0, 2, 3, 4}[static_cast<size_t>(pick(0, 3))]));
                    image.SetColour(static_cast<uint8_t>(pick(0, 15)));
                    image.LeftDown(CellPos{pick(1, kNeedles), pick(1, kRows)});
                    break;
                case 9: image.MouseMove(CellPos{pick(1, kNeedles), pick(1, kRows)}); break;
                case 10: image.RightDown(); break;
                case 11:
                    g.clientWidth = pick(1, 400);
                    g.clientHeight = pick(1, 300);
                    break;
            }
            g.ClampScroll();
            const draw::Raster& presented = kept.Present(scene.Input(image));
            const draw::Raster expected = FromScratch(scene, image);
            ASSERT_TRUE(presented == expected)
                << "seed " << seed << " after steps " << done << "(cell " << g.cell << ", scroll " << g.scrollX
                << ", " << g.scrollY << "): " << zt_test::FirstDifference(presented, expected);
        }
    }
}

// What a change costs in rendered cells, at the largest cell size with symbols and grid.
TEST(ViewKeptFrameTest, AChangeRendersOnlyTheCellsItTouches) {
    struct Case {
        const char* change;
        void (*apply)(Scene&, ViewImage&);
        int64_t most;  // cells rendered at most
    };
    const int columns = 333 / 16 + 2;
    const std::vector<Case> cases = {
        {"pointer move", [](Scene& s, ViewImage&) { s.cursorX = 100, s.cursorY = 50; }, 0},
        {"sub-cell scroll", [](Scene& s, ViewImage&) { s.view.ScrollBy(0, -3); }, 0},
        {"one row up", [](Scene& s, ViewImage&) { s.view.ScrollBy(0, -16); }, 3 * columns},
        {"one column right", [](Scene& s, ViewImage&) { s.view.ScrollBy(16, 0); }, 3 * 18},
        {"white row", [](Scene& s, ViewImage&) { s.white = {3}; }, columns},
        {"point", [](Scene&, ViewImage& image) {
             image.SetTool(ViewTool::kPoint);
             image.SetColour(5);
             image.LeftDown(CellPos{15, 15});
         }, 1},
    };
    for (const Case& c : cases) {
        ViewImage image = Image();
        Scene scene = StartScene(stovik::kMaxCellSize);
        scene.view.scrollX = 160;
        scene.view.scrollY -= 160;
        scene.cursorX = 10;
        scene.cursorY = 10;
        ViewKeptFrame kept;
        kept.Present(scene.Input(image));
        const int64_t before = kept.RenderedCells();
        c.apply(scene, image);
        const draw::Raster& presented = kept.Present(scene.Input(image));
        EXPECT_LE(kept.RenderedCells() - before, c.most) << c.change;
        EXPECT_TRUE(presented == FromScratch(scene, image)) << c.change;
    }
}

}  // namespace view_kept_frame_test
