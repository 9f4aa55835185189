#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/smart/inlay_code.h"
#include "ulmo/smart/inlay_sect.h"

namespace inlay_sect_test {

tagSUOGU Sect(int carrier, int first, int last) {
    return tagSUOGU{static_cast<uint8_t>(carrier), static_cast<int16_t>(first),
                    static_cast<int16_t>(last), 0};
}

// Carriers 1, 2 and 3 own sections 0, 1 and 2.
struct Order {
    tagINSROWS s;
    std::vector<tagSUOGU> sects{Sect(1, 1, 4), Sect(2, 6, 9), Sect(3, 11, 14)};
    std::vector<uint8_t> done = std::vector<uint8_t>(3, 0);

    // Takes sections until none is left, marking each done.
    std::vector<int> Walk() {
        std::vector<int> order;
        for (int k = NextInlaySect(s, sects, done); k >= 0; k = NextInlaySect(s, sects, done)) {
            order.push_back(k);
            done[static_cast<size_t>(k)] = 1;
        }
        return order;
    }
};

TEST(InlaySect, CarriersOnThePassSideAreTakenFromTheLastInPassOrder) {
    for (uint8_t pass : {0, 1}) {
        Order o;
        o.s.m_nPassDrt = pass;
        for (int k = 0; k < 3; ++k) o.s.m_nGauzeDrt[k] = pass;
        EXPECT_EQ(o.Walk(), (pass == 0 ? std::vector<int>{2, 1, 0} : std::vector<int>{0, 1, 2}));
    }
}

TEST(InlaySect, CarriersAgainstThePassComeFirstInPassOrder) {
    Order o;
    o.s.m_nPassDrt = 0;
    o.s.m_nGauzeDrt[0] = 1;  // carriers 1 and 3 stand at the right
    o.s.m_nGauzeDrt[2] = 1;
    EXPECT_EQ(o.Walk(), (std::vector<int>{0, 2, 1}));

    o = Order{};
    o.s.m_nPassDrt = 1;
    o.s.m_nGauzeDrt[1] = 0;  // carrier 2 at the left, the others at the right
    o.s.m_nGauzeDrt[0] = o.s.m_nGauzeDrt[2] = 1;
    EXPECT_EQ(o.Walk(), (std::vector<int>{1, 0, 2}));
}

TEST(InlaySect, ASectionAgainstThePassIsTakenAgainUntilDone) {
    // A carrier that crosses against the pass turns to the pass side; the generator
    // marks its section done only once it knits with the pass.
    Order o;
    o.s.m_nGauzeDrt[1] = 1;
    EXPECT_EQ(NextInlaySect(o.s, o.sects, o.done), 1);
    o.s.m_nGauzeDrt[1] = 0;
    EXPECT_EQ(NextInlaySect(o.s, o.sects, o.done), 2);
    o.done = {1, 1, 1};
    EXPECT_EQ(NextInlaySect(o.s, o.sects, o.done), -1);
    EXPECT_EQ(NextInlaySect(o.s, {}, {}), -1);
}

TEST(InlayCode, BedTranCode) {
    struct Case {
        int from, to, code;
    } const cases[] = {{1, 1, 110},   {8, 8, 110},   {161, 176, 110}, {2, 2, 100},  {9, 9, 100},
                       {141, 156, 100}, {0, 0, 0},   {3, 7, 0},       {10, 140, 0}, {157, 160, 0},
                       {177, 255, 0}};
    for (const Case& c : cases) {
        for (int code = c.from; code <= c.to; ++code) {
            EXPECT_EQ(GetBedTranCode(static_cast<uint8_t>(code)), c.code) << code;
        }
    }
}

TEST(InlayCode, EdgeTranMaskClearsSectionsWhoseEntryMovesAgainstThePass) {
    // Sections 0..3; 61 moves left, 71 right, 100 nowhere.
    const std::vector<tagSUOGU> sects{Sect(1, 1, 4), Sect(2, 6, 9), Sect(3, 11, 14), Sect(4, 16, 15)};
    std::vector<uint8_t> marks(20, 0);
    marks[0] = 61;   // section 0 start
    marks[8] = 71;   // section 1 end
    marks[10] = 100; // section 2 start
    marks[15] = 61;  // placeholder start
    EXPECT_EQ(GetSectEdgeTranMask(sects, marks.data(), 20, 0), 0xFFFE);
    EXPECT_EQ(GetSectEdgeTranMask(sects, marks.data(), 20, 1), 0xFFFD);
    marks[3] = 71;   // section 0 end, right-moving too
    EXPECT_EQ(GetSectEdgeTranMask(sects, marks.data(), 20, 1), 0xFFFC);
    EXPECT_EQ(GetSectEdgeTranMask(sects, nullptr, 20, 0), 0xFFFF);
}

TEST(InlayCode, DotTuckOfAOneNeedleSection) {
    const uint8_t saved = CCPL::m_nForbidIntasiaDotTuck;
    struct Case {
        uint8_t forbid;
        std::vector<uint8_t> row;  // from needle 1
        tagSUOGU sect;
        int left, right, expected;
    } const cases[] = {
        {1, {161, 162, 161}, Sect(2, 2, 2), 1, 3, 0},  // between needles of carrier 1
        {0, {161, 162, 161}, Sect(2, 2, 2), 1, 3, 1},  // allowed
        {1, {161, 162, 163}, Sect(2, 2, 2), 1, 3, 1},  // carriers 1 and 3 beside it
        {1, {141, 162, 121}, Sect(2, 2, 2), 1, 3, 0},  // carrier 1 on both beds still
        {1, {1, 162, 1}, Sect(2, 2, 2), 1, 3, 0},      // plain stitches name no carrier
        {1, {161, 162, 0}, Sect(2, 2, 2), 1, 2, 1},    // the right neighbour is off the span
        {1, {162, 161}, Sect(2, 1, 1), 1, 2, 1},       // nothing on the left of the row
        {1, {161, 162, 162, 161}, Sect(2, 2, 3), 1, 4, 1},  // two needles wide
    };
    for (const Case& c : cases) {
        CCPL::m_nForbidIntasiaDotTuck = c.forbid;
        EXPECT_EQ(CanInlayDotTuck(c.row.data(), c.left, c.right, c.sect), c.expected)
            << int(c.row[0]) << " " << c.sect.nStart << "-" << c.sect.nEnd << " forbid " << int(c.forbid);
    }
    CCPL::m_nForbidIntasiaDotTuck = saved;
}

}  // namespace inlay_sect_test
