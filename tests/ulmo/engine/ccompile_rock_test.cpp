#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/engine/ccompile_pass_fixture.h"

namespace ccompile_rock_test {

using zt_test::Neg;

class CCompileRockTest : public zt_test::PassFixture {
protected:
    CCompileRockTest() {
        Record(70, {1, 'c', 0, 0, 1});       // 3 to the back, class 1
        Record(71, {1, 'b', 0, 0, 1});       // 2, class 1
        Record(72, {1, Neg('b'), 0, 0, 1});  // 2, class 0
        Record(73, {1, 16, 0, 0, 1});        // plain transfer
        Record(74, {1, 1, 0, 0, 1});         // knit
        Record(29, {1, 'H', 0, 0, 1});       // upper cable section racks at step 1
        // Needles 0-1 (distance +2) cross needles 2-3 (distance -2).
        engine.m_vSuoguPair = {{{28, 0, 1, 0}, {29, 2, 3, 0}}};
        steps.assign(kWidth, 1);
    }
    std::vector<uint8_t> steps;
};

TEST_F(CCompileRockTest, HasRockReadsStepsOneToThree) {
    Record(80, {'a', 1, 0, 0, 'a'});  // bed bytes are no steps
    Record(81, {1, 1, 0, Neg('H'), 1});
    Record(82, {1, 'h', Neg('r'), 0, 1});
    EXPECT_EQ(CCompile::HasRock(70), 1);
    EXPECT_EQ(CCompile::HasRock(81), 1);
    EXPECT_EQ(CCompile::HasRock(73), 0);
    EXPECT_EQ(CCompile::HasRock(80), 0);
    EXPECT_EQ(CCompile::HasRock(82), 0);
}

TEST_F(CCompileRockTest, IsSameRockAgainstTheLastNeedleOfThePass) {
    struct Case {
        int16_t lastNeedle;
        uint8_t last;
        int needle;
        uint8_t action;
        uint8_t rdf;
        uint8_t tranMode;
        int allowed;
        int expected;
    };
    const Case cases[] = {
        {5, 'b', 6, 'b', 0, 0, 0, 1},
        {5, 'b', 6, 'b', 0, 2, 0, 0},        // grouping: not allowed by the spacing
        {5, 'b', 6, 'b', 0, 2, 1, 1},
        {5, 'b', 6, Neg('B'), 0, 0, 0, 1},   // same class and distance
        {5, 'b', 6, Neg('B'), 1, 0, 0, 0},   // RDF: only the same letter
        {5, 'b', 6, 'c', 0, 0, 0, 0},
        {5, 'b', 6, Neg('b'), 0, 0, 0, 0},
        {5, 'b', 6, 1, 0, 0, 0, 0},          // knitting
        {5, Neg('I'), 6, 'i', 0, 0, 0, 1},   // i and I are both 8
        {5, 'B', 0, 'H', 0, 0, 0, 1},        // cable +2 reads as B
        {5, 'B', 2, 'H', 0, 0, 0, 0},        // cable -2 reads as -B
        {2, 'H', 6, 'b', 0, 0, 0, 1},        // the list's cable: -B
    };
    for (const Case& c : cases) {
        CCPL::m_bRDF = c.rdf;
        engine.m_nTranMode = c.tranMode;
        engine.m_bTranAllowed = c.allowed;
        const std::vector<tagACT> list = {{c.lastNeedle, c.last}};
        EXPECT_EQ(engine.IsSameRock(c.needle, c.action, list, 0, nullptr, 0), c.expected)
            << int(c.last) << " vs " << int(c.action) << " rdf " << int(c.rdf);
    }
    EXPECT_EQ(engine.IsSameRock(1, 1, {}, 0, nullptr, 0), 1);
}

TEST_F(CCompileRockTest, IsSameRock2WithAList) {
    const std::vector<tagACT> list = {{5, 'b'}};
    EXPECT_EQ(engine.IsSameRock2(6, 'b', {}, steps.data()), 0);
    CCPL::m_bRDF = 1;
    engine.m_nTranMode = 2;
    EXPECT_EQ(engine.IsSameRock2(6, 'b', list, steps.data()), 1);
    EXPECT_EQ(engine.IsSameRock2(6, Neg('B'), list, steps.data()), 1);
    EXPECT_EQ(engine.IsSameRock2(6, 'c', list, steps.data()), 0);
    // -H of the lower section waits while the upper section still racks.
    const std::vector<tagACT> cable = {{5, 'B'}};
    EXPECT_EQ(engine.IsSameRock2(0, Neg('H'), cable, steps.data()), 0);
    steps[2] = steps[3] = 2;
    EXPECT_EQ(engine.IsSameRock2(0, Neg('H'), cable, steps.data()), 1);
}

TEST_F(CCompileRockTest, IsSameRock2OfTwoActionsComparesSignedRacking) {
    struct Case {
        int needle;
        uint8_t action;
        uint8_t other;
        int16_t passRock;
        int expected;
    };
    const Case cases[] = {
        {6, 'b', 'b', 0, 1},        {6, 'b', Neg('B'), 0, 1},  {6, 'b', 'B', 0, 0},
        {6, 'i', Neg('I'), 0, 1},   {6, Neg('i'), 'I', 0, 1},  {6, 1, 1, 0, 0},
        {6, 'b', 'H', -2, 1},       {6, 'b', 'H', 2, 0},
        {0, 'H', 'B', 0, 1},        // cable +2 racks the bed by -2, as B does
        {2, 'H', 'b', 0, 1},
    };
    for (const Case& c : cases) {
        engine.m_nPassRock = c.passRock;
        EXPECT_EQ(engine.IsSameRock2(c.needle, c.action, c.other), c.expected)
            << int(c.action) << " vs " << int(c.other);
    }
}

TEST_F(CCompileRockTest, SmallerRackingComesFirst) {
    // Needle 5 racks 3, needle 8 racks 2 in the same direction.
    const std::vector<uint8_t> row = Row({0, 0, 0, 0, 0, 70, 0, 0, 71, 74});
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 5, 1, {}, 0, 0), 0);
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 8, 1, {}, 0, 0), 1);
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 9, 1, {}, 0, 0), 0);  // knitting
    // A pass already racking 2 (needle 8): needle 5 does not match it, and is still
    // refused while needle 8's smaller racking waits.
    const std::vector<tagACT> pass = {{8, 'b'}};
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 5, 1, pass, 0, 0), 0);
    EXPECT_EQ(engine.IsSameRock(5, 'c', pass, 0, row.data(), kWidth), 0);
    // Without needle 8 in the mask, back end 2 lets needle 5 go.
    std::vector<uint8_t> mask(kWidth, 1);
    mask[8] = 0;
    EXPECT_EQ(engine.IsRightRock2(row.data(), steps.data(), 5, 1, {}, 0, 0, mask.data()), 1);
    // A needle that is done no longer counts.
    steps[8] = 4;
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 5, 1, {}, 0, 0), 1);
}

