/*
 * Checks the estimated knitting time of a piece against sums worked out by hand. Control lines and
 * parameter files are built in memory, turned into method inputs for either the pass method or the
 * turning method (kind 1), and handed to EstimatePieceTime with the matching speed table. Further
 * tests look at the parts the estimate rests on: the speed tables, the search for a selected
 * needle and the extent of a row. An empty result means the program or gauge was refused, while 0
 * means that speeds or files are missing.
 */
#include "stovik/core/piece_time.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "stovik/core/carriage_speed.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace piece_time_test {

using simpanel::ParameterFiles;
using stovik::NeedleRowsView;
using stovik_test::LineBytes;
using stovik_test::SetHalfBlock;
using stovik_test::SetLoop;
using stovik_test::ToLines;

constexpr uint32_t kKind2Gauge12 = 0x0200000C;
// Metres from one needle to the next at 12 needles per inch, about 0.00212.
constexpr double kPitch12 = 0.0254 / 12;
// A row of one needle's travel: the shortest pass and four needles more.
constexpr double kShortRow = 0.06 + 4 * kPitch12;
constexpr double kSpeed50 = 0.56;  // speed value 50, every machine kind but 1
// The estimate is a float and the expected values are doubles, so the two can't be compared
// exactly.
constexpr double kTolerance = 1e-4;

// Speed index 1 has speed value `speed`; the machine parameters are all 0.
ParameterFiles Files(uint8_t speed = 50) {
    ParameterFiles files;
    files.spd.emplace();
    files.spd->fill(0);
    (*files.spd)[32] = speed;
    files.spr.emplace();
    files.spr->fill(0);
    return files;
}

// A row at speed index 1 that selects nothing.
LineBytes Row(std::initializer_list<std::pair<int, uint8_t>> bytes = {}) {
    LineBytes line{};
    line[93] = 1;
    // Runs after the default index is set, so a pair for byte 93 replaces it.
    for (const auto& [at, v] : bytes) line[at] = v;
    return line;
}

// The simulation's estimates: without the .spd or the .spr they are 0.
std::optional<float> PassEstimate(const std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
                                  const ParameterFiles& files, uint32_t system) {
    // The width goes in because the .spr rule for the right end depends on it. Gauge 0 is not
    // caught here but by EstimatePieceTime, which is why it gives an empty result and not 0.
    const auto inputs = stovik::PassMethodInputs(files, system, rows.width);
    if (!inputs) return 0.0f;
    // The top four bits choose the speed table: 0x5200000C gives type 5.
    return stovik::EstimatePieceTime(lines, rows, *inputs, stovik::PassSpeeds(static_cast<int>(system >> 28)));
}
std::optional<float> TurningEstimate(const std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
                                     const ParameterFiles& files) {
    const auto inputs = stovik::TurningMethodInputs(files, rows.width);
    if (!inputs) return 0.0f;
    return stovik::EstimatePieceTime(lines, rows, *inputs, stovik::TurningSpeeds());
}

// Must stay above kNoRows: globals in one file are initialised in order, and kNoRows is built from
// this vector.
const std::vector<uint8_t> kNoNeedles(10, 0);
const NeedleRowsView kNoRows{kNoNeedles, 10, 1};

float Estimate(const std::vector<LineBytes>& rows, const ParameterFiles& files = Files(),
               uint32_t system = kKind2Gauge12, const NeedleRowsView& needles = kNoRows) {
    const std::vector<tagCNTLINE> lines = ToLines(rows);
    const std::optional<float> t = PassEstimate(lines, needles, files, system);
    // EXPECT and not ASSERT, because ASSERT needs a void function. The -1 returned for an empty
    // result can't match a real time, so the caller's comparison fails as well.
    EXPECT_TRUE(t.has_value());
    return t.value_or(-1.0f);
}

