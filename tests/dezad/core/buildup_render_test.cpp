#include "dezad/core/buildup_render.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "buildup_fixtures.h"
#include "libs/draw/font5x7.h"

namespace buildup_render_test {

using dezad::BuildupGeometry;
using dezad::BuildupPicture;
using dezad::tagPASSDATA;
using dezad::TraceMark;
using dezad_test::Grid;
using dezad_test::MakePass;

constexpr uint32_t kBlue = 0x0000FF;
const dezad::BuildupPens kPens;

struct Render {
    BuildupGeometry view;
    draw::Raster cache;
};

// A 200 × 150 window over the picture, scrolled as after a load.
Render Draw(const BuildupPicture& picture, std::vector<TraceMark> marks = {}, int blinkRow = -1) {
    Render r{{.clientWidth = 200,
              .clientHeight = 150,
              .width = picture.grid.Width(),
              .passCount = static_cast<int>(picture.passes.size())},
             {}};
    r.view.ShowBottom();
    dezad::RenderBuildup(r.cache, {.view = r.view,
                                   .picture = picture,
                                   .pens = kPens,
                                   .marks = marks,
                                   .blink = blinkRow >= 0,
                                   .blinkColour = kBlue,
                                   .selectedRow = blinkRow});
    return r;
}

// The colours in the cache rectangle [x0, x1) × [y0, y1).
std::set<uint32_t> Colours(const draw::Raster& r, int x0, int y0, int x1, int y1) {
    std::set<uint32_t> out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.insert(r.At(x, y));
    return out;
}

// Whether every pixel of `text` as the 5 × 7 font writes it at (x, y) is white in the
// cache.
bool HasText(const draw::Raster& cache, int x, int y, const std::string& text) {
    draw::Raster glyphs(cache.width(), cache.height(), draw::kBlack);
    draw::DrawText5x7(glyphs, x, y, text, draw::kWhite);
    int lit = 0;
    for (int py = 0; py < glyphs.height(); ++py) {
        for (int px = 0; px < glyphs.width(); ++px) {
            if (glyphs.At(px, py) != draw::kWhite) continue;
            ++lit;
            if (cache.At(px, py) != draw::kWhite) return false;
        }
    }
    return lit > 0;
}

BuildupPicture Picture(const std::vector<std::vector<uint8_t>>& rows,
                       std::vector<tagPASSDATA> passes) {
    BuildupPicture picture;
    picture.grid = Grid(static_cast<int>(rows.at(0).size()), rows);
    picture.passes = std::move(passes);
    return picture;
}

const std::vector<uint8_t> kAll = {1, 1, 1, 1, 1, 1, 1, 1};

TEST(BuildupRender, NothingLoadedIsBlackWithTheGreyGridAndNeedleDots) {
    const Render r = Draw(BuildupPicture{});
    ASSERT_EQ(r.cache.width(), 240);
    ASSERT_EQ(r.cache.height(), 210);
    const uint32_t grey = draw::Xrgb(127, 127, 127);
    const uint32_t column = draw::Xrgb(64, 0, 0);
    EXPECT_EQ(r.cache.At(5, 5), draw::kBlack);
    EXPECT_EQ(r.cache.At(5, 30), grey);     // row line
    EXPECT_EQ(r.cache.At(47, 52), grey);    // front needle dot of cell (2, 1)
    EXPECT_EQ(r.cache.At(52, 38), grey);    // back needle dot
    EXPECT_EQ(r.cache.At(40, 17), column);  // column line, over the row lines too
    EXPECT_EQ(r.cache.At(40, 30), column);
    EXPECT_EQ(Colours(r.cache, 0, 0, 240, 210), (std::set<uint32_t>{draw::kBlack, grey, column}));
}

TEST(BuildupRender, PassesThePictureDoesNotShowStayEmpty) {
    const Render empty = Draw(Picture({kAll}, {}));
    const tagPASSDATA knit = MakePass({.backRow = 1,
                                       .backAct = 1,
                                       .backMain = {1},
                                       .frontRow = 1,
                                       .frontAct = 1,
                                       .frontMain = {1},
                                       .carrier = 3});
    for (const auto& [back, front] : {std::pair{0, 1}, {1, 0}, {2, 1}, {1, 9}}) {
        tagPASSDATA p = knit;
        p.wBackRow = static_cast<uint16_t>(back);
        p.wFrontRow = static_cast<uint16_t>(front);
        EXPECT_EQ(Draw(Picture({kAll}, {p})).cache, empty.cache) << back << "/" << front;
    }
    EXPECT_NE(Draw(Picture({kAll}, {knit})).cache, empty.cache);
}

TEST(BuildupRender, ALowPanelFillsFromTheBottomRow) {
    // Five display rows; pass 0 in the bottom one (y 120-150), pass 1 above it.
    const tagPASSDATA carrier3 =
        MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3});
    const tagPASSDATA carrier5 =
        MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 5});
    const Render r = Draw(Picture({kAll}, {carrier3, carrier5}));
    EXPECT_EQ(r.view.scrollY, 20);
    const uint32_t pen3 = kPens.CarrierColour(3), pen5 = kPens.CarrierColour(5);
    EXPECT_TRUE(Colours(r.cache, 0, 135, 240, 150).contains(pen3));
    EXPECT_TRUE(Colours(r.cache, 0, 105, 240, 120).contains(pen5));
    // Pass 1's labels reach 8 pixels above its row.
    const auto above = Colours(r.cache, 0, 0, 240, 80);
    EXPECT_FALSE(above.contains(pen3) || above.contains(pen5) || above.contains(draw::kWhite));
}

