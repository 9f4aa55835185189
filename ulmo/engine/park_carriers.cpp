#include "ulmo/engine/park_carriers.h"

#include <algorithm>

#include "ulmo/engine/ccompile.h"

using ulmo::IsValidGauze;

void ulmo::ParkCarriersAfterPass(CCompile& e, uint8_t* machine, int row, bool markCarriers) {
    if (row < 0 || static_cast<size_t>(row) >= e.m_pGauzeInfo.size()) return;
    const uint8_t* block = e.m_bSysGauze[std::clamp<int>(e.m_nCurSys, 1, 4) - 1];
    const uint8_t carriers[2] = {block[0], block[1]};
    const bool right = e.m_bDirection == 0;
    const auto further = [right](int a, int b) { return right ? std::max(a, b) : std::min(a, b); };

    const tagGAUZEINFO& plan = e.m_pGauzeInfo[static_cast<size_t>(row)];
    int target = right ? plan.nRghtEnd : plan.nLeftStart;
    int safe[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        if (!IsValidGauze(carriers[k])) continue;
        safe[k] = e.GetGauzeSafePos(carriers[k], row + 2, e.m_bDirection);
        target = further(target, e.m_Gauze.GetGauzePos(carriers[k]));
    }
    for (const int pos : safe) {
        if (pos != 0) target = further(target, pos);
    }

    if (target >= 1 && target <= e.m_nWidth && machine[target - 1] == 0) {
        machine[target - 1] = 15;
        if (markCarriers) {
            tagLINEDATA& head = e.HeadLine();
            if (static_cast<size_t>(target - 1) < head.pGauzeMask.size()) {
                head.pGauzeMask[target - 1] |=
                    CCPL::GetMaskFromGauze(carriers[0]) | CCPL::GetMaskFromGauze(carriers[1]);
            }
        }
    }
    for (const uint8_t c : carriers) e.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(target));
}