TEST(PieceTime, TurnsAndTransfersOfRowsThatSelectNothing) {
    struct Case {
        const char* name;
        std::vector<LineBytes> rows;
        double fixed;  // turn and transfer times of all rows
    } const cases[] = {
        {"idle rows: light turn, the next one light too", {Row(), Row(), Row()}, 3 * 0.172},
        {"system 2 works", {Row({{22, 2}}), Row()}, 0.344 + 0.172},
        {"next row uses system 1", {Row(), Row({{2, 2}})}, 0.344 + 0.172},
        {"after a light turn any row turns light", {Row(), Row({{22, 2}}), Row()}, 3 * 0.172},
        {"transfer adds to its row and the next", {Row({{2, 1}}), Row(), Row()}, 3 * 0.172 + 0.04},
        {"transfer code 6", {Row({{2, 6}}), Row(), Row()}, 3 * 0.172 + 0.04},
        {"transfer code 16 on the back bed", {Row({{12, 16}}), Row(), Row()}, 3 * 0.172 + 0.04},
        {"code 4 is no transfer here", {Row({{2, 4}}), Row(), Row()}, 3 * 0.172},
        {"two transfer rows", {Row({{2, 1}}), Row({{2, 1}}), Row()}, 0.344 + 2 * 0.172 + 0.06},
    };
    for (const Case& c : cases) {
        const double n = static_cast<double>(c.rows.size());
        // The turn and transfer amounts are divided by the speed together with the travel, so they
        // act as metres; the 0.24 per row is plain seconds. Three idle rows: (3 * 0.0685 + 0.516)
        // / 0.56 + 0.72, about 2.01 s. A full turn counts 0.344 and a light one 0.172. A transfer
        // adds 0.02 to its own row and to the next, and a row touched by two transfers gets it
        // once, hence 0.06 for two in a row.
        const double expected = (n * kShortRow + c.fixed) / kSpeed50 + 0.24 * n;
        EXPECT_NEAR(Estimate(c.rows), expected, kTolerance) << c.name;
    }
}

// Row 1 holds colour 1 on needles 10-29, row 2 colour 2 on needles 50-59.
std::vector<uint8_t> TwoRowNeedles() {
    std::vector<uint8_t> n(200, 0);
    for (int x = 10; x <= 29; ++x) n[x] = 1;
    for (int x = 50; x <= 59; ++x) n[100 + x] = 2;
    return n;
}

TEST(PieceTime, CarriageTravelsFromWhereTheLastRowLeftIt) {
    const std::vector<uint8_t> needles = TwoRowNeedles();
    const NeedleRowsView rows{needles, 100, 2};
    // Bit n of a selector stands for colour n, so 0x0002 picks colour 1 and 0x0004 colour 2. Each
    // row's travel here exceeds the shortest pass of 0.06 m (30 needles are 0.0635 m), so that
    // minimum doesn't hide the needle counts.
    LineBytes first = Row();
    SetHalfBlock(first, 0, 1, 0, 0x0002);
    LineBytes second = Row();
    SetHalfBlock(second, 0, 2, 0, 0x0004);

    // Needles travelled: 19 + 10 + 1 over 10-29 from 0, 9 + 30 + 1 over 50-59 from 29
    // (right to left), 0 + 50 + 1 back to 0 on the last row, which has no extent; 4 more
    // per row. With the .spr rule the right end moves by word 26 + width - word 48.
    struct Case {
        uint16_t mode;  // .spr word 2
        uint8_t flag;   // .spr byte 204
        int needles;
    } const cases[] = {{0, 0, 133}, {2, 1, 148}, {2, 0, 133}, {1, 1, 133}};
    // The rule needs both mode 2 and the flag. The shift is then 5 + 100 - 100 = 5 needles, and
    // the rows travel 24 + 10 + 1, 14 + 30 + 1 and 5 + 50 + 1, which with 12 extra needles makes
    // 148.
    for (const Case& c : cases) {
        ParameterFiles files = Files();
        zt::PutU16LE(files.spr->data() + 2, c.mode);
        zt::PutU16LE(files.spr->data() + 26, 5);
        zt::PutU16LE(files.spr->data() + 48, 100);
        (*files.spr)[204] = c.flag;
        const double expected = (c.needles * kPitch12 + 3 * 0.172) / kSpeed50 + 0.72;
        EXPECT_NEAR(Estimate({first, second, Row()}, files, kKind2Gauge12, rows), expected,
                    kTolerance)
            << c.needles;
    }
}

