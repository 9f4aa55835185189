// The pattern view's tip text: layer 0 with its name and rule, the other layers bare,
// the box's size only for a box.

#include <gtest/gtest.h>

#include "korvane/view/core/pattern_tip.h"

namespace korvane {
namespace {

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

}  // namespace
}  // namespace korvane
