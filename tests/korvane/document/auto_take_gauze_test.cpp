// Automatic carrier bring-in and take-out: where the runs of code 16 go.

#include "korvane/document/auto_take_gauze.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "korvane/compile/carrier_preview_commands.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/carrier_planning_scope.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/program_folder.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace auto_take_gauze_test {

constexpr int kW = 48;
constexpr size_t kStride = 48;
constexpr int kFirstStitch = 11;
constexpr int kLastStitch = 30;
constexpr int kTested = 2;  // the carrier most cases follow
constexpr uint8_t kOtherType = 40;

struct Mark {
    int row;
    int first;
    int last;
};

// Rows described by one letter each, every row knitting columns 11-30 with code 1:
// 'a' / 'b' the carrier knits left to right / right to left; 'x' carrier 5 and 'w'
// carrier `carrier` ± 8 knit instead (rows of knit type 40, which never take marks, so
// only the tested carrier's marks show); '-' a row without a direction.
struct Rows {
    Rows(const std::string& letters, int carrier) : height(static_cast<int>(letters.size())) {
        plane.assign(kStride * height, 0);
        records.assign(ZT_OPT::kSize * height, 0);
        plans.assign(height, tagGAUZEINFO{});
        const int partner = carrier <= 8 ? carrier + 8 : carrier - 8;
        for (int r = 1; r <= height; ++r) {
            std::memset(&Cell(kFirstStitch, r), 1, kLastStitch - kFirstStitch + 1);
            tagGAUZEINFO& plan = plans[r - 1];
            const char c = letters[r - 1];
            if (c == '-') continue;
            const int knits = c == 'x' ? 5 : c == 'w' ? partner : carrier;
            plan.wGauzeMask = static_cast<uint16_t>(1u << (knits - 1));
            plan.bDrt = c == 'a' ? 1 : c == 'b' ? 2 : static_cast<uint8_t>(1 + r % 2);
            plan.nLeftStart = kFirstStitch;
            plan.nRghtEnd = kLastStitch;
            if (c == 'x' || c == 'w') Record(r)[ZT_OPT::kKnitType] = kOtherType;
        }
    }
    uint8_t& Cell(int col, int row) { return plane[(row - 1) * kStride + col - 1]; }
    uint8_t* Record(int row) { return records.data() + (row - 1) * ZT_OPT::kSize; }
    std::vector<uint8_t> With(const std::vector<Mark>& marks) const {
        std::vector<uint8_t> want = plane;
        for (const Mark& m : marks)
            std::memset(&want[(m.row - 1) * kStride + m.first - 1], 16, m.last - m.first + 1);
        return want;
    }
    void Run(int carrier, uint8_t side, const TakeGauzeDistances& distances) {
        std::array<uint8_t, 16> sides{};
        sides[carrier - 1] = side;
        WriteTakeGauzeMarks(plane.data(), kW, records.data(), plans.data(), height, sides,
                            distances);
    }

    int height;
    std::vector<uint8_t> plane;
    std::vector<uint8_t> records;
    std::vector<tagGAUZEINFO> plans;
};

constexpr TakeGauzeDistances kDistances{4, 2, 7};

struct MarkCase {
    const char* name;
    const char* rows;
    int carrier;
    uint8_t side;  // 1 starts on the right
    TakeGauzeDistances distances;
    std::vector<Mark> marks;
};

