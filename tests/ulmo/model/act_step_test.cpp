/*
 * Checks the functions that read the step table, from single action bytes up to the choice of the
 * next transfer mode for a row. A needle's action is the record byte picked by its step, 1 to 3;
 * bytes 0 and 4 of a record are beds. MakeRow turns code and step pairs into the two parallel
 * arrays the library takes, and the fixture's helpers pass these on and turn the sections found
 * into plain number triples. Tests on the ActStep fixture need the library table filled, which it
 * does for each test; the other tests do not use the table.
 */
#include "ulmo/model/act_step.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/model/ccpl.h"

using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

namespace act_step_test {

// The negated form of an action byte: N('A') is 256 - 65 = 191 and N('H') is 184, the values found
// in the step records.
constexpr uint8_t N(int action) { return static_cast<uint8_t>(256 - action); }

// One needle of a test row: its colour code and its current step.
struct Needle {
    uint8_t code;
    uint8_t step;
};

// The two vectors run in parallel: index n is the same needle in both. Width comes from codes, so
// steps must never be shorter.
struct Row {
    std::vector<uint8_t> codes;
    std::vector<uint8_t> steps;
    int Width() const { return static_cast<int>(codes.size()); }
};

Row MakeRow(const std::vector<Needle>& needles) {
    Row r;
    for (const Needle& n : needles) {
        r.codes.push_back(n.code);
        r.steps.push_back(n.step);
    }
    return r;
}

using Runs = std::vector<std::array<int, 3>>;

// Gives each section as first, last and after, a form the test framework can compare and print.
Runs ToRuns(const std::vector<tagTRANSECT>& sections) {
    Runs out;
    for (const tagTRANSECT& s : sections) out.push_back({s.nFirst, s.nLast, s.nAfter});
    return out;
}

// The library's table holds the standard records while a test runs, as in a compile.
class ActStep : public testing::Test {
protected:
    zt_test::ScopedActStep table_{zt_test::StandardActStep()};
    // Points at the library's own table, not at a copy, so a lookup through it sees the records
    // that table_ put there.
    const uint8_t (*act_)[5] = CCPL::m_bActStep;
    const std::vector<SuoguPair> noCables_;

