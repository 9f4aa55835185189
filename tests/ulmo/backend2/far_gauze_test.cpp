// Controller type 5's auxiliary carrier programmes: the start-board carriers placed
// beside the fabric before the start section ends, and carriers waiting far from the
// knitting brought back. The needle walk builds the programmes; both walks move the
// carriers alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace far_gauze_test {

using Side = CCompile2::Side;

constexpr int kStitch = 4;
constexpr int kOutnum1 = 5;

uint16_t Bit(int c) { return static_cast<uint16_t>(1u << (c - 1)); }

// A record as the bytes that are not 0.
std::map<int, int> Bytes(const CntLineBytes& rec) {
    std::map<int, int> out;
    for (int i = 0; i < kCntLineSize; ++i) {
        if (rec[i] != 0) out[i] = rec[i];
    }
    return out;
}

// The bytes of a half that runs one auxiliary line: line, command 8, code 15.
void Half(std::map<int, int>& bytes, int sys, int line) {
    const int at = (sys - 1) * 20;
    bytes[at] = line;
    bytes[at + 2] = 8;
    bytes[at + 4] = 128;
    bytes[at + 6] = 8;
    bytes[at + 10] = line;
}

// The line's code-15 needles (1-based) and the carriers at each.
std::map<int, uint16_t> Needles(const tagLINEDATA& line) {
    std::map<int, uint16_t> out;
    for (size_t n = 0; n < line.pRow1.size(); ++n) {
        if (line.pRow1[n] == 0) continue;
        EXPECT_EQ(line.pRow1[n], 15);
        out[static_cast<int>(n) + 1] = line.pGauzeMask.empty() ? 0 : line.pGauzeMask[n];
    }
    return out;
}

// Two engines over one design, the needle walk's and the control walk's.
class AuxProgrammes : public ::testing::Test {
protected:
    AuxProgrammes(int width, int rows) : width_(width), rows_(rows), pattern(width, rows) {
        for (auto* e : {&dat, &con}) {
            *e = std::make_unique<CCompile2>();
            CCompile2& c = **e;
            c.m_nWidth = static_cast<int16_t>(width);
            c.m_nHeight = static_cast<int16_t>(rows);
            c.m_nRows = rows;
            c.m_nSysCams = 2;
            c.m_nMacType = 5;
            c.m_nStitchNum = kStitch;
            c.m_nAutoGauze[2] = kOutnum1;
            for (int p = 0; p < 3; ++p) c.m_pPlane[p] = pattern.Plane(p);
            c.m_pOptRows = pattern.Opt();
            c.m_nOptLen = ZT_OPT::kSize;
            c.m_pGauzeInfo.assign(static_cast<size_t>(rows), tagGAUZEINFO{});
            c.m_pLoopCount.assign(static_cast<size_t>(width), tagKNITINFO{});
            c.m_pLoopOrigin.assign(static_cast<size_t>(width), tagKNITINFO{});
            c.m_pTranMask.assign(static_cast<size_t>(width), 0);
            c.m_LinkTran.assign(static_cast<size_t>(width), 0);
            c.PushLine();
        }
    }

    // Both engines: carrier c at the 1-based needle on a side (0 left, 1 right).
    void Place(int c, int needle, uint8_t side) {
        for (auto* e : {&dat, &con}) {
            std::array<uint8_t, 16> sides{};
            (*e)->m_Gauze.GetGauzeDrt(sides.data());
            sides[c - 1] = side;
            (*e)->m_Gauze.SetGauzeDrt(sides.data());
            (*e)->m_Gauze.ChangeGauzePos(static_cast<uint8_t>(c), static_cast<int16_t>(needle));
        }
    }
    template <class F>
    void Both(F set) {
        set(*dat);
        set(*con);
    }
    // Both sides moved every carrier alike; only the needle side made programmes.
    void ExpectSameCarriers() const {
        std::array<int16_t, 16> d{}, c{};
        std::array<uint8_t, 16> ds{}, cs{};
        dat->m_Gauze.GetGauzePos(d.data());
        con->m_Gauze.GetGauzePos(c.data());
        dat->m_Gauze.GetGauzeDrt(ds.data());
        con->m_Gauze.GetGauzeDrt(cs.data());
        EXPECT_EQ(d, c);
        EXPECT_EQ(ds, cs);
        EXPECT_TRUE(con->m_pAuxList.empty());
        EXPECT_EQ(con->m_nAuxLineCount, 0);
    }

