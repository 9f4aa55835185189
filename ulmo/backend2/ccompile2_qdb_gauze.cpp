/*
 * Sends up to two waste carriers to just left of the fabric when a mast end lies a few rows ahead,
 * and queues the auxiliary programme that does it. Both walks pass the same tests and update the
 * carrier positions, but only the needle walk builds lines and the two records: one run out with
 * the carriers, one empty return.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/waste_yarn.h"
#include "ulmo/engine/aux_program.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"

using ulmo::AuxLine;
using ulmo::IsValidGauze;
using ulmo::MarkAuxNeedle;
using ulmo::NameAuxLine;
using ulmo::SetAuxMoveParams;

namespace {

using Side = CCompile2::Side;

constexpr int kSystemDumu[2] = {92, 102};  // per cam system, type 5's layout
constexpr uint8_t kStartBoardQidi = 128;
constexpr int kQdbAhead = 4;  // the start board is placed 5 to 19 rows ahead
constexpr int kQdbReach = 20;

}  // namespace

void CCompile2::TGauzeForQdb(int row, Side side) {
    const int mast = GetMastEnd(m_pOptRows, m_nOptLen, row + 1, m_nHeight);
    if (mast == 0 || mast <= row + kQdbAhead || mast >= row + kQdbReach || m_bDirection != 0)
        return;
    const ulmo::WasteYarn waste =
        ulmo::StartBoardWasteYarn(m_wTailYarn, m_nStartGauze, GetFirstGauzeOfCloth(m_pOptRows, m_nHeight));
    const uint8_t first = waste.first, second = waste.second;
    const auto used = [this](uint8_t c) { return (m_nStartGauze & GetMaskFromGauze(c)) != 0; };
    const int left =
        std::min<int>(m_nWidth, CCheck::GetMostLeftPos(m_pPlane[0], m_nWidth, row + 1, mast));
    const int target = left - m_nAutoGauze[2];

    // Each carrier runs out in its own line, the first in system 1's half, the second
    // in system 2's; the carriage comes back empty and the carriers stay.
    tagAUXCON pro;
    pro.nConIndex = static_cast<uint16_t>(m_nConCount);
    CntLineBytes going{};
    going[cnt_at::kQidi] = kStartBoardQidi;
    std::vector<std::pair<uint8_t, int>> moved;  // carrier, cam system
    for (const auto& [c, sys] : {std::pair{first, 1}, std::pair{second, 2}}) {
        // The first carrier goes whether or not the start section uses it; the second needs its
        // bit in m_nStartGauze.
        if (!IsValidGauze(c) || (sys == 2 && !used(c))) continue;
        const int pos = m_Gauze.GetGauzePos(c);
        // With left 100, a gap of 10 and m_nStitchNum 8, a carrier at 81 moves to 90 and one at 82
        // stays.
        if (left <= pos + m_nStitchNum + m_nAutoGauze[2]) continue;
        moved.emplace_back(c, sys);
        // This comes before the control walk drops out, so later rows see the same carrier
        // position in both walks.
        m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(target));
        if (side == Side::Con) continue;
        tagLINEDATA line = AuxLine(m_nWidth, true);
        for (int n = pos; n <= target; ++n) MarkAuxNeedle(line, n, c);
        line.bGauze = 1;
        line.bDirection = m_bDirection;
        pro.vLines.push_back(std::move(line));
        NameAuxLine(going, sys, ++m_nAuxLineCount, c);
        going[static_cast<size_t>(kSystemDumu[sys - 1])] = 1;
    }
    if (moved.empty() || side == Side::Con) return;

    SetAuxMoveParams(going, 1);
    going[cnt_at::kStopPos] = 1;
    CntLineBytes back{};
    SetAuxMoveParams(back, 1);
    back[cnt_at::kStopPos] = 1;
    back[cnt_at::kEnd] = 1;
    // The return lines follow all the outward ones, so the line numbers keep the order of vLines;
    // they mark the target without a carrier.
    for (const auto& [c, sys] : moved) {
        tagLINEDATA line = AuxLine(m_nWidth, false);
        MarkAuxNeedle(line, target);
        pro.vLines.push_back(std::move(line));
        NameAuxLine(back, sys, ++m_nAuxLineCount, c);
        back[static_cast<size_t>(kSystemDumu[sys - 1])] = 1;
    }
    pro.vRecords = {going, back};
    // The programme goes ahead of those already queued.
    m_pAuxList.push_front(std::move(pro));
}
