/*
 * Supplies the tool bar's button table and the matching images. A button's image number is its
 * position in the list that ToolBarArt builds, so the table and that list must keep the same
 * order: six tools first, then the colour swatches. The images are drawn as rasters and turned
 * into masked bitmaps at the end, where pure white becomes transparent.
 */
#include "stovik/ui/res_toolbar.h"

#include <array>
#include <string>

#include "libs/draw/font5x7.h"
#include "libs/draw/primitives.h"
#include "platform/ui/symbol_bitmaps.h"
#include "stovik/core/view_symbols.h"

namespace stovik {
namespace {

using zt::ui::ToolDef;

constexpr ToolDef Tool(int id, int image, std::string_view prompt, bool check) { return {id, image, prompt, check}; }

// The colour buttons' texts: "status\ntip".
constexpr std::array<std::string_view, kColourButtons> kColourPrompts = {
    "颜色 0\n颜色 0",   "颜色 1\n颜色 1",   "颜色 2\n颜色 2",   "颜色 3\n颜色 3",
    "颜色 4\n颜色 4",   "颜色 5\n颜色 5",   "颜色 6\n颜色 6",   "颜色 7\n颜色 7",
    "颜色 8\n颜色 8",   "颜色 9\n颜色 9",   "颜色 10\n颜色 10", "颜色 11\n颜色 11",
    "颜色 12\n颜色 12", "颜色 13\n颜色 13", "颜色 14\n颜色 14", "颜色 15\n颜色 15",
};

// Built at compile time: the six tools are written out and the remaining slots are filled by the
// loop.
constexpr auto kToolBar = [] {
    std::array<ToolDef, 6 + kColourButtons> tools = {
        Tool(kIdToolNone, 0, "空操作\n空操作", true),
        Tool(kIdToolRegion, 1, "区域选择\n区域选择", true),
        Tool(kIdToolPoint, 2, "画点\n画点", true),
        Tool(kIdToolLine, 3, "画线\n画线", true),
        Tool(kIdZoomIn, 4, "影象放大\n影象放大", false),
        Tool(kIdZoomOut, 5, "影象缩小\n影象缩小", false),
    };
    // Colour 3, for example, lands in slot 9 with image 9 and id kIdFirstColour + 3. The colour
    // commands must therefore have consecutive ids.
    for (int i = 0; i < kColourButtons; ++i) tools[6 + i] = Tool(kIdFirstColour + i, 6 + i, kColourPrompts[i], true);
    return tools;
}();

constexpr int S = kToolImageSize;
const draw::Pen kInk{draw::kBlack, 1};
const draw::Pen kInk2{draw::kBlack, 2};

// The white ground is what turns transparent in the finished bitmap, so the symbols are drawn in
// black on it.
draw::Raster Blank() { return draw::Raster(S, S, draw::kWhite); }

// The arrow of the pointer: no tool.
draw::Raster NoToolArt() {
    draw::Raster r = Blank();
    // One horizontal stroke per row makes a solid triangle that widens downwards: row 0 runs from
    // x 5 to 6, row 12 from 5 to 5 + 8 + 1 = 14.
    for (int y = 0; y < 13; ++y) draw::DrawLine(r, 5, 3 + y, 5 + y * 2 / 3 + 1, 3 + y, kInk);
    draw::DrawLine(r, 9, 14, 13, 20, kInk2);
    return r;
}

// A dashed frame with corner handles: region selection.
draw::Raster RegionArt() {
    draw::Raster r = Blank();
    draw::DrawRect(r, 3, 4, 16, 14, draw::Pen{draw::kBlack, 1, 2, 2});
    for (const auto& [x, y] : {std::pair{2, 3}, {17, 3}, {2, 16}, {17, 16}}) draw::FillRect(r, x, y, 3, 3, draw::kBlack);
    return r;
}

// One cell filled: point.
draw::Raster PointArt() {
    draw::Raster r = Blank();
    draw::DrawRect(r, 3, 3, 16, 16, kInk);
    draw::FillRect(r, 8, 8, 6, 6, draw::kBlack);
    return r;
}

// A diagonal stroke: line.
draw::Raster LineArt() {
    draw::Raster r = Blank();
    draw::DrawLine(r, 3, 18, 19, 3, kInk2);
    return r;
}

// A magnifier with + (zoom in) or - (zoom out).
draw::Raster ZoomArt(bool in) {
    draw::Raster r = Blank();
    draw::DrawEllipse(r, 9, 9, 6, 6, kInk2);
    draw::DrawLine(r, 13, 13, 20, 20, kInk2);
    // This bar is the minus sign; zooming in adds the upright bar that makes it a plus.
    draw::FillRect(r, 6, 8, 7, 2, draw::kBlack);
    if (in) draw::FillRect(r, 8, 6, 2, 7, draw::kBlack);
    return r;
}

// The swatch of colour index i with its number, in black or white, whichever shows.
draw::Raster SwatchArt(int i) {
    draw::Raster r(S, S, draw::kBlack);
    const uint32_t colour = ViewPalette()[static_cast<uint8_t>(i)];
    // The fill stops one pixel short of every edge, so the black ground remains as a frame even
    // around a light swatch.
    draw::FillRect(r, 1, 1, S - 2, S - 2, colour);
    // The weights add up to 1000, so the sum runs from 0 to 255000 and the threshold lies near the
    // middle. Pure red gives 76245 and gets light text, pure green gives 149685 and gets black.
    const int luma = 299 * ((colour >> 16) & 0xFF) + 587 * ((colour >> 8) & 0xFF) + 114 * (colour & 0xFF);
    // Pure white would be transparent: the light text is nearly white.
    const uint32_t text = luma > 128000 ? draw::kBlack : 0xFEFEFE;
    const std::string number = std::to_string(i);
    draw::DrawText5x7(r, (S - draw::TextWidth5x7(number)) / 2, (S - draw::kGlyphHeight) / 2, number, text);
    return r;
}

}  // namespace

std::span<const ToolDef> MainToolBar() { return kToolBar; }

std::vector<draw::Raster> ToolBarArt() {
    // The order here has to follow the image numbers 0 to 5 in kToolBar; a swapped pair would put
    // the wrong symbol on a button.
    std::vector<draw::Raster> art = {NoToolArt(), RegionArt(), PointArt(), LineArt(), ZoomArt(true), ZoomArt(false)};
    for (int i = 0; i < kColourButtons; ++i) art.push_back(SwatchArt(i));
    return art;
}

std::vector<wxBitmap> ToolBarImages() {
    std::vector<wxBitmap> images;
    for (const draw::Raster& raster : ToolBarArt()) images.push_back(zt::ui::MakeMaskedBitmap(raster));
    return images;
}

}  // namespace stovik