    const int width_;
    const int rows_;
    TestPattern pattern;
    std::unique_ptr<CCompile2> dat, con;
};

// The fabric from needle 21 of 40; the start section ends at a marked row.
class StartBoardPlacing : public AuxProgrammes {
protected:
    static constexpr int kRow = 2;
    static constexpr int kTarget = 21 - kOutnum1;

    StartBoardPlacing() : AuxProgrammes(40, 30) {
        for (int r = 0; r < rows_; ++r) {
            for (int n = 20; n < width_; ++n) pattern.Row(0, r)[n] = 1;
        }
        Mark(kRow + 6);
        for (int c = 1; c <= 16; ++c) Place(c, 1, 0);
    }
    void Mark(int row) {
        for (int r = 0; r < rows_; ++r)
            pattern.OptRow(r)[ZT_OPT::kEndMark] = r == row ? ZT_OPT::kMastEnd : 0;
    }
    void Run() {
        dat->TGauzeForQdb(kRow, Side::Dat);
        con->TGauzeForQdb(kRow, Side::Con);
        ExpectSameCarriers();
    }
    // The going record's carrier bytes of systems 1 and 2 (80, 81, 83, 84).
    std::array<int, 4> Carriers() const {
        const CntLineBytes& rec = dat->m_pAuxList.front().vRecords.front();
        return {rec[80], rec[81], rec[83], rec[84]};
    }
};