TEST_F(CCompileRockTest, SameDistanceGoesInTheFirstDirectionClass) {
    // Needle 3: -b (class 0); needle 6: b (class 1), both 2 needles.
    const std::vector<uint8_t> row = Row({0, 0, 0, 72, 0, 0, 71});
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 3, 1, {}, 0, 0), 0);
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 6, 1, {}, 0, 0), 1);
    // Under a transfer grouping a needle not allowed by the spacing waits.
    engine.m_nTranMode = 2;
    engine.m_bTranAllowed = 0;
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 6, 1, {}, 0, 0), 0);
    engine.m_bTranAllowed = 1;
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 6, 1, {}, 0, 0), 1);
}

TEST_F(CCompileRockTest, EarlierPlainTransferComesFirst) {
    const std::vector<uint8_t> row = Row({0, 0, 0, 0, 0, 0, 71, 0, 0, 0, 73});
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 6, 1, {}, 0, 0), 0);
    EXPECT_EQ(engine.IsRightRock2(row.data(), steps.data(), 6, 1, {}, 0, 0, nullptr), 0);
    // While a racking is pending only back end 2 waits for the plain transfer.
    engine.m_bRockPending = 1;
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 6, 1, {}, 0, 0), 1);
    EXPECT_EQ(engine.IsRightRock2(row.data(), steps.data(), 6, 1, {}, 0, 0, nullptr), 0);
    // A plain transfer of a later step does not block.
    engine.m_bRockPending = 0;
    Record(73, {1, 0, 16, 0, 1});
    steps[10] = 2;
    EXPECT_EQ(engine.IsRightRock(row.data(), steps.data(), 6, 1, {}, 0, 0), 1);
}

TEST_F(CCompileRockTest, RockFinished) {
    const std::vector<uint8_t> row = Row({74, 71});
    EXPECT_EQ(engine.IsRockFinished(row.data(), steps.data()), 1);  // nothing pending
    engine.m_bRockPending = 1;
    EXPECT_EQ(engine.IsRockFinished(row.data(), steps.data()), 0);
    steps[1] = 2;
    EXPECT_EQ(engine.IsRockFinished(row.data(), steps.data()), 1);
}

}  // namespace ccompile_rock_test
