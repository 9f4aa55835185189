/*
 * Checks the drawing primitives by comparing finished rasters, never by looking at intermediate
 * steps. Small cases are compared with pictures written out as text, while larger ones are checked
 * against a second raster: the same shape in a bigger one, a copy pen's result, or a
 * pixel-by-pixel reference loop. One shared set of movable shapes feeds the clipping, outside and
 * XOR tests, so a shape added there is covered by all three. The tests rely on a new raster
 * starting out white.
 */
#include "libs/draw/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/raster_picture.h"

namespace primitives_test {

using draw::Pen;
using draw::Raster;

// Differs from the white a raster starts with, so each painted pixel shows up in a comparison.
constexpr uint32_t kInk = 0x102030;

using zt_test::Picture;

// Each call starts from a fresh raster, so no case can see pixels left by another.
Raster Drawn(int w, int h, const std::function<void(Raster&)>& paint) {
    Raster raster(w, h);
    paint(raster);
    return raster;
}

// The picture holds h rows of w characters, each row closed by a newline, with # for a painted
// pixel. A missing last newline is enough to fail the comparison.
struct ExactCase {
    const char* name;
    int w, h;
    std::function<void(Raster&)> paint;
    const char* picture;
};

TEST(PrimitivesTest, ExactPixels) {
    // The lambdas in the table capture these pens by reference, so the pens have to be declared
    // before the table and outlive the loop that runs it.
    const Pen pen{.color = kInk};
    const Pen wide{.color = kInk, .width = 2};
    const Pen dashed{.color = kInk, .dashOn = 2, .dashOff = 1};
    // The shallow line from (0,0) to (4,2) climbs half a pixel per column: columns 0 to 3 have the
    // heights 0, 0.5, 1 and 1.5, which become rows 0, 1, 1 and 2. Drawn from (4,2) the halves
    // round the other way, so column 3 at 1.5 lands in row 1 and column 1 at 0.5 in row 0. The two
    // directions therefore paint different pixels, and swapping the end points inside DrawLine
    // would break one of the cases.
    const ExactCase cases[] = {
        {"line leaves out its end point", 6, 2,
         [&](Raster& r) { draw::DrawLine(r, 1, 1, 5, 1, pen); },
         "......\n"
         ".####.\n"},
        {"shallow line rounds halves away from the start", 5, 3,
         [&](Raster& r) { draw::DrawLine(r, 0, 0, 4, 2, pen); },
         "#....\n"
         ".##..\n"
         "...#.\n"},
        {"the same line drawn backwards", 5, 3,
         [&](Raster& r) { draw::DrawLine(r, 4, 2, 0, 0, pen); },
         ".#...\n"
         "..##.\n"
         "....#\n"},
        {"steep line", 3, 5, [&](Raster& r) { draw::DrawLine(r, 0, 0, 2, 4, pen); },
         "#..\n"
         ".#.\n"
         ".#.\n"
         "..#\n"
         "...\n"},
        {"2-pixel pen adds the row below", 5, 3,
         [&](Raster& r) { draw::DrawLine(r, 0, 0, 4, 0, wide); },
         "####.\n"
         "####.\n"
         ".....\n"},
        {"2-pixel pen on a vertical line adds the column right", 3, 3,
         [&](Raster& r) { draw::DrawLine(r, 0, 0, 0, 3, wide); },
         "##.\n"
         "##.\n"
         "##.\n"},
        {"dashes of 2 with gaps of 1", 9, 1,
         [&](Raster& r) { draw::DrawLine(r, 0, 0, 9, 0, dashed); }, "##.##.##.\n"},
        {"rectangle outline covers w x h", 5, 4,
         [&](Raster& r) { draw::DrawRect(r, 1, 0, 4, 3, pen); },
         ".####\n"
         ".#..#\n"
         ".####\n"
         ".....\n"},
        {"2-pixel rectangle adds the inner ring", 6, 6,
         [&](Raster& r) { draw::DrawRect(r, 0, 0, 6, 6, wide); },
         "######\n"
         "######\n"
         "##..##\n"
         "##..##\n"
         "######\n"
         "######\n"},
        {"fill", 4, 3, [&](Raster& r) { draw::FillRect(r, 1, 1, 2, 2, kInk); },
         "....\n"
         ".##.\n"
         ".##.\n"},
        {"round rectangle", 7, 5, [&](Raster& r) { draw::DrawRoundRect(r, 0, 0, 7, 5, 2, pen); },
         ".#####.\n"
         "#.....#\n"
         "#.....#\n"
         "#.....#\n"
         ".#####.\n"},
        {"circle of radius 2", 5, 5, [&](Raster& r) { draw::DrawEllipse(r, 2, 2, 2, 2, pen); },
         ".###.\n"
         "#...#\n"
         "#...#\n"
         "#...#\n"
         ".###.\n"},
        {"flat ellipse", 7, 3, [&](Raster& r) { draw::DrawEllipse(r, 3, 1, 3, 1, pen); },
         ".#####.\n"
         "#.....#\n"
         ".#####.\n"},
        {"filled circle", 5, 5, [&](Raster& r) { draw::FillEllipse(r, 2, 2, 2, 2, kInk); },
         ".###.\n"
         "#####\n"
         "#####\n"
         "#####\n"
         ".###.\n"},
        {"quarter arc, counter-clockwise from 3 o'clock", 5, 5,
         [&](Raster& r) { draw::DrawArc(r, 2, 2, 2, 2, 0, 90, pen); },
         "..##.\n"
         "....#\n"
         "....#\n"
         ".....\n"
         ".....\n"},
        {"negative sweep runs clockwise", 5, 5,
         [&](Raster& r) { draw::DrawArc(r, 2, 2, 2, 2, 0, -90, pen); },
         ".....\n"
         ".....\n"
         "....#\n"
         "....#\n"
         "..##.\n"},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the name tells
    // which one failed.
    for (const ExactCase& c : cases)
        EXPECT_EQ(Picture(Drawn(c.w, c.h, c.paint)), c.picture) << c.name;
}

// Shapes at any position, given the position of their origin.
std::vector<std::pair<const char*, std::function<void(Raster&, int, int)>>> Shapes(const Pen& pen) {
    // The lambdas capture by value, which copies the pen itself although it arrives as a
    // reference, so the returned functions stay valid after the caller's pen is gone. With the
    // origin at (0,0) the offsets reach from about -70 to 200, which makes shapes cross the edges
    // of a 100 x 100 raster. The order is fixed, and the XOR test pairs two such lists by index.
    return {
        {"line",
         [=](Raster& r, int x, int y) { draw::DrawLine(r, x - 70, y - 30, x + 130, y + 90, pen); }},
        {"steep line", [=](Raster& r, int x,
                           int y) { draw::DrawLine(r, x + 150, y - 40, x - 20, y + 200, pen); }},
        {"dashed wide line",
         [=](Raster& r, int x, int y) {
             // The captured pen is const inside the lambda, so a copy is changed. Colour and op
             // carry over, which keeps this shape usable with a XOR pen.
             Pen p = pen;
             p.width = 2;
             p.dashOn = 3;
             p.dashOff = 2;
             draw::DrawLine(r, x - 50, y + 120, x + 160, y - 10, p);
         }},
        {"rect", [=](Raster& r, int x, int y) { draw::DrawRect(r, x - 10, y + 20, 150, 60, pen); }},
        {"wide rect",
         [=](Raster& r, int x, int y) {
             // The width is fixed at 2 here, whatever width the caller's pen has.
             Pen p = pen;
             p.width = 2;
             draw::DrawRect(r, x + 30, y - 40, 40, 200, p);
         }},
        {"round rect",
         [=](Raster& r, int x, int y) { draw::DrawRoundRect(r, x - 20, y - 20, 90, 70, 15, pen); }},
        {"ellipse",
         [=](Raster& r, int x, int y) { draw::DrawEllipse(r, x + 95, y + 50, 40, 70, pen); }},
        {"arc",
         [=](Raster& r, int x, int y) { draw::DrawArc(r, x + 10, y + 90, 60, 30, 30, 200, pen); }},
    };
}

TEST(PrimitivesTest, ClippingKeepsExactlyThePixelsInside) {
    // A shape drawn into a small raster equals the same window of a large one.
    const Pen pen{.color = kInk};
    for (const auto& [name, shape] : Shapes(pen)) {
        // With the origin at 150 the shapes span roughly 80 to 350 in both directions, so the big
        // raster cuts nothing off and can serve as the reference. New shapes must fit inside it
        // too.
        Raster big(400, 400), small(100, 100);
        shape(big, 150, 150);
        shape(small, 0, 0);
        // Compares the small raster with the window of the big one that starts at (150,150).
        // ASSERT ends the test at the first wrong pixel, where EXPECT could print up to 10,000
        // failures for one shape.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(small.At(x, y), big.At(150 + x, 150 + y)) << name << " " << x << "," << y;
    }
}

TEST(PrimitivesTest, ShapesWhollyOutsideWriteNothing) {
    const Pen pen{.color = kInk};
    // An offset of 400 is more than the reach of any shape, so nothing can touch the raster. The
    // last origin uses halves of the int limits because the shapes add their own offsets to it:
    // the full limits would overflow in the lambdas before the drawing code is even called.
    const std::pair<int, int> origins[] = {
        {-400, 0}, {400, 0}, {0, -400}, {0, 400}, {INT_MIN / 2, INT_MAX / 2}};
    for (const auto& [name, shape] : Shapes(pen))
        for (const auto& [x, y] : origins) {
            Raster raster(100, 100);
            shape(raster, x, y);
            EXPECT_EQ(raster, Raster(100, 100)) << name << " at " << x << "," << y;
        }
    Raster raster(10, 10);
    // Starts at column 10, the first one past the right edge of a raster 10 wide.
    draw::FillRect(raster, 10, 0, 5, 5, kInk);
    // The right edge is INT_MIN + INT_MAX = -1, so the rectangle is huge and still ends left of
    // column 0.
    draw::FillRect(raster, INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);
    EXPECT_EQ(raster, Raster(10, 10));
}

TEST(PrimitivesTest, ExtremeCoordinatesAreClippedExactly) {
    Raster raster(6, 6);
    // The distance between the end points is 2^32 - 1, which does not fit in an int. The visible
    // part must still be the exact diagonal (0,0) to (5,5).
    draw::DrawLine(raster, INT_MIN, INT_MIN, INT_MAX, INT_MAX, Pen{.color = kInk});
    draw::DrawLine(raster, -1000000000, 4, 1000000000, 4, Pen{.color = kInk});
    // Here x + width is beyond INT_MAX. A sum that wrapped to a negative value must not let the
    // rectangle reach the visible columns.
    draw::FillRect(raster, INT_MAX - 1, 0, INT_MAX, 6, kInk);
    EXPECT_EQ(Picture(raster),
              "#.....\n"
              ".#....\n"
              "..#...\n"
              "...#..\n"
              "######\n"
              ".....#\n");
}

TEST(PrimitivesTest, XorPenWritesEachPixelOnceAndTwiceRestores) {
    // XOR of white on white makes exactly the pixels a copy pen paints black;
    // a pixel written twice would stay white.
    Raster background(100, 100);
    // A background of many colours shows that XOR restores each pixel's own value. The sum can
    // exceed 24 bits, as at (99,99), so the mask keeps the unused top byte clear.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            background.Set(x, y, static_cast<uint32_t>(x * 0x010203 + y * 0x030201) & 0xFFFFFF);
    for (int width : {1, 2}) {
        const Pen xorPen{.color = draw::kWhite, .width = width, .op = draw::PenOp::kXor};
        const Pen copyPen{.color = draw::kBlack, .width = width};
        const auto xorShapes = Shapes(xorPen);
        const auto copyShapes = Shapes(copyPen);
        // Both lists come from the same function, so index i is the same shape with either pen.
        for (size_t i = 0; i < xorShapes.size(); ++i) {
            const auto& [name, xorShape] = xorShapes[i];
            Raster xored(100, 100), copied(100, 100);
            xorShape(xored, 20, 10);
            copyShapes[i].second(copied, 20, 10);
            EXPECT_EQ(xored, copied) << name << " width " << width;

            Raster twice = background;
            xorShape(twice, 20, 10);
            // Guards the next check: a shape that painted nothing would also leave the background
            // as it was.
            EXPECT_NE(twice, background) << name;
            xorShape(twice, 20, 10);
            EXPECT_EQ(twice, background) << name << " width " << width;
        }
    }
}

TEST(PrimitivesTest, LevelAndUprightLinesAreTheirPixelsOneByOne) {
    // Each pixel k of the run (end point left out), the wide pen's second pixel below or
    // right of it, clipped one by one; a XOR pen flips exactly those.
    struct LineCase {
        int x0, y0, x1, y1;
    };
    // Covers both directions, runs that cross two opposite edges, and a single pixel. In
    // (0,5)-(8,5) the wide pen's second row is y = 6 and falls outside, as does column 8 for
    // (7,1)-(7,6). The last two lines paint nothing: one stops short of column 0, the other starts
    // below the raster.
    const LineCase lines[] = {{1, 2, 6, 2},  {6, 2, 1, 2},   {-5, 0, 20, 0}, {3, -4, 3, 9}, {3, 9, 3, -4},
                              {0, 5, 8, 5},  {7, 1, 7, 6},   {2, 4, 2, 5},   {-3, 3, 0, 3}, {5, 6, 5, 9}};
    Raster background(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) background.Set(x, y, static_cast<uint32_t>(x * 0x050301 + y * 0x010507));
    for (const LineCase& l : lines)
        for (int width : {1, 2})
            for (const draw::PenOp op : {draw::PenOp::kCopy, draw::PenOp::kXor}) {
                const Pen pen{.color = kInk, .width = width, .op = op};
                Raster drawn = background, expected = background;
                draw::DrawLine(drawn, l.x0, l.y0, l.x1, l.y1, pen);
                // The step is -1, 0 or 1 on each axis. For (6,2) to (1,2) it is dx = -1 with n =
                // 5, giving columns 6 down to 2 and leaving out the end point 1.
                const int dx = (l.x1 > l.x0) - (l.x1 < l.x0), dy = (l.y1 > l.y0) - (l.y1 < l.y0);
                const int n = std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0));
                for (int k = 0; k < n; ++k)
                    for (int w = 0; w < width; ++w) {
                        // The second pixel goes below a level line and right of an upright one
                        // whichever way the line runs, so w is added without the sign of the step.
                        const int x = l.x0 + dx * k + (dx == 0 ? w : 0), y = l.y0 + dy * k + (dx != 0 ? w : 0);
                        if (x >= 0 && y >= 0 && x < 8 && y < 6)
                            expected.Set(x, y, op == draw::PenOp::kXor ? expected.At(x, y) ^ kInk : kInk);
                    }
                EXPECT_EQ(drawn, expected) << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1 << " width "
                                           << width << (op == draw::PenOp::kXor ? " xor" : "");
            }
}

