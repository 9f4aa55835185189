// Row scans and carrier-mask arithmetic of the colour-code model.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"

namespace ccpl_scan_test {

using Bytes = std::vector<uint8_t>;

// Carrier c is bit c - 1, thus Mask({5, 16}) is 0x8010. InCplColor below doesn't use this form:
// there bit n stands for the value n itself.
uint16_t Mask(std::initializer_list<int> carriers) {
    uint16_t mask = 0;
    for (int c : carriers) mask |= static_cast<uint16_t>(1u << (c - 1));
    return mask;
}

struct ScanCase {
    std::string name;
    // Runs only when RunCases calls it. The lambdas capture the test's rows by reference, so those
    // rows have to live until RunCases returns.
    std::function<int()> scan;
    int expected;
};

void RunCases(const std::vector<ScanCase>& cases) {
    for (const ScanCase& c : cases) EXPECT_EQ(c.scan(), c.expected) << c.name;
}

// ---- Carrier-colour scans

TEST(CcplYarnScan, HasYarnColorPrefersTheBedCarrierColours) {
    // The whole of `a` gives 1 from 161, not 3 from the 243 further right; 243 answers only when
    // the range leaves 161 out. In `b` two air colours compete and the last one wins, giving 3.
    // `c` has codes just outside the carrier ranges, such as 137, 157 and 160, and must give 0.
    const Bytes a = {0, 241, 1, 0, 161, 243};
    const Bytes b = {241, 1, 243, 0};
    const Bytes c = {1, 2, 100, 160, 137, 157};
    const Bytes d = {0, 150, 130};
    RunCases({
        {"241 at 2, 161 at 5", [&] { return CCPL::HasYarnColor(a.data(), 1, 6); }, 1},
        {"only 241 and 243: the last air colour",
         [&] { return CCPL::HasYarnColor(b.data(), 1, 4); }, 3},
        {"range before the 161", [&] { return CCPL::HasYarnColor(a.data(), 1, 4); }, 1},
        {"range after the 161", [&] { return CCPL::HasYarnColor(a.data(), 6, 6); }, 3},
        {"no carrier colour", [&] { return CCPL::HasYarnColor(c.data(), 1, 6); }, 0},
        {"back before both-bed colour", [&] { return CCPL::HasYarnColor(d.data(), 1, 3); }, 10},
        {"a start below 1 reads as 1", [&] { return CCPL::HasYarnColor(d.data(), -5, 2); }, 10},
    });
}

TEST(CcplYarnScan, FirstAndLastCarrierColours) {
    //                 1  2    3  4    5    6  7    8
    const Bytes row = {1, 162, 0, 245, 143, 2, 128, 9};
    // Each range of colours counts its carriers from 1: 162 is carrier 2, 143 is 3, 128 is 8 and
    // 245 is 5. The answers differ in kind: a carrier number, the code itself
    // (GetLeftFirstYarnColor gives 245, not 5) or a needle counted from 1 (4 for that same
    // colour). A scan that finds nothing gives 0.
    RunCases({
        {"GetRghtEndYarn", [&] { return CCPL::GetRghtEndYarn(row.data(), 1, 8); }, 8},
        {"GetRghtEndYarn with air colour last",
         [&] { return CCPL::GetRghtEndYarn(row.data(), 1, 4); }, 5},
        {"GetRghtEndYarn none", [&] { return CCPL::GetRghtEndYarn(row.data(), 8, 8); }, 0},
        {"HasFrontYarnColor", [&] { return CCPL::HasFrontYarnColor(row.data(), 8); }, 2},
        {"HasBackYarnColor", [&] { return CCPL::HasBackYarnColor(row.data(), 8); }, 3},
        {"HasFBYarnColor", [&] { return CCPL::HasFBYarnColor(row.data(), 8); }, 8},
        {"HasFBYarnColor outside the width", [&] { return CCPL::HasFBYarnColor(row.data(), 6); },
         0},
        {"HasAirYarnColor", [&] { return CCPL::HasAirYarnColor(row.data(), 1, 8); }, 5},
        {"HasAirYarnColor none", [&] { return CCPL::HasAirYarnColor(row.data(), 5, 8); }, 0},
        {"GetLeftFirstYarnColor", [&] { return CCPL::GetLeftFirstYarnColor(row.data(), 3, 8); },
         245},
        {"GetRghtFirstYarnColor", [&] { return CCPL::GetRghtFirstYarnColor(row.data(), 1, 6); },
         143},
        {"GetRghtFirstYarnColor stops at left",
         [&] { return CCPL::GetRghtFirstYarnColor(row.data(), 3, 3); }, 0},
        {"GetLeftFirstPosOfYarnColor",
         [&] { return CCPL::GetLeftFirstPosOfYarnColor(row.data(), 3, 8); }, 4},
        {"GetRghtFirstPosOfYarnColor",
         [&] { return CCPL::GetRghtFirstPosOfYarnColor(row.data(), 1, 8); }, 7},
        {"GetRghtFirstPosOfYarnColor none",
         [&] { return CCPL::GetRghtFirstPosOfYarnColor(row.data(), 1, 1); }, 0},
        {"GetGauzeMaskFromLine", [&] { return CCPL::GetGauzeMaskFromLine(row.data(), 1, 8); },
         Mask({2, 3, 5, 8})},
        {"GetGauzeMaskFromLine part", [&] { return CCPL::GetGauzeMaskFromLine(row.data(), 3, 5); },
         Mask({3, 5})},
        {"HasYarnColorForMask",
         [&] {
             return CCPL::HasYarnColorForMask(row.data(), 1, 8, Mask({5, 16}));
         },
         1},
        {"HasYarnColorForMask outside range",
         [&] { return CCPL::HasYarnColorForMask(row.data(), 1, 3, Mask({5})); }, 0},
        {"GetFirstIntasiaYarn passes over values above 16",
         [&] {
             const Bytes s = {0, 17, 200, 16, 3};
             return CCPL::GetFirstIntasiaYarn(s.data(), 1, 5);
         },
         16},
    });
}

TEST(CcplYarnScan, MaskStartAndEndFollowTheCurrentCarrier) {
    //                 1  2    3  4  5    6  7  8
    const Bytes row = {1, 163, 1, 0, 165, 1, 1, 163};
    // A colour sets the current carrier, which holds for the needles after it, empty ones
    // included: carrier 3 has needles 2 to 4 and 8, carrier 5 has 5 to 7. Nothing is carried in
    // from before the range, so a scan that starts on needle 4 first meets carrier 3 on needle 8.
    RunCases({
        {"first needle of carrier 3",
         [&] { return CCPL::GetMaskMinStart(row.data(), 1, 8, Mask({3})); }, 2},
        {"an empty needle keeps the carrier",
         [&] { return CCPL::GetMaskMinStart(row.data(), 4, 8, Mask({3})); }, 8},
        {"first needle of carrier 5",
         [&] { return CCPL::GetMaskMinStart(row.data(), 1, 8, Mask({5})); }, 5},
        {"no carrier before the first colour",
         [&] { return CCPL::GetMaskMinStart(row.data(), 1, 1, Mask({3})); }, 0},
        {"last needle of carrier 3",
         [&] { return CCPL::GetMaskMaxEnd(row.data(), 1, 8, Mask({3})); }, 8},
        {"last needle of carrier 5",
         [&] { return CCPL::GetMaskMaxEnd(row.data(), 1, 7, Mask({5})); }, 7},
        {"carrier not in the row", [&] { return CCPL::GetMaskMaxEnd(row.data(), 1, 8, Mask({4})); },
         0},
    });
}

TEST(CcplYarnScan, FirstPosNotInMaskStopsBeforeAMaskedStitch) {
    //                 1    2  3  4    5  6
    const Bytes row = {161, 1, 1, 162, 1, 1};
    //                       1    2   3  4
    const Bytes moving = {161, 21, 1, 1};
    const Bytes holes = {161, 0, 1};
    // The scan runs leftwards and returns the last stitch it passed before a colour of a masked
    // carrier. For carrier 1 it goes from needle 6 down to 2 and stops at the 161 on needle 1,
    // giving 2. In `moving` the 21 on needle 2 is passed but never becomes the result, so the
    // answer is 3, and the empty needle in `holes` acts alike. If the starting needle itself holds
    // the masked colour, its own position comes back.
    RunCases({
        {"carrier 1 stops at its colour",
         [&] { return CCPL::GetFirstPos4NotInMask(row.data(), 1, 6, Mask({1})); }, 2},
        {"carrier 2 stops at once at 162",
         [&] { return CCPL::GetFirstPos4NotInMask(row.data(), 1, 6, Mask({2})); }, 5},
        {"no masked carrier: down to left",
         [&] { return CCPL::GetFirstPos4NotInMask(row.data(), 3, 6, Mask({7})); }, 3},
        {"left-moving codes are passed over",
         [&] { return CCPL::GetFirstPos4NotInMask(moving.data(), 1, 4, Mask({1})); }, 3},
        {"empty needles are passed over",
         [&] { return CCPL::GetFirstPos4NotInMask(holes.data(), 1, 3, Mask({1})); }, 3},
        {"result starts at from",
         [&] { return CCPL::GetFirstPos4NotInMask(row.data(), 1, 1, Mask({1})); }, 1},
    });
}

TEST(CcplYarnScan, GauzeMaskBeforeAndAfter) {
    //                 1    2    3  4    5    6
    const Bytes row = {161, 162, 1, 163, 164, 161};
    // GetGauzeMaskBefore collects different carriers rightwards and, if the range has too few,
    // goes on to the left of it: needles 3 to 5 give 3 and 4, then the 162 on needle 2 completes
    // {2, 3, 4}. GetGauzeMaskAfter runs leftwards and stays inside its range: from 6 down to 3 it
    // finds 1, 4 and 3, and returns these three although four were asked for.
    RunCases({
        {"before: first two rightwards",
         [&] { return CCPL::GetGauzeMaskBefore(row.data(), 2, 6, 2); }, Mask({2, 3})},
        {"before: completed leftwards",
         [&] { return CCPL::GetGauzeMaskBefore(row.data(), 3, 5, 3); }, Mask({2, 3, 4})},
        {"before: completion skips carriers already found",
         [&] { return CCPL::GetGauzeMaskBefore(row.data(), 2, 4, 3); }, Mask({1, 2, 3})},
        {"before: not enough carriers in the row",
         [&] { return CCPL::GetGauzeMaskBefore(row.data(), 1, 6, 5); }, Mask({1, 2, 3, 4})},
        {"before: none asked", [&] { return CCPL::GetGauzeMaskBefore(row.data(), 1, 6, 0); }, 0},
        {"after: first two leftwards", [&] { return CCPL::GetGauzeMaskAfter(row.data(), 1, 6, 2); },
         Mask({1, 4})},
        {"after: repeated carriers count once",
         [&] { return CCPL::GetGauzeMaskAfter(row.data(), 1, 6, 4); }, Mask({1, 2, 3, 4})},
        {"after: stops at left", [&] { return CCPL::GetGauzeMaskAfter(row.data(), 3, 6, 4); },
         Mask({1, 3, 4})},
    });
}

// ---- Code and run scans

TEST(CcplCodeScan, CodesAndRuns) {
    //                 1     2     3  4    5    6    7    8    9    10
    const Bytes row = {0x21, 0x13, 3, 158, 158, 158, 159, 159, 3, 3};
    // Needles count from 1 except in the two EndPos functions, which take and return an index from
    // 0. From index 3, on the run of 158, the result is 6, just past the run; off a run the index
    // comes back unchanged. With its last argument set, LineHasThisColor compares the low four
    // bits, so 0x13 matches 3 and the hit moves from needle 3 to needle 2.
    RunCases({
        {"LineHasThisColor", [&] { return CCPL::LineHasThisColor(row.data(), 1, 10, 3, 0); }, 3},
        {"LineHasThisColor low four bits",
         [&] { return CCPL::LineHasThisColor(row.data(), 1, 10, 3, 1); }, 2},
        {"LineHasThisColor none", [&] { return CCPL::LineHasThisColor(row.data(), 4, 8, 3, 0); },
         0},
        {"LineHasThisColor at the range's last needle",
         [&] { return CCPL::LineHasThisColor(row.data(), 8, 9, 3, 0); }, 9},
        {"LineHasThisColor from 0 reads from needle 1",
         [&] { return CCPL::LineHasThisColor(row.data(), 0, 10, 0x21, 0); }, 1},
        {"LineHasThisColor of an empty range",
         [&] { return CCPL::LineHasThisColor(row.data(), 5, 4, 158, 0); }, 0},
        {"LineHasThisColor not past to",
         [&] { return CCPL::LineHasThisColor(row.data(), 1, 8, 3, 0) + CCPL::HasMacroDropColor(row.data(), 1, 6); }, 3},
        {"GetEndThisColor", [&] { return CCPL::GetEndThisColor(row.data(), 1, 10, 158); }, 6},
        {"GetEndThisColor stops at left",
         [&] { return CCPL::GetEndThisColor(row.data(), 7, 10, 158); }, 0},
        {"GetStartNoThisColor", [&] { return CCPL::GetStartNoThisColor(row.data(), 4, 10, 158); },
         7},
        {"GetStartNoThisColor none",
         [&] { return CCPL::GetStartNoThisColor(row.data(), 9, 10, 3); }, 0},
        {"GetEndNoThisColor", [&] { return CCPL::GetEndNoThisColor(row.data(), 1, 10, 3); }, 8},
        {"GetEndNoThisColor none", [&] { return CCPL::GetEndNoThisColor(row.data(), 4, 6, 158); },
         0},
        {"HasTrocarColor", [&] { return CCPL::HasTrocarColor(row.data(), 1, 10); }, 4},
        {"HasTrocarColor none", [&] { return CCPL::HasTrocarColor(row.data(), 7, 10); }, 0},
        {"GetTrocarEndPos (0-based)", [&] { return CCPL::GetTrocarEndPos(row.data(), 3, 10); }, 6},
        {"GetTrocarEndPos not past to", [&] { return CCPL::GetTrocarEndPos(row.data(), 3, 5); }, 5},
        {"GetTrocarEndPos off a run", [&] { return CCPL::GetTrocarEndPos(row.data(), 2, 10); }, 2},
        {"HasMacroDropColor", [&] { return CCPL::HasMacroDropColor(row.data(), 1, 10); }, 7},
        {"GetMacroDropEndPos (0-based)",
         [&] { return CCPL::GetMacroDropEndPos(row.data(), 6, 10); }, 8},
    });
}

TEST(CcplCodeScan, NeckMidPosNeedsFourNeedlesWithoutAStitch) {
    struct Case {
        std::string name;
        Bytes row;
        int from, to;
        // 0 stands both for no gap and for a gap at index 0.
        int expected;  // 0-based
    };
    // `from` and `to` count from 1 although the result counts from 0: with `from` 6, the gap on
    // needles 7 to 10 is reported as 6. The value is the start of the gap, not its middle. The
    // four needles must lie inside the range, so a gap on needles 2 to 5 with `to` 3 gives 0.
    const Case cases[] = {
        {"gap of four", {1, 1, 0, 0, 0, 0, 1}, 1, 7, 2},
        {"gap of three is none", {1, 0, 0, 0, 1}, 1, 5, 0},
        {"gap at index 0 also reads 0", {0, 0, 0, 0, 1}, 1, 5, 0},
        {"no-selection and fake transfers are no stitch", {1, 0, 16, 186, 235, 1}, 1, 6, 1},
        {"a short gap, then a long one", {1, 0, 0, 1, 0, 0, 0, 0, 0, 1}, 1, 10, 4},
        {"a gap cut short by `to`", {1, 0, 0, 0, 0, 1}, 1, 3, 0},
        {"a gap running to `to`", {1, 0, 0, 0, 0}, 1, 5, 1},
        {"search starts at from", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 6, 11, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCPL::GetNeckMidPos(c.row.data(), c.from, c.to), c.expected) << c.name;
    }
    zt_test::TestPattern p(6, 2);
    p.SetRow(0, 1, {1, 0, 0, 0, 0, 1});
    EXPECT_EQ(CCPL::GetNeckMidPos(p.Plane(0), 6, 1, 6, 2, 99), 1);
    EXPECT_EQ(CCPL::GetNeckMidPos(p.Plane(0), 6, 1, 6, 1, 99), 0);
}

TEST(CcplCodeScan, CodeSectionRuns) {
    const Bytes row = {5, 5, 0, 5, 6};
    // Starts with a stale entry, which the call has to drop; otherwise the size would be 4.
    std::vector<tagSUOGU> sections = {{9, 9, 9, 9}};
    // Code 0 ends a run and makes no section of its own, so 5, 5, 0, 5 is two sections of code 5,
    // on needles 1 to 2 and 4 to 4.
    EXPECT_EQ(CCPL::GetCodeSection(sections, row.data(), 5), 3);
    ASSERT_EQ(sections.size(), 3u);
    const int expected[3][3] = {{5, 1, 2}, {5, 4, 4}, {6, 5, 5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sections[i].bValue, expected[i][0]) << i;
        EXPECT_EQ(sections[i].nStart, expected[i][1]) << i;
        EXPECT_EQ(sections[i].nEnd, expected[i][2]) << i;
        EXPECT_EQ(sections[i].bValue2, 0) << i;
    }
    EXPECT_EQ(CCPL::GetCodeSection(sections, row.data(), 0), 0);
    EXPECT_TRUE(sections.empty());
}

TEST(CcplCodeScan, AreaForYarnColorCoversEveryNeedleOfTheCurrentCarrier) {
    //                 1  2    3  4  5    6  7  8    9
    const Bytes row = {1, 161, 1, 1, 163, 1, 0, 161, 1};
    // An area reaches from a carrier's first needle to its last, so areas can overlap: carrier 1
    // covers 1 to 9 although 5 to 7 belong to carrier 3.
    std::vector<tagSUOGU> areas;
    EXPECT_EQ(CCPL::GetAreaForYarnColor(areas, row.data(), 1, 9), 2);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].bValue, 1);
    EXPECT_EQ(areas[0].nStart, 1);  // the first carrier's area starts at from
    EXPECT_EQ(areas[0].nEnd, 9);
    EXPECT_EQ(areas[1].bValue, 3);
    EXPECT_EQ(areas[1].nStart, 5);
    EXPECT_EQ(areas[1].nEnd, 7);  // the empty needle 7 extends it

    // Carrier order, not the order met.
    const Bytes reversed = {165, 1, 162, 1};
    EXPECT_EQ(CCPL::GetAreaForYarnColor(areas, reversed.data(), 1, 4), 2);
    EXPECT_EQ(areas[0].bValue, 2);
    EXPECT_EQ(areas[1].bValue, 5);

    const Bytes none = {1, 2, 3};
    EXPECT_EQ(CCPL::GetAreaForYarnColor(areas, none.data(), 1, 3), 0);
    EXPECT_TRUE(areas.empty());
}