    // The next mode for the whole row, 0 when nothing is left to do.
    uint8_t Mode(const Row& r, const std::vector<SuoguPair>& pairs) const {
        return GetTranSeparateMode(r.codes.data(), r.steps.data(), r.Width(), act_, pairs);
    }
    Runs StepRuns(const Row& r, int step) const {
        std::vector<tagTRANSECT> s;
        GetStepTranSect(s, r.codes.data(), r.steps.data(), r.Width(), act_, step);
        return ToRuns(s);
    }
    // Sections whose needles rack by offset. The pairs matter just for needles carrying H or -H,
    // whose distance is not in the action byte.
    Runs RockRuns(const Row& r, int offset, const std::vector<SuoguPair>& pairs) const {
        std::vector<tagTRANSECT> s;
        GetRockValueSect(s, r.codes.data(), r.steps.data(), r.Width(), act_, offset, pairs);
        return ToRuns(s);
    }
};

TEST(ActStepValues, RackingAmountAndOffsetOfActionBytes) {
    const struct {
        uint8_t action;
        int num;
        int value;
    } cases[] = {
        {'A', 1, -1},  {N('A'), -1, 1},  {'a', 1, 1},     {N('a'), -1, -1}, {'G', 7, -7},
        {'g', 7, 7},   {'I', 8, -8},     {'i', 8, 8},     {'Q', 16, -16},   {N('q'), -16, -16},
        {'H', 0, 0},   {N('H'), 0, 0},   {'h', 0, 0},     {N('h'), 0, 0},   {'R', 0, 0},
        {'r', 0, 0},   {'@', 0, 0},      {'`', 0, 0},     {16, 0, 0},       {255, 0, 0},
        {0, 0, 0},     {128, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetActRockNum(c.action), c.num) << int(c.action);
        EXPECT_EQ(GetActRockValue(c.action), c.value) << int(c.action);
    }
}

// No action here falls in two classes, and some, such as 11, 20 or 'R', fall in none. 'H' and its
// negation count as racking although their amount is 0, while 'h' does not.
TEST(ActStepValues, ActionClasses) {
    const struct {
        uint8_t action;
        bool tran, rock, knit;
    } cases[] = {
        {1, false, false, true},   {10, false, false, true},  {11, false, false, false},
        {13, false, false, true},  {14, false, false, false}, {15, false, false, true},
        {16, true, false, false},  {19, true, false, false},  {20, false, false, false},
        {21, false, false, true},  {24, false, false, false}, {26, false, false, true},
        {27, false, false, true},  {28, false, false, false}, {42, false, false, true},
        {44, false, false, true},  {54, false, false, true},  {60, false, false, true},
        {61, false, false, false}, {'@', false, false, false}, {'A', false, true, false},
        {'H', false, true, false}, {'Q', false, true, false}, {'R', false, false, false},
        {'g', false, true, false}, {'h', false, false, false}, {'q', false, true, false},
        {N('H'), false, true, false}, {N('h'), false, false, false}, {255, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTranAction(c.action), c.tran) << int(c.action);
        EXPECT_EQ(IsRockLetter(c.action), c.rock) << int(c.action);
        EXPECT_EQ(IsKnitAction(c.action), c.knit) << int(c.action);
    }
}

// The result is 0 when a transfer comes first, 1 when a racking does and -1 when there is neither.
// Other actions are passed over: {1, 16, 'a'} skips the knit and stops at 16, and {'h', 18, 0}
// skips 'h' and gives 0.
TEST(ActStepValues, FirstMoveOfThreeSteps) {
    const struct {
        uint8_t acts[3];
        int expected;
    } cases[] = {
        {{1, 16, 'a'}, 0},      {{1, 'a', 19}, 1},  {{1, 0, 0}, -1},  {{255, N('H'), 0}, 1},
        {{0, 0, 17}, 0},        {{42, N('A'), 0}, 1}, {{'h', 18, 0}, 0}, {{0, 0, 0}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFirstMoveRock(c.acts), c.expected);
    EXPECT_EQ(IsFirstMoveRock(nullptr), -1);
}

// The codes sit at the edges of their ranges, so a bound moved by one shows up. The shift runs
// from 61 to 63 and stops at 64, though the bed columns go on. It is not the racking offset: code
// 61 has shift -1, while its step 3 byte, 252 - 61 = 191, racks by +1.
TEST(ActStepValues, PerCodeShiftAndBeds) {
    const struct {
        uint8_t code;
        int shift, knitBed, leftBed, rghtBed;
    } cases[] = {
        {20, 0, 1, 0, 0},   {21, 0, 1, 1, 0},   {27, 0, 1, 1, 0},   {28, 0, 0, 0, 0},
        {30, 0, 1, 0, 0},   {31, 0, 1, 0, 1},   {37, 0, 1, 0, 1},   {38, 0, 0, 0, 0},
        {40, 0, 2, 0, 0},   {41, 0, 2, 2, 0},   {50, 0, 2, 0, 0},   {57, 0, 2, 0, 2},
        {60, 0, 0, 0, 0},   {61, -1, 1, 1, 0},  {62, -2, 1, 1, 0},  {63, -3, 1, 1, 0},
        {64, 0, 1, 1, 0},   {68, 0, 3, 0, 0},   {69, 0, 3, 0, 0},   {70, 0, 0, 0, 0},
        {71, 1, 1, 0, 1},   {72, 2, 1, 0, 1},   {73, 3, 1, 0, 1},   {77, 0, 1, 0, 1},
        {80, 0, 0, 0, 0},   {81, 0, 2, 2, 0},   {88, 0, 1, 0, 1},   {89, 0, 1, 0, 1},
        {90, 0, 0, 0, 0},   {91, 0, 2, 0, 2},   {98, 0, 1, 0, 1},   {101, 0, 1, 1, 0},
        {104, 0, 1, 1, 0},  {105, 0, 2, 0, 2},  {108, 0, 2, 0, 2},  {109, 0, 2, 0, 0},
        {113, 0, 2, 0, 0},  {115, 0, 2, 0, 0},  {116, 0, 0, 0, 0},  {188, 0, 0, 0, 0},
        {227, 1, 1, 0, 1},  {228, 2, 1, 0, 1},  {229, -1, 1, 1, 0}, {230, 1, 3, 0, 3},
        {231, -1, 2, 2, 0}, {232, -2, 2, 2, 0}, {233, 1, 2, 0, 2},  {234, -1, 3, 3, 0},
        {235, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code));
        EXPECT_EQ(GetCodeShift(c.code), c.shift);
        EXPECT_EQ(GetTranKnitBed(c.code), c.knitBed);
        EXPECT_EQ(GetLeftTranBed(c.code), c.leftBed);
        EXPECT_EQ(GetRghtTranBed(c.code), c.rghtBed);
    }
    EXPECT_EQ(IsTflwSpreadType(70), 1);
    EXPECT_EQ(IsTflwSpreadType(71), 0);
    EXPECT_EQ(IsTflwSpreadType(0), 0);
}

// A code that moves left or right knits on the bed GetTranKnitBed names, and never
// moves both ways.
TEST(ActStepValues, DirectionalBedsAgreeWithKnitBed) {
    // An int counter, since a byte could never reach 256 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        const uint8_t c = static_cast<uint8_t>(code);
        const int left = GetLeftTranBed(c);
        const int rght = GetRghtTranBed(c);
        EXPECT_FALSE(left != 0 && rght != 0) << code;
        // Codes that move neither way are left out: code 20 knits on bed 1 and has 0 for both
        // directions.
        if (left != 0) {
            EXPECT_EQ(left, GetTranKnitBed(c)) << code;
        }
        if (rght != 0) {
            EXPECT_EQ(rght, GetTranKnitBed(c)) << code;
        }
    }
}

