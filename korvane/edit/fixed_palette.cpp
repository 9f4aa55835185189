/*
 * Builds a fixed 256-colour palette at compile time and reduces true-colour pictures to indices
 * into a given palette. Colours are compared by the top four bits of each channel, so there are
 * only 4096 possible keys. QuantizeToPalette first marks the keys that occur, then matches each of
 * them once, and finally writes the pixels from the resulting table.
 */
#include "korvane/edit/fixed_palette.h"

namespace korvane {
namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

constexpr std::array<uint32_t, 256> MakeFixedPalette() {
    std::array<uint32_t, 256> p{};
    const uint32_t low[10] = {Rgb(0, 0, 0),       Rgb(128, 0, 0),     Rgb(0, 128, 0),
                              Rgb(128, 128, 0),   Rgb(0, 0, 128),     Rgb(128, 0, 128),
                              Rgb(0, 128, 128),   Rgb(192, 192, 192), Rgb(192, 220, 192),
                              Rgb(166, 202, 240)};
    const uint32_t high[10] = {Rgb(255, 251, 240), Rgb(160, 160, 164), Rgb(128, 128, 128),
                               Rgb(255, 0, 0),     Rgb(0, 255, 0),     Rgb(255, 255, 0),
                               Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(0, 255, 255),
                               Rgb(255, 255, 255)};
    for (int i = 0; i < 10; ++i) p[i] = low[i];
    // The 8 x 8 x 4 cube (red fastest) from its eleventh colour (64, 32, 0) to
    // (160, 192, 192), without (0, 0, 64): 235 entries.
    int n = 10;
    for (uint32_t c = 10; c <= 245; ++c) {
        const uint32_t r = c % 8 * 32, g = c / 8 % 8 * 32, b = c / 64 * 64;
        // Leaving out this colour makes the 236 values of c fill exactly entries 10 to 244;
        // otherwise every later cube colour would move up one index.
        if (r == 0 && g == 0 && b == 64) continue;
        p[n++] = Rgb(r, g, b);
    }
    for (int i = 0; i < 10; ++i) p[245 + i] = high[i];
    // Repeats the black of entry 0. As NearestEntry keeps the lower index on a tie, 255 is never
    // chosen from this palette.
    p[255] = 0;
    return p;
}

constexpr std::array<uint32_t, 256> kFixedPalette = MakeFixedPalette();

uint8_t NearestEntry(uint16_t key, const std::array<uint32_t, 256>& palette) {
    int32_t best = PaletteDistance(key, palette[0]);
    uint8_t index = 0;
    for (int i = 1; i < 256; ++i) {
        const int32_t d = PaletteDistance(key, palette[i]);
        if (d < best) {
            best = d;
            index = static_cast<uint8_t>(i);
        }
    }
    return index;
}

}  // namespace

const std::array<uint32_t, 256>& FixedPalette() { return kFixedPalette; }

// White has the key 0xFFF, read as (240, 240, 240). That is 3 * 15 * 15 = 675 from entry 254
// (white) but 225 + 121 + 0 = 346 from entry 245 (255, 251, 240), so in the fixed palette white
// pixels get index 245.
int32_t PaletteDistance(uint16_t key, uint32_t entry) {
    const int32_t db = (key >> 8 & 0xF) * 16 - static_cast<int32_t>(entry & 0xFF);
    const int32_t dg = (key >> 4 & 0xF) * 16 - static_cast<int32_t>(entry >> 8 & 0xFF);
    const int32_t dr = (key & 0xF) * 16 - static_cast<int32_t>(entry >> 16 & 0xFF);
    return db * db + dg * dg + dr * dr;
}

std::vector<uint8_t> QuantizeToPalette(std::span<const uint8_t> bits, int bytesPerPixel,
                                       int32_t lineBytes, int32_t width, int32_t height,
                                       const std::array<uint32_t, 256>& palette) {
    if (width <= 0 || height <= 0) return {};
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    std::vector<uint8_t> out(stride * static_cast<size_t>(height), 0);
    // A negative line length would turn into a huge offset in the unsigned arithmetic below.
    if (bytesPerPixel < 3 || lineBytes < 0) return out;

    // Calls visit(x, y, key) for every pixel the bits hold whole.
    auto forEachKey = [&](auto visit) {
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = static_cast<size_t>(y) * lineBytes +
                                  static_cast<size_t>(x) * bytesPerPixel;
                // Short data is no error: the pixel keeps the 0 that out was filled with.
                if (at + bytesPerPixel > bits.size()) continue;
                // Blue 0x20, green 0x80 and red 0xFF give the key 0x28F, the nibble order
                // PaletteDistance expects.
                visit(x, y, (bits[at] >> 4) << 8 | (bits[at + 1] >> 4) << 4 | bits[at + 2] >> 4);
            }
        }
    };
    // One palette search per distinct key, then a lookup per pixel.
    std::array<bool, 4096> seen{};
    forEachKey([&](int32_t, int32_t, int key) { seen[key] = true; });
    std::array<uint8_t, 4096> lookup{};
    for (uint16_t key = 0; key < 4096; ++key) {
        if (seen[key]) lookup[key] = NearestEntry(key, palette);
    }
    // Both passes go through forEachKey, so every key read here was marked in the first pass and
    // has its entry in lookup.
    forEachKey([&](int32_t x, int32_t y, int key) { out[y * stride + x] = lookup[key]; });
    return out;
}

}  // namespace korvane
