#include <utility>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::IsUpperRock;

// Stitch density of each cam system of a pass, and the density adjustment.

namespace {

// The two densities a knit density of 129 or more names: 129 is 25 and 26, 131-198
// the tens digit of value - 100 and the units digit (135 is 3 and 5), the rest 27
// and 28.
std::pair<uint8_t, uint8_t> TwoDensities(uint8_t value) {
    if (value == 129) return {25, 26};
    if (value >= 131 && value <= 198) {
        return {static_cast<uint8_t>((value - 100) / 10), static_cast<uint8_t>(value % 10)};
    }
    return {27, 28};
}

// Kind of knitting of a system: 3 on both beds, 1 on one bed, 0 neither.
int KnitKind(const std::vector<tagACTINFO>& acts) {
    int kind = 0;
    for (const tagACTINFO& info : acts) {
        switch (info.bAct) {
        case 3: case 6: case 7: case 10: case 13: return 3;
        case 1: case 2: case 4: case 5: case 8: case 9: case 15: kind = 1; break;
        default: break;
        }
    }
    return kind;
}

}  // namespace

uint8_t CCompile::GetZTDumu(int sys) {
    // A system outside 0-3 has no actions and no row.
    const bool valid = sys >= 0 && sys <= 3;
    const uint8_t a = GetFirstAct(sys);
    if (m_nMacType == 5 && a == 0) return 0;
    if (m_nNullSpeed != 0 && HasNoDatLine(4)) return m_nNullSpeed;
    if (valid && sys + 1 == static_cast<int>(m_nCompileFlags & 7u)) return m_stDumu.bYarnKnot;
    if (valid && sys + 1 == m_nTflwSys) return m_stDumu.bTflwTuck;
    if (m_nSysCams == 1 && m_bRDF != 0 && m_nTranDumu != 0 &&
        (a == 17 || a == 19 || IsUpperRock(a))) {
        return m_nTranDumu;
    }

    const uint8_t* row = GetSysOptRow(m_pOptRows, m_nOptLen, sys);
    uint8_t value = 0;
    if (row != nullptr) {
        if (IsTranAction(a) || IsRockLetter(a)) {
            value = row[ZT_OPT::kTranDumu];
        } else {
            value = row[ZT_OPT::kKnitDumu];
            if (value >= 129) {
                // The two densities alternate between the systems with the direction;
                // a system knitting one side of a V-neck takes that side's density.
                const std::pair<uint8_t, uint8_t> two = TwoDensities(value);
                const uint8_t side = valid ? m_bSysVSide[sys] : 0;
                if (side != 0) {
                    value = side == 1 ? two.first : two.second;
                } else {
                    value = (m_bDirection == 0) == (sys == 1) ? two.first : two.second;
                }
            }
        }
    }
    return KeepParam(kLastDumu, value);
}

uint8_t CCompile::GetDumuAdjust() const {
    const uint8_t* row = GetSysOptRow(m_pOptRows, m_nOptLen, 0);
    const uint8_t set = row != nullptr ? row[ZT_OPT::kDumuLock] : 0;
    if (set >= 1 && set <= 5) return set;
    const int k1 = KnitKind(m_vActInfo[0]);
    const int k2 = m_nSysCams >= 2 ? KnitKind(m_vActInfo[1]) : 0;
    if (k1 == 3 && k2 == 3) return 4;
    if (k1 == 3 || k2 == 3) return 3;
    if (k1 == 1 && k2 == 1) return 2;
    return 1;
}