// The answer is 1 when the flag is set, the needle knits in the given step and a later step moves
// the loop. The move may be a racking: code 116 knits with 42 and then racks with 191. Code 100
// fails because its step 1 is a transfer, code 1 because nothing follows the knit, and code 18
// because its step 1 byte, 255, does not knit.
TEST_F(ActStep, KnitWithTransferUnderCancelFlag) {
    const struct {
        uint8_t code;
        int step, flag, expected;
    } cases[] = {
        {20, 1, 1, 1},  {20, 1, 0, 0},  {20, 2, 1, 0},  {21, 1, 1, 1},  {116, 1, 1, 1},
        {100, 1, 1, 0}, {1, 1, 1, 0},   {187, 1, 1, 0}, {18, 1, 1, 0},  {60, 1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsKnitWithTran(c.code, c.step, act_, c.flag), c.expected)
            << "code " << int(c.code) << " step " << c.step << " flag " << c.flag;
    }
}

TEST_F(ActStep, KnitAndTransferPositionsAreOneBased) {
    // Needles 1..10: 100, 110 and 17 do not knit; 8, 21 and 2 do.
    const std::vector<uint8_t> row = {0, 100, 110, 17, 8, 0, 21, 0, 2, 0};
    const uint8_t* r = row.data();
    // Position 0 means none found, which is why needles count from 1. An empty range such as 7 to
    // 6 gives 0, and a start below 1 is taken from the first needle: -3 to 5 finds needle 5.
    const struct {
        int from, to, left, rght;
    } cases[] = {
        {1, 10, 5, 9}, {6, 10, 7, 9}, {1, 8, 5, 7}, {8, 8, 0, 0}, {1, 4, 0, 0}, {9, 9, 9, 9},
        {7, 6, 0, 0},  {-3, 5, 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetLeftKnitPos(r, c.from, c.to, act_), c.left) << c.from << ".." << c.to;
        EXPECT_EQ(GetRghtKnitPos(r, c.from, c.to, act_), c.rght) << c.from << ".." << c.to;
    }

    EXPECT_EQ(GetFirstTranPos(r, 1, 10, act_), 2);
    EXPECT_EQ(GetFirstTranPos(r, 3, 10, act_), 3);
    // Needle 7 holds code 21, which moves by racking, and that counts here too. Needle 4 is passed
    // over: code 17 has no move.
    EXPECT_EQ(GetFirstTranPos(r, 4, 10, act_), 7);
    EXPECT_EQ(GetFirstTranPos(r, 8, 10, act_), 0);
    // Code 20 transfers but is not above 20.
    const std::vector<uint8_t> low = {20, 1, 30};
    EXPECT_EQ(GetFirstTranPos(low.data(), 1, 3, act_), 3);

    EXPECT_EQ(GetLeftKnitPos(nullptr, 1, 3, act_), 0);
    EXPECT_EQ(GetRghtKnitPos(r, 1, 3, nullptr), 0);
    EXPECT_EQ(GetFirstTranPos(nullptr, 1, 3, act_), 0);
}