// The mark must lie 4 to 18 rows after the row and the carriage move right.
TEST_F(StartBoardPlacing, OnlyAMarkFourToEighteenRowsAheadPlacesTheCarriers) {
    struct Case {
        int ahead;
        uint8_t direction;
        bool placed;
    };
    for (const Case& c : {Case{3, 0, false}, Case{4, 0, true}, Case{18, 0, true},
                          Case{19, 0, false}, Case{4, 1, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.ahead << " rows ahead, direction " << int{c.direction});
        dat->m_pAuxList.clear();
        for (int k = 1; k <= 16; ++k) Place(k, 1, 0);
        Mark(kRow + c.ahead);
        Both([&](CCompile2& e) { e.m_bDirection = c.direction; });
        Run();
        EXPECT_EQ(dat->m_pAuxList.size(), c.placed ? 1u : 0u);
        EXPECT_EQ(con->m_Gauze.GetGauzePos(1), c.placed ? kTarget : 1);
    }
}

// The carriers come from the start-board mask, carrier 8 filling in for a missing
// second one and carrier 1 for a missing first; the first runs in system 1's half,
// the second in system 2's, carriers 9-16 in the lower carrier byte of the half.
TEST_F(StartBoardPlacing, TheStartBoardMaskNamesTheTwoCarriers) {
    struct Case {
        const char* name;
        int mask;
        std::array<int, 4> bytes;  // 80, 81, 83, 84
    };
    for (const Case& c :
         {Case{"empty", 0, {0, 0x80, 0, 0x01}}, Case{"carrier 8", Bit(8), {0, 0x80, 0, 0x01}},
          Case{"carrier 3", Bit(3), {0, 0x20, 0, 0x01}},
          Case{"carriers 3 and 12", Bit(3) | Bit(12), {0, 0x20, 0x10, 0}},
          Case{"carriers 9 and 10", Bit(9) | Bit(10), {0x80, 0, 0x40, 0}}}) {
        SCOPED_TRACE(c.name);
        dat->m_pAuxList.clear();
        for (int k = 1; k <= 16; ++k) Place(k, 1, 0);
        Both([&](CCompile2& e) { e.m_wTailYarn = static_cast<uint16_t>(c.mask); });
        Run();
        ASSERT_EQ(dat->m_pAuxList.size(), 1u);
        EXPECT_EQ(Carriers(), c.bytes);
    }
}

// A first carrier the start section does not use gives way to the second, or else to
// the carrier of the first plain row; a second carrier it does not use stays.
TEST_F(StartBoardPlacing, CarriersTheStartSectionDoesNotUseAreReplaced) {
    pattern.OptRow(0)[ZT_OPT::kGauze1] = 6;
    struct Case {
        const char* name;
        uint16_t used;
        std::array<int, 4> bytes;
        int moved;
    };
    for (const Case& c : {Case{"swapped", Bit(8), {0, 0x01, 0, 0}, 8},
                          Case{"first carrier of the cloth", Bit(5), {0, 0x04, 0, 0}, 6}}) {
        SCOPED_TRACE(c.name);
        dat->m_pAuxList.clear();
        Both([&](CCompile2& e) {
            e.m_wTailYarn = Bit(3);
            e.m_nStartGauze = c.used;
        });
        Run();
        ASSERT_EQ(dat->m_pAuxList.size(), 1u);
        EXPECT_EQ(Carriers(), c.bytes);
        EXPECT_EQ(con->m_Gauze.GetGauzePos(static_cast<uint8_t>(c.moved)), kTarget);
        EXPECT_EQ(con->m_Gauze.GetGauzePos(3), 1);
    }
}

TEST_F(StartBoardPlacing, TheProgrammeRunsEachCarrierOutAndTheCarriageBackEmpty) {
    Both([](CCompile2& e) {
        e.m_nConCount = 5;
        e.m_nDatCount = 9;
    });
    Run();
    ASSERT_EQ(dat->m_pAuxList.size(), 1u);
    const tagAUXCON& pro = dat->m_pAuxList.front();
    EXPECT_EQ(pro.nConIndex, 5);
    EXPECT_EQ(pro.nDatLine, 0);
    EXPECT_EQ(dat->m_nAuxLineCount, 4);

    ASSERT_EQ(pro.vLines.size(), 4u);
    std::map<int, uint16_t> one, eight;
    for (int n = 1; n <= kTarget; ++n) {
        one[n] = Bit(1);
        eight[n] = Bit(8);
    }
    EXPECT_EQ(Needles(pro.vLines[0]), one);
    EXPECT_EQ(Needles(pro.vLines[1]), eight);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(pro.vLines[k].bGauze, 1);
        EXPECT_EQ(pro.vLines[k].bDirection, 0);
        EXPECT_EQ(Needles(pro.vLines[2 + k]), (std::map<int, uint16_t>{{kTarget, 0}}));
        EXPECT_EQ(pro.vLines[2 + k].bGauze, 0);
    }

    ASSERT_EQ(pro.vRecords.size(), 2u);
    std::map<int, int> going{{81, 0x80}, {84, 0x01}, {92, 1}, {102, 1}, {93, 1},
                             {94, 1},    {95, 1},    {96, 1}, {107, 1}, {111, 128}};
    Half(going, 1, 1);
    Half(going, 2, 2);
    EXPECT_EQ(Bytes(pro.vRecords[0]), going);
    std::map<int, int> back{{81, 0x80}, {84, 0x01}, {92, 1}, {102, 1}, {93, 1},
                            {94, 1},    {95, 1},    {96, 1}, {107, 1}, {116, 1}};
    Half(back, 1, 3);
    Half(back, 2, 4);
    EXPECT_EQ(Bytes(pro.vRecords[1]), back);

    EXPECT_EQ(con->m_Gauze.GetGauzePos(1), kTarget);
    EXPECT_EQ(con->m_Gauze.GetGauzePos(8), kTarget);
    EXPECT_EQ(con->m_Gauze.GetYarnDrt(1), 0);
}

// A carrier within stitch number + Outnum1 needles of the fabric stays; when neither
// moves there is no programme.
TEST_F(StartBoardPlacing, ACarrierNearTheFabricStays) {
    Place(1, 12, 0);  // 21 is not beyond 12 + 4 + 5
    Run();
    ASSERT_EQ(dat->m_pAuxList.size(), 1u);
    EXPECT_EQ(Carriers(), (std::array<int, 4>{0, 0, 0, 0x01}));
    EXPECT_EQ(dat->m_pAuxList.front().vLines.size(), 2u);
    EXPECT_EQ(con->m_Gauze.GetGauzePos(1), 12);

    dat->m_pAuxList.clear();
    Place(8, 13, 0);
    Run();
    EXPECT_TRUE(dat->m_pAuxList.empty());
}