TEST(BuildupRender, KnittingWithoutCarrierDropsInPenThreeWithoutYarn) {
    const Render r = Draw(Picture(
        {kAll}, {MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}})}));
    // The pass is in the bottom row, y 120-150.
    const auto colours = Colours(r.cache, 0, 110, 200, 150);
    EXPECT_TRUE(colours.contains(kPens.Colour(dezad::kPenDrop)));
    for (int c = 1; c <= 16; ++c) EXPECT_FALSE(colours.contains(kPens.CarrierColour(c))) << c;
    EXPECT_FALSE(colours.contains(draw::kWhite));  // no label
    // The drop of needle 1 arches over its front needle: the top of the ellipse
    // (21, 137)-(35, 155).
    EXPECT_EQ(r.cache.At(27, 137), kPens.Colour(dezad::kPenDrop));
}

TEST(BuildupRender, CarrierNineIsLabelledElevenInAWidenedBox) {
    // Needles 2-5 knit on the front with carrier 9: the start label at column 2.
    const std::vector<uint8_t> row = {0, 0, 1, 1, 1, 1, 0, 0};
    const Render r = Draw(Picture(
        {row},
        {MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 9})}));
    // Box (36, 112)-(62, 128): "11" is 11 pixels wide, centred from x = 43.
    EXPECT_TRUE(HasText(r.cache, 43, 116, "11"));
    EXPECT_EQ(Colours(r.cache, 48, 116, 56, 123).count(draw::kWhite), 1u);  // past 12 px
    // The end label at column 5.
    EXPECT_TRUE(HasText(r.cache, 103, 116, "11"));
    EXPECT_TRUE(Colours(r.cache, 40, 120, 120, 150).contains(kPens.CarrierColour(9)));
}

TEST(BuildupRender, ATwoCarrierPlainPassLabelsEachEndOfItsYarn) {
    // Needles 1-6 used; carriers 3 and 5 in slots 1 and 3 (slot 2 empty).
    const std::vector<uint8_t> row = {0, 1, 1, 1, 1, 1, 1, 0};
    tagPASSDATA p =
        MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3});
    p.bGauze[2] = 5;
    const Render r = Draw(Picture({row}, {p}));
    // Box (16, 112)-(28, 128) for needle 1, (116, 112)-(128, 128) for needle 6.
    EXPECT_TRUE(HasText(r.cache, 19, 116, "3"));
    EXPECT_TRUE(HasText(r.cache, 119, 116, "5"));
    EXPECT_FALSE(HasText(r.cache, 119, 116, "3"));
    // The yarn between two front loops is carrier 3's: from (31, 136) to (46, 137).
    EXPECT_EQ(r.cache.At(38, 136), kPens.CarrierColour(3));
    EXPECT_FALSE(Colours(r.cache, 0, 120, 200, 150).contains(kPens.CarrierColour(5)));
}

TEST(BuildupRender, CarriersBeyondSixteenDrawWithPenFourAndTheirOwnNumber) {
    const std::vector<uint8_t> row = {0, 0, 1, 1, 0, 0, 0, 0};
    const Render r = Draw(Picture(
        {row},
        {MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 17})}));
    EXPECT_TRUE(HasText(r.cache, 43, 116, "17"));
    EXPECT_TRUE(Colours(r.cache, 40, 135, 80, 150).contains(kPens.Colour(dezad::kPenKnitArrow)));
}

