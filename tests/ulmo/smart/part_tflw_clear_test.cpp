#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_clear.h"

namespace part_tflw_clear_test {

using smart_test::Codes;

constexpr int kWidth = 24;
constexpr int kMark = ZT_OPT::kCamSlot;  // byte 13
constexpr uint8_t kTran = 110;

// A rebuilt partial-jacquard run: row 0 is marked 199, row 1 a rightward pass of
// carrier 1 over needles 1..12, so carrier 1 stands at needle 12 with its yarn to the
// right, and the rows the test adds follow; then the row marked 200 and the end row.
struct RunRows {
    zt_test::TestPattern p;
    SmartContext s;
    SmartDesign d;
    uint8_t savedSafe = CCPL::m_nYintaSafe;

    explicit RunRows(int canvas = 16) : p(kWidth, canvas), d{p.Planes(), kWidth, canvas, p.Opt()} {
        CCPL::m_nYintaSafe = 10;
        s.m_pInsRows.resize(static_cast<size_t>(canvas));
        s.m_nSrcGauzePos[0] = 5;
        p.OptRow(0)[ZT_OPT::kEndMark] = 199;
        Pass(1, 1, 1, 1, 12);
    }
    ~RunRows() { CCPL::m_nYintaSafe = savedSafe; }
    RunRows(const RunRows&) = delete;
    RunRows& operator=(const RunRows&) = delete;

    // Row r knits 8 on from..to with carrier k in direction drt (byte 65).
    void Pass(int r, int k, int drt, int from, int to) {
        Put(r, from, to, 8);
        p.OptRow(r)[ZT_OPT::kGauze1] = static_cast<uint8_t>(k);
        p.OptRow(r)[ZT_OPT::kGauzeDrt] = static_cast<uint8_t>(drt);
    }
    void Put(int r, int from, int to, uint8_t code) {
        for (int n = from; n <= to; ++n) p.Row(0, r)[n - 1] = code;
    }
    void Marked(int r, uint8_t mark, std::initializer_list<int> needles, uint8_t code) {
        for (const int n : needles) p.Row(0, r)[n - 1] = code;
        p.OptRow(r)[kMark] = mark;
    }
    // The row marked 200 and the end row after it.
    void Close(int r) {
        p.OptRow(r)[ZT_OPT::kEndMark] = 200;
        p.OptRow(r + 1)[ZT_OPT::kEndMark] = 1;
    }
    Codes At(int r) {
        Codes out;
        for (int n = 1; n <= kWidth; ++n) {
            if (p.Row(0, r)[n - 1] != 0) out[n] = p.Row(0, r)[n - 1];
        }
        return out;
    }
    // Carrier and direction bytes of row r.
    std::pair<int, int> Carrier(int r) { return {p.OptRow(r)[ZT_OPT::kGauze1], p.OptRow(r)[ZT_OPT::kGauzeDrt]}; }
    int Height() { return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, d.canvasRows); }
};

// A transfer row whose needles lie just right of carrier 1's yarn.
void AddTransferRow(RunRows& r, int at) {
    r.Marked(at, 255, {15, 18, 21}, kTran);
    r.p.OptRow(at)[ZT_OPT::kKnitDumu] = 7;
    r.Close(at + 1);
}

TEST(ClearMarkRowGauzes, TransferRowNearACarrierIsRegroupedAndDeleted) {
    RunRows r;
    AddTransferRow(r, 2);
    EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), 0);
    // The carrier steps aside, the transfers go in a row of their own, it steps back.
    EXPECT_EQ(r.At(2), (Codes{{12, 186}}));
    EXPECT_EQ(r.Carrier(2), std::make_pair(1, 2));
    EXPECT_EQ(r.At(3), (Codes{{15, kTran}, {18, kTran}, {21, kTran}}));
    EXPECT_EQ(r.Carrier(3), std::make_pair(0, 0));
    EXPECT_EQ(r.At(4), (Codes{{12, 186}}));
    EXPECT_EQ(r.Carrier(4), std::make_pair(1, 1));
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(r.p.OptRow(row)[kMark], 0);
        EXPECT_EQ(r.p.OptRow(row)[ZT_OPT::kKnitDumu], 7);  // the marked row's record
    }
    EXPECT_EQ(r.p.OptRow(5)[ZT_OPT::kEndMark], 200);
    EXPECT_EQ(r.Height(), 7);
    EXPECT_EQ(r.s.m_nGauzePos[0], 12);
    EXPECT_EQ(r.s.m_nGauzeDrt[0], 0);
}

