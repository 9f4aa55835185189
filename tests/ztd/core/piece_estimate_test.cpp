#include "ztd/core/piece_estimate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/win/byte_order.h"
#include "stovik/core/carriage_speed.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/program_folder.h"

namespace ztd {
namespace piece_estimate_test {

using stovik_test::LineBytes;

constexpr uint32_t kKind2Gauge12 = 0x0200000C;
constexpr double kPitch12 = 0.0254 / 12;
constexpr double kTolerance = 1e-4;

const std::vector<uint8_t> kNoNeedles(10, 0);
const stovik::NeedleRowsView kNoRows{kNoNeedles, 10, 1};

// Speed index 1 has speed setting `setting`; the machine parameters are all 0.
PanelBuffers SideFiles(uint8_t setting) {
    PanelBuffers b;
    b.sideFiles.spd.emplace();
    b.sideFiles.spd->fill(0);
    (*b.sideFiles.spd)[32] = setting;
    b.sideFiles.spr.emplace();
    b.sideFiles.spr->fill(0);
    return b;
}

// A row at speed index 1 that selects nothing.
LineBytes Row(std::initializer_list<std::pair<int, uint8_t>> bytes = {}) {
    LineBytes line{};
    line[93] = 1;
    for (const auto& [at, v] : bytes) line[static_cast<size_t>(at)] = v;
    return line;
}

float Estimate(const std::vector<LineBytes>& rows, const PanelBuffers& buffers, uint32_t word) {
    return EstimatePieceTime(stovik_test::ToLines(rows), kNoRows, buffers, word);
}

TEST(ZtdPieceTime, SpeedTablesOfThisProgram) {
    // The pass table is the simulation's pass table one setting further on.
    for (int s = 20; s <= 104; ++s) {
        EXPECT_EQ(PassSpeeds().At(s), stovik::PassSpeeds(0).At(s + 1)) << s;
        EXPECT_EQ(TurningSpeeds().At(s), stovik::TurningSpeeds().At(s)) << s;
    }
    const std::pair<int, double> pass[] = {{19, 0},    {20, 0.40},  {21, 0.41}, {25, 0.42},
                                           {63, 0.71}, {99, 1.51},  {100, 1.53}, {104, 1.53},
                                           {105, 0},   {0, 0}};
    for (const auto& [s, speed] : pass) EXPECT_EQ(PassSpeeds().At(s), speed) << s;
    const std::pair<int, double> turning[] = {{19, 0}, {20, 0.25}, {22, 0.26}, {83, 0.60},
                                              {104, 1.10}, {105, 0}};
    for (const auto& [s, speed] : turning) EXPECT_EQ(TurningSpeeds().At(s), speed) << s;
}

TEST(ZtdPieceTime, PassMethod) {
    // Two rows of one needle: a light turn each (the first sets the flag, the second
    // clears it), at setting 49 (0.56 m/s).
    const double row = 0.06 + 4 * kPitch12 + 0.172;
    EXPECT_NEAR(Estimate({Row(), Row()}, SideFiles(49), kKind2Gauge12), 2 * row / 0.56 + 0.48,
                kTolerance);
    // A transfer adds 0.02 to its row and the next.
    EXPECT_NEAR(Estimate({Row({{2, 1}}), Row()}, SideFiles(49), kKind2Gauge12),
                2 * (row + 0.02) / 0.56 + 0.48, kTolerance);
}

TEST(ZtdPieceTime, NoSpeedNoGaugeOrNoFilesGiveZero) {
    const std::vector<LineBytes> rows = {Row(), Row()};
    EXPECT_GT(Estimate(rows, SideFiles(49), kKind2Gauge12), 0.0f);
    for (const uint8_t setting : {0, 1, 19, 105, 200})
        EXPECT_EQ(Estimate(rows, SideFiles(setting), kKind2Gauge12), 0.0f) << int(setting);
    EXPECT_EQ(Estimate(rows, SideFiles(49), 0x02000000), 0.0f);  // gauge 0
    EXPECT_EQ(Estimate({Row(), Row({{93, 33}})}, SideFiles(49), kKind2Gauge12), 0.0f);
    EXPECT_EQ(Estimate({Row(), Row({{93, 0}})}, SideFiles(49), kKind2Gauge12), 0.0f);

    PanelBuffers noSpr = SideFiles(49);
    noSpr.sideFiles.spr.reset();
    EXPECT_EQ(Estimate(rows, noSpr, kKind2Gauge12), 0.0f);
    // The pass method of another controller type: its side files are never loaded.
    PanelBuffers prmOnly;
    prmOnly.prm.emplace();
    prmOnly.set.emplace();
    EXPECT_EQ(Estimate(rows, prmOnly, 0x1200000C), 0.0f);
}

TEST(ZtdPieceTime, RepeatRowsOutsideTheProgramAddNothing) {
    const auto withBlock = [](uint16_t first, uint16_t last) {
        std::vector<LineBytes> rows(6, Row());
        stovik_test::SetLoop(rows[5], first, last, 2);
        return Estimate(rows, SideFiles(49), kKind2Gauge12);
    };
    EXPECT_FLOAT_EQ(withBlock(0, 2), withBlock(1, 2));
    EXPECT_FLOAT_EQ(withBlock(5, 9), withBlock(5, 6));
    EXPECT_FLOAT_EQ(withBlock(7, 9), withBlock(0, 0));
    EXPECT_GT(withBlock(1, 2), withBlock(0, 0));
}

class ZtdPieceTimeTurning : public ::testing::Test {
protected:
    zt_test::ScopedProgramFolder program_;  // no zt.ini: 12 needles per inch
};

TEST_F(ZtdPieceTimeTurning, SideFilesOfControllerType0) {
    PanelBuffers b = SideFiles(50);  // 0.34 m/s
    b.sideFiles.yrn.emplace();
    b.sideFiles.yrn->fill(0);
    (*b.sideFiles.yrn)[1] = 10;
    // 11 needles on the first row (10 of turn 2), 1 on the second.
    const double expected = (12 * kPitch12 + 0.48) / 0.34 + 0.48;
    EXPECT_NEAR(Estimate({Row({{108, 2}}), Row()}, b, 0x01000000), expected, kTolerance);
    EXPECT_EQ(Estimate({Row(), Row()}, SideFiles(105), 0x01000000), 0.0f);
}

TEST_F(ZtdPieceTimeTurning, PrmOfOtherControllerTypes) {
    PanelBuffers b;
    b.prm.emplace();
    b.prm->fill(0);
    b.set.emplace();
    b.set->fill(0);
    auto& prm = *b.prm;
    zt::PutU16LE(prm.data() + 512 + 2, 50);        // speed record 1: 0.34 m/s
    zt::PutU16LE(prm.data() + 512 + 23 * 16 + 2, 60);  // speed record 24: 0.40 m/s
    zt::PutU16LE(prm.data() + 1538 + 2, 10);       // turning distance of system 2
    ASSERT_TRUE(program_.WriteIni("[MachineType]\nStitchNum=14\n"));
    const double pitch = 0.0254 / 14;

    const double expected = (11 * pitch + 0.24) / 0.34 + (pitch + 0.24) / 0.40 + 0.48;
    EXPECT_NEAR(Estimate({Row({{108, 2}}), Row({{93, 24}})}, b, 0x11000000), expected, kTolerance);
    EXPECT_EQ(Estimate({Row(), Row({{93, 25}})}, b, 0x11000000), 0.0f);  // 24 speed records

    // The turning method of another controller type needs the .SET as well.
    b.set.reset();
    EXPECT_EQ(Estimate({Row()}, b, 0x11000000), 0.0f);
}

}  // namespace piece_estimate_test
}  // namespace ztd