TEST(CcplCodeScan, InCplColorRewritesOnlyValuesOneToFourteen) {
    const Bytes source = {0, 1, 2, 14, 15, 16, 255, 3};
    Bytes target(8, 7);
    // Bit n of the mask admits the value n. Even 0xFFFF leaves 15, 16 and 255 alone. The values
    // are looked up in the source, and a needle that doesn't qualify keeps the target's old 7.
    CCPL::InCplColor(target.data(), source.data(), 1, 8, 0xFFFF, 99);
    EXPECT_EQ(target, (Bytes{7, 99, 99, 99, 7, 7, 7, 99}));

    Bytes some(8, 7);
    CCPL::InCplColor(some.data(), source.data(), 1, 8, (1u << 2) | 1u, 99);  // bit 0 is no value
    EXPECT_EQ(some, (Bytes{7, 7, 99, 7, 7, 7, 7, 7}));

    Bytes range(8, 7);
    // Needles 3 to 7 hold 2, 14, 15, 16 and 255, so two are rewritten. The 1 on needle 2 and the 3
    // on needle 8 would qualify but lie outside the range.
    CCPL::InCplColor(range.data(), source.data(), 3, 7, 0xFFFF, 99);
    EXPECT_EQ(range, (Bytes{7, 7, 99, 99, 7, 7, 7, 7}));
}

