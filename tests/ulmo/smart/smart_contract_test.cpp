// How back end 2's needle walk runs the smart passes: which system a row starts, the
// carrier a jacquard pass needs first, the messages around a system, and a context
// that no compile inherits.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace smart_contract_test {

constexpr int kRows = 4;  // plain rows of one carrier end on the left
constexpr uint8_t kTrocar = 158;

class SmartContract : public Backend2Walks {
protected:
    // The messages of a compile of kRows plain rows after marking them.
    Compiled Run(const std::function<void(TestPattern&)>& mark) {
        TestPattern p(kWidth, kCanvas);
        Plain(p, kRows, 0);
        mark(p);
        return Compile(p, kRows, 2);
    }
    static std::vector<std::pair<int32_t, int32_t>> Stop(int32_t code, int32_t value) {
        return {{code, value}, {ZT_ST_STOPPED, 0}};
    }
    static std::vector<std::pair<int32_t, int32_t>> Tail(const Compiled& c) {
        return {c.messages.end() - 2, c.messages.end()};
    }
};

TEST_F(SmartContract, JacquardPassesNeedACarrierFirst) {
    struct Case {
        const char* name;
        std::function<void(TestPattern&)> mark;
        std::vector<std::pair<int32_t, int32_t>> end;
        int32_t started = -1;  // the system announced, -1 none
    };
    const auto noCarrier = [](TestPattern& p, int row) { p.OptRow(row)[ZT_OPT::kGauze1] = 0; };
    const auto type = [](TestPattern& p, int row, uint8_t t) { p.OptRow(row)[ZT_OPT::kKnitType] = t; };
    const Case cases[] = {
        // Partial jacquard two rows on: row 1 has no carrier.
        {"partial jacquard", [&](TestPattern& p) { type(p, 3, 70); noCarrier(p, 1); },
         Stop(ZT_ST_NO_KNIT_BEFORE_PART_TFLW, 2)},
        {"partial jacquard after a carrier", [&](TestPattern& p) { type(p, 3, 70); }, {},
         static_cast<int32_t>(0x80000001u)},
        // Normal jacquard on the next row with a sub-mode: the same test.
        {"normal jacquard", [&](TestPattern& p) { type(p, 2, 59); p.OptRow(2)[ZT_OPT::kStyle] = 1; noCarrier(p, 1); },
         Stop(ZT_ST_NO_KNIT_BEFORE_PART_TFLW, 2)},
        {"normal jacquard of sub-mode 0", [&](TestPattern& p) { type(p, 2, 60); noCarrier(p, 1); }, {},
         static_cast<int32_t>(0x80000003u)},
        // An inlay row comes first among the systems, so the jacquard's test is not made
        // there: the inlay expands, and the jacquard run starts after its rows.
        {"inlay before jacquard",
         [&](TestPattern& p) { type(p, 1, 40); type(p, 2, 59); p.OptRow(2)[ZT_OPT::kStyle] = 1; noCarrier(p, 1); },
         {}, static_cast<int32_t>(0x80000002u)},
        // The look-ahead stops at the design's end.
        {"jacquard past the end", [&](TestPattern& p) { type(p, kRows, 70); noCarrier(p, kRows - 2); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Compiled out = Run(c.mark);
        if (c.end.empty()) {
            EXPECT_EQ(out.Reported(ZT_ST_NO_KNIT_BEFORE_PART_TFLW), -1);
            EXPECT_EQ(out.Reported(ZT_ST_SMART_START), c.started);
            continue;
        }
        EXPECT_EQ(out.result, 0u);
        EXPECT_EQ(Tail(out), c.end);
        EXPECT_EQ(out.Reported(ZT_ST_SMART_START), c.started);
        EXPECT_FALSE(out.filesLeft);
    }
}

TEST_F(SmartContract, ABindOffRunIsExpandedBetweenItsMessages) {
    const auto mark = [](TestPattern& p) { Fill(p, 2, 0, 3, kTrocar); };
    const Compiled first = Run(mark);
    ASSERT_EQ(first.result & 1u, 1u);
    const int32_t system5 = static_cast<int32_t>(0x80000005u);
    const auto start = std::find(first.messages.begin(), first.messages.end(),
                                 std::make_pair(ZT_ST_SMART_START, system5));
    ASSERT_NE(start, first.messages.end());
    EXPECT_EQ(*(start + 1), std::make_pair(ZT_ST_SMART_END, system5));
    EXPECT_EQ(first.Reported(ZT_ST_PASSED), 0);
    EXPECT_EQ(first.Reported(109), first.DatRows());

    // A second compile of the design in the same process writes the same files.
    const Compiled second = Run(mark);
    EXPECT_EQ(second.messages, first.messages);
    EXPECT_EQ(second.dat, first.dat);
    EXPECT_EQ(second.con, first.con);
}

TEST_F(SmartContract, AFailedSystemStopsTheCompile) {
    const int32_t system4 = static_cast<int32_t>(0x80000004u);
    const int32_t system5 = static_cast<int32_t>(0x80000005u);
    // A 158 run touching neither edge names its row; the neck block of a plain row does
    // not fit this canvas.
    const Compiled mid = Run([](TestPattern& p) { Fill(p, 2, 8, 10, kTrocar); });
    EXPECT_EQ(mid.result, 0u);
    EXPECT_EQ(Tail(mid), Stop(ZT_ST_KNIT_TYPE_ERROR, 3));
    EXPECT_EQ(mid.Reported(ZT_ST_SMART_START), system5);
    EXPECT_EQ(mid.Reported(ZT_ST_SMART_END), -1);
    EXPECT_FALSE(mid.filesLeft);

    const Compiled neck = Run([](TestPattern& p) { Fill(p, 1, 8, 10, 159); });
    EXPECT_EQ(neck.result, 0u);
    EXPECT_EQ(Tail(neck), Stop(ZT_ST_BEYOND_HEIGHT, 0));
    EXPECT_EQ(neck.Reported(ZT_ST_SMART_START), system4);
    EXPECT_EQ(neck.Reported(ZT_ST_SMART_END), -1);
}

TEST_F(SmartContract, NoCompileInheritsTheContext) {
    TestPattern p(kWidth, kCanvas);
    Plain(p, kRows, 0);
    for (int r = 0; r < kCanvas; ++r) ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    p.OptRow(kRows - 1)[ZT_OPT::kEndMark] = 1;
    CCompile2 e;
    e.m_nWidth = kWidth;
    e.m_nHeight = kRows;
    e.m_nSysCams = 2;
    std::vector<uint16_t> lines(kCanvas, 0);
    e.m_pLinePair = lines.data();
    e.m_nLinePairs = kCanvas;
    e.m_Smart.m_nPassDrt = 1;
    e.m_Smart.m_wInMask = 5;
    e.m_Smart.Stop(ZT_ST_KNIT_TYPE_ERROR, 3);
    e.m_Smart.m_pInsRows.assign(kCanvas, {});
    TempFolder folder;
    uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
    EXPECT_EQ(e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, kCanvas, folder / "piece") & 1u, 1u);
    EXPECT_EQ(e.m_Smart.m_nPassDrt, 0);
    EXPECT_EQ(e.m_Smart.m_wInMask, 0);
    EXPECT_EQ(e.m_Smart.m_nStopStatus, 0);
    EXPECT_TRUE(e.m_Smart.m_pInsRows.empty());
}

}  // namespace smart_contract_test
}  // namespace zt_test