TEST(BuildupRender, ARunWithoutCarrierDrawsWithPenFourLabelledZero) {
    // Per-system carrier form: runs 0-1 and 3-4 of the front row; slot 2 is empty.
    const std::vector<uint8_t> row = {1, 1, 0, 1, 1, 0, 0, 0};
    tagPASSDATA p =
        MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3});
    p.bYintaHigh = 1;
    p.bYintaLow = dezad::kPerSystemForm;
    const Render r = Draw(Picture({row}, {p}));
    EXPECT_TRUE(Colours(r.cache, 0, 135, 40, 150).contains(kPens.CarrierColour(3)));
    const auto second = Colours(r.cache, 60, 135, 100, 150);
    EXPECT_TRUE(second.contains(kPens.Colour(dezad::kPenKnitArrow)));
    EXPECT_FALSE(second.contains(kPens.CarrierColour(3)));
    EXPECT_TRUE(HasText(r.cache, 59, 116, "0"));  // box (56, 112)-(68, 128)
}

TEST(BuildupRender, TransfersPointAtTheirTargetNeedle) {
    // Back-to-front of needle 1 racked right by 2 (group 0xC0): the arrow's shaft stands
    // at x' = 20 + 8 + 40 = 68, from y 134 to 141 in the bottom row.
    const std::vector<uint8_t> row = {0, 1, 0, 0, 0, 0, 0, 0};
    const Render r = Draw(Picture({row}, {MakePass({.backRow = 1,
                                                    .backAct = 2,
                                                    .backMain = {1},
                                                    .frontRow = 1,
                                                    .rock = 0xC0,
                                                    .amount = 2})}));
    const uint32_t pen2 = kPens.Colour(dezad::kPenTransfer);
    EXPECT_EQ(r.cache.At(68, 137), pen2);
    EXPECT_EQ(r.cache.At(28, 137), draw::kBlack);
}

TEST(BuildupRender, KnittingWithArrowsDrawsArrowsOnlyUnderItsOwnLoops) {
    // Back main action 4 on needle 1 (value 1); the front secondary table selects value
    // 1 (needle 1) and value 2 (needle 3, which the back does not knit).
    const std::vector<uint8_t> row = {0, 1, 0, 2, 0, 0, 0, 0};
    tagPASSDATA p = MakePass({.backRow = 1, .backAct = 4, .backMain = {1}, .frontRow = 1});
    p.bFrontSecond[0] = 1;
    p.bFrontSecond[1] = 2;
    const Render r = Draw(Picture({row}, {p}));
    const uint32_t pen4 = kPens.Colour(dezad::kPenKnitArrow);
    // Needle 1: the loop around (32, 128) and the arrow's shaft at x = 26 from y 129.
    EXPECT_EQ(r.cache.At(32, 124), pen4);
    EXPECT_EQ(r.cache.At(26, 135), pen4);
    EXPECT_FALSE(Colours(r.cache, 60, 120, 80, 150).contains(pen4));
}

TEST(BuildupRender, YarnRunsOnPastBothEdgesOfTheWindow) {
    // 30 needles knit on the front; scrolled 100 pixels: needles 5-16 are drawn.
    BuildupPicture picture = Picture(
        {std::vector<uint8_t>(30, 1)},
        {MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 4})});
    BuildupGeometry view{.clientWidth = 200, .clientHeight = 150, .width = 30, .passCount = 1};
    view.ShowBottom();
    view.scrollX = 100;
    draw::Raster cache;
    dezad::RenderBuildup(cache, {.view = view, .picture = picture, .pens = kPens});
    const uint32_t yarn = kPens.CarrierColour(4);
    // From needle 4 (x -20) to needle 5 (x 0), and from needle 16 (x 220) to 17 (x 240):
    // pixels left of needle 5's loop and right of needle 16's.
    EXPECT_TRUE(Colours(cache, 0, 130, 3, 141).contains(yarn));
    EXPECT_TRUE(Colours(cache, 233, 130, 240, 141).contains(yarn));
}

TEST(BuildupRender, TraceMarksAndTheBlinkingRow) {
    const Render r = Draw(BuildupPicture{}, {{1, 2, 3}, {0, 4, 1}}, 1);
    const uint32_t red = draw::Xrgb(255, 0, 0);
    // Front mark of column 2, row 3: (20, 75)-(40, 90); back mark of column 4, row 1:
    // (60, 0)-(80, 15).
    EXPECT_EQ(r.cache.At(20, 80), red);
    EXPECT_EQ(r.cache.At(30, 89), red);
    EXPECT_EQ(r.cache.At(30, 82), draw::kBlack);
    EXPECT_EQ(r.cache.At(70, 0), red);
    EXPECT_EQ(r.cache.At(70, 14), red);
    // Row 1's band is blue across the client width.
    EXPECT_EQ(r.cache.At(5, 45), kBlue);
    EXPECT_EQ(r.cache.At(199, 35), kBlue);
    EXPECT_EQ(r.cache.At(205, 35), draw::kBlack);
    EXPECT_EQ(r.cache.At(5, 75), draw::kBlack);
}

}  // namespace buildup_render_test
