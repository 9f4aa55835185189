#pragma once
// Test helpers for back end 2's V-neck rows: one V-neck row called directly on a
// needle-walk engine and a control-walk engine of the same machine, with the machine
// rows and control records each made.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/place_carrier.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {

class VNeckRowTest : public ::testing::Test {
protected:
    static constexpr int kBed = 48;
    static constexpr int kRows = 3;
    static constexpr int16_t kRow = 1;        // the V-neck row
    static constexpr uint16_t kSrcRow = 7;    // its source row, named by every stop
    static constexpr uint8_t kLeft = 3;       // carrier of the left side
    static constexpr uint8_t kRight = 4;      // carrier of the right side
    static constexpr uint8_t kPartner = 5;    // second carrier of the left side (byte 59)
    static constexpr uint8_t kKnit = 0x11;    // front knitting in both nibbles

    VNeckRowTest() : scope_(StandardActStep()), pattern(kBed, kRows) {
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, kRows);
            e->m_nVLen = 20;
            e->m_nYarnLock = 0;
            e->m_nStitchNum = 12;
        }
        ulmo::SetOptSrcLine(pattern.OptRow(kRow), kSrcRow);
        Opt(ZT_OPT::kKnitType) = 91;
        Opt(ZT_OPT::kGauze1) = kPartner;
        Opt(ZT_OPT::kWideGauze1) = kRight;  // the right side's own carrier: no second one
        Sides(15, 10);
        Restart(1, 0);
    }

    uint8_t& Opt(int byte) { return pattern.OptRow(kRow)[byte]; }

    // Front knitting on two sides of `width` needles from needle 0 on, carrier 3 on the
    // left and 4 on the right, with `hollow` empty needles between them.
    void Sides(int width, int hollow) {
        std::memset(pattern.Row(0, kRow), 0, kBed);
        std::memset(pattern.Row(1, kRow), 0, kBed);
        for (int n = 0; n < width; ++n) {
            for (const auto& [at, carrier] : {std::pair{n, kLeft}, {width + hollow + n, kRight}}) {
                pattern.Row(0, kRow)[at] = 1;
                pattern.Row(1, kRow)[at] = carrier;
            }
        }
    }

    // Both engines as a walk leaves them before the row: no rows or records, the
    // carriage direction and the next cam system; the row's carriers at needle 1
    // facing right.
    void Restart(uint8_t system, uint8_t direction) {
        for (CCompile2* e : {&dat, &con}) {
            ForgetWalk(*e, system);
            e->m_bDirection = direction;
        }
        for (const uint8_t c : {kLeft, kRight, kPartner}) Place(c, 1, 0);
    }
    void Systems(uint8_t count) { dat.m_nSysCams = con.m_nSysCams = count; }
    void Lock(uint8_t on) { dat.m_nYarnLock = con.m_nYarnLock = on; }

    // Carrier c at the 1-based needle, facing side (0: its next move is rightwards).
    void Place(uint8_t c, int16_t needle, uint8_t side) {
        for (CCompile2* e : {&dat, &con}) PlaceCarrier(*e, c, needle, side);
    }

    // One call of the row compiler on the engine's walk, the steps starting at 1: the
    // mode-1 twin, or with dispatch the V-neck dispatcher.
    int Call(CCompile2& e, bool dispatch = false) {
        steps.assign(kBed, 1);
        uint8_t* cur[3] = {pattern.Row(0, kRow), pattern.Row(1, kRow), pattern.Row(2, kRow)};
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(cur[0], kBed));
        uint8_t* opt = pattern.Opt();
        uint8_t* next1 = pattern.Row(1, kRow + 1);
        const bool con = &e == &this->con;
        if (dispatch) {
            return con ? e.ProcessVCllrCon(opt, ZT_OPT::kSize, kRows, cur, next1, steps.data(), kRow, wd0, 0)
                       : e.ProcessVCllrDat(opt, ZT_OPT::kSize, kRows, cur, next1, steps.data(), kRow, wd0, 0);
        }
        return con ? e.ProcessZTVCllrCon1(opt, ZT_OPT::kSize, kRows, cur, steps.data(), kRow, wd0)
                   : e.ProcessZTVCllrDat1(opt, ZT_OPT::kSize, kRows, cur, steps.data(), kRow, wd0);
    }

    // The machine rows the needle walk made, oldest first.
    std::vector<tagLINEDATA> Stored() const {
        if (dat.m_pLineList.empty()) return {};
        return {dat.m_pLineList.begin(), dat.m_pLineList.end() - 1};
    }

    // The control records, oldest first.
    std::vector<tagCNTLINE> Records() const {
        std::vector<tagCNTLINE> out;
        for (const tagCNTLIST* n = con.m_pConList.Head(); n != nullptr; n = n->pNext) {
            tagCNTLINE line;
            std::memcpy(&line, n->bRecord, sizeof line);
            out.insert(out.begin(), line);
        }
        return out;
    }
    // The .dat lines that cam system s (1-4) names in a record, front and back bed.
    static std::set<int> Named(const tagCNTLINE& rec, int s) {
        std::set<int> out;
        for (int bed = 0; bed < 2; ++bed) {
            if (const int line = rec.bed[2 * (s - 1) + bed].wLine) out.insert(line);
        }
        return out;
    }

    // Both walks counted the same machine rows and passes and left the carriage and
    // every carrier alike.
    void ExpectTwinsAgree() const {
        EXPECT_EQ(dat.m_nDatCount, con.m_nDatCount);
        EXPECT_EQ(dat.m_nConCount, static_cast<int>(Records().size()));
        EXPECT_EQ(dat.m_bDirection, con.m_bDirection);
        EXPECT_EQ(dat.m_nCurSys, con.m_nCurSys);
        for (uint8_t c = 1; c <= 16; ++c) {
            EXPECT_EQ(dat.m_Gauze.GetGauzePos(c), con.m_Gauze.GetGauzePos(c)) << "carrier " << int(c);
            EXPECT_EQ(dat.m_Gauze.GetYarnDrt(c), con.m_Gauze.GetYarnDrt(c)) << "carrier " << int(c);
        }
    }

    std::vector<std::pair<int32_t, int32_t>> Messages() const { return ulmo_test::CompileMessages(recorder); }

    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    std::vector<uint8_t> steps;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

}  // namespace zt_test