// Code 0 fits both questions, so a range of empty needles answers 1 to each. Codes 16 and 186 keep
// a line free of selection but are not transfers to the front. Adding needle 5 (code 110) ends the
// first property, and adding needle 8 (code 100) ends the second. A start of 0, before the first
// needle, still gives an answer from the needles that follow.
TEST(ActStepRows, NoSelectionAndOnlyTransferToFront) {
    const std::vector<uint8_t> row = {0, 16, 186, 0, 110, 110, 0, 100, 1};
    const uint8_t* r = row.data();
    const struct {
        int from, to, noSelect, onlyFrnt;
    } cases[] = {
        {1, 4, 1, 0}, {1, 5, 0, 0}, {4, 7, 0, 1}, {5, 6, 0, 1}, {4, 8, 0, 0},
        {9, 9, 0, 0}, {1, 1, 1, 1}, {0, 3, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNoSelectLine(r, c.from, c.to), c.noSelect) << c.from << ".." << c.to;
        EXPECT_EQ(IsOnlyTranFrnt(r, c.from, c.to), c.onlyFrnt) << c.from << ".." << c.to;
    }
    // Without a row the answer is 0, not the 1 that an empty row of needles gets.
    EXPECT_EQ(IsNoSelectLine(nullptr, 1, 2), 0);
    EXPECT_EQ(IsOnlyTranFrnt(nullptr, 1, 2), 0);
}

TEST_F(ActStep, StepTestsLookOnlyAtNeedlesAtThatStep) {
    // 20 knits in step 1 and transfers in step 2.
    const Row atTwo = MakeRow({{20, 2}});
    const Row atOne = MakeRow({{20, 1}});
    const uint8_t* c2 = atTwo.codes.data();
    EXPECT_EQ(HasStepTran(c2, atTwo.steps.data(), 1, act_, 2), 1);
    // The code does have a knit in step 1, but the needle has already left that step.
    EXPECT_EQ(HasStepTran(c2, atTwo.steps.data(), 1, act_, 1), 0);
    EXPECT_EQ(HasStepKnit(c2, atTwo.steps.data(), 1, act_, 1), 0);
    EXPECT_EQ(HasStepKnit(atOne.codes.data(), atOne.steps.data(), 1, act_, 1), 1);
    EXPECT_EQ(HasStepTran(atOne.codes.data(), atOne.steps.data(), 1, act_, 2), 0);

    // The last argument of HasStepRock is an offset, not a step. At step 2 code 31 holds 97, which
    // is +1, and code 51 holds 65, which is -1. Offset 0 must find nothing, or needles without any
    // racking would match.
    const Row rack = MakeRow({{31, 2}, {51, 2}});
    EXPECT_EQ(HasStepRock(rack.codes.data(), rack.steps.data(), 2, act_, 1), 1);
    EXPECT_EQ(HasStepRock(rack.codes.data(), rack.steps.data(), 2, act_, -1), 1);
    EXPECT_EQ(HasStepRock(rack.codes.data(), rack.steps.data(), 2, act_, 2), 0);
    EXPECT_EQ(HasStepRock(rack.codes.data(), rack.steps.data(), 2, act_, 0), 0);

    // A step outside 1-3 has no action; the bed bytes of the record are not actions.
    const Row noStep = MakeRow({{1, 0}, {3, 4}});
    EXPECT_EQ(HasStepKnit(noStep.codes.data(), noStep.steps.data(), 2, act_, 0), 0);
    EXPECT_EQ(HasStepKnit(noStep.codes.data(), noStep.steps.data(), 2, act_, 4), 0);

    EXPECT_EQ(HasStepTran(nullptr, atOne.steps.data(), 1, act_, 1), 0);
    EXPECT_EQ(HasStepKnit(atOne.codes.data(), nullptr, 1, act_, 1), 0);
    EXPECT_EQ(HasStepRock(rack.codes.data(), rack.steps.data(), 2, nullptr, 1), 0);
}