TEST(PieceTime, RepeatBlocksCountAsOftenAsTheyRepeat) {
    const double row = (kShortRow + 0.172) / kSpeed50;  // every idle row here
    struct Case {
        int closing;  // 0-based row that carries the block
        uint16_t first, last, count;
        int extraRows;
    } const cases[] = {
        {4, 3, 5, 2, 6},  // rows 3-5 twice more
        {2, 3, 5, 1, 1},  // rows 4 and 5 are not timed yet
        {4, 3, 5, 0, 0},
        {4, 5, 3, 2, 0},
    };
    for (const Case& c : cases) {
        std::vector<LineBytes> rows(6, Row());
        SetLoop(rows[c.closing], c.first, c.last, c.count);
        // Repeated rows add travel and turn time but not the fixed 0.24 s, which counts once per
        // line of the program. Rows 3-5 twice more give 12 row times but still 6 * 0.24. A block
        // with its ends reversed or a count of 0 adds nothing and is not refused.
        EXPECT_NEAR(Estimate(rows), (6 + c.extraRows) * row + 6 * 0.24, kTolerance)
            << c.first << "-" << c.last << " x" << c.count;
    }
}

TEST(PieceTime, RefusesBlocksOutsideTheProgramAndGaugeZero) {
    // Block rows count from 1, so with six rows 0 lies before the program and 7 after it. One end
    // outside is enough for a refusal.
    for (const auto& [first, last] : {std::pair{0, 2}, std::pair{5, 7}, std::pair{7, 7}}) {
        std::vector<LineBytes> rows(6, Row());
        SetLoop(rows[5], static_cast<uint16_t>(first), static_cast<uint16_t>(last), 1);
        const std::vector<tagCNTLINE> lines = ToLines(rows);
        EXPECT_FALSE(PassEstimate(lines, kNoRows, Files(), kKind2Gauge12))
            << first << "-" << last;
        EXPECT_FALSE(TurningEstimate(lines, kNoRows, Files()))
            << first << "-" << last;
    }
    // A plain row without a block leaves gauge 0 as the only reason for the refusal.
    const std::vector<tagCNTLINE> lines = ToLines({Row()});
    EXPECT_FALSE(PassEstimate(lines, kNoRows, Files(), 0x02000000));
}

TEST(PieceTime, WithoutSpeedOrMachineParametersTheEstimateIsZero) {
    const std::vector<tagCNTLINE> lines = ToLines({Row(), Row()});
    for (const bool dropSpd : {true, false}) {
        ParameterFiles files = Files();
        if (dropSpd) {
            files.spd.reset();
        } else {
            files.spr.reset();
        }
        // The missing file is noticed before the gauge, so even gauge 0 gives 0 here and not an
        // empty result.
        for (const uint32_t system : {kKind2Gauge12, 0x02000000u}) {
            EXPECT_EQ(PassEstimate(lines, kNoRows, files, system), 0.0f);
        }
        EXPECT_EQ(TurningEstimate(lines, kNoRows, files), 0.0f);
    }
}

TEST(PieceTime, SpeedValueOfTheRow) {
    struct Case {
        uint32_t system;
        uint8_t index;  // byte 93
        uint8_t value;  // .spd value of index 1
        double speed;
    } const cases[] = {
        {0x5200000C, 1, 1, 0.03},
        {0x5200000C, 1, 200, 0.03 + 0.014 * 119},  // above 120: the speed of 120
        {0x5200000C, 1, 0, 0.03},                  // 0: the speed of 1
        {0x5200000C, 0, 90, 0.03},                 // no index: speed value 1
        {0x5200000C, 33, 90, 0.03},
        {kKind2Gauge12, 1, 50, 0.56},
        {kKind2Gauge12, 1, 121, 1.53},
    };
    for (const Case& c : cases) {
        // With a single row the speed is the only unknown. The slowest speed of type 5, 0.03,
        // gives about 8.26 s, far from what any other speed in the cases would give.
        const double expected = (kShortRow + 0.172) / c.speed + 0.24;
        EXPECT_NEAR(Estimate({Row({{93, c.index}})}, Files(c.value), c.system), expected, kTolerance)
            << int(c.index) << " " << int(c.value);
    }
}

