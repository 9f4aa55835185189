// The narrowing-symbol codes: the left/right image of every code, the keys in the
// symbol page's field order and the codes "恢复默认" gives them.

#include "korvane/settings/stitch_sgn_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace stitch_sgn_codes_test {

// The rows cover the ends of each mirrored range, the single pairs, and the codes just outside
// them, which must map to themselves. For example 61 and 67 move up by 20 to 81 and 87, while 60
// and 68 stay.
TEST(StitchSgnCodes, EachSignGoesToItsPartnerOnTheOtherSide) {
    struct Pair {
        int code;
        int image;
    };
    const Pair pairs[] = {
        {61, 81},   {67, 87},   {71, 91},   {77, 97},   {81, 61},   {87, 67},  {91, 71},
        {97, 77},   {88, 105},  {89, 106},  {105, 88},  {106, 89},  {98, 107}, {99, 108},
        {107, 98},  {108, 99},  {101, 109}, {109, 101}, {102, 113}, {104, 115}, {113, 102},
        {115, 104}, {200, 200}, {0, 0},     {60, 60},   {68, 68},   {70, 70},  {78, 78},
        {80, 80},   {90, 90},   {100, 100}, {110, 110}, {112, 112}, {116, 116}, {255, 255},
    };
    for (const Pair& p : pairs) EXPECT_EQ(MirrorSgnCode(static_cast<uint8_t>(p.code)), p.image) << p.code;
}

TEST(StitchSgnCodes, MirroringTwiceGivesBackEveryCode) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<uint8_t>(code);
        EXPECT_EQ(MirrorSgnCode(MirrorSgnCode(c)), c) << code;
    }
}

// The order matters as much as the codes: joining both into text makes a swapped pair of fields
// fail.
TEST(StitchSgnCodes, TheFieldsRunOutlineThenVNeckThenTheEdgeMarksWithTheirRestoredCodes) {
    std::string keys;
    std::string restored;
    for (const StitchSgnField& field : StitchSgnFields()) {
        EXPECT_EQ(field.key.section, "StitchSgn");
        keys += std::string(field.key.key) + " ";
        restored += std::to_string(field.restored) + " ";
    }
    EXPECT_EQ(keys,
              "ShapeLeft1 ShapeLeft2 ShapeLeft3 ShapeLeft4 ShapeLeft5 ShapeLeft6 ShapeLeft7 "
              "ShapeRght1 ShapeRght2 ShapeRght3 ShapeRght4 ShapeRght5 ShapeRght6 ShapeRght7 "
              "VcllrLeft1 VcllrLeft2 VcllrLeft3 VcllrLeft4 VcllrLeft5 VcllrLeft6 VcllrLeft7 "
              "VcllrRght1 VcllrRght2 VcllrRght3 VcllrRght4 VcllrRght5 VcllrRght6 VcllrRght7 "
              "LeftBian RghtBian ");
    // The V-neck's left fields get the outline's right codes and the reverse. The last two, 71 and
    // 101, belong to LeftBian and RghtBian.
    EXPECT_EQ(restored,
              "71 72 73 74 75 76 77 101 102 103 104 65 66 67 "
              "101 102 103 104 65 66 67 71 72 73 74 75 76 77 71 101 ");
}

}  // namespace stitch_sgn_codes_test
}  // namespace korvane
