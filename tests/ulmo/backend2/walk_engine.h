#pragma once
// Test helpers for calling back end 2's row kinds directly: an engine set up as a run
// sets it up, and an engine that forgets what a walk built.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {

// A needle row of `width` bytes: each run's value over its needles first..last
// (0-based), 0 elsewhere.
struct NeedleRun {
    int first, last;
    uint8_t value;
};
inline std::vector<uint8_t> NeedleRow(int width, const std::vector<NeedleRun>& runs) {
    std::vector<uint8_t> row(static_cast<size_t>(width), 0);
    for (const NeedleRun& r : runs) {
        for (int n = r.first; n <= r.last; ++n) row[static_cast<size_t>(n)] = r.value;
    }
    return row;
}

// The pattern as the run's source, `height` rows of it compiled on a two-system machine
// of controller type 0, with the per-needle buffers a run makes.
inline void AttachSource(CCompile2& e, TestPattern& p, int height) {
    e.m_nWidth = static_cast<int16_t>(p.Width());
    e.m_nHeight = static_cast<int16_t>(height);
    e.m_nRows = p.Rows();
    e.m_nSysCams = 2;
    e.m_nMacType = 0;
    for (int k = 0; k < 3; ++k) e.m_pPlane[k] = p.Plane(k);
    e.m_pOptRows = p.Opt();
    e.m_nOptLen = ZT_OPT::kSize;
    const size_t n = static_cast<size_t>(p.Width());
    e.m_pLoopCount.assign(n, tagKNITINFO{});
    e.m_pLoopOrigin.assign(n, tagKNITINFO{});
    e.m_pTranMask.assign(n, 0);
    e.m_LinkTran.assign(n, 0);
    e.m_pLinkTran = e.m_LinkTran.data();
    e.m_pGauzeInfo.assign(static_cast<size_t>(p.Rows()), tagGAUZEINFO{});
}

// No machine rows, records or pass state; the carriage at the left, the counter on the
// given cam system, every carrier at its start.
inline void ForgetWalk(CCompile2& e, uint8_t system = 1) {
    e.m_pLineList.clear();
    e.m_pConList.Clear();
    e.ClearPassState();
    e.m_nDatCount = e.m_nConCount = 0;
    e.m_bDirection = 0;
    e.m_nCurSys = system;
    e.m_Gauze.InitGauzeDrt();
    e.m_Gauze.InitGauzePos();
}

// The needle walk and the control walk left the same state: counters, carriage, next
// cam system, and every carrier at the same needle on the same side.
inline void ExpectWalksAlike(const CCompile2& dat, const CCompile2& con) {
    EXPECT_EQ(dat.m_nDatCount, con.m_nDatCount);
    EXPECT_EQ(dat.m_nConCount, con.m_nConCount);
    EXPECT_EQ(dat.m_bDirection, con.m_bDirection);
    EXPECT_EQ(dat.m_nCurSys, con.m_nCurSys);
    std::array<int16_t, 16> pd{}, pc{};
    std::array<uint8_t, 16> sd{}, sc{};
    dat.m_Gauze.GetGauzePos(pd.data());
    con.m_Gauze.GetGauzePos(pc.data());
    dat.m_Gauze.GetGauzeDrt(sd.data());
    con.m_Gauze.GetGauzeDrt(sc.data());
    EXPECT_EQ(pd, pc);
    EXPECT_EQ(sd, sc);
}

// The machine rows a needle walk stored, oldest first (the open row left out).
inline std::vector<tagLINEDATA> StoredLines(const CCompile2& e) {
    if (e.m_pLineList.empty()) return {};
    return {e.m_pLineList.begin(), e.m_pLineList.end() - 1};
}

// The records a control walk closed, oldest first.
inline std::vector<tagCNTLINE> ConRecords(const CCompile2& e) {
    std::vector<tagCNTLINE> out;
    for (const tagCNTLIST* n = e.m_pConList.Head(); n != nullptr; n = n->pNext) {
        tagCNTLINE rec;
        std::memcpy(&rec, n->bRecord, sizeof rec);
        out.insert(out.begin(), rec);
    }
    return out;
}

}  // namespace zt_test
