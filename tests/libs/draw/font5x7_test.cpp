/*
 * Draws short texts with the 5 × 7 font into small rasters and checks glyph shapes, spacing, width
 * and clipping. Shapes are compared as text pictures or against a second raster drawn with an
 * equivalent text.
 */
#include "libs/draw/font5x7.h"

#include <gtest/gtest.h>

#include <string>

namespace font5x7_test {

// The raster's ink as text rows, '#' for ink.
std::string Picture(const draw::Raster& raster) {
    std::string out;
    for (int y = 0; y < raster.height(); ++y) {
        // Anything other than pure black counts as blank.
        for (int x = 0; x < raster.width(); ++x) out += raster.At(x, y) == draw::kBlack ? '#' : '.';
        out += '\n';
    }
    return out;
}

TEST(Font5x7Test, DrawsGlyphsSixPixelsApart) {
    draw::Raster raster(11, 7);
    draw::DrawText5x7(raster, 0, 0, "1L", draw::kBlack);
    EXPECT_EQ(Picture(raster),
              "..#...#....\n"
              ".##...#....\n"
              "..#...#....\n"
              "..#...#....\n"
              "..#...#....\n"
              "..#...#....\n"
              ".###..#####\n");
}

TEST(Font5x7Test, SmallLettersAreCapitalsAndUnknownIsQuestionMark) {
    draw::Raster lower(5, 7), upper(5, 7), unknown(5, 7), question(5, 7);
    draw::DrawText5x7(lower, 0, 0, "k", draw::kBlack);
    draw::DrawText5x7(upper, 0, 0, "K", draw::kBlack);
    draw::DrawText5x7(unknown, 0, 0, "~", draw::kBlack);
    draw::DrawText5x7(question, 0, 0, "?", draw::kBlack);
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(unknown, question);
}

TEST(Font5x7Test, WidthAndClipping) {
    EXPECT_EQ(draw::TextWidth5x7(""), 0);
    EXPECT_EQ(draw::TextWidth5x7("8"), 5);
    // Each character after the first adds 6 pixels: five for the glyph and one for the gap. No gap
    // follows the last, so two give 11, and an empty text gives 0 instead of -1.
    EXPECT_EQ(draw::TextWidth5x7("18"), 11);
    // Partly outside on every side: only the inside part is drawn.
    draw::Raster big(20, 20), small(4, 4);
    // Here the text fits wholly, from (5, 4). Seen from (8, 8) it starts at (-3, -4), just as in
    // the small raster, so the two windows must match.
    draw::DrawText5x7(big, 8 - 3, 8 - 4, "88", draw::kBlack);
    draw::DrawText5x7(small, -3, -4, "88", draw::kBlack);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(small.At(x, y), big.At(8 + x, 8 + y)) << x << "," << y;
}

}  // namespace font5x7_test
