/*
 * Checks the text renderer in two ways: the image and the mask of one text are compared pixel by
 * pixel, and masks of related texts are compared with each other. Sizes are tested as relations or
 * loose bounds, since glyph shapes and widths depend on the fonts installed.
 */
#include "platform/ui/render_text_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace render_text_mask_test {

using zt::ui::RenderTextImage;
using zt::ui::RenderTextMask;

// A negative lfHeight asks for the height of the characters, a positive one for that of the whole
// line cell, so callers pass a plain positive size.
zt::LOGFONT Font(int height) {
    zt::LOGFONT font;
    font.lfHeight = -height;
    font.lfWeight = 400;
    return font;
}

TEST(RenderTextMaskTest, TextIsPureWhiteOnBlackAndTheMaskMarksTheWhite) {
    const std::string text = "Wg 中文";
    const wxImage image = RenderTextImage(Font(24), text);
    ASSERT_TRUE(image.IsOk());
    const zt::TextMask mask = RenderTextMask(Font(24), text);
    ASSERT_EQ(mask.width, image.GetWidth());
    ASSERT_EQ(mask.height, image.GetHeight());
    ASSERT_EQ(mask.bits.size(), static_cast<size_t>(mask.width) * mask.height);
    int white = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // Without smoothing no pixel is a shade between the two.
            ASSERT_TRUE((r == 0 && g == 0 && b == 0) || (r == 255 && g == 255 && b == 255))
                << "pixel " << x << "," << y << " is " << r << "," << g << "," << b;
            // The bits hold one entry a pixel, row after row without padding: in a mask 30 wide,
            // pixel 4,2 is entry 2 * 30 + 4 = 64.
            ASSERT_EQ(mask.bits[static_cast<size_t>(y) * mask.width + x], r == 255 ? 1 : 0);
            white += r == 255;
        }
    }
    EXPECT_GT(white, 50);
}

TEST(RenderTextMaskTest, ExtentFollowsTheText) {
    const zt::TextMask one = RenderTextMask(Font(20), "Wg");
    const zt::TextMask three = RenderTextMask(Font(20), "WgWgWg");
    ASSERT_GT(one.width, 0);
    EXPECT_GT(three.width, 2 * one.width);
    EXPECT_EQ(three.height, one.height);
    EXPECT_GT(RenderTextMask(Font(40), "Wg").height, one.height);

    // Text beyond 1023 characters is cut off.
    std::string text(1023, 'x');
    const zt::TextMask full = RenderTextMask(Font(12), text);
    // Wide letters, so that even one of them drawn past the limit would change the width.
    text.append(6, 'W');
    const zt::TextMask longer = RenderTextMask(Font(12), text);
    ASSERT_GT(full.width, 0);
    EXPECT_EQ(longer.width, full.width);
    EXPECT_EQ(longer.bits, full.bits);
}

TEST(RenderTextMaskTest, NoTextGivesAnEmptyMask) {
    // The bytes FF and FE occur nowhere in valid UTF-8, so the second text must end like the empty
    // one.
    for (const char* text : {"", "\xFF\xFE"}) {
        const zt::TextMask mask = RenderTextMask(Font(20), text);
        EXPECT_EQ(mask.width, 0);
        EXPECT_EQ(mask.height, 0);
        EXPECT_TRUE(mask.bits.empty());
    }
}

}  // namespace render_text_mask_test