// The third number is the needle just after the fake transfers in a run, or -1 when it has none.
// In the first row needles 0 to 3 form a run with a fake at 1, giving 2; needles 5 and 6 are both
// fakes, giving 7, which lies past the run. It can lie past the row as well: a single 252 gives 1.
// With needle 3 still at step 1, the first run ends at 2.
TEST_F(ActStep, TransferRunsWithFakeTransferNeedles) {
    // Every code here transfers in step 2; 157, 197 and 253 are fake transfers.
    const struct {
        std::vector<Needle> needles;
        Runs expected;
    } cases[] = {
        {{{20, 2}, {157, 2}, {30, 2}, {20, 2}, {0, 2}, {197, 2}, {253, 2}, {0, 2}, {30, 2}, {20, 2}},
         {{0, 3, 2}, {5, 6, 7}, {8, 9, -1}}},
        {{{20, 2}, {157, 2}, {30, 2}, {20, 1}, {0, 2}, {197, 2}, {253, 2}, {0, 2}, {30, 2}, {20, 2}},
         {{0, 2, 2}, {5, 6, 7}, {8, 9, -1}}},
        {{{252, 2}}, {{0, 0, 1}}},
        {{{0, 2}, {20, 2}}, {{1, 1, -1}}},
        {{{1, 2}, {20, 3}, {110, 2}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const Row r = MakeRow(c.needles);
        EXPECT_EQ(StepRuns(r, 2), c.expected);
    }
    // Step-3 transfers are found at step 3 only.
    const Row third = MakeRow({{60, 3}, {60, 3}, {60, 2}});
    EXPECT_EQ(StepRuns(third, 3), (Runs{{0, 1, -1}}));
}

// Callers reuse one vector from pass to pass, so old sections must go even when nothing is found
// or the row is null.
TEST_F(ActStep, RunsClearTheirVectorFirst) {
    std::vector<tagTRANSECT> s = {{5, 6, 7}};
    const Row r = MakeRow({{1, 1}});
    GetStepTranSect(s, r.codes.data(), r.steps.data(), 1, act_, 1);
    EXPECT_TRUE(s.empty());
    s = {{5, 6, 7}};
    GetRockValueSect(s, r.codes.data(), r.steps.data(), 1, act_, 1, noCables_);
    EXPECT_TRUE(s.empty());
    s = {{5, 6, 7}};
    GetStepTranSect(s, nullptr, r.steps.data(), 1, act_, 1);
    EXPECT_TRUE(s.empty());
}

TEST_F(ActStep, RackingRunsByOffset) {
    // 31: +1, 21: -1, 41: +1, 51: -1 in step 2; 1 is a plain knit.
    const Row r = MakeRow({{31, 2}, {31, 2}, {0, 2}, {21, 2}, {21, 2}, {41, 2}, {51, 2}, {31, 2}});
    // Needles 5 and 7 have the same offset but stay apart, because needle 6 racks the other way.
    EXPECT_EQ(RockRuns(r, 1, noCables_), (Runs{{0, 1, -1}, {5, 5, -1}, {7, 7, -1}}));
    EXPECT_EQ(RockRuns(r, -1, noCables_), (Runs{{3, 4, -1}, {6, 6, -1}}));
    EXPECT_EQ(RockRuns(r, 2, noCables_), Runs{});
    // Asking for offset 0 gives no runs, although needle 2 is empty and racks by nothing.
    EXPECT_EQ(RockRuns(r, 0, noCables_), Runs{});

    // A needle still at step 1 has no racking yet.
    Row early = r;
    early.steps[0] = 1;
    EXPECT_EQ(RockRuns(early, 1, noCables_), (Runs{{1, 1, -1}, {5, 5, -1}, {7, 7, -1}}));

    // Modes name offsets: 4 is +1, 5 is -1; other modes leave the vector alone.
    std::vector<tagTRANSECT> s;
    GetRockTranSect(s, r.codes.data(), r.steps.data(), r.Width(), act_, 4, noCables_);
    EXPECT_EQ(ToRuns(s), (Runs{{0, 1, -1}, {5, 5, -1}, {7, 7, -1}}));
    GetRockTranSect(s, r.codes.data(), r.steps.data(), r.Width(), act_, 5, noCables_);
    EXPECT_EQ(ToRuns(s), (Runs{{3, 4, -1}, {6, 6, -1}}));
    // The vector still holds the runs from mode 5, and that is what is expected: a mode outside 4
    // to 35 neither fills nor clears it. GetRockValueSect differs here, as it clears the vector
    // first.
    for (int mode : {0, 3, 36, 255}) {
        GetRockTranSect(s, r.codes.data(), r.steps.data(), r.Width(), act_, mode, noCables_);
        EXPECT_EQ(ToRuns(s), (Runs{{3, 4, -1}, {6, 6, -1}})) << mode;
    }
}

// The racking codes of step 2: front to back +1..+16 and -1..-16 needles.
uint8_t RackCode(int offset) {
    // Two code ranges per direction, split after 7 needles: +7 is 37 and +8 is 198, -7 is 27 and
    // -8 is 188. The offset must not be 0, which would give 20, a code that transfers without
    // racking.
    const int k = offset > 0 ? offset : -offset;
    if (offset > 0) return static_cast<uint8_t>(k <= 7 ? 30 + k : 190 + k);
    return static_cast<uint8_t>(k <= 7 ? 20 + k : 180 + k);
}

TEST_F(ActStep, RackingModesFollowTheOffsetOrder) {
    // Modes 4..35 are +1, -1, +2, -2, ... +16, -16.
    int offsets[32];
    // Puts +k at index 2k - 2 and -k right behind it, so the mode is 2k + 2 for +k and 2k + 3 for
    // -k. For k = 3 these are modes 8 and 9.
    for (int k = 1; k <= 16; ++k) {
        offsets[2 * (k - 1)] = k;
        offsets[2 * (k - 1) + 1] = -k;
    }
    ASSERT_EQ(RackCode(1), 31);
    ASSERT_EQ(RackCode(-7), 27);
    ASSERT_EQ(RackCode(8), 198);
    ASSERT_EQ(RackCode(-16), 196);

    // One needle per offset, in reverse mode order so the scan order does not help.
    std::vector<Needle> all;
    // Needle n gets offsets[31 - n], so +1 stands on the last needle. Finding mode 4 then proves
    // that the mode order decides, not the needle order.
    for (int i = 31; i >= 0; --i) all.push_back({RackCode(offsets[i]), 2});
    const Row full = MakeRow(all);
    EXPECT_EQ(Mode(full, noCables_), 4);

    for (int i = 0; i < 32; ++i) {
        const int mode = i + 4;
        SCOPED_TRACE(testing::Message() << "mode " << mode << " offset " << offsets[i]);
        // The empty needle in front must be passed over, even though it stands at the same step.
        const Row one = MakeRow({{0, 2}, {RackCode(offsets[i]), 2}});
        EXPECT_EQ(Mode(one, noCables_), mode);

        std::vector<tagTRANSECT> s;
        GetRockTranSect(s, full.codes.data(), full.steps.data(), full.Width(), act_, mode, noCables_);
        // Each offset occurs once, so its run is the single needle 31 - i.
        EXPECT_EQ(ToRuns(s), (Runs{{31 - i, 31 - i, -1}}));
    }
}

// The smallest mode that has work wins: 1 for step 1 transfers, 2 for step 1 knitting, 3 for step
// 2 transfers, 4 to 35 for racking in mode order, 36 for step 3 transfers, 0 for none. Code 33 at
// step 2 racks by +3, which is mode 8, and goes before a step 3 transfer at 36. Mode 2 takes in
// more than IsKnitAction does: code 184 acts with 14 in step 1, which that function refuses.
TEST_F(ActStep, SeparateModeOrderOfPasses) {
    const struct {
        const char* what;
        std::vector<Needle> needles;
        int expected;
    } cases[] = {
        {"nothing to do", {}, 0},
        {"empty needles", {{0, 1}, {0, 2}}, 0},
        {"transfer in step 1", {{100, 1}}, 1},
        {"knit in step 1", {{1, 1}}, 2},
        {"drop both beds counts as knitting", {{184, 1}}, 2},
        {"back drop counts as knitting", {{17, 1}}, 2},
        {"press counts as knitting", {{177, 1}}, 2},
        {"back tuck with drop counts as knitting", {{185, 1}}, 2},
        {"fake transfer is neither", {{235, 1}}, 0},
        {"transfer in step 2", {{20, 2}}, 3},
        {"only step-3 transfers", {{60, 3}, {80, 3}}, 36},
        {"racking in step 3", {{61, 3}}, 4},
        {"+2 comes before -2", {{22, 2}, {32, 2}}, 6},
        {"-1 comes before +2", {{32, 2}, {21, 2}}, 5},
        {"racked back-to-front letter", {{51, 2}}, 5},
        {"racking before step-3 transfer", {{60, 3}, {33, 2}}, 8},
        {"step-1 transfer first", {{1, 1}, {100, 1}}, 1},
        {"step-1 knit before step-2 transfer", {{20, 2}, {1, 1}}, 2},
        {"step-2 transfer before racking", {{31, 2}, {20, 2}}, 3},
        {"density increase with racking", {{116, 2}}, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(Mode(MakeRow(c.needles), noCables_), c.expected) << c.what;
}

// Cable fixture: a cable of a left section [0, L-1] and a right section [L, L+R-1].
// The left section's distance is R, the right's -L; a cable transfer racks by
// minus that distance.
std::vector<SuoguPair> Cable(int at, int left, int right, uint8_t leftCode, uint8_t rightCode) {
    // Section ends are inclusive needle indexes from 0: Cable(4, 2, 1, ...) covers 4 to 5 on the
    // left and 6 to 6 on the right. The casts are needed because braces refuse to narrow an int.
    const tagSUOGU l = {leftCode, static_cast<int16_t>(at), static_cast<int16_t>(at + left - 1), 0};
    const tagSUOGU r = {rightCode, static_cast<int16_t>(at + left),
                        static_cast<int16_t>(at + left + right - 1), 0};
    return {{l, r}};
}

// Lays the needles in the order of the sections in Cable, so both must be given the same widths
// and codes or the sections will not match the row.
std::vector<Needle> CableNeedles(int left, int right, uint8_t leftCode, uint8_t rightCode,
                                 uint8_t step) {
    std::vector<Needle> out;
    for (int i = 0; i < left; ++i) out.push_back({leftCode, step});
    for (int i = 0; i < right; ++i) out.push_back({rightCode, step});
    return out;
}

// The sign turns between distance and offset, and the offset then gives the mode. With 2 needles
// on the left, 3 on the right and H on the left, the distance is +3, the offset -3 and the mode 2
// * 3 + 3 = 9. The H section decides, so swapping the codes gives distance -2, offset +2 and mode
// 6.
TEST_F(ActStep, CableModesFromTheCableDistance) {
    // 29 carries H in step 3, 28 carries -H; both knit in step 1.
    const struct {
        int left, right;
        uint8_t leftCode, rightCode;
        int expected;
    } cases[] = {
        {2, 1, 29, 28, 5},   // H on the left: distance +1 -> offset -1
        {2, 3, 29, 28, 9},   // +3 -> -3
        {2, 3, 28, 29, 6},   // H on the right: distance -2 -> offset +2
        {1, 2, 28, 29, 4},   // -1 -> +1
        {1, 16, 29, 28, 35}, // +16 -> -16
        {15, 1, 28, 29, 32}, // -15 -> +15
        {16, 1, 28, 29, 0},  // a distance of -16 has no mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left << " right " << c.right << " codes "
                                        << int(c.leftCode) << "/" << int(c.rightCode));
        const Row r = MakeRow(CableNeedles(c.left, c.right, c.leftCode, c.rightCode, 3));
        const auto pairs = Cable(0, c.left, c.right, c.leftCode, c.rightCode);
        EXPECT_EQ(GetSuoguTranMode(pairs, r.codes.data(), r.steps.data(), r.Width(), act_),
                  c.expected);
        // All needles stand at step 3 with nothing but cable moves, so the general choice must
        // agree with the cable function.
        EXPECT_EQ(Mode(r, pairs), c.expected);
    }
}

TEST_F(ActStep, CableRunsAndModeChoice) {
    // Left section 0-2 (28: -H), right section 3 (29: H), all at step 3. The left
    // distance +1 racks -1 (mode 5); the right distance -3 racks +3 (mode 8).
    const Row r = MakeRow(CableNeedles(3, 1, 28, 29, 3));
    const auto pairs = Cable(0, 3, 1, 28, 29);
    EXPECT_EQ(RockRuns(r, -1, pairs), (Runs{{0, 2, -1}}));
    EXPECT_EQ(RockRuns(r, 3, pairs), (Runs{{3, 3, -1}}));
    // The left distance is +1, but needles rack by minus the distance, so offset +1 finds none.
    EXPECT_EQ(RockRuns(r, 1, pairs), Runs{});
    // A needle carries H, so the -H needles do not count although their mode is smaller.
    EXPECT_EQ(GetSuoguTranMode(pairs, r.codes.data(), r.steps.data(), r.Width(), act_), 8);
    EXPECT_EQ(Mode(r, pairs), 8);
    // With the H needle still at step 1, the -H needles give the mode.
    Row noUp = r;
    noUp.steps[3] = 1;
    EXPECT_EQ(GetSuoguTranMode(pairs, noUp.codes.data(), noUp.steps.data(), 4, act_), 5);
    // Without a cable list the cable needles rack by nothing.
    EXPECT_EQ(RockRuns(r, -1, noCables_), Runs{});
    // H alone has an amount of 0, so with no cable to supply a distance the row seems to have
    // nothing left to do.
    EXPECT_EQ(Mode(r, noCables_), 0);

    // The smaller of the racking mode and the cable mode.
    std::vector<Needle> withRack = CableNeedles(3, 1, 28, 29, 3);
    withRack.push_back({31, 2});  // +1: mode 4
    EXPECT_EQ(Mode(MakeRow(withRack), pairs), 4);
    // Code 23 holds 180 - 23 = 157 in step 2, which racks by -3. Its mode 9 now loses to the
    // cable's 8, where the +1 before it won with 4.
    withRack.back() = {23, 2};  // -3: mode 9
    EXPECT_EQ(Mode(MakeRow(withRack), pairs), 8);

    // A cable needle in no cable has no mode and does not hide the others.
    std::vector<Needle> stray = CableNeedles(3, 1, 28, 29, 3);
    stray.push_back({0, 1});
    // Needle 5 carries H but lies outside the cable's needles 0 to 3, so no distance can be found
    // for it.
    stray.push_back({29, 3});
    EXPECT_EQ(Mode(MakeRow(stray), pairs), 8);

    // Two cables: the smallest mode wins; the second cable's H needles (4-5) have
    // distance +1, mode 5.
    std::vector<Needle> two = CableNeedles(3, 1, 28, 29, 3);
    const std::vector<Needle> second = CableNeedles(2, 1, 29, 28, 3);
    two.insert(two.end(), second.begin(), second.end());
    std::vector<SuoguPair> both = pairs;
    // Starts at needle 4, right behind the first cable, matching the needles just appended. Alone
    // the first cable gives 8; the second gives 5 and wins.
    const auto other = Cable(4, 2, 1, 29, 28);
    both.insert(both.end(), other.begin(), other.end());
    const Row twoRow = MakeRow(two);
    EXPECT_EQ(GetSuoguTranMode(both, twoRow.codes.data(), twoRow.steps.data(), twoRow.Width(), act_),
              5);
    EXPECT_EQ(Mode(twoRow, both), 5);
}

}  // namespace act_step_test
