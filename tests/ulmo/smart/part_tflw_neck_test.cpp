#include <gtest/gtest.h>

#include <cstdint>

#include "tests/ulmo/smart/part_tflw_fixture.h"
#include "ulmo/model/ccpl.h"

namespace part_tflw_neck_test {

using namespace tflw_test;

constexpr uint8_t kNeck = 37;  // neck density

// Carrier 1 knits needles 3..20 leftwards (row direction 1) with a neck marker over
// first..last, filled with its own colour.
struct NeckRow : PassRow {
    uint8_t savedMode = CCPL::m_nNeckMode;
    uint8_t savedDumu = CCPL::m_stDumu.bNeck;

    NeckRow(int mode, int first, int last) {
        CCPL::m_nNeckMode = static_cast<uint8_t>(mode);
        CCPL::m_stDumu.bNeck = kNeck;
        Add(1, 3, 20);
        s.m_nNeckStart = static_cast<int16_t>(first);
        s.m_nNeckEnd = static_cast<int16_t>(last);
        s.m_nNeckYarn = 1;
    }
    ~NeckRow() {
        CCPL::m_nNeckMode = savedMode;
        CCPL::m_stDumu.bNeck = savedDumu;
    }
};

void ExpectRow(const tagINSROW& r, int gauze, int side, const Codes& codes, int dumu = 0, int dumu2 = 0) {
    EXPECT_EQ(r.bGauze, gauze);
    EXPECT_EQ(r.bSide, side);
    EXPECT_EQ(CodesOf(r), codes);
    EXPECT_EQ(r.bDumu, dumu);
    EXPECT_EQ(r.bDumu2, dumu2);
}

// The staircase of the other modes: one row per neck needle moving its loop away from
// the pass's way with 8 two needles beyond, and for an even neck one travel row back.
TEST(PartTflwNeck, OtherModesNarrowTheNeckNeedleByNeedle) {
    struct Case {
        int first, last, direction;
    } const cases[] = {{8, 12, 1}, {7, 12, 1}, {8, 12, 0}, {8, 13, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100 + c.last * 10 + c.direction);
        NeckRow r(0, c.first, c.last);
        const bool leftwards = c.direction == 1;
        r.Stand(1, c.direction, leftwards ? 20 : 3);
        const InsRowList& list = r.Run(c.direction);
        const int width = c.last - c.first + 1;
        const bool even = width % 2 == 0;
        ASSERT_EQ(list.size(), static_cast<size_t>(width + (even ? 3 : 2)));
        const int along = c.direction + 1;
        const int against = 3 - along;
        ExpectRow(list[0], 1, along, leftwards ? Fill({}, c.last + 1, 20, 8) : Fill({}, 3, c.first - 1, 8));
        for (int i = 0; i < width; ++i) {
            const int n = leftwards ? c.last - i : c.first + i;
            ExpectRow(list[1 + i], 1, i % 2 == 1 ? along : against,
                      {{n, leftwards ? 61 : 71}, {leftwards ? n - 2 : n + 2, 8}}, kNeck);
        }
        if (even) ExpectRow(list[1 + width], 1, against, {{leftwards ? c.first - 1 : c.last + 1, 186}});
        // The pass goes on beyond the neck.
        ExpectRow(list.back(), 1, along, leftwards ? Fill({}, 3, c.first - 1, 8) : Fill({}, c.last + 1, 20, 8));
        EXPECT_EQ(r.s.m_nGauzePos[0], leftwards ? 3 : 20);
    }
}

TEST(PartTflwNeck, DroppedNeckKnitsTwelveRowsAndDropsEight) {
    NeckRow r(3, 8, 12);
    r.Stand(1, 1, 20);
    r.Stand(2, 0, 14, false);  // parked beside the neck, where the pass comes from
    const InsRowList& list = r.Run(1);
    ASSERT_EQ(list.size(), 23u);
    ExpectRow(list[0], 1, 2, Fill({}, 8, 20, 8));
    ExpectRow(list[1], 2, 1, {{14, 186}});
    for (int i = 0; i < 11; ++i) ExpectRow(list[2 + i], 1, i % 2 == 1 ? 2 : 1, Fill({}, 8, 12, 8), kNeck, kNeck);
    ExpectRow(list[13], 1, 2, Fill({}, 3, 12, 8));  // the pass goes on in the twelfth row
    for (int i = 0; i < 8; ++i) ExpectRow(list[14 + i], 0, 0, Fill({}, 8, 12, 15));
    ExpectRow(list[22], 2, 2, {{14, 186}});
    EXPECT_EQ(r.s.m_nGauzeDrt[1], 0);
    EXPECT_EQ(r.s.m_nGauzePos[1], 14);
}

TEST(PartTflwNeck, AgainstPassAndOtherCarriersMakeNoNeckRows) {
    NeckRow r(0, 8, 12);
    r.s.m_nNeckYarn = 2;
    r.Stand(1, 1, 20);
    EXPECT_EQ(r.Run(1).size(), 1u);
    NeckRow reversed(0, 12, 8);
    reversed.Stand(1, 1, 20);
    EXPECT_EQ(reversed.Run(1).size(), 1u);
    NeckRow against(0, 8, 12);
    against.Stand(1, 0, 3);
    const InsRowList& list = against.Run(1);
    // The travel against the row passes the neck; the along pass narrows it.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0].bKnitType, 1);
    EXPECT_EQ(CodesOf(list[2]), (Codes{{12, 61}, {10, 8}}));
}

}  // namespace part_tflw_neck_test