TEST(PieceTime, CarriageSpeedTables) {
    struct Case {
        int value;
        int type;
        double speed;
    } const cases[] = {
        {1, 0, 0.40},   {21, 0, 0.40},  {22, 0, 0.41}, {63, 0, 0.69},   {64, 0, 0.71},
        {100, 0, 1.51}, {101, 0, 1.53}, {120, 0, 1.53}, {121, 0, 1.53}, {0, 0, 0.40},
        {1, 5, 0.03},   {2, 5, 0.044},  {120, 5, 1.696}, {1, 3, 0.40},
    };
    for (const Case& c : cases) {
        // The values sit on both sides of each change of step. Values outside 1-120 are clamped to
        // the nearest end, and type 3 shares the table of type 0.
        EXPECT_NEAR(stovik::PassSpeeds(c.type).At(c.value), c.speed, 1e-12) << c.value << " " << c.type;
    }
    // Unlike the pass tables this one doesn't clamp: outside 20-104 the speed is 0, which the
    // estimate treats as a row without a speed.
    const std::pair<int, double> kind1[] = {{19, 0},    {20, 0.25}, {21, 0.25}, {22, 0.26},
                                            {82, 0.58}, {83, 0.60}, {104, 1.10}, {105, 0}};
    for (const auto& [value, speed] : kind1) {
        EXPECT_NEAR(stovik::TurningSpeeds().At(value), speed, 1e-12) << value;
    }
}

TEST(PieceTime, FindSelectedNeedle) {
    std::vector<uint8_t> needles(20, 0);
    needles[5] = 1;
    needles[9] = 2;
    needles[12] = 0x13;  // colour index 3: the low four bits
    // Side 0 asks for the lowest needle whose colour is selected and side 1 for the highest:
    // 0x0006 takes colours 1 and 2 and finds 5 and 9. When nothing matches, side 0 gives the width
    // and side 1 gives 0, so a later minimum or maximum over several selectors ignores the miss.
    const NeedleRowsView rows{needles, 20, 1};
    struct Case {
        unsigned selector;
        int row;
        int side;
        int needle;
    } const cases[] = {
        {0x0002, 0, 0, 5},  {0x0002, 0, 1, 5},  {0x0006, 0, 0, 5}, {0x0006, 0, 1, 9},
        {0x0008, 0, 1, 12}, {0x0001, 0, 0, 20}, {0x0001, 0, 1, 0}, // colour 0 never counts
        {0x0010, 0, 0, 20}, {0x0002, 1, 0, 20}, {0x0002, 1, 1, 0}, {0x0002, -1, 0, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stovik::FindSelectedNeedle(rows, c.selector, c.row, c.side), c.needle)
            << std::hex << c.selector << std::dec << " row " << c.row << " side " << c.side;
    }
}

TEST(PieceTime, RowExtent) {
    std::vector<uint8_t> needles(40, 0);
    for (int x = 0; x <= 3; ++x) needles[x] = 1;  // row 1
    needles[10] = 2;
    needles[15] = 3;
    needles[20 + 7] = 1;  // row 2
    const NeedleRowsView rows{needles, 20, 2};

    // Side 1 takes the larger of 10 and 3. Block rows count from 1, while the row passed to
    // GetRowExtent counts from 0.
    LineBytes both = Row();  // needles 10 and 0-3: side 0 passes over the 0
    SetHalfBlock(both, 0, 1, 0, 0x0004);
    SetHalfBlock(both, 3, 1, 0, 0, 0x0002);
    LineBytes nothingFound = Row();  // selects a colour row 2 lacks, and row 2's needle 7
    SetHalfBlock(nothingFound, 2, 2, 0, 0x0008, 0x0002);
    LineBytes onlyOne = Row();  // selector 1 does not count
    SetHalfBlock(onlyOne, 0, 1, 0, 0x0001);
    LineBytes beyond = Row();  // row 3 does not exist
    SetHalfBlock(beyond, 1, 3, 0, 0x0002);
    // Finds colour 3 on needle 15, and so supplies the extent for the two lines before it that
    // select nothing usable.
    LineBytes other = Row();
    SetHalfBlock(other, 0, 1, 0, 0x0008);

    // The last line repeats one that does select needles, to show that the last line has no extent
    // whatever it holds.
    const std::vector<tagCNTLINE> lines = ToLines({both, nothingFound, onlyOne, beyond, other, both});
    struct Case {
        int row;
        int left;
        int right;
    } const cases[] = {
        {0, 10, 10},  // the 0 of needle 0 is left out on side 0
        {1, 7, 7},    // a colour not found gives the width on side 0, 0 on side 1
        {2, 15, 15},  // from the next line that selects: line 4 (line 3 selects row 3)
        {3, 15, 15},
        {5, 0, 0},    // the last line
        {6, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stovik::GetRowExtent(lines, rows, c.row, 0), c.left) << c.row;
        EXPECT_EQ(stovik::GetRowExtent(lines, rows, c.row, 1), c.right) << c.row;
    }
}

