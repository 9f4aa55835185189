// Where the numeric keypad opens for a cursor position.

#include "korvane/controls/core/keypad_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace keypad_place_test {

TEST(KeypadPlaceTest, AtTheCursorOrTurnedAwayFromTheEdges) {
    // A pad of 120 x 160 on a screen of 1920 x 1080: it may reach x 1890 and y 1050.
    struct Case { int x, y; PadOrigin origin; };
    for (const Case& c : std::vector<Case>{
             {100, 200, {100, 200}},
             {1770, 890, {1770, 890}},    // right edge at 1890, bottom at 1050: still room
             {1771, 200, {1621, 200}},    // one more: 30 left of the cursor
             {100, 891, {100, 701}},      // 30 above the cursor
             {1900, 1070, {1750, 880}},   // the corner: both
             {0, 0, {0, 0}}}) {
        EXPECT_EQ(PlaceKeypad(c.x, c.y, 120, 160, 1920, 1080), c.origin) << c.x << "," << c.y;
    }
}

}  // namespace keypad_place_test
}  // namespace korvane
