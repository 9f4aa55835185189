#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/tflw_back_mask.h"

namespace tflw_back_mask_test {

using Row = std::vector<uint8_t>;
using Masks = std::vector<uint16_t>;

constexpr int kWidth = 16;
constexpr uint16_t C1 = 1, C2 = 2, C3 = 4, C4 = 8, C5 = 16, C6 = 32;

// Front colour of a carrier.
constexpr uint8_t F(int carrier) { return static_cast<uint8_t>(160 + carrier); }

// A row of kWidth codes with the given ones from 1-based needle `from` on.
Row Codes(std::initializer_list<uint8_t> codes, int from = 1) {
    Row row(kWidth, 0);
    int x = from;
    for (uint8_t code : codes) row[x++ - 1] = code;
    return row;
}

Row Repeat(uint8_t code, int count, int from = 1) {
    Row row(kWidth, 0);
    for (int x = from; x < from + count; ++x) row[x - 1] = code;
    return row;
}

class TflwBackMaskTest : public ::testing::Test {
protected:
    TflwBackMaskTest() {
        CCPL::m_nNewTflwMode = 0;
        CCPL::m_bShoe = 0;
        CCPL::m_bOptmise = 0;
        ctx.m_pNeedleMask.assign(kWidth, 0);
    }
    ~TflwBackMaskTest() override {
        CCPL::m_nNewTflwMode = newMode_;
        CCPL::m_bShoe = shoe_;
        CCPL::m_bOptmise = optimise_;
    }

    // The masks of needles first..last that one call leaves for the next row.
    Masks Make(const Row& row, int first, int last, uint16_t set, int type,
               const Row* below = nullptr) {
        status = MakeTflwBackMask(ctx, row.data(), kWidth, first, last, set, type,
                                  below != nullptr ? below->data() : nullptr, phase);
        return Masks(ctx.m_pNeedleMask.begin() + first - 1, ctx.m_pNeedleMask.begin() + last);
    }
    // The previous-row masks from 1-based needle `from` on.
    void Below(const Masks& masks, int from = 1) {
        std::copy(masks.begin(), masks.end(), ctx.m_pNeedleMask.begin() + from - 1);
    }

    tagINSROWS ctx;
    int phase = 0;
    int status = 0;

private:
    uint8_t newMode_ = CCPL::m_nNewTflwMode;
    uint8_t shoe_ = CCPL::m_bShoe;
    uint8_t optimise_ = CCPL::m_bOptmise;
};

uint16_t SetOf(int n) { return static_cast<uint16_t>((1u << n) - 1); }

TEST_F(TflwBackMaskTest, TypeZeroLeavesEveryBackNeedleEmpty) {
    const Row row = Codes({F(1), F(2), 0, F(3), F(4), F(5), F(6), F(1)});
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Make(row, 1, 8, SetOf(n), 0), Masks(8, 0)) << n << " carriers";
        EXPECT_EQ(status, 0);
    }
}

