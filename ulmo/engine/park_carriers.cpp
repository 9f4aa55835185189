/*
 * Moves the current cam system's two carriers to one shared needle after a pass. The target starts
 * at the row's planned end on the side the carriage runs to and is only pushed further that way,
 * by the carriers' own positions and then by SafeParkingNeedle. Those positions are overwritten
 * last, since the target is derived from them.
 */
#include "ulmo/engine/park_carriers.h"

#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/model/ccheck.h"

using ulmo::IsValidGauze;

namespace {

// The machine row closed before the one being filled knitted both sides of a V-neck,
// and this pass continues it on cam system 2.
bool FollowsVNeckRow(const CCompile& e) {
    // n - 2 is the entry before the last; testing n >= 2 first keeps the unsigned subtraction from
    // wrapping.
    const size_t n = e.m_pLineList.size();
    return e.m_nCurSys == 2 && n >= 2 && e.m_pLineList[n - 2].bRowKind == ulmo::kRowKindVNeck;
}

// Every free needle from the knitting to the 1-based parking needle: rightwards from
// the leftmost knitting, or leftwards from the rightmost.
void BridgeTo(uint8_t* machine, int width, int target, bool right) {
    // With the leftmost knitting at 10 and target 15, going right visits 11 to 15; needles already
    // in use keep their byte.
    const int first = right ? CCheck::GetLeftStart(machine, 1, target) + 1 : target;
    const int last = right ? target : CCheck::GetRghtEnd(machine, target, width) - 1;
    for (int n = first; n <= last; ++n) {
        if (machine[n - 1] == 0) machine[n - 1] = ulmo::kNoSelectionByte;
    }
}

}  // namespace

int ulmo::SafeParkingNeedle(CCompile& e, const uint8_t* carriers, int needle, int row) {
    const bool right = e.m_bDirection == 0;
    for (int k = 0; k < 2; ++k) {
        if (!IsValidGauze(carriers[k])) continue;
        const int safe = e.GetGauzeSafePos(carriers[k], row + 2, e.m_bDirection);
        // 0 sets no limit; taken as a needle it would win every leftward min.
        if (safe != 0) needle = right ? std::max(needle, safe) : std::min(needle, safe);
    }
    return needle;
}

void ulmo::ParkCarriersAfterPass(CCompile& e, uint8_t* machine, int row, bool markCarriers,
                                 bool vNeckBridge) {
    if (row < 0 || static_cast<size_t>(row) >= e.m_pGauzeInfo.size()) return;
    const uint8_t* block = e.m_bSysGauze[std::clamp<int>(e.m_nCurSys, 1, 4) - 1];
    const uint8_t carriers[2] = {block[0], block[1]};
    const bool right = e.m_bDirection == 0;
    const auto further = [right](int a, int b) { return right ? std::max(a, b) : std::min(a, b); };

    const tagGAUZEINFO& plan = e.m_pGauzeInfo[static_cast<size_t>(row)];
    int target = right ? plan.nRghtEnd : plan.nLeftStart;
    for (const uint8_t c : carriers) {
        if (IsValidGauze(c)) target = further(target, e.m_Gauze.GetGauzePos(c));
    }
    target = SafeParkingNeedle(e, carriers, target, row);

    // An occupied or off-bed target gets no mark, yet the carriers still move there below.
    if (target >= 1 && target <= e.m_nWidth && machine[target - 1] == 0) {
        if (vNeckBridge && FollowsVNeckRow(e)) {
            BridgeTo(machine, e.m_nWidth, target, right);
        } else {
            machine[target - 1] = ulmo::kNoSelectionByte;
        }
        if (markCarriers) {
            tagLINEDATA& head = e.HeadLine();
            if (static_cast<size_t>(target - 1) < head.pGauzeMask.size()) {
                // Or'ed in, so bits already set for other carriers on this needle survive.
                head.pGauzeMask[target - 1] |=
                    CCPL::GetMaskFromGauze(carriers[0]) | CCPL::GetMaskFromGauze(carriers[1]);
            }
        }
    }
    for (const uint8_t c : carriers) e.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(target));
}