// Carriers far from the knitting of the rows ahead, on a bed of 80 needles, before
// row 45 of a plan of 80 rows.
class FarCarriers : public AuxProgrammes {
protected:
    static constexpr int kRow = 45;

    FarCarriers() : AuxProgrammes(80, 80) {
        saved_ = CCPL::m_stDumu.bDig;
        CCPL::m_stDumu.bDig = 7;
    }
    ~FarCarriers() override { CCPL::m_stDumu.bDig = saved_; }

    // Rows first..last use the carriers over needles left..right.
    void Use(int first, int last, uint16_t carriers, int left, int right) {
        Both([&](CCompile2& e) {
            for (int r = first; r <= last; ++r) {
                tagGAUZEINFO& g = e.m_pGauzeInfo[static_cast<size_t>(r)];
                g.wGauzeMask = carriers;
                g.nLeftStart = static_cast<int16_t>(left);
                g.nRghtEnd = static_cast<int16_t>(right);
            }
        });
    }
    void Run() {
        dat->TFarGauze(kRow, Side::Dat);
        con->TFarGauze(kRow, Side::Con);
        ExpectSameCarriers();
    }

    uint8_t saved_;
};

// Carriage moving left: carriers the rows before and after use, standing right of
// the next rows, come back to their right end; the way back runs five needles.
TEST_F(FarCarriers, TheCarriersOfTheNextRowsComeBackFromTheRight) {
    Use(40, 79, Bit(2), 10, 30);
    Place(2, 70, 1);
    Both([](CCompile2& e) {
        e.m_bDirection = 1;
        e.m_nConCount = 3;
        e.m_nDatCount = 8;
    });
    Run();
    ASSERT_EQ(dat->m_pAuxList.size(), 1u);
    const tagAUXCON& pro = dat->m_pAuxList.front();
    EXPECT_EQ(pro.nConIndex, 3);
    EXPECT_EQ(pro.nDatLine, 9);
    ASSERT_EQ(pro.vLines.size(), 2u);
    EXPECT_EQ(Needles(pro.vLines[0]), (std::map<int, uint16_t>{{30, Bit(2)}, {70, 0}}));
    EXPECT_EQ(pro.vLines[0].bDirection, 1);
    EXPECT_EQ(Needles(pro.vLines[1]),
              (std::map<int, uint16_t>{{26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, Bit(2)}}));
    EXPECT_EQ(pro.vLines[1].bDirection, 0);

    ASSERT_EQ(pro.vRecords.size(), 2u);
    std::map<int, int> going{{81, 0x40}, {93, 7},   {94, 7},  {95, 7},
                             {96, 7},    {98, 170}, {107, 1}, {111, 32}};
    Half(going, 1, 1);
    EXPECT_EQ(Bytes(pro.vRecords[0]), going);
    std::map<int, int> back{{81, 0x40}, {93, 7},   {94, 7},  {95, 7},
                            {96, 7},    {98, 170}, {107, 7}, {116, 1}};
    Half(back, 1, 2);
    EXPECT_EQ(Bytes(pro.vRecords[1]), back);
    EXPECT_EQ(con->m_Gauze.GetGauzePos(2), 30);
    EXPECT_EQ(con->m_Gauze.GetYarnDrt(2), 1);
}

// Four carriers at most: the first two in system 1's half, the third and fourth in
// system 2's, carriers 9-16 in the lower carrier byte (80, 83).
TEST_F(FarCarriers, AtMostFourCarriersMove) {
    const uint16_t five = Bit(1) | Bit(2) | Bit(9) | Bit(10) | Bit(11);
    Use(40, 79, five, 10, 30);
    for (const int c : {1, 2, 9, 10, 11}) Place(c, 70, 1);
    Both([](CCompile2& e) { e.m_bDirection = 1; });
    Run();
    ASSERT_EQ(dat->m_pAuxList.size(), 1u);
    for (const CntLineBytes& rec : dat->m_pAuxList.front().vRecords) {
        EXPECT_EQ(rec[80], 0);
        EXPECT_EQ(rec[81], 0xC0);
        EXPECT_EQ(rec[83], 0xC0);
        EXPECT_EQ(rec[84], 0);
    }
    EXPECT_EQ(con->m_Gauze.GetGauzePos(10), 30);
    EXPECT_EQ(con->m_Gauze.GetGauzePos(11), 70);
}