TEST_F(TflwBackMaskTest, KeepsEveryCarrierOnEveryNeedle) {
    const Row row = Codes({F(1), 0, F(2), F(3), 0, F(1)});
    struct Case {
        int n;
        int type;
    };
    // One carrier but type 0; all needles; six carriers but types 0, 11 and 15; seven
    // carriers and more whatever the type.
    const Case cases[] = {{1, 1},  {1, 11}, {1, 12}, {1, 15}, {1, 99}, {3, 14}, {4, 14},
                          {5, 14}, {6, 1},  {6, 5},  {6, 12}, {6, 13}, {6, 14}, {6, 16},
                          {7, 0},  {7, 1},  {7, 11}, {9, 15}, {16, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(Make(row, 1, 6, SetOf(c.n), c.type), Masks(6, SetOf(c.n)))
            << c.n << " carriers, type " << c.type;
        EXPECT_EQ(status, 0);
    }
}

TEST_F(TflwBackMaskTest, RefusedTypesGiveTheCarrierSet) {
    const Row row = Repeat(F(1), 8, 3);
    struct Case {
        int n;
        int type;
    };
    const Case cases[] = {{4, 2}, {3, 4}, {5, 5}, {3, 5},  {3, 10},  {4, 3},
                          {4, 4}, {5, 2}, {5, 9}, {3, 16}, {4, 200}, {5, -1}};
    for (const Case& c : cases) {
        ctx.m_pNeedleMask.assign(kWidth, 0x8000);
        EXPECT_EQ(Make(row, 3, 10, SetOf(c.n), c.type), Masks(8, SetOf(c.n)))
            << c.n << " carriers, type " << c.type;
        EXPECT_EQ(status, -122);
        // Outside the range the buffer keeps what it held.
        EXPECT_EQ(ctx.m_pNeedleMask[1], 0x8000);
        EXPECT_EQ(ctx.m_pNeedleMask[10], 0x8000);
    }
    EXPECT_EQ(MakeTflwBackMask(ctx, row.data(), kWidth, 9, 4, C1 | C2 | C3, 4, nullptr, phase),
              -122);  // an empty range is refused all the same
}

TEST_F(TflwBackMaskTest, StepsCountFromTheBedsLeftEnd) {
    // Two carriers: a back stitch every k needles, by the carrier that does not show.
    struct Case {
        int type;
        int first;
        Masks masks;
    };
    const Row row = Codes({F(1), F(1), F(2), F(2), F(1), 0, F(2), F(1), F(2), F(1), F(1)});
    const Case cases[] = {
        {1, 1, {C2, 0, C1, 0, C2, 0, C1, 0, C1, 0, C2}},
        {1, 2, {0, C1, 0, C2, 0, C1, 0, C1, 0, C2}},
        {2, 1, {C2, 0, 0, C1, 0, 0, C1, 0, 0, C2, 0}},
        {3, 1, {C2, 0, 0, 0, C2, 0, 0, 0, C1, 0, 0}},
        {4, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, C2}},
        {12, 1, {C2, C2, C1, C1, C2, 0, C1, C2, C1, C2, C2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Make(row, c.first, 11, C1 | C2, c.type), c.masks) << "type " << c.type;
    }
}

TEST_F(TflwBackMaskTest, TwoCarrierBirdseyeByPhase) {
    const Row row = Codes({F(1), F(2), 0, F(1), F(2), F(2)});
    // Type 15 toggles before the row: c1 on even indexes first, swapped next row.
    EXPECT_EQ(Make(row, 1, 6, C1 | C2, 15), (Masks{C1, C2, 0, C2, C1, C2}));
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(Make(row, 1, 6, C1 | C2, 15), (Masks{C2, C1, 0, C1, C2, C1}));
    EXPECT_EQ(phase, 0);
    // Types 5-10 and 13 and the unknown ones read the phase as it is.
    phase = 1;
    for (int type : {5, 8, 13, 40}) {
        EXPECT_EQ(Make(row, 1, 6, C1 | C2, type), (Masks{C1, C2, 0, C2, C1, C2}));
        EXPECT_EQ(phase, 1);
    }
    // Optimised type 11: both carriers where c1 would be, none where c2 would.
    phase = 0;
    CCPL::m_bOptmise = 1;
    EXPECT_EQ(Make(row, 1, 6, C1 | C2, 11), (Masks{C1 | C2, 0, 0, 0, C1 | C2, 0}));
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(Make(row, 1, 6, C1 | C2, 15), (Masks{C2, C1, 0, C1, C2, C1}));  // type 11 only
}

TEST_F(TflwBackMaskTest, RotationGivesEachNeedleEveryCarrierInTurn) {
    const Row row = Codes({F(1), F(2), F(3), 0, F(3), F(1)});
    EXPECT_EQ(Make(row, 1, 6, C1 | C2 | C3, 11), (Masks{C1, C2, C3, 0, C2, C3}));
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(Make(row, 1, 6, C1 | C2 | C3, 11), (Masks{C3, C1, C2, 0, C1, C2}));
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(Make(row, 1, 6, C1 | C2 | C3, 11), (Masks{C2, C3, C1, 0, C3, C1}));
    EXPECT_EQ(phase, 0);
    // Six carriers from phase 5 (back to 0 after it), the range starting at needle 3.
    phase = 5;
    const uint16_t six = C1 | C2 | C3 | C4 | C5 | C6;
    EXPECT_EQ(Make(Repeat(F(1), 6, 3), 3, 8, six, 11), (Masks{C4, C5, C6, C1, C2, C3}));
    EXPECT_EQ(phase, 0);
}

TEST_F(TflwBackMaskTest, ThinnedStepsSettleOneCarrierPerStepNeedle) {
    const uint16_t three = C1 | C2 | C3;
    struct Case {
        const char* what;
        Row row;
        int type;
        int first;
        Masks below;  // from needle first on
        Masks masks;
    };
    const Case cases[] = {
        {"one front: the step needles alternate from the left",
         Repeat(F(1), 12),
         2,
         1,
         {},
         {C2, 0, 0, C3, 0, 0, C2, 0, 0, C3, 0, 0}},
        {"the row below fixes a step needle",
         Repeat(F(1), 12),
         2,
         1,
         {0, 0, 0, C2},
         {C3, 0, 0, C2, 0, 0, C3, 0, 0, C2, 0, 0}},
        {"each left over needle by its index",
         Codes({F(1), F(1), F(1), F(2), F(2), F(2), F(3), F(3), F(3), F(1), F(1), F(1)}),
         2,
         1,
         {},
         {C2, 0, 0, C3, 0, 0, C1, 0, 0, C3, 0, 0}},
        {"step 4 from needle 2",
         Repeat(F(2), 12, 2),
         3,
         2,
         {},
         {0, 0, 0, C3, 0, 0, 0, C1, 0, 0, 0, C3}},
    };
    for (const Case& c : cases) {
        ctx.m_pNeedleMask.assign(kWidth, 0);
        Below(c.below, c.first);
        const int last = c.first + static_cast<int>(c.masks.size()) - 1;
        EXPECT_EQ(Make(c.row, c.first, last, three, c.type), c.masks) << c.what;
        EXPECT_EQ(status, 0);
    }
}

TEST_F(TflwBackMaskTest, AirBirdseyeShiftsFromRowToRowAndTheAirLayerDoesNot) {
    const Row row = Repeat(F(1), 6);
    const uint16_t three = C1 | C2 | C3;
    EXPECT_EQ(Make(row, 1, 6, three, 13), (Masks{C2, C3, C2, C3, C2, C3}));
    EXPECT_EQ(Make(row, 1, 6, three, 13), (Masks{C3, C2, C3, C2, C3, C2}));
    // The old three-carrier air layer keeps what the row below knitted.
    EXPECT_EQ(Make(row, 1, 6, three, 12), (Masks{C3, C2, C3, C2, C3, C2}));
    ctx.m_pNeedleMask.assign(kWidth, 0);
    EXPECT_EQ(Make(row, 1, 6, three, 12), (Masks{C2, C3, C2, C3, C2, C3}));

    // Four carriers: a window of two, then the row below moves one needle right.
    ctx.m_pNeedleMask.assign(kWidth, 0);
    const uint16_t four = C1 | C2 | C3 | C4;
    EXPECT_EQ(Make(row, 1, 6, four, 13), (Masks{C2, C3, C4, C2, C3, C4}));
    EXPECT_EQ(Make(row, 1, 6, four, 13), (Masks{C4, C2, C3, C4, C2, C3}));
    ctx.m_pNeedleMask.assign(kWidth, 0);
    EXPECT_EQ(Make(Repeat(F(1), 8), 1, 8, four | C5, 13), (Masks{C2, C3, C4, C5, C2, C3, C4, C5}));
}

TEST_F(TflwBackMaskTest, OldOneByOneTakesOneCarrierPerEvenNeedle) {
    const uint16_t three = C1 | C2 | C3;
    EXPECT_EQ(Make(Repeat(F(1), 8), 1, 8, three, 1), (Masks{C2, 0, C3, 0, C2, 0, C3, 0}));
    EXPECT_EQ(Make(Repeat(F(1), 8), 1, 8, three, 1), (Masks{C3, 0, C2, 0, C3, 0, C2, 0}));
    EXPECT_EQ(phase, 0);

    // Four carriers look six needles ahead into the row below; the phase steps.
    ctx.m_pNeedleMask.assign(kWidth, 0);
    Below({0, 0, 0, 0, 0, 0, C3});
    EXPECT_EQ(Make(Repeat(F(1), 10), 1, 10, three | C4, 1),
              (Masks{C3, 0, C2, 0, C4, 0, C2, 0, C3, 0}));
    EXPECT_EQ(phase, 1);
    phase = 3;
    Make(Repeat(F(1), 10), 1, 10, three | C4, 1);
    EXPECT_EQ(phase, 0);

    // Past the range's end the look wraps round to its start, in this row's masks: a
    // carrier only the row below brought in does not stay.
    ctx.m_pNeedleMask.assign(kWidth, 0);
    Below({0, 0, C1 | C3});
    EXPECT_EQ(Make(Repeat(F(2), 4), 1, 4, C2 | C3 | C4, 1), (Masks{C3, 0, C4, 0}));
}

TEST_F(TflwBackMaskTest, NewOneByOneCyclesItsGroups) {
    CCPL::m_nNewTflwMode = 1;
    // Empty even needles take their group too, less the carrier showing at the left.
    const Row row = Codes({F(1), F(3), 0, 0, F(1)});
    EXPECT_EQ(Make(row, 1, 8, C1 | C2 | C3, 1), (Masks{C3, 0, C2, 0, C3, 0, C2, 0}));
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(Make(row, 1, 8, C1 | C2 | C3, 1), (Masks{C2, 0, C1, 0, C2, 0, C3, 0}));
    EXPECT_EQ(phase, 0);

    const uint16_t four = C1 | C2 | C3 | C4;
    EXPECT_EQ(Make(Repeat(F(1), 12), 1, 12, four, 1),
              (Masks{C4, 0, C2, 0, C3, 0, C4, 0, C2, 0, C3, 0}));
    EXPECT_EQ(Make(Repeat(F(1), 12), 1, 12, four, 1),
              (Masks{C3, 0, C4, 0, C2, 0, C3, 0, C4, 0, C2, 0}));
    EXPECT_EQ(phase, 2);
    Make(Repeat(F(1), 12), 1, 12, four, 1);
    EXPECT_EQ(phase, 0);

    for (int expected : {1, 2, 3, 0}) {
        Make(Repeat(F(1), 12), 1, 12, four | C5, 1);
        EXPECT_EQ(phase, expected);
    }
}

TEST_F(TflwBackMaskTest, AlternateGroupsSwapEachRow) {
    const Row row = Codes({F(1), F(2), 0, F(3)});
    EXPECT_EQ(Make(row, 1, 4, C1 | C2 | C3, 15), (Masks{C1 | C3, C2, 0, C2}));
    EXPECT_EQ(Make(row, 1, 4, C1 | C2 | C3, 15), (Masks{C2, C1 | C3, 0, C1 | C3}));
    EXPECT_EQ(Make(row, 1, 4, C1 | C2 | C3 | C4, 15), (Masks{C1 | C3, C2 | C4, 0, C2 | C4}));
    EXPECT_EQ(Make(row, 1, 2, C1 | C2 | C3 | C4 | C5 | C6, 15),
              (Masks{C2 | C4 | C6, C1 | C3 | C5}));
}

TEST_F(TflwBackMaskTest, AirLayerSpreadsOneCarrierAlongAColour) {
    const uint16_t five = C1 | C2 | C3 | C4 | C5;
    const Masks rotated = {C2, C3, C4, C5, C2, C3, C4, C5, C2, C3};
    EXPECT_EQ(Make(Repeat(F(1), 10), 1, 10, five, 12), rotated);
    EXPECT_EQ(Make(Repeat(F(1), 10), 1, 10, five, 12), rotated);

    // The spread stops where another carrier shows; that stretch starts anew.
    ctx.m_pNeedleMask.assign(kWidth, 0);
    const Row two = Codes({F(1), F(1), F(1), F(1), F(2), F(2), F(2), F(2)});
    EXPECT_EQ(Make(two, 1, 8, five, 12), (Masks{C2, C3, C4, C5, C1, C3, C4, C5}));

    ctx.m_pNeedleMask.assign(kWidth, 0);
    EXPECT_EQ(Make(Repeat(F(1), 9), 1, 9, C1 | C2 | C3 | C4, 12),
              (Masks{C2, C3, C4, C2, C3, C4, C2, C3, C4}));
}

TEST_F(TflwBackMaskTest, NewAirLayerFollowsTheCarrierOrder) {
    CCPL::m_nNewTflwMode = 1;
    const uint16_t three = C1 | C2 | C3;
    // Order 2, 1, 3 by first colour; an empty needle keeps the set.
    EXPECT_EQ(Make(Codes({F(2), F(2), F(1), F(1), F(3), F(3), 0}), 1, 7, three, 12),
              (Masks{C3, C1, C3, C2, C1, C2, three}));
    // Four needles alternating two colours take the carrier below their own (by the
    // order alone needles 3 to 6 would take 2, 3, 3, 1).
    EXPECT_EQ(Make(Codes({F(3), F(3), F(1), F(2), F(1), F(2)}), 1, 6, three, 12),
              (Masks{C2, C1, C3, C1, C3, C1}));
    EXPECT_EQ(Make(Codes({F(3), F(1), F(1), F(2)}), 1, 4, three | C4, 12), (Masks{C4, C2, C3, C4}));
}

TEST_F(TflwBackMaskTest, ShoeCodesFixTheAirLayerCarrier) {
    CCPL::m_bShoe = 1;
    const uint16_t three = C1 | C2 | C3;
    EXPECT_EQ(Make(Codes({F(1), 202, 202, 202, F(1), 209}), 1, 6, three, 12),
              (Masks{C3, C2, C3, C2, C3, C3}));
    const Row below = Codes({0, 202, 202});
    EXPECT_EQ(Make(Codes({F(1), 0, 0, 210, 210, 210}), 1, 6, three, 12, &below),
              (Masks{C3, C2, C3, C2, C3, C2}));

    const uint16_t four = three | C4;
    EXPECT_EQ(Make(Codes({F(1), 203, 203, 203, F(1)}), 1, 5, four, 12), (Masks{C4, C4, 0, C4, C4}));
    const Row heel = Codes({0, 203, 203, 203});
    EXPECT_EQ(Make(Repeat(F(1), 4), 1, 4, four, 12, &heel), (Masks{C4, C3, C4, C3}));
}

// Random rows, carrier sets, phases and adversarial masks below: every call ends, the
// refusals are the table's, nothing outside the range changes, and the reducing
// patterns leave what they promise.
TEST_F(TflwBackMaskTest, RandomCallsEndWithTheirPatternsSettled) {
    std::mt19937 rng(122);
    const uint8_t palette[] = {0,    0,    1,   8,   F(1), F(2), F(3), F(4), F(5),
                               F(6), F(9), 143, 124, 202,  203,  209,  210};
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 4000; ++round) {
        const bool newMethod = pick(2) != 0;
        const bool shoe = pick(2) != 0;
        CCPL::m_nNewTflwMode = newMethod ? 1 : 0;
        CCPL::m_bShoe = shoe ? 1 : 0;
        CCPL::m_bOptmise = static_cast<uint8_t>(pick(2));
        Row row(kWidth);
        Row below(kWidth);
        for (uint8_t& code : row) code = palette[pick(sizeof palette)];
        for (uint8_t& code : below) code = palette[pick(sizeof palette)];
        for (uint16_t& mask : ctx.m_pNeedleMask) mask = static_cast<uint16_t>(rng());
        uint16_t set = 0;
        for (const int want = 1 + pick(7); CCPL::GetColorNum(set) < want;) {
            set |= static_cast<uint16_t>(1u << pick(8));
        }
        const int n = CCPL::GetColorNum(set);
        const int type = pick(18);
        const int first = 1 + pick(kWidth);
        const int last = first + pick(kWidth - first + 1);
        phase = pick(9) - 2;
        const Masks before = ctx.m_pNeedleMask;

        const Masks masks = Make(row, first, last, set, type, &below);

        const bool few = n >= 3 && n <= 5;
        const bool refused =
            few && ((type >= 4 && type <= 10) || type > 15 || ((type == 2 || type == 3) && n != 3));
        ASSERT_EQ(status, refused ? -122 : 0) << n << " carriers, type " << type;
        for (int x = 1; x <= kWidth; ++x) {
            if (x < first || x > last) {
                ASSERT_EQ(ctx.m_pNeedleMask[x - 1], before[x - 1]);
            }
        }
        const bool single = (type == 12 && n == 5) || (type == 13 && (n == 4 || n == 5)) ||
                            (type == 12 && n == 4 && !newMethod && !shoe) ||
                            (type == 1 && few && !newMethod);
        const bool noPairs = ((type == 2 || type == 3 || type == 13) && n == 3) ||
                             (type == 12 && n == 3 && !newMethod && !shoe);
        const bool newAir = type == 12 && (n == 3 || n == 4) && (newMethod || shoe);
        for (int x = first; x <= last; ++x) {
            const int count = CCPL::GetColorNum(masks[x - first]);
            if (single || (newAir && row[x - 1] != 0)) {
                ASSERT_LE(count, 1) << "type " << type;
            }
            if (noPairs) {
                ASSERT_NE(count, 2) << "type " << type;
            }
        }
    }
}

}  // namespace tflw_back_mask_test
