// Text and pictures through the draw tool.

#include "korvane/edit/draw_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "tests/korvane/edit/draw_grid.h"

namespace korvane {
namespace draw_tool_bitmap_test {

using Rows = std::vector<std::string>;

TEST(DrawToolBitmapTest, TextPlotsTheMaskRightAndDown) {
    std::string seen;
    zt::LOGFONT seenFont;
    zt::TextMask mask{4, 3, {1, 0, 0, 1,  //
                             0, 1, 1, 0,  //
                             1, 1, 0, 1}};
    const zt::TextMaskSource source = [&](const zt::LOGFONT& font, std::string_view text) {
        seen = std::string(text);
        seenFont = font;
        return mask;
    };
    zt::LOGFONT font;
    font.lfHeight = -12;
    CDrawTool tool;
    DrawGrid grid(6, 4);
    tool.DrawText(source, font, "Ab", 2, 3, 1, grid.width, grid.height, grid.data());
    EXPECT_EQ(seen, "Ab");
    EXPECT_EQ(seenFont.lfHeight, -12);
    EXPECT_EQ(grid.Rows(), (Rows{"......", ".X..X.", "..XX..", ".XX.X."}));

    // Cells beyond the grid are dropped: pixel column 0 lies left of column 1 and pixel
    // row 2 below row 1.
    DrawGrid corner(3, 3);
    tool.DrawText(source, font, "Ab", 0, 2, 1, corner.width, corner.height, corner.data());
    EXPECT_EQ(corner.Rows(), (Rows{"...", "..X", "XX."}));

    // An empty extent, or a mask shorter than its size, draws nothing.
    DrawGrid empty(6, 4);
    for (zt::TextMask bad : {zt::TextMask{0, 3, {}}, zt::TextMask{4, 0, {}},
                             zt::TextMask{4, 3, {1, 1, 1}}}) {
        mask = bad;
        tool.DrawText(source, font, "Ab", 2, 3, 1, empty.width, empty.height, empty.data());
    }
    EXPECT_EQ(empty.Count(1), 0);
    tool.DrawText(zt::TextMaskSource{}, font, "Ab", 2, 3, 1, empty.width, empty.height,
                  empty.data());
    EXPECT_EQ(empty.Count(1), 0);
}

TEST(DrawToolBitmapTest, TextIsCutAtItsCharacterLimit) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::string han = "\xE4\xB8\xAD";  // one character, three bytes
    std::string longHan, limitHan;
    for (int i = 0; i < 1100; ++i) longHan += han;
    for (int i = 0; i < 1023; ++i) limitHan += han;
    const Case cases[] = {
        {std::string(1023, 'a'), std::string(1023, 'a')},
        {std::string(1024, 'a'), std::string(1023, 'a')},
        {longHan, limitHan},
    };
    for (const Case& c : cases) {
        std::string seen;
        const zt::TextMaskSource source = [&](const zt::LOGFONT&, std::string_view text) {
            seen = std::string(text);
            return zt::TextMask{};
        };
        CDrawTool tool;
        DrawGrid grid(4, 4);
        tool.DrawText(source, zt::LOGFONT{}, c.text, 1, 4, 1, 4, 4, grid.data());
        EXPECT_EQ(seen, c.expected);
    }
}

// A picture of 3-byte blue-green-red pixels, rows top first, each row padded by `pad`
// bytes; colours given as 0xRRGGBB.
struct Picture {
    Picture(int32_t w, int32_t h, std::vector<uint32_t> rgb, int32_t pad = 0) {
        bytes.assign(static_cast<size_t>((w * 3 + pad) * h), 0xAB);
        for (int32_t k = 0; k < h; ++k) {
            for (int32_t j = 0; j < w; ++j) {
                const uint32_t c = rgb[static_cast<size_t>(k * w + j)];
                uint8_t* p = bytes.data() + k * (w * 3 + pad) + j * 3;
                p[0] = static_cast<uint8_t>(c), p[1] = static_cast<uint8_t>(c >> 8),
                p[2] = static_cast<uint8_t>(c >> 16);
            }
        }
        picture = {w, h, 3, w * 3 + pad, bytes};
    }
    std::vector<uint8_t> bytes;
    RgbPicture picture;
};

TEST(DrawToolBitmapTest, TextModePlotsOnlyPureWhite) {
    const uint32_t W = 0xFFFFFF, g = 0xFEFFFF, k = 0x000000, e = 0xC0C0C0;
    Picture text(3, 2, {W, g, W,  //
                        e, W, k},
                 2);
    CDrawTool tool;
    DrawGrid grid(5, 3);
    EXPECT_FALSE(tool.DrawBitmap(2, 3, text.picture, 1, grid.width, grid.height, grid.data(),
                                 CDrawTool::kBitmapText));
    EXPECT_EQ(grid.Rows(), (Rows{".X.X.", "..X..", "....."}));
}

TEST(DrawToolBitmapTest, PictureModeBuildsTheBlockAtItsRealSizeBottomRowFirst) {
    const uint32_t W = 0xFFFFFF, R = 0xFF0000, B = 0x0000FF, k = 0x000000;
    // 5 x 3, top row white, middle red, bottom blue except one black pixel.
    Picture pic(5, 3, {W, W, W, W, W,  //
                       R, R, R, R, R,  //
                       B, B, k, B, B},
                1);
    CDrawTool tool;
    DrawGrid grid(4, 4);
    const auto block = tool.DrawBitmap(1, 1, pic.picture, 1, grid.width, grid.height,
                                       grid.data(), CDrawTool::kBitmapPicture, 0);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->width, 8);
    EXPECT_EQ(block->height, 3);
    const uint8_t r = GetNearestCode(255, 0, 0, true), b = GetNearestCode(0, 0, 255, true);
    EXPECT_EQ(block->codes, (std::vector<uint8_t>{b, b, 0, b, b, 0, 0, 0,                //
                                                  r, r, r, r, r, 0, 0, 0,                //
                                                  255, 255, 255, 255, 255, 0, 0, 0}));
    EXPECT_EQ(grid.Count(0), 16);  // the grid is not touched

    // The picture colour mode posterizes before the nearest code: mode 7 turns pure red
    // into (191, 64, 64).
    const auto posterized = tool.DrawBitmap(1, 1, pic.picture, 1, grid.width, grid.height,
                                            grid.data(), CDrawTool::kBitmapPicture, 7);
    ASSERT_TRUE(posterized);
    EXPECT_EQ(posterized->codes[8], GetNearestCode(191, 64, 64, true));

    // A picture whose bytes do not hold all its rows, or that has no pixels, gives nothing.
    RgbPicture shortPic = pic.picture;
    // The last row needs no padding, but all its pixels.
    shortPic.bits = shortPic.bits.first(shortPic.bits.size() - 2);
    RgbPicture narrowStride = pic.picture;
    narrowStride.stride = 14;
    RgbPicture noPixels = pic.picture;
    noPixels.height = 0;
    for (const RgbPicture& bad : {shortPic, narrowStride, noPixels}) {
        EXPECT_FALSE(tool.DrawBitmap(1, 1, bad, 1, grid.width, grid.height, grid.data(),
                                     CDrawTool::kBitmapPicture));
        EXPECT_FALSE(tool.DrawBitmap(1, 4, bad, 1, grid.width, grid.height, grid.data(),
                                     CDrawTool::kBitmapText));
    }
    EXPECT_EQ(grid.Count(0), 16);
}

}  // namespace draw_tool_bitmap_test
}  // namespace korvane