// A row with a direction in byte 65 between the pass and the transfer row: only a
// carrier named in byte 59 or 67 takes its direction, and only byte 59's moves.
TEST(ClearMarkRowGauzes, ReplayMovesOnlyTheCarrierOfByte59) {
    struct Case {
        int gauze1, wide1;
        bool regrouped;
    } const cases[] = {{0, 0, true}, {17, 0, true}, {0, 1, false}};
    for (const Case& c : cases) {
        RunRows r;
        r.Put(2, 14, 20, 8);
        r.p.OptRow(2)[ZT_OPT::kGauze1] = static_cast<uint8_t>(c.gauze1);
        r.p.OptRow(2)[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(c.wide1);
        r.p.OptRow(2)[ZT_OPT::kGauzeDrt] = 2;
        AddTransferRow(r, 3);
        EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), 0);
        EXPECT_EQ(r.s.m_nGauzePos[0], 12) << c.gauze1 << "/" << c.wide1;
        EXPECT_EQ(r.s.m_nGauzeDrt[0], c.regrouped ? 0 : 1);
        if (c.regrouped) {
            EXPECT_EQ(r.At(4), (Codes{{15, kTran}, {18, kTran}, {21, kTran}}));
            EXPECT_EQ(r.Height(), 8);
        } else {
            // The carrier's yarn lies to its left now: the row keeps its place.
            EXPECT_EQ(r.At(3), (Codes{{15, kTran}, {18, kTran}, {21, kTran}}));
            EXPECT_EQ(r.p.OptRow(3)[kMark], 0);
            EXPECT_EQ(r.Height(), 6);
        }
    }
}

TEST(ClearMarkRowGauzes, CarrierRightBesideANeedleSplitsTheRowNeedleByNeedle) {
    RunRows r;
    r.s.m_nSrcGauzePos[1] = 20;
    r.Pass(2, 2, 2, 17, 22);  // carrier 2 ends leftwards at needle 17
    r.Marked(3, 255, {15, 18, 21}, kTran);
    r.Close(4);
    EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), 0);
    const std::vector<std::pair<Codes, std::pair<int, int>>> rows = {
        {{{12, 186}}, {1, 2}},                      // carrier 1 out of needle 15's way
        {{{17, 186}}, {2, 1}},                      // carrier 2 too
        {{{15, kTran}}, {0, 0}},
        {{{17, 186}}, {2, 2}},                      // carrier 2 now threatens needle 18
        {{{18, kTran}, {21, kTran}}, {0, 0}},
        {{{12, 186}}, {1, 1}},                      // carrier 1 back
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = 3 + static_cast<int>(i);
        EXPECT_EQ(r.At(row), rows[i].first) << row;
        EXPECT_EQ(r.Carrier(row), rows[i].second) << row;
    }
    EXPECT_EQ(r.p.OptRow(9)[ZT_OPT::kEndMark], 200);
    EXPECT_EQ(r.Height(), 11);
}

