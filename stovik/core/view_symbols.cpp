#include "stovik/core/view_symbols.h"

#include <string>

#include "libs/draw/font5x7.h"
#include "libs/draw/primitives.h"

namespace stovik {
namespace {

constexpr uint8_t kColours[16][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
    {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
    {192, 220, 192}, {166, 202, 240}, {223, 0, 0},     {223, 223, 0},
    {0, 223, 223},   {0, 223, 0},     {191, 191, 0},   {0, 191, 191},
};

// White is the sheet's transparent colour, so ink on dark cells is almost white.
constexpr uint32_t kLightInk = 0xFEFEFE;

bool IsDark(const uint8_t* rgb) { return rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114 < 100 * 1000; }

}  // namespace

const draw::Palette256& ViewPalette() {
    static const draw::Palette256 palette = [] {
        draw::Palette256 p;
        for (int i = 0; i < 16; ++i) p.colors[i] = draw::Xrgb(kColours[i][0], kColours[i][1], kColours[i][2]);
        return p;
    }();
    return palette;
}

draw::Raster MakeViewSymbolSheet() {
    draw::Raster sheet(16 * kViewSymbolSize, kViewSymbolSize, draw::kWhite);
    // Each symbol is the index in a small frame, legible over its own cell colour.
    for (int i = 1; i < 16; ++i) {
        const uint32_t ink = IsDark(kColours[i]) ? kLightInk : draw::kBlack;
        const int left = i * kViewSymbolSize;
        const std::string text = std::to_string(i);
        const int width = draw::TextWidth5x7(text);
        draw::DrawText5x7(sheet, left + (kViewSymbolSize - width) / 2, (kViewSymbolSize - draw::kGlyphHeight) / 2,
                          text, ink);
        draw::DrawRect(sheet, left + 1, 1, kViewSymbolSize - 2, kViewSymbolSize - 2, draw::Pen{ink, 1});
    }
    return sheet;
}

}  // namespace stovik
