/*
 * Tests how CCPL classifies a colour code by bed and carrier, and the conversions between carrier
 * colours, carrier numbers and bit masks. One table drives all the classifiers, so each code is
 * checked for what it is and also for what it is not. Further tables cover moving a carrier colour
 * to another bed and turning a carrier number into its mask.
 */
#include "ulmo/model/ccpl.h"

#include <gtest/gtest.h>

namespace ccpl_codes_test {

struct CodeCase {
    uint8_t code;
    int frnt;
    int back0;  // IsBackKnitColor with flag 0
    // Flag 1 leaves out the carrier colours 141 to 156 and keeps the plain back codes 2, 5 and 9.
    int back1;  // ... with flag 1
    int full;
    int carrier;
    int knit;
    // Bit carrier - 1, so code 252, carrier 12, gives 0x0800.
    uint16_t mask;
};

// Boundaries of every range, and the codes with two readings (241-255).
const CodeCase kCodes[] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0, 0, 0},
    {2, 0, 1, 1, 0, 0, 0, 0},
    {3, 0, 0, 0, 1, 0, 0, 0},
    {4, 0, 0, 0, 0, 0, 0, 0},
    {5, 0, 1, 1, 0, 0, 0, 0},
    {8, 1, 0, 0, 0, 0, 0, 0},
    {9, 0, 1, 1, 0, 0, 0, 0},
    {10, 0, 0, 0, 1, 0, 0, 0},
    {120, 0, 0, 0, 0, 0, 0, 0},
    {121, 0, 0, 0, 1, 1, 10, 0x0001},
    {129, 0, 0, 0, 1, 9, 10, 0x0100},
    {136, 0, 0, 0, 1, 16, 10, 0x8000},
    {137, 0, 0, 0, 0, 0, 0, 0},
    {140, 0, 0, 0, 0, 0, 0, 0},
    {141, 0, 1, 0, 0, 1, 9, 0x0001},
    {156, 0, 1, 0, 0, 16, 9, 0x8000},
    {157, 0, 0, 0, 0, 0, 0, 0},
    {160, 0, 0, 0, 0, 0, 0, 0},
    {161, 1, 0, 0, 0, 1, 8, 0x0001},
    {176, 1, 0, 0, 0, 16, 8, 0x8000},
    {177, 0, 0, 0, 0, 0, 0, 0},
    {240, 0, 0, 0, 0, 0, 0, 0},
    {241, 0, 0, 0, 1, 1, 0, 0x0001},
    {252, 0, 0, 0, 1, 12, 0, 0x0800},
    {255, 0, 0, 0, 1, 15, 0, 0x4000},
};

TEST(CcplCodes, ClassifiesEachRangeAndItsBoundaries) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code));
        EXPECT_EQ(CCPL::IsFrntKnitColor(c.code), c.frnt);
        EXPECT_EQ(CCPL::IsBackKnitColor(c.code, 0), c.back0);
        EXPECT_EQ(CCPL::IsBackKnitColor(c.code, 1), c.back1);
        EXPECT_EQ(CCPL::IsFullKnitColor(c.code), c.full);
        EXPECT_EQ(CCPL::GetGauzeFromYarnColor(c.code), c.carrier);
        EXPECT_EQ(CCPL::GetKnitFromYarnColor(c.code), c.knit);
        EXPECT_EQ(CCPL::GetGauzeMask(c.code), c.mask);
    }
}

TEST(CcplCodes, CarrierColourOnAnotherBed) {
    struct Case {
        uint8_t code;
        int bed;
        int expected;
    };
    // The carrier number is kept and the base changes: 160 for bed 1, 140 for bed 2, and 120 for
    // the other values tried, including 0 and 7. Code 129 is carrier 9 and becomes 169 on bed 1.
    // Codes from 241 up name a carrier too, but have no counterpart on another bed and give 0.
    const Case cases[] = {
        {161, 2, 141}, {141, 1, 161}, {121, 3, 121}, {8, 1, 0},     {176, 0, 136},
        {156, 1, 176}, {136, 2, 156}, {129, 1, 169}, {160, 1, 0},   {137, 2, 0},
        {241, 1, 0},   {255, 2, 0},   {1, 2, 0},     {161, 7, 121},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCPL::GetYarnColor4KnitGauze(c.code, c.bed), c.expected)
            << "code " << int(c.code) << " bed " << c.bed;
    }
}

TEST(CcplCodes, MaskOfCarrier) {
    const struct {
        // Numbers outside 1 to 16 must give an empty mask; shifting by carrier - 1 unchecked would
        // be undefined for -1.
        int carrier;
        uint16_t mask;
    } cases[] = {{0, 0}, {1, 0x0001}, {8, 0x0080}, {9, 0x0100}, {16, 0x8000}, {17, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(CCPL::GetMaskFromGauze(c.carrier), c.mask) << c.carrier;
}

}  // namespace ccpl_codes_test