TEST(ClearMarkRowGauzes, RowsThatDoNotFitLeaveTheDesignAsItWas) {
    struct Case {
        int canvas;
        int result;
    } const cases[] = {{9, 0}, {8, -110}};  // 5 rows + 3 inserted, one canvas row free
    for (const Case& c : cases) {
        RunRows r(c.canvas);
        AddTransferRow(r, 2);
        const std::vector<uint8_t> plane = std::vector<uint8_t>(r.p.Plane(0), r.p.Plane(0) + kWidth * c.canvas);
        const std::vector<uint8_t> opt = std::vector<uint8_t>(r.p.Opt(), r.p.Opt() + ZT_OPT::kSize * c.canvas);
        EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), c.result);
        if (c.result == 0) {
            EXPECT_EQ(r.Height(), 7);
            continue;
        }
        EXPECT_EQ(std::vector<uint8_t>(r.p.Plane(0), r.p.Plane(0) + kWidth * c.canvas), plane);
        EXPECT_EQ(std::vector<uint8_t>(r.p.Opt(), r.p.Opt() + ZT_OPT::kSize * c.canvas), opt);
    }
}

TEST(ClearMarkRowGauzes, ARunEndingOnTheEndRowCountsTheDesignToIt) {
    // The 200 row took the end row's mark: the design ends there, not at the canvas.
    RunRows r(8);
    r.Marked(2, 255, {15, 18, 21}, kTran);
    r.p.OptRow(3)[ZT_OPT::kEndMark] = 200;
    EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), 0);
    EXPECT_EQ(r.p.OptRow(5)[ZT_OPT::kEndMark], 200);
}

TEST(ClearDropRowGauzes, DropPairNearACarrierIsRegroupedInPairs) {
    RunRows r;
    r.Marked(2, 254, {15, 18}, 17);
    r.Marked(3, 0, {15, 18}, 17);
    r.Close(4);
    EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), 0);  // no transfer rows: nothing changes
    EXPECT_EQ(r.Height(), 6);
    EXPECT_EQ(ClearDropRowGauzes(r.s, r.d), 0);
    EXPECT_EQ(r.At(2), (Codes{{12, 186}}));
    EXPECT_EQ(r.At(3), (Codes{{15, 17}, {18, 17}}));
    EXPECT_EQ(r.At(4), (Codes{{15, 17}, {18, 17}}));
    EXPECT_EQ(r.At(5), (Codes{{12, 186}}));
    EXPECT_EQ(r.Carrier(5), std::make_pair(1, 1));
    // The marked pair is gone.
    EXPECT_EQ(r.p.OptRow(6)[ZT_OPT::kEndMark], 200);
    EXPECT_EQ(r.Height(), 8);
}

TEST(ClearDropRowGauzes, DropPairClearOfTheCarriersStaysUnmarked) {
    RunRows r;
    r.Marked(2, 254, {23}, 17);
    r.Marked(3, 0, {23}, 17);
    r.Close(4);
    r.p.OptRow(6)[kMark] = 254;  // a mark beyond the run
    EXPECT_EQ(ClearDropRowGauzes(r.s, r.d), 0);
    EXPECT_EQ(r.At(2), (Codes{{23, 17}}));
    EXPECT_EQ(r.At(3), (Codes{{23, 17}}));
    for (int row = 0; row < 8; ++row) EXPECT_EQ(r.p.OptRow(row)[kMark], 0) << row;
    EXPECT_EQ(r.Height(), 6);
}

TEST(ClearRowGauzes, WithoutTheEndOfRunMarkTransferRowsGoAndDropPairsStay) {
    RunRows r;
    r.Marked(2, 255, {15}, kTran);
    r.Marked(3, 254, {15}, 17);
    r.Marked(4, 0, {15}, 17);
    r.p.OptRow(5)[ZT_OPT::kEndMark] = 1;
    EXPECT_EQ(ClearMarkRowGauzes(r.s, r.d), 0);
    EXPECT_EQ(ClearDropRowGauzes(r.s, r.d), 0);
    EXPECT_EQ(r.At(2), (Codes{{15, 17}}));
    EXPECT_EQ(r.At(3), (Codes{{15, 17}}));
    EXPECT_EQ(r.p.OptRow(2)[kMark], 0);
    EXPECT_EQ(r.Height(), 5);
}

}  // namespace part_tflw_clear_test