// Carriage moving right: a waiting carrier of the start board that rows 20 to 29 ahead
// use comes from the left to Outnum1 needles before the fabric; its first move is kept
// for the writer to drop again when it proves needless.
TEST_F(FarCarriers, AWaitingCarrierComesFromTheLeftOnce) {
    Use(40, 64, Bit(1), 30, 60);
    Use(65, 79, Bit(3), 35, 60);
    Place(1, 28, 0);
    Place(3, 2, 0);
    Both([](CCompile2& e) { e.m_wTailYarn = Bit(3); });
    Run();
    ASSERT_EQ(dat->m_pAuxList.size(), 1u);
    const tagAUXCON& pro = dat->m_pAuxList.front();
    EXPECT_EQ(Needles(pro.vLines[0]), (std::map<int, uint16_t>{{2, 0}, {25, Bit(3)}}));
    EXPECT_EQ(Needles(pro.vLines[1]), (std::map<int, uint16_t>{{25, Bit(3)}}));
    EXPECT_EQ(pro.vRecords[0][111], 64);
    EXPECT_EQ(con->m_Gauze.GetGauzePos(3), 25);
    EXPECT_EQ(dat->m_pGauzeAuxPro[2], &pro);
    EXPECT_EQ(dat->m_nGauzeSavedPos[2], 25);

    Place(3, 2, 0);
    Run();
    ASSERT_EQ(dat->m_pAuxList.size(), 2u);
    EXPECT_EQ(dat->m_pGauzeAuxPro[2], &dat->m_pAuxList.back());
}

// A knitting sweep of system 1 past row 40 first brings far carriers back, and after
// it the carriers park beyond the row: the control walk moves them alike.
TEST_F(FarCarriers, APlainRowMovesAndParksTheCarriersInBothWalks) {
    Use(kRow, kRow, Bit(1), 30, 59);
    Use(65, 79, Bit(3), 35, 60);
    Both([](CCompile2& e) {
        e.m_wTailYarn = Bit(3);
        e.m_pGauzeInfo[kRow].stSpan[0] = {30, 65};  // carrier 1 waits at 65 for the next row
    });
    pattern.OptRow(kRow)[ZT_OPT::kGauze1] = 1;
    std::vector<uint8_t> codes(static_cast<size_t>(width_), 0);
    std::fill(codes.begin() + 29, codes.begin() + 59, uint8_t{1});
    Place(1, 1, 0);
    Place(3, 2, 0);
    ScopedActStep steps(StandardActStep());
    for (const Side side : {Side::Dat, Side::Con}) {
        CCompile2& e = side == Side::Dat ? *dat : *con;
        std::vector<uint8_t> cur = codes, plane1(codes.size(), 0), plane2(codes.size(), 0);
        std::vector<uint8_t> step(codes.size(), 1), machine(codes.size(), 0);
        uint8_t* rows[3] = {cur.data(), plane1.data(), plane2.data()};
        int done = 0;
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(cur.data(), width_));
        const int ok =
            side == Side::Dat
                ? e.ProcessNormalFlwDat(pattern.Opt(), ZT_OPT::kSize, rows_, rows, machine.data(),
                                        step.data(), nullptr, kRow, wd0, done, nullptr)
                : e.ProcessNormalFlwCon(pattern.Opt(), ZT_OPT::kSize, rows_, rows, machine.data(),
                                        step.data(), nullptr, kRow, wd0, done, nullptr);
        ASSERT_EQ(ok, 1);
    }
    ExpectSameCarriers();
    EXPECT_EQ(con->m_Gauze.GetGauzePos(3), 25);
    EXPECT_EQ(con->m_Gauze.GetGauzePos(1), 65);
    EXPECT_EQ(dat->m_pAuxList.size(), 1u);
    EXPECT_EQ(dat->m_pLineList.front().pRow1[64], 15);
}

TEST_F(FarCarriers, CarriersNearTheKnittingStay) {
    Use(40, 79, Bit(2), 10, 30);
    Place(2, 32, 1);
    Both([](CCompile2& e) { e.m_bDirection = 1; });
    Run();
    EXPECT_TRUE(dat->m_pAuxList.empty());
    EXPECT_EQ(con->m_Gauze.GetGauzePos(2), 32);
}

