// The views' tip texts: the pattern view's layer 0 with its name and rule, the other
// layers bare, the strip's value picture with the cell's words; the box's size only for
// a box of both sides above 0.

#include <gtest/gtest.h>

#include "korvane/view/core/pattern_tip.h"

namespace korvane {
namespace pattern_tip_test {

struct TipCase {
    int layer;
    std::optional<zt::SIZE> box;
    const char* expected;
};

TEST(PatternTipText, FollowsTheLayerAndTheBox) {
    const TipCase cases[] = {
        {0, std::nullopt, "<img=stitch7></t><b>(12, 3)</b><br><ct=0x00AA00><hr=100%></ct><br>7:name"},
        {0, zt::SIZE{4, 2}, "<img=stitch7></t><b>(12, 3) (4, 2)</b><br><ct=0x00AA00><hr=100%></ct><br>7:name"},
        {1, zt::SIZE{4, 2}, "<img=num7></t><b>(12, 3) (4, 2)</b>"},
        {2, std::nullopt, "<img=num7></t><b>(12, 3)</b>"},
    };
    for (const TipCase& c : cases) {
        TipInfo tip;
        tip.cell = {12, 3};
        tip.code = 7;
        tip.layer = c.layer;
        tip.boxSize = c.box;
        tip.text = c.layer == 0 ? "name" : "";
        EXPECT_EQ(PatternTipText(tip), c.expected) << "layer " << c.layer;
    }
}

TEST(PatternTipText, WithoutAViewThePointStandsWithCodeZeroAndNoName) {
    TipInfo none;
    none.cell = {215, 40};
    EXPECT_EQ(PatternTipText(none), "<img=stitch0></t><b>(215, 40)</b><br><ct=0x00AA00><hr=100%></ct><br>0:");
}

TEST(StripTipText, ShowsTheValuePositionBoxAndWords) {
    struct Case {
        zt::SIZE box;
        const char* words;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0}, "knit", "<img=num12></t><b>(60, 3)</b><br><ct=0x00AA00><hr=100%></ct><br>knit"},
        {{3, 2}, "knit", "<img=num12></t><b>(60, 3) (3, 2)</b><br><ct=0x00AA00><hr=100%></ct><br>knit"},
        {{3, 0}, "", "<img=num12></t><b>(60, 3)</b><br><ct=0x00AA00><hr=100%></ct><br>"},
        {{0, 2}, "", "<img=num12></t><b>(60, 3)</b><br><ct=0x00AA00><hr=100%></ct><br>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripTipText({60, 3}, 12, c.box, c.words), c.expected) << c.box.cx << " x " << c.box.cy;
    }
    // Without a strip view: value 0, the point's own position, no words.
    EXPECT_EQ(StripTipText({7, 900}, 0, {0, 0}, ""), "<img=num0></t><b>(7, 900)</b><br><ct=0x00AA00><hr=100%></ct><br>");
}

}  // namespace pattern_tip_test
}  // namespace korvane