// ---- Mask arithmetic

TEST(CcplMask, Arithmetic) {
    // GetMinMask and GetMaxMask return a one-bit mask, GetMinIndex and GetGauzeFromMask a carrier
    // number. For an empty mask GetMinIndex gives 17, one past the last carrier, and not 0.
    // GetGauzeFromMask counts the set bits from 0: in 0b101, number 1 is carrier 3. ShiftBit
    // mirrors the byte: 0x12 = 00010010 becomes 01001000 = 0x48.
    RunCases({
        {"GetColorNum",
         [] {
             return CCPL::GetColorNum(Mask({1, 9, 16}));
         },
         3},
        {"GetColorNum empty", [] { return CCPL::GetColorNum(0); }, 0},
        {"GetMinMask",
         [] {
             return CCPL::GetMinMask(Mask({4, 9}));
         },
         Mask({4})},
        {"GetMinMask empty", [] { return CCPL::GetMinMask(0); }, 0},
        {"GetMaxMask",
         [] {
             return CCPL::GetMaxMask(Mask({4, 16}));
         },
         Mask({16})},
        {"GetMaxMask empty", [] { return CCPL::GetMaxMask(0); }, 0},
        {"GetMinIndex",
         [] {
             return CCPL::GetMinIndex(Mask({7, 12}));
         },
         7},
        {"GetMinIndex empty", [] { return CCPL::GetMinIndex(0); }, 17},
        {"GetGauzeFromMask 0b101, 1", [] { return CCPL::GetGauzeFromMask(0b101, 1); }, 3},
        {"GetGauzeFromMask 0b101, 0", [] { return CCPL::GetGauzeFromMask(0b101, 0); }, 1},
        {"GetGauzeFromMask too few", [] { return CCPL::GetGauzeFromMask(0b101, 2); }, 0},
        {"GetGauzeFromMask carrier 16", [] { return CCPL::GetGauzeFromMask(0x8000, 0); }, 16},
        {"GetLowerGauzeMask wraps to 16", [] { return CCPL::GetLowerGauzeMask(1, Mask({16})); },
         Mask({16})},
        {"GetLowerGauzeMask empty mask", [] { return CCPL::GetLowerGauzeMask(6, 0); }, Mask({6})},
        {"GetLowerGauzeMask nearest below",
         [] {
             return CCPL::GetLowerGauzeMask(5, Mask({3, 4, 9}));
         },
         Mask({4})},
        {"GetLowerGauzeMask then from 16 down",
         [] {
             // No carrier lies below 5, so the search goes on from 16 downwards and meets 12
             // before 9. The carrier itself comes last: with only 5 in the mask, 5 is the answer.
             return CCPL::GetLowerGauzeMask(5, Mask({9, 12}));
         },
         Mask({12})},
        {"GetLowerGauzeMask only itself", [] { return CCPL::GetLowerGauzeMask(5, Mask({5})); },
         Mask({5})},
        {"GetLowerGauzeMask carrier 0", [] { return CCPL::GetLowerGauzeMask(0, Mask({5})); }, 0},
        {"GetLowerGauzeMask carrier 17", [] { return CCPL::GetLowerGauzeMask(17, Mask({5})); }, 0},
        {"ShiftBit 0x01", [] { return CCPL::ShiftBit(0x01); }, 0x80},
        {"ShiftBit 0x12", [] { return CCPL::ShiftBit(0x12); }, 0x48},
        {"ShiftBit 0x0F", [] { return CCPL::ShiftBit(0x0F); }, 0xF0},
    });
}

