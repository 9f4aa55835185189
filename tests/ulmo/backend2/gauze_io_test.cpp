// Back end 2's carrier bring-in before a jacquard row of sections and the take-out
// after it: the machine rows of the needle walk and the records of the control walk.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/carrier_move_rows.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace backend2_gauze_io_test {

constexpr int kWidth = 48;
constexpr int kRows = 3;
constexpr int16_t kRow = 1;  // the jacquard row the carriers serve

class Backend2GauzeIO : public ::testing::Test {
protected:
    Backend2GauzeIO() : scope_(StandardActStep()), pattern(kWidth, kRows) {
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, kRows);
            e->m_nGauzeLength = 3;
        }
    }

    // Carrier c (1-16) at the 1-based needle, facing side (0: its next pass runs right).
    void Place(uint8_t c, int16_t needle, uint8_t side) {
        for (CCompile2* e : {&dat, &con}) {
            std::array<uint8_t, 16> sides{};
            e->m_Gauze.GetGauzeDrt(sides.data());
            sides[c - 1] = side;
            e->m_Gauze.SetGauzeDrt(sides.data());
            e->m_Gauze.ChangeGauzePos(c, needle);
        }
    }
    void Side(uint8_t side) { dat.m_nTflwSide = con.m_nTflwSide = side; }

    int Dat(bool in, const std::vector<tagSUOGU>& s) {
        machine.assign(kWidth, 0);
        const uint8_t rule = pattern.OptRow(kRow)[ZT_OPT::kSystemSelect];
        return in ? dat.TakeGauzeInDat(machine.data(), s, rule) : dat.TakeGauzeOutDat(machine.data(), s, rule);
    }
    int Con(bool in, const std::vector<tagSUOGU>& s) {
        machine.assign(kWidth, 0);
        return in ? con.TakeGauzeInCon(pattern.Opt(), ZT_OPT::kSize, kRows, kRow, machine.data(), s)
                  : con.TakeGauzeOutCon(pattern.Opt(), ZT_OPT::kSize, kRows, kRow, machine.data(), s);
    }

    static std::vector<uint8_t> Walk(int first, int last, int offset) {
        return CarrierWalkRow(kWidth, first, last, offset);
    }
    static std::vector<uint8_t> Turn(int needle) { return CarrierTurnRow(kWidth, needle); }

    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    std::vector<uint8_t> machine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

TEST_F(Backend2GauzeIO, AnEmptySectionListMakesNothing) {
    for (const bool in : {true, false}) {
        EXPECT_EQ(Dat(in, {}), 0);
        EXPECT_EQ(Con(in, {}), 0);
    }
    EXPECT_EQ(dat.m_nConCount + dat.m_nDatCount + con.m_nConCount + con.m_nDatCount, 0);
}

// Carrier 3 at needle 20 brought to needle 0 (the section's start, side 0): it walks
// 19..0 tucking on 16, 12, 8, 4, 0, arrives facing away from the side and turns round at
// its needle in the next pass. A carrier brought in before it leaves the offset at 1.
TEST_F(Backend2GauzeIO, BringInTucksEveryFourthNeedleOnTheWay) {
    struct Case {
        const char* name;
        std::vector<tagSUOGU> sections;
        std::vector<std::vector<uint8_t>> rows;
        std::vector<uint8_t> carriers;  // the carrier of each row
    };
    const std::vector<Case> cases = {
        {"one carrier", {{3, 0, 9, 0}}, {Walk(0, 19, 0), Turn(0)}, {3, 3}},
        {"after carrier 4", {{3, 0, 9, 0}, {4, 10, 19, 0}},
         {Walk(10, 39, 0), Turn(10), Walk(0, 19, 1), Turn(0)}, {4, 4, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetWalk(dat);
        Side(0);
        Place(3, 20, 0);
        Place(4, 40, 0);
        ASSERT_EQ(Dat(true, c.sections), 1);
        const auto rows = StoredLines(dat);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].pRow1, c.rows[k]) << k;
            EXPECT_EQ(rows[k].bGauze, 1) << k;
            EXPECT_EQ(rows[k].bDirection, k % 2) << k;  // every row is a pass of its own
            for (int n = 0; n < kWidth; ++n) {
                EXPECT_EQ(rows[k].pGauzeMask[n], rows[k].pRow1[n] ? 1u << (c.carriers[k] - 1) : 0u) << k << " " << n;
            }
        }
        EXPECT_EQ(dat.m_nDatCount, static_cast<int>(c.rows.size()));
        EXPECT_EQ(dat.m_nConCount, static_cast<int>(c.rows.size()));
        EXPECT_EQ(dat.m_Gauze.GetGauzePos(3), 1);
        EXPECT_EQ(dat.m_Gauze.GetYarnDrt(3), 0);
    }
}

