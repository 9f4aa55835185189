// Drawing one macro run from its module: the five ways a run is fitted to its source.

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "tests/ulmo/smart/macro_fixture.h"
#include "ulmo/smart/macro_paint.h"

namespace zt_test {
namespace macro_paint_test {

constexpr int kWidth = 40;
constexpr int kRows = 30;

// Source offset j of content row k carries the code 1 + j + 10k.
std::vector<uint8_t> Offsets(int count, int k = 0) {
    std::vector<uint8_t> codes;
    for (int j = 0; j < count; ++j) codes.push_back(static_cast<uint8_t>(1 + j + 10 * k));
    return codes;
}

// The cells a plan leaves, later ones over earlier ones: {k, needle} -> code.
std::map<std::pair<int, int>, uint8_t> Drawn(const MacroPaint& paint) {
    std::map<std::pair<int, int>, uint8_t> out;
    for (const MacroCell& c : paint.cells) out[{c.k, c.needle}] = c.code;
    return out;
}

// Expansion row k over needles first..last as drawn (0 where nothing lands).
std::vector<uint8_t> Row(const MacroPaint& paint, int k, int first, int last) {
    const auto cells = Drawn(paint);
    std::vector<uint8_t> row;
    for (int n = first; n <= last; ++n) {
        const auto it = cells.find({k, n});
        row.push_back(it == cells.end() ? 0 : it->second);
    }
    return row;
}

MacroRun Run130(int first, int last, int srcFirst, int srcLast) {
    return MacroRun{130, first, last, 0, srcFirst, srcLast};
}

TEST(MacroPaint, ANarrowerRunTakesTheRightEndOfItsSourceWhenRightAnchored) {
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(6, 130), {{1, 12, Offsets(6)}});
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(3, 6, 1, 6), m, 1, paint), 0);
    EXPECT_EQ(paint.top, 0);
    EXPECT_EQ(Row(paint, 0, 1, 8), (std::vector<uint8_t>{0, 0, 3, 4, 5, 6, 0, 0}));
    // Left-anchored, the same run takes the left end.
    src.OptRow(3)[ZT_OPT::kSmallPicShift] = 2;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(3, 6, 1, 6), m, 1, paint), 0);
    EXPECT_EQ(Row(paint, 0, 3, 6), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(MacroPaint, WrapModeLaysTheUnitInStepWithTheNeedleBed) {
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(5, 130), {{1, 0, Offsets(5)}},
                                         {0, 1, 1, 1, 0}, {}, 1, 103);
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(20, 31, 1, 5), m, 1, paint), 0);
    const std::vector<uint8_t> row = Row(paint, 0, 20, 31);
    EXPECT_EQ(row.front(), 1);  // offset 0
    EXPECT_EQ(row.back(), 5);   // offset 4
    for (int n = 21; n <= 30; ++n) EXPECT_EQ(row[n - 20], 1 + 1 + (n - 1) % 3) << n;
    EXPECT_EQ(paint.top, 0);
}