TEST(CcplMask, PairMasks) {
    // Entry i holds the partner of carrier i + 1. GetPairMask follows a pair from either end, so 2
    // gives 1 and 16 gives 10; GetTflwPairMask goes only from an entry's owner to its partner, so
    // 2 gives nothing.
    uint8_t pairs[16] = {};
    pairs[0] = 2;   // 1 -> 2
    pairs[2] = 3;   // 3 -> itself
    pairs[4] = 17;  // 5 -> no carrier
    pairs[9] = 16;  // 10 -> 16
    RunCases({
        {"pair of 1", [&] { return CCPL::GetPairMask(Mask({1}), pairs); }, Mask({2})},
        {"pair seen from the partner", [&] { return CCPL::GetPairMask(Mask({2}), pairs); },
         Mask({1})},
        {"self pair and invalid partner",
         [&] {
             return CCPL::GetPairMask(Mask({3, 5}), pairs);
         },
         0},
        {"two pairs",
         [&] {
             return CCPL::GetPairMask(Mask({1, 16}), pairs);
         },
         Mask({2, 10})},
        {"jacquard pairs one way", [&] { return CCPL::GetTflwPairMask(Mask({2}), pairs); }, 0},
        {"jacquard pair of 1", [&] { return CCPL::GetTflwPairMask(Mask({1}), pairs); }, Mask({2})},
        {"jacquard self pair",
         [&] {
             // Here a self pair does count: the same mask that gave 0 above now gives carrier 3.
             return CCPL::GetTflwPairMask(Mask({3, 5}), pairs);
         },
         Mask({3})},
    });
}