// A run begins without the programmes of a run that stopped before it wrote them.
TEST_F(FarCarriers, ARunStartsWithoutTheProgrammesOfAnEarlierRun) {
    Use(40, 79, Bit(2), 10, 30);
    Place(2, 70, 1);
    Both([](CCompile2& e) { e.m_bDirection = 1; });
    Run();
    dat->m_pGauzeAuxPro[1] = &dat->m_pAuxList.front();
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    zt::MessageRecorder recorder;
    CCompileSession session(&recorder);
    ASSERT_TRUE(dat->BeginRun(planes, pattern.Opt(), width_, ZT_OPT::kSize, rows_));
    EXPECT_TRUE(dat->m_pAuxList.empty());
    EXPECT_EQ(dat->m_pGauzeAuxPro[1], nullptr);
}

// A type-5 design that knits past row 40 and narrows to its right part there: the
// carrier, parked at the left, is brought to the narrow rows by an auxiliary
// programme that the programme file carries behind the main rows, linked from the
// main record of its pass.
TEST(Backend2FarRows, AType5DesignBringsItsCarrierToTheNarrowRows) {
    NoWarningPause noPause;
    ScopedActStep steps(StandardActStep());
    zt::MessageRecorder recorder;
    CCompileSession session(&recorder);
    constexpr int kNeedles = 40, kLong = 44, kNarrowFrom = 42;
    TestPattern p(kNeedles, kLong);
    for (int r = 0; r < kLong; ++r) {
        std::vector<uint8_t> row(kNeedles, 1);
        if (r >= kNarrowFrom) std::fill_n(row.begin(), 30, uint8_t{0});
        p.SetRow(0, r, row);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
        ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    }
    p.OptRow(kLong - 1)[ZT_OPT::kEndMark] = 1;
    CCompile2 e;
    e.m_nWidth = kNeedles;
    e.m_nHeight = kLong;
    e.m_nSysCams = 2;
    e.m_nMacType = 5;
    TempFolder folder;
    const std::string base = folder / "piece";
    uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
    ASSERT_EQ(e.Execute(planes, p.Opt(), kNeedles, ZT_OPT::kSize, kLong, base) & 1u, 1u);
    const auto messages = ulmo_test::CompileMessages(recorder);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::pair<int32_t, int32_t>{109, kLong}),
              1);

    // The programme file: the main rows, then the programme's going and return rows.
    const std::vector<uint8_t> file =
        zt_test::ReadAll(base + ".dat").value_or(std::vector<uint8_t>{});
    const size_t packed = kNeedles / 2, rows = kLong + 2;
    ASSERT_GE(file.size(), 16 + rows * packed + 32 + 2 * kCntLineSize);
    EXPECT_EQ(zt::GetU16LE(file.data() + 2), rows);
    const uint8_t* going = file.data() + 16 + kLong * packed;
    EXPECT_EQ(going[30 / 2] >> 4, 15);  // needle 31, where the carrier goes
    const uint8_t* head = file.data() + 16 + rows * packed + 16;
    EXPECT_EQ(zt::GetU16LE(head + 2), 2);
    const uint8_t* records = head + 16;
    EXPECT_EQ(zt::GetU16LE(records), kLong + 1);
    EXPECT_EQ(records[81], 0x80);
    EXPECT_EQ(zt::GetU16LE(records + kCntLineSize), kLong + 2);

    // The main record of the pass that knits the first narrow row runs it.
    const std::vector<uint8_t> con =
        zt_test::ReadAll(base + ".con").value_or(std::vector<uint8_t>{});
    std::vector<int> linked;
    for (size_t k = 0; kCntFileHead + (k + 1) * kCntLineSize <= con.size(); ++k) {
        const uint8_t* rec = con.data() + kCntFileHead + k * kCntLineSize;
        if (rec[114] == 0) continue;
        linked.push_back(rec[114]);
        EXPECT_EQ(zt::GetU16LE(rec), kNarrowFrom + 1);
    }
    EXPECT_EQ(linked, std::vector<int>{1});
}

}  // namespace far_gauze_test
}  // namespace zt_test