TEST(PrimitivesTest, BlitLeavesWhiteOutAndClipsBothRasters) {
    Raster sprite(3, 3, kInk);
    sprite.Set(1, 1, draw::kWhite);
    // Almost black, to show that white alone is left out and other colours are copied unchanged.
    sprite.Set(2, 0, 0x000001);
    Raster target(4, 4, 0x777777);
    // Sprite pixel (1,0) lands on (0,2) and (2,0) on (1,2). The white centre would land on (0,3),
    // which keeps its grey.
    draw::BlitTransparent(target, -1, 2, sprite, 0, 0, 3, 3);  // left column and bottom row cut off
    draw::BlitTransparent(target, 2, 0, sprite, 1, 1, 5,
                          5);  // only the source's 2 x 2 corner exists
    const uint32_t g = 0x777777, k = kInk;
    // Indexed [y][x], so each inner list is one row of the target.
    const uint32_t expected[4][4] = {{g, g, g, k}, {g, g, k, k}, {k, 0x000001, g, g}, {g, k, g, g}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), expected[y][x]) << x << "," << y;

    Raster untouched(4, 4, 0x777777);
    // None of these may write: the first lies off the target, the second takes source columns -3
    // to -1, and the third has a source range whose end does not fit in an int vertically.
    draw::BlitTransparent(untouched, INT_MAX, INT_MIN, sprite, 0, 0, 3, 3);
    draw::BlitTransparent(untouched, 0, 0, sprite, -3, 0, 3, 3);
    draw::BlitTransparent(untouched, 0, 0, sprite, INT_MIN, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_EQ(untouched, Raster(4, 4, 0x777777));
}

}  // namespace primitives_test