// Three needles or fewer from the target: no row and no pass on either side.
TEST_F(Backend2GauzeIO, ACarrierThreeNeedlesOrFewerAwayStays) {
    for (const auto& [distance, passes] : {std::pair{2, 0}, {3, 0}, {4, 1}}) {
        SCOPED_TRACE(distance);
        for (CCompile2* e : {&dat, &con}) ForgetWalk(*e);
        Side(1);
        Place(5, static_cast<int16_t>(40 - distance), 0);
        ASSERT_EQ(Dat(true, {{5, 30, 39, 0}}), 1);
        ASSERT_EQ(Con(true, {{5, 30, 39, 0}}), 1);
        for (CCompile2* e : {&dat, &con}) {
            EXPECT_EQ(e->m_nDatCount, passes);
            EXPECT_EQ(e->m_nConCount, passes);
            EXPECT_EQ(e->m_Gauze.GetGauzePos(5), passes ? 40 : 40 - distance);
            EXPECT_EQ(e->m_Gauze.GetYarnDrt(5), passes ? 1 : 0);
        }
    }
}

// Take-out to the row's left edge (side 0): carrier 2 faces the side and turns where it
// stands first; carrier 3 on the far side of the carriage waits one empty pass. The
// take-out rows carry the yarn flag and the carriage direction like every carrier row.
TEST_F(Backend2GauzeIO, TakeOutTurnsAndWaitsThenWalksToTheEdge) {
    Side(0);
    Place(2, 11, 0);
    Place(3, 31, 1);
    ASSERT_EQ(Dat(false, {{2, 5, 10, 0}, {3, 20, 30, 0}}), 1);
    const auto rows = StoredLines(dat);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].pRow1, Turn(10));
    EXPECT_EQ(rows[1].pRow1, Walk(5, 10, 0));
    EXPECT_EQ(rows[2].pRow1, Walk(5, 30, 1));
    const int directions[3] = {0, 1, 1};  // turn, walk, empty pass, walk
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[k].bGauze, 1) << k;
        EXPECT_EQ(rows[k].bDirection, directions[k]) << k;
    }
    EXPECT_EQ(dat.m_nConCount, 4);
    for (const uint8_t c : {2, 3}) {
        EXPECT_EQ(dat.m_Gauze.GetGauzePos(c), 6) << int{c};
        EXPECT_EQ(dat.m_Gauze.GetYarnDrt(c), 0) << int{c};
    }
}

// Carriers 1-8 that a record names in cam system s (0-based), bit c-1 for carrier c.
uint16_t RecordCarriers(const uint8_t* rec, int s) {
    uint16_t mask = 0;
    for (int c = 0; c < 8; ++c) {
        if (rec[81 + 3 * s] & (0x80 >> c)) mask |= static_cast<uint16_t>(1u << c);
    }
    return mask;
}

// Under every direction rule and from either system, the two walks make the same passes,
// leave the carriage, the next system and the carriers alike, and each record names the
// machine row of its pass in the system whose carrier moved there.
TEST_F(Backend2GauzeIO, BothWalksMakeTheSamePasses) {
    struct Scenario {
        const char* name;
        bool in;
        uint8_t side;
        std::vector<tagSUOGU> sections;
        std::function<void()> place;
    };
    const std::vector<Scenario> scenarios = {
        {"bring-in from the right", true, 0, {{3, 2, 8, 0}, {4, 20, 30, 0}},
         [&] { Place(3, 47, 1); Place(4, 45, 0); }},
        {"bring-in to the section ends", true, 1, {{3, 2, 8, 0}, {4, 20, 30, 0}},
         [&] { Place(3, 1, 0); Place(4, 2, 1); }},
        {"no carriers", true, 0, {{0, 2, 8, 0}, {20, 20, 30, 0}}, [] {}},
        {"take-out to the row end", false, 1, {{2, 5, 10, 0}, {3, 20, 30, 0}},
         [&] { Place(2, 6, 0); Place(3, 21, 1); }},
        {"take-out at three needles", false, 0, {{2, 5, 10, 0}, {3, 20, 30, 0}},
         [&] { Place(2, 9, 0); Place(3, 8, 0); }},
    };
    for (const Scenario& s : scenarios) {
        for (const uint8_t rule : {0, 1, 2, 11, 12}) {
            for (const uint8_t start : {1, 2}) {
                SCOPED_TRACE(::testing::Message() << s.name << ", rule " << int(rule) << ", system " << int(start));
                pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = rule;
                for (CCompile2* e : {&dat, &con}) ForgetWalk(*e, start);
                Side(s.side);
                s.place();
                ASSERT_EQ(Dat(s.in, s.sections), 1);
                ASSERT_EQ(Con(s.in, s.sections), 1);

                ExpectWalksAlike(dat, con);

                const auto rows = StoredLines(dat);
                int named = 0;
                for (const tagCNTLIST* n = con.m_pConList.Head(); n != nullptr; n = n->pNext) {
                    for (int sys = 0; sys < 4; ++sys) {
                        const int line = zt::GetU16LE(n->bRecord + 20 * sys);
                        if (line == 0) continue;
                        ++named;
                        ASSERT_LE(line, static_cast<int>(rows.size()));
                        const tagLINEDATA& row = rows[static_cast<size_t>(line - 1)];
                        uint16_t carriers = 0;
                        for (const uint16_t m : row.pGauzeMask) carriers |= m;
                        EXPECT_EQ(RecordCarriers(n->bRecord, sys), carriers) << "record " << n->nNumber;
                    }
                }
                EXPECT_EQ(named, static_cast<int>(rows.size()));
            }
        }
    }
}

}  // namespace backend2_gauze_io_test
}  // namespace zt_test
