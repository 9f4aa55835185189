#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;

namespace {

constexpr uint8_t kCatch = 4;  // cam 4: the needle that catches the knot yarn
constexpr uint8_t kNone = 15;  // no selection: the carrier only passes the needle
constexpr tagACTINFO kNoneAct{15, 15};

// Bed of a needle's loops for the knot: 1 a front loop, 2 a back loop only, 0 none.
uint8_t LoopBed(const tagKNITINFO& loop) {
    if (loop.bFront) return 1;
    return loop.bBack ? 2 : 0;
}

// The edge loops the knot is made on, in the carriage's direction: the first needle
// holding a loop and the next one after it; -1 for none.
struct KnotEdge {
    int first = -1;
    int second = -1;
    uint8_t firstBed = 0;
    uint8_t secondBed = 0;
};

KnotEdge FindEdge(const CCompile1& e, int width) {
    const bool leftward = e.m_bDirection != 0;
    KnotEdge edge;
    for (int i = 0; i < width; ++i) {
        const int n = leftward ? width - 1 - i : i;
        const uint8_t bed = LoopBed(e.m_pLoopOrigin[n]);
        if (bed == 0) continue;
        if (edge.first < 0) {
            edge.first = n;
            edge.firstBed = bed;
        } else {
            edge.second = n;
            edge.secondBed = bed;
            break;
        }
    }
    return edge;
}

// Knot action of the first record for the knot mode.
uint8_t FirstAction(const KnotEdge& edge, uint8_t mode) {
    switch (mode) {
        case 0: return edge.firstBed == 2 ? 5 : 4;
        case 1: return edge.firstBed == 2 ? 2 : 1;
        case 2: return edge.secondBed;  // knits on the bed of the second loop, 0 without
        default: return 0;
    }
}

// The needle-row side of closing a knot pass: the state changes that closing the
// control record makes on the other side, without the record.
void CloseDat(CCompile1& e, uint8_t rule) {
    e.CloseDatPass(rule);
    e.m_nAutoMacDrop &= ~uint32_t{2};
}

// Both twins of a knot: the needle-row side writes the knot rows, the control side
// records the matching actions. Both leave the carrier where the needle rows do.
class KnotWalk {
public:
    KnotWalk(CCompile1& e, bool con, int16_t row, uint8_t carrier)
        : e_(e), con_(con), row_(row), carrier_(carrier),
          rule_(e.OptByte(e.m_pOptRows, e.m_nOptLen, row, ZT_OPT::kSystemSelect)),
          width_(std::min<int>(std::max<int>(e.m_nWidth, 0),
                               static_cast<int>(e.m_pLoopOrigin.size()))) {}

    void Run() {
        if (!IsValidGauze(carrier_)) return;
        if (e_.m_Gauze.CheckGauzePos(carrier_, e_.m_bDirection) == 2) EmptyPass();
        const KnotEdge edge = FindEdge(e_, width_);
        if (edge.first < 0) return;  // no loop to knot on: no pass
        const bool mode2 = e_.m_nYarnKnotMode == 2;

        // From the carrier to the edge loop.
        std::vector<uint8_t> knot(static_cast<size_t>(std::max<int>(e_.m_nWidth, 0)), 0);
        const int from = e_.m_Gauze.GetGauzePos(carrier_) - 1;
        if (e_.m_bDirection == 0) {
            for (int n = std::max(from, 0); n < edge.first; ++n) knot[n] = kNone;
        } else {
            for (int n = edge.first + 1; n <= std::min(from, width_ - 1); ++n) knot[n] = kNone;
        }
        knot[edge.first] = mode2 ? kNone : kCatch;
        if (edge.second >= 0) knot[edge.second] = mode2 ? kCatch : kNone;
        Pass(knot, {{FirstAction(edge, e_.m_nYarnKnotMode), 4}, kNoneAct}, edge.first);

        // Back over the edge loops.
        std::fill(knot.begin(), knot.end(), 0);
        knot[edge.first] = mode2 ? kCatch : kNone;
        if (edge.second >= 0) knot[edge.second] = kNone;
        std::vector<tagACTINFO> acts;
        if (mode2) acts.push_back({static_cast<uint8_t>(edge.firstBed == 2 ? 5 : 4), 4});
        acts.push_back(kNoneAct);
        Pass(knot, acts, edge.second >= 0 ? edge.second : edge.first);
    }

private:
    // A carriage pass that takes no carrier, before the knot when the carrier stands
    // on the other side.
    void EmptyPass() {
        if (!con_) {
            CloseDat(e_, rule_);
            return;
        }
        std::memset(e_.m_nSysDatLine, 0, sizeof(e_.m_nSysDatLine));
        for (std::vector<tagACTINFO>& acts : e_.m_vActInfo) acts.clear();
        e_.m_nPassRock = 0;
        e_.FillConline(rule_);
    }

    // One knot pass of the carrier, which ends at the 0-based needle `end`. The
    // actions are recorded as they are, an action of 0 included.
    void Pass(const std::vector<uint8_t>& knot, const std::vector<tagACTINFO>& acts, int end) {
        std::memset(e_.m_bSysGauze[0], 0, sizeof(e_.m_bSysGauze[0]));
        e_.m_bSysGauze[0][0] = carrier_;
        e_.m_Gauze.ShiftGauzeDrt(carrier_);
        e_.m_Gauze.ChangeGauzePos(carrier_, static_cast<int16_t>(end + 1));
        if (!con_) {
            e_.StoreCarrierLine(knot.data(), carrier_);
            CloseDat(e_, rule_);
            return;
        }
        e_.m_vActInfo[0] = acts;
        e_.m_nSysOptRow[0] = row_;
        e_.SetPassStart(static_cast<uint16_t>(e_.m_nDatCount + 1));
        e_.m_nPassRock = 0;
        // Bits 0-2 name the cam system whose density is the yarn-knot density.
        e_.m_nCompileFlags = (e_.m_nCompileFlags & ~uint32_t{7}) | 1u;
        e_.FillConline(rule_);
        ++e_.m_nDatCount;
    }

    CCompile1& e_;
    const bool con_;
    const int16_t row_;
    const uint8_t carrier_;
    const uint8_t rule_;
    const int width_;
};

}  // namespace

void CCompile1::YarnKnotDat(int16_t row, uint8_t carrier) {
    KnotWalk(*this, false, row, carrier).Run();
}

void CCompile1::YarnKnotCon(int16_t row, uint8_t carrier) {
    KnotWalk(*this, true, row, carrier).Run();
}