// Knitting 11-30 everywhere: from the left a carrier parks at 11 - Outnum1 = 7, from the
// right at 30 + Outnum1 = 34.
const MarkCase kMarkCases[] = {
    {"Carrier1StaysInAtTheEnd", "ab", 1, 0, kDistances, {{1, 7, 10}}},
    {"Carrier8StaysInAtTheEnd", "ab", 8, 0, kDistances, {{1, 7, 10}}},
    {"OtherCarriersGoOutByOutnum1", "ab", kTested, 0, kDistances, {{1, 7, 10}, {2, 7, 10}}},
    {"FromTheRightSide", "ba", kTested, 1, kDistances, {{1, 31, 34}, {2, 31, 34}}},
    {"NoBringInTowardsAParkingOnTheFarSide", "ab", kTested, 1, kDistances, {{2, 7, 10}}},
    {"StaysInAlsoAfterALastUseBeforeTheEndRow", "abxxx", 8, 0, kDistances, {{1, 7, 10}}},
    {"GoesOutOnItsLastUseBeforeTheEndRow",
     "abxxx",
     kTested,
     0,
     kDistances,
     {{1, 7, 10}, {2, 7, 10}}},
    {"FiveRowsWithoutTheCarrierKeepOneStretch",
     "axxxxxb",
     kTested,
     0,
     kDistances,
     {{1, 7, 10}, {7, 7, 10}}},
    {"RowsWithoutDirectionDoNotCount",
     "axx-xxxb",
     kTested,
     0,
     kDistances,
     {{1, 7, 10}, {8, 7, 10}}},
    // Out by Outnum2 beyond the rows in between (30), in again from there.
    {"SixRowsTakeItOutAndBringItIn",
     "axxxxxxb",
     kTested,
     0,
     kDistances,
     {{1, 7, 10}, {1, 31, 32}, {8, 31, 32}, {8, 7, 10}}},
    {"Carrier1GoesOutByOutnum1BetweenUses",
     "axxxxxxb",
     1,
     0,
     kDistances,
     {{1, 7, 10}, {1, 31, 34}, {8, 31, 34}}},
    {"PartnerInBetweenParksByOutnum3",
     "awwwwwwb",
     kTested,
     0,
     kDistances,
     {{1, 7, 10}, {1, 31, 37}, {8, 31, 37}, {8, 7, 10}}},
    {"PartnerOfAHighCarrier",
     "awwwwwwb",
     12,
     0,
     kDistances,
     {{1, 7, 10}, {1, 31, 37}, {8, 31, 37}, {8, 7, 10}}},
    {"LeftwardTakeOutBeforeTheRowsInBetween",
     "bxxxxxxa",
     kTested,
     1,
     kDistances,
     {{1, 31, 34}, {1, 9, 10}, {8, 9, 10}, {8, 31, 34}}},
    {"CutAtTheCanvasOnTheRight", "ba", kTested, 1, {30, 2, 7}, {{1, 31, 48}, {2, 31, 48}}},
    {"CutAtTheCanvasOnTheLeft", "ab", kTested, 0, {30, 2, 7}, {{1, 1, 10}, {2, 1, 10}}},
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class AutoTakeGauzeMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(AutoTakeGauzeMarks, WritesRunsOfCode16) {
    const MarkCase& c = GetParam();
    Rows rows(c.rows, c.carrier);
    const std::vector<uint8_t> want = rows.With(c.marks);
    rows.Run(c.carrier, c.side, c.distances);
    EXPECT_EQ(rows.plane, want);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoTakeGauzeMarks, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Column 73 and the knit type keep a row's cells, while the carrier's parking place
// still moves: the bring-in of row 8 starts where the take-out of row 1 would have
// ended.
TEST(AutoTakeGauze, SuppressedRowsKeepTheirCellsButTheParkingMoves) {
    struct Case {
        const char* name;
        int column;
        uint8_t value;
        std::vector<Mark> marks;
    };
    const Case cases[] = {
        {"no bring-in", ZT_OPT::kSystemSelect, 1, {{1, 31, 32}, {8, 31, 32}, {8, 7, 10}}},
        {"no take-out", ZT_OPT::kSystemSelect, 2, {{1, 7, 10}, {8, 31, 32}, {8, 7, 10}}},
        {"other value",
         ZT_OPT::kSystemSelect,
         3,
         {{1, 7, 10}, {1, 31, 32}, {8, 31, 32}, {8, 7, 10}}},
        {"knit type", ZT_OPT::kKnitType, 59, {{8, 31, 32}, {8, 7, 10}}},
        {"knit type 1", ZT_OPT::kKnitType, 1, {{8, 31, 32}, {8, 7, 10}}},
    };
    for (const Case& c : cases) {
        Rows rows("axxxxxxb", kTested);
        rows.Record(1)[c.column] = c.value;
        const std::vector<uint8_t> want = rows.With(c.marks);
        rows.Run(kTested, 0, kDistances);
        EXPECT_EQ(rows.plane, want) << c.name;
    }
}

TEST(AutoTakeGauze, NothingWithoutAStitch) {
    Rows rows("ab", kTested);
    for (int r = 1; r <= rows.height; ++r) {  // only codes of needles without selection
        std::memset(&rows.Cell(1, r), 16, 20);
        std::memset(&rows.Cell(21, r), 186, 20);
    }
    const std::vector<uint8_t> before = rows.plane;
    rows.Run(kTested, 0, kDistances);
    EXPECT_EQ(rows.plane, before);
}

// The whole operation on a design: one carrier (2) knitting columns 11-30 of rows 1-4
// from the left, Outnum1 4 in zt.ini. The carrier planning runs with the main frame
// up; the library state it sets is put back.
class AutoTakeGauzeDesign : public ::testing::Test {
protected:
    AutoTakeGauzeDesign() {
        folder_.WriteIni("[AutoTakeGauze]\nOutnum1=4\n");
        doc_.CreateCanvas(kW, 6);
        doc_.SetMachineFlags(1u << kMachineKindShift);
        for (int r = 1; r <= 4; ++r) {
            std::memset(doc_.GetPlane(0) + (r - 1) * doc_.GetRowStride() + kFirstStitch - 1, 1,
                        kLastStitch - kFirstStitch + 1);
            doc_.GetOptData()[(r - 1) * kStripStride + ZT_OPT::kGauze1] = kTested;
        }
    }
    void SetEndRow(int row) { doc_.GetOptData()[(row - 1) * kStripStride + ZT_OPT::kEndMark] = 1; }
    void Run() {
        std::vector<uint8_t>& rows = MakeOptRows(doc_);
        uint8_t* planes[kPlaneCount] = {doc_.GetPlane(0), doc_.GetPlane(1), doc_.GetPlane(2)};
        AutoTakeGauze(doc_, true, planes, doc_.GetWidth(), doc_.GetHeight(), rows.data());
    }
    uint8_t* Row(int row) { return doc_.GetPlane(0) + (row - 1) * doc_.GetRowStride(); }

    korvane_test::CarrierPlanningScope planning_;
    zt_test::ScopedProgramFolder folder_;
    CKorvaneDoc doc_;
};

TEST_F(AutoTakeGauzeDesign, BringsInOnTheFirstRowAndTakesOutOnTheLast) {
    SetEndRow(4);
    auto want = korvane_test::Contents(doc_);
    for (const int row : {1, 4}) std::memset(&want[0][(row - 1) * doc_.GetRowStride() + 6], 16, 4);
    Run();
    EXPECT_EQ(korvane_test::Contents(doc_), want);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(doc_.UndoRing().GetCurIndex(), 0);
}

TEST_F(AutoTakeGauzeDesign, DistancesFromTheSettings) {
    folder_.WriteIni("[AutoTakeGauze]\nOutnum1=-3\nOutnum2=99999999999\n");
    const TakeGauzeDistances read = ReadTakeGauzeDistances();
    EXPECT_EQ(read.outnum1, 0);
    EXPECT_EQ(read.outnum2, kMaxCanvasWidth);
    EXPECT_EQ(read.outnum3, 50);
}

TEST_F(AutoTakeGauzeDesign, NothingWithoutAnEndRow) {
    const auto before = korvane_test::Contents(doc_);
    Run();
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

}  // namespace auto_take_gauze_test
}  // namespace korvane