class PieceTimeKind1 : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The inputs are built
    // anew for each estimate, so a new gauge takes effect at the next call.
    void Gauge(const char* value) {
        ASSERT_TRUE(dir_.WriteIni(std::string("[MachineType]\nStitchNum=") + value + "\n"));
    }
    zt_test::ScopedProgramFolder dir_;
};

TEST_F(PieceTimeKind1, TurnNeedlesOfTheYarnFileAndGaugeFromSettings) {
    ParameterFiles files = Files(50);  // 0.34 m/s
    files.yrn.emplace();
    files.yrn->fill(0);
    (*files.yrn)[1] = 10;
    // Byte 108 is the turn number, and turn n reads byte n - 1 of the .yrn: turn 2 finds the 10
    // set above, turn 5 finds 0.
    const std::vector<tagCNTLINE> lines = ToLines({Row({{108, 2}}), Row({{108, 5}})});

    // 11 needles on the first row (10 of turn 2), 1 on the second (no turn 5).
    const auto expected = [](double pitch) {
        // This method has no shortest pass, so an idle row travels a single needle. The 0.24
        // inside the brackets is divided by the speed, while the 0.48 outside is 0.24 s for each
        // of the two rows. At 12 needles per inch this gives about 1.97 s.
        return (11 * pitch + 0.24 + pitch + 0.24) / 0.34 + 0.48;
    };
    std::optional<float> t = TurningEstimate(lines, kNoRows, files);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, expected(0.0254 / 12), kTolerance);  // no zt.ini: 12 needles per inch

    Gauge("14");
    t = TurningEstimate(lines, kNoRows, files);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, expected(0.0254 / 14), kTolerance);

    // The .yrn is optional: without it the turn needles drop out and both rows travel one needle,
    // whereas a missing .spd or .spr makes the estimate 0.
    files.yrn.reset();
    t = TurningEstimate(lines, kNoRows, files);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, (2 * (0.0254 / 14) + 0.48) / 0.34 + 0.48, kTolerance);

    Gauge("0");
    EXPECT_FALSE(TurningEstimate(lines, kNoRows, files));
}

TEST_F(PieceTimeKind1, RowWithoutASpeedMakesTheEstimateZero) {
    struct Case {
        uint8_t index;
        uint8_t value;
    } const cases[] = {{0, 50}, {33, 50}, {1, 0}, {1, 19}, {1, 105}};
    for (const Case& c : cases) {
        // For index 0 or 33 the first row still has speed value 50, so one bad row is enough to
        // make the whole estimate 0.
        const std::vector<tagCNTLINE> lines = ToLines({Row(), Row({{93, c.index}})});
        ParameterFiles files = Files(50);
        (*files.spd)[32 + (c.index >= 1 && c.index <= 32 ? c.index - 1 : 0)] = c.value;
        EXPECT_EQ(TurningEstimate(lines, kNoRows, files), 0.0f)
            << int(c.index) << " " << int(c.value);
    }
}

}  // namespace piece_time_test
