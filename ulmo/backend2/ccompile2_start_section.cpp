#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr int kMinGap = 9;  // empty needles between two parts of the knitting

// The first run of at least kMinGap empty needles between two needles of the row that
// hold loops, as 1-based needles; {0, 0} when none.
std::pair<int, int> FindGap(const std::vector<uint8_t>& loops, int width) {
    int p = CCheck::GetLeftStart0_16(loops.data(), 1, width);
    while (p <= width) {
        const int q = CCheck::GetLeftStart0_16(loops.data(), p + 1, width);
        if (q > width) break;
        if (q - p - 1 >= kMinGap) return {p + 1, q - 1};
        p = q;
    }
    return {0, 0};
}

}  // namespace

int CCompile2::StartSectionStep(Side side, const uint8_t* opt, int optWidth, int row) {
    if (row == 0 || OptByte(opt, optWidth, row - 1, ZT_OPT::kEndMark) != ZT_OPT::kMastEnd) return 1;
    // The start section ends with its own pass: the board end runs between it and the
    // next one.
    if (m_nCurSys > 1 && !TurnPass(side, OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect))) return 0;
    const bool firstMark = GetMastEnd(opt, optWidth, 1, m_nHeight) == row;
    if (side == Side::Dat) {
        if (firstMark) {
            m_Gauze.GetGauzeDrt(m_StartSectDrt);
            m_Gauze.GetGauzePos(m_StartSectPos);
        }
        return 1;
    }
    if (!m_EndPro.vLines.empty() || !firstMark) return 1;

    m_nEndConIndex = static_cast<uint16_t>(m_nConCount);
    // The first board-end row: the beds that hold a loop on each needle.
    tagLINEDATA first;
    first.pRow1.assign(static_cast<size_t>(m_nWidth), 0);
    for (size_t n = 0; n < first.pRow1.size() && n < m_pLoopOrigin.size(); ++n) {
        first.pRow1[n] = static_cast<uint8_t>((m_pLoopOrigin[n].bFront ? 1 : 0) |
                                              (m_pLoopOrigin[n].bBack ? 2 : 0));
    }
    const auto [gapFirst, gapLast] = FindGap(first.pRow1, m_nWidth);
    m_EndPro.vLines.push_back(std::move(first));
    AutoBoardStart(0, row - 1);
    Auto2GauzeBoardEnd(gapFirst, gapLast);
    // The programme file takes the start and board-end records only as a pair: without
    // start records the board end's would be dropped there while a main record linked
    // them. Its rows stay: they mark the programmes as built for this run.
    if (m_StartPro.vRecords.empty()) m_EndPro.vRecords.clear();
    return 1;
}
