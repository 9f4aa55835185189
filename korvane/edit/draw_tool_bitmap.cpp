/*
 * Stamps text and pictures onto a cell grid, or turns a picture into a block of colour codes. Text
 * masks and text pictures put their top row at y and go down one grid row per source row; each set
 * cell passes through PlotPictureCell, which clips it to the 1-based grid. Picture mode leaves the
 * grid untouched and hands back a block instead. Input whose buffer is too small for its stated
 * size draws nothing.
 */
#include "korvane/edit/draw_tool.h"
#include "korvane/edit/picture_codes.h"

namespace korvane {

namespace {

constexpr size_t kMaxTextChars = 1023;  // the text tool's edit window holds no more
constexpr uint8_t kWhiteCode = 255;

// The first kMaxTextChars characters of UTF-8 text.
std::string_view LimitChars(std::string_view utf8) {
    size_t chars = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the others are counted. The cut
        // falls on the first byte of character 1024 and so never splits a character.
        const bool starts = (static_cast<uint8_t>(utf8[i]) & 0xC0) != 0x80;
        if (starts && chars++ == kMaxTextChars) return utf8.substr(0, i);
    }
    return utf8;
}

// True when the picture's bytes hold all its rows.
bool HoldsPixels(const RgbPicture& p) {
    if (p.width < 1 || p.height < 1) return false;
    const int64_t rowBytes = int64_t{p.width} * p.bytesPerPixel;
    if (p.stride < rowBytes) return false;
    // The last row needs no padding: 3 x 2 pixels of 3 bytes with a stride of 12 need 12 + 9 = 21
    // bytes, not 24. The 64-bit arithmetic keeps large sizes from overflowing.
    return int64_t{p.height - 1} * p.stride + rowBytes <= static_cast<int64_t>(p.bits.size());
}

}  // namespace

void CDrawTool::PlotPictureCell(int32_t x, int32_t y, uint8_t code, int32_t width,
                                int32_t height, uint8_t* grid) {
    if (x < 1 || x > width || y < 1 || y > height) return;
    PlotCell(x, y, code, width, height, grid, kSingleCell);
}

void CDrawTool::DrawText(const zt::TextMaskSource& maskSource, const zt::LOGFONT& font,
                         std::string_view utf8, int32_t x, int32_t y, uint8_t code,
                         int32_t width, int32_t height, uint8_t* grid) {
    if (!maskSource) return;
    const zt::TextMask mask = maskSource(font, LimitChars(utf8));
    if (mask.width < 1 || mask.height < 1 ||
        mask.bits.size() < static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)) {
        return;
    }
    for (int32_t k = 0; k < mask.height; ++k) {
        for (int32_t j = 0; j < mask.width; ++j) {
            if (mask.bits[static_cast<size_t>(k) * mask.width + j] != 0) {
                PlotPictureCell(x + j, y - k, code, width, height, grid);
            }
        }
    }
}

std::optional<CodeBlock> CDrawTool::DrawBitmap(int32_t x, int32_t y, const RgbPicture& picture,
                                               uint8_t code, int32_t width, int32_t height,
                                               uint8_t* grid, int mode, int pictureColorMode) {
    if (!HoldsPixels(picture)) return std::nullopt;
    auto pixel = [&](int32_t j, int32_t k) {
        return picture.bits.data() + static_cast<size_t>(k) * picture.stride +
               static_cast<size_t>(j) * picture.bytesPerPixel;
    };
    if (mode == kBitmapText) {
        // Only pure white counts: smoothed grey edges are dropped.
        for (int32_t k = 0; k < picture.height; ++k) {
            for (int32_t j = 0; j < picture.width; ++j) {
                if (PixelToCode(pixel(j, k), picture.bytesPerPixel, 0, false) == kWhiteCode) {
                    PlotPictureCell(x + j, y - k, code, width, height, grid);
                }
            }
        }
        // The result is empty even after drawing, so it does not signal a failure: only picture
        // mode has a block to give.
        return std::nullopt;
    }
    if (mode != kBitmapPicture) return std::nullopt;
    // The block keeps the padded width and the picture's own height, its bottom row
    // first; the padding columns stay 0.
    CodeBlock block;
    block.width = (picture.width + 3) / 4 * 4;
    block.height = picture.height;
    block.codes.assign(static_cast<size_t>(block.width) * block.height, 0);
    for (int32_t k = 0; k < block.height; ++k) {
        uint8_t* out = block.codes.data() + static_cast<size_t>(k) * block.width;
        // Flips the rows: with a height of 3, block row 0 reads picture row 2.
        const int32_t source = picture.height - 1 - k;
        for (int32_t j = 0; j < picture.width; ++j) {
            out[j] = PixelToCode(pixel(j, source), picture.bytesPerPixel, pictureColorMode, true);
        }
    }
    return block;
}

}  // namespace korvane