TEST(CcplMask, MaskArrays) {
    const uint16_t masks[] = {Mask({1}), Mask({1, 2, 3}), Mask({4, 5}), Mask({6, 7}), 0};
    // Entries are numbered from 1. GetFewColors seeks the fewest carriers among entries with at
    // least two: entry 1 with one carrier and entry 5 with none are passed over, entries 3 and 4
    // tie at two, and the first of them wins.
    RunCases({
        {"GetMoreThanOneColor", [&] { return CCPL::GetMoreThanOneColor(masks, 1, 5); }, 2},
        {"GetMoreThanOneColor from 4", [&] { return CCPL::GetMoreThanOneColor(masks, 4, 5); }, 4},
        {"GetMoreThanOneColor none", [&] { return CCPL::GetMoreThanOneColor(masks, 5, 5); }, 0},
        {"GetFewColors first on ties", [&] { return CCPL::GetFewColors(masks, 1, 5); }, 3},
        {"GetFewColors", [&] { return CCPL::GetFewColors(masks, 1, 2); }, 2},
        {"GetFewColors none", [&] { return CCPL::GetFewColors(masks, 1, 1); }, 0},
    });

    // A first field of 1 to 16 becomes a bit; 17 and 0 add nothing, and neither does the 5 in the
    // last entry's fourth field.
    const std::vector<tagSUOGU> sections = {
        {1, 0, 0, 0}, {16, 0, 0, 0}, {17, 0, 0, 0}, {0, 0, 0, 5}};
    EXPECT_EQ(CCPL::GetGauzeMaskFromGauzeVct(sections), Mask({1, 16}));

    // Zeroed, so plans[1] uses no carrier. Carrier 9 is in index 2, which is row 3, and a search
    // over rows 1 to 2 must miss it.
    tagGAUZEINFO plans[3] = {};
    plans[0].wGauzeMask = Mask({2});
    plans[2].wGauzeMask = Mask({9, 16});
    RunCases({
        {"IsGauzeUsed", [&] { return CCPL::IsGauzeUsed(plans, 1, 3, 9); }, 1},
        {"IsGauzeUsed outside rows", [&] { return CCPL::IsGauzeUsed(plans, 1, 2, 9); }, 0},
        {"IsGauzeUsed carrier 0", [&] { return CCPL::IsGauzeUsed(plans, 1, 3, 0); }, 0},
    });
}

}  // namespace ccpl_scan_test