TEST(MacroPaint, ColumnStretchClimbsOneRowPerPassOverTheUnit) {
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(3, 130), {{1, 1, Offsets(3)}},
                                         {1, 1, 1}, {1, 1, 1});
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(1, 9, 1, 3), m, 1, paint), 0);
    EXPECT_EQ(paint.top, 2);
    EXPECT_EQ(Row(paint, 0, 1, 9), (std::vector<uint8_t>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Row(paint, 1, 1, 9), (std::vector<uint8_t>{0, 0, 0, 1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(Row(paint, 2, 1, 9), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 1, 2, 3}));
    // Every row drawn takes the record of the one segment row.
    EXPECT_EQ(paint.merges, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));

    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(1, 10, 1, 3), m, 1, paint), 0);
    EXPECT_EQ(paint.top, 3);
    EXPECT_EQ(Row(paint, 3, 1, 10), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(MacroPaint, ARowWithoutStretchSitsOnTopOfTheStairsBelowIt) {
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(3, 130),
                                         {{1, 11, Offsets(3)}, {1, 0, Offsets(3, 1)}}, {1, 1, 1}, {1, 1, 1});
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(1, 6, 1, 3), m, 1, paint), 0);
    // Right-anchored stairs on rows 0 and 1; the plain row lands above them.
    EXPECT_EQ(Row(paint, 0, 1, 6), (std::vector<uint8_t>{0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(Row(paint, 1, 1, 6), (std::vector<uint8_t>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(Row(paint, 2, 1, 6), (std::vector<uint8_t>{11, 12, 13, 11, 12, 13}));
    EXPECT_EQ(paint.top, 2);
}

TEST(MacroPaint, EqualWidthsCopyWhateverTheModuleMark) {
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(4, 130), {{1, 1, Offsets(4)}},
                                         {1, 1, 1, 1}, {1, 1, 1, 1}, 100);
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(5, 8, 1, 4), m, 1, paint), 0);
    EXPECT_EQ(paint.top, 0);
    EXPECT_EQ(Row(paint, 0, 5, 8), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(MacroPaint, BlockStretchRepeatsTheUnitByTheStepAndClimbs) {
    // Ws 4 with the unit on offsets 1-2; a head row filled with the unit (byte 5 = 255)
    // and one block row, right-anchored with step 2, over a run of 8.
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(4, 130),
                                         {{1, 255, Offsets(4)}, {1, 12, Offsets(4, 1)}}, {0, 1, 1, 0},
                                         {0, 1, 1, 0}, 100);
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(1, 8, 1, 4), m, 1, paint), 0);
    EXPECT_EQ(Row(paint, 0, 1, 8), (std::vector<uint8_t>{1, 2, 3, 2, 3, 2, 3, 4}));
    // Three repeats of offsets 2, 1 from needle 7 leftwards, each a row higher.
    EXPECT_EQ(Row(paint, 1, 1, 8), (std::vector<uint8_t>{0, 0, 0, 0, 0, 12, 13, 0}));
    EXPECT_EQ(Row(paint, 2, 1, 8), (std::vector<uint8_t>{0, 0, 0, 12, 13, 0, 0, 0}));
    EXPECT_EQ(Row(paint, 3, 1, 8), (std::vector<uint8_t>{0, 12, 13, 0, 0, 0, 0, 0}));
    EXPECT_EQ(paint.top, 3);

    // Left-anchored the repeats start at the unit's place and go rightwards.
    src.OptRow(4)[ZT_OPT::kSmallPicShift] = 2;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), Run130(1, 8, 1, 4), m, 1, paint), 0);
    EXPECT_EQ(Row(paint, 0, 1, 8), (std::vector<uint8_t>{1, 2, 3, 2, 3, 2, 3, 4}));
    EXPECT_EQ(Row(paint, 1, 1, 8), (std::vector<uint8_t>{0, 12, 13, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Row(paint, 3, 1, 8), (std::vector<uint8_t>{0, 0, 0, 0, 0, 12, 13, 0}));

    // Step 0 has no repeat count.
    src.OptRow(4)[ZT_OPT::kSmallPicShift] = 10;
    EXPECT_EQ(PlanMacroRun(SourceOf(src), Run130(1, 8, 1, 4), m, 1, paint), kMacroOutOfRange);
}

TEST(MacroPaint, PaintingClearsTheRunAndMergesTheModuleRecords) {
    TestPattern src(kWidth, kRows);
    const tagSMALLPIC m = AddMacroModule(src, 1, std::vector<uint8_t>(3, 130), {{1, 1, Offsets(3)}},
                                         {1, 1, 1}, {1, 1, 1});
    src.OptRow(3)[ZT_OPT::kKnitType] = 33;
    const MacroRun run = Run130(2, 7, 1, 3);
    MacroPaint paint;
    ASSERT_EQ(PlanMacroRun(SourceOf(src), run, m, 1, paint), 0);

    // Design row 1 is the macro row, one row was inserted by an earlier module: this
    // module's row 1 lands on design row 3; its canvas ends there.
    TestPattern design(kWidth, 4);
    design.SetRow(0, 1, {5, 130, 130, 130, 130, 130, 130, 5});
    design.OptRow(1)[ZT_OPT::kSmallPicMark] = 9;
    PaintMacroRun(design.Plane(0), kWidth, design.Opt(), ZT_OPT::kSize, 4, 1, 1, SourceOf(src), run, paint);
    EXPECT_EQ(design.GetRow(0, 1)[0], 5);
    EXPECT_EQ(design.GetRow(0, 1)[7], 5);
    EXPECT_EQ(std::vector<uint8_t>(design.Row(0, 1) + 1, design.Row(0, 1) + 7),
              (std::vector<uint8_t>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(design.Row(0, 3) + 1, design.Row(0, 3) + 7),
              (std::vector<uint8_t>{0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(design.OptRow(1)[ZT_OPT::kKnitType], 33);
    EXPECT_EQ(design.OptRow(1)[ZT_OPT::kSmallPicMark], 9);  // byte 3 is never merged
    EXPECT_EQ(design.OptRow(3)[ZT_OPT::kKnitType], 33);
    EXPECT_EQ(design.OptRow(2)[ZT_OPT::kKnitType], 0);
}

TEST(MacroPaint, MergeTakesNonZeroBytesAndTheWideCarrierWithACarrier) {
    struct Case {
        uint8_t gauze, wide;  // source bytes 59 and 67
        uint8_t wideAfter;
    };
    for (const Case c : {Case{0, 0, 7}, Case{0, 4, 4}, Case{3, 0, 0}, Case{3, 5, 5}}) {
        std::vector<uint8_t> target(ZT_OPT::kSize, 7), source(ZT_OPT::kSize, 0);
        source[ZT_OPT::kGauze1] = c.gauze;
        source[ZT_OPT::kWideGauze1] = c.wide;
        source[ZT_OPT::kSmallPicMark] = 2;
        source[ZT_OPT::kSmallPicCount] = 9;
        MergeMacroRowRecord(target.data(), source.data(), ZT_OPT::kSize);
        EXPECT_EQ(target[ZT_OPT::kWideGauze1], c.wideAfter);
        EXPECT_EQ(target[ZT_OPT::kGauze1], c.gauze != 0 ? c.gauze : 7);
        EXPECT_EQ(target[ZT_OPT::kSmallPicMark], 7);
        EXPECT_EQ(target[ZT_OPT::kSmallPicCount], 9);
        EXPECT_EQ(target[ZT_OPT::kKnitType], 7);
    }
}

}  // namespace macro_paint_test
}  // namespace zt_test
