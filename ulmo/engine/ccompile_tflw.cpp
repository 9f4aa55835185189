/*
 * Turns one colour of a jacquard pass into front and back selection bytes, and answers the colour
 * and gauze questions that go with it. ProcessTFlwAct does a single needle and ProcessTFlwPass the
 * whole bed; both check their rows, pack them into a TflwPass and leave the decision to
 * TflwNeedle, which may register new cams. For gauzes, HasRptGauze compares the yarns with
 * m_bSysGauze of the current system, and TakeTFlwGauze marks needles beside the knitting when they
 * clash. Smaller helpers rank colours, reorder gauze pairs, find repeated section values and
 * supply the shared work row.
 */
#include <algorithm>
#include <bit>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"

using ulmo::ACT_EMPTY;
using ulmo::IsOneOf;
using ulmo::StatusRowCol;

namespace {

constexpr uint8_t kKeptClear = 255;
// Needles kept clear beside the knitting: the edge needle and 50 more.
constexpr int kClearSpan = 50;

bool IsNoSelectCode(uint8_t code) { return code == 16 || code == 186; }

// The partner carrier of c: 1 with 9, ..., 8 with 16.
int PartnerOf(int c) { return c <= 8 ? c + 8 : c - 8; }

}  // namespace

// The row is not cleared here: bytes of an earlier use stay until a caller zeroes them. Growing it
// may move the buffer, so a pointer must not be kept across a change of m_nWidth.
uint8_t* CCompile::TflwBackRow() {
    if (static_cast<int>(m_pTflwBack.size()) < m_nWidth) m_pTflwBack.resize(m_nWidth, 0);
    return m_pTflwBack.data();
}

namespace {

// The rows of a jacquard pass and what it has found of them so far.
struct TflwPass {
    const uint8_t* codes;
    const uint8_t* line;
    const uint8_t* steps;
    uint8_t* front;
    uint8_t* back;
    uint8_t colour;
    int counter;
    // Whether an empty needle goes with the colour; found on the first empty needle
    // that asks, the same for every needle of the pass.
    int edge = -1;
};

// One needle of the pass, its rows checked by the caller.
inline void TflwNeedle(CCompile& e, TflwPass& p, int needle, uint8_t& nextCam) {
    const int width = e.m_nWidth;
    const uint8_t step = p.steps[needle];
    if (step < 1 || step > 3) return;
    const uint8_t code = p.codes[needle];
    const uint8_t a = CCPL::m_bActStep[code][step];
    if (a == 0 || a == ACT_EMPTY) return;
    // Only under the row's cancel-knitting flag (asked first: the call is per needle).
    if (e.m_nRowKnitOpt != 0 && IsKnitWithTran(code, step, CCPL::m_bActStep, e.m_nRowKnitOpt)) return;

    uint8_t* front = p.front;
    uint8_t* back = p.back;
    const uint8_t colour = p.colour;
    if (colour == tflw::kElasticColour) {
        const bool oddNeedle = needle % 2 != 0;
        const bool oddCounter = p.counter % 2 != 0;
        // Matching parity selects 2, differing parity 1: with counter 4, needles 0, 1, 2 get 2, 1,
        // 2, and counter 5 swaps them to 1, 2, 1.
        front[needle] = oddNeedle == oddCounter ? 2 : 1;
        e.m_nTflwSys = e.m_nCurSys;
        return;
    }
    if (colour < 1 || colour > 16) return;

    const uint8_t* line = p.line;
    const uint8_t here = line[needle];
    bool edge = false;
    if (here == 0) {
        if (p.edge < 0) {
            // An empty needle goes with the colour at the edge the carriage starts from.
            const int pos = e.m_bDirection == 1 ? CCheck::GetLeftStart(line, 1, width)
                                                : CCheck::GetRghtEnd(line, 1, width);
            p.edge = pos >= 1 && pos <= width && line[pos - 1] == colour ? 1 : 0;
        }
        edge = p.edge == 1;
    }
    if (here == colour || edge) {
        // Actions are signed: a negated racking letter counts as below 1.
        const int action = static_cast<int8_t>(a);
        int value = action;
        if (action > 3) {
            tagCODEINFO info{needle, a, 0};
            e.GetCorrespondCode(info, p.codes, width);
            // A bCam still 0 after the lookup means that no number is assigned yet. The new one is
            // registered at once, and nextCam is a reference, so numbering runs on across needles
            // and calls.
            if (info.bCam == 0) {
                info.bCam = nextCam++;
                e.m_Cam.AddCodeInfo(info);
            }
            value = info.bCam;
        }
        // Actions 2, 5, 9 and 12 write the back row alone; other positive ones write the front,
        // and those of the second list write both. An action that is negative as a signed byte
        // leaves both rows as they were.
        if (IsOneOf(a, {2, 5, 9, 12})) {
            back[needle] = static_cast<uint8_t>(value);
        } else if (action >= 1) {
            front[needle] =
                IsNoSelectCode(code) ? ulmo::kNoSelectionByte : static_cast<uint8_t>(value);
            if (IsOneOf(a, {3, 6, 7, 10, 13, 42, 44})) back[needle] = static_cast<uint8_t>(value);
        }
    } else if (here != 0) {
        // The needle knits another colour: its front byte is cleared, while its back byte is left
        // alone.
        front[needle] = 0;
    } else if (IsNoSelectCode(code)) {
        front[needle] = ulmo::kNoSelectionByte;
    }
}

bool UsablePassRows(const uint8_t* const* rows, const uint8_t* steps, const uint8_t* front,
                    const uint8_t* back) {
    return rows != nullptr && rows[0] != nullptr && rows[1] != nullptr && steps != nullptr &&
           front != nullptr && back != nullptr;
}

}  // namespace

void CCompile::ProcessTFlwAct(const uint8_t* const* rows, const uint8_t* steps, uint8_t* front,
                              uint8_t* back, int needle, uint8_t colour, uint8_t& nextCam,
                              int counter) {
    if (!UsablePassRows(rows, steps, front, back) || needle < 0 || needle >= m_nWidth) return;
    TflwPass pass{rows[0], rows[1], steps, front, back, colour, counter};
    TflwNeedle(*this, pass, needle, nextCam);
}

void CCompile::ProcessTFlwPass(const uint8_t* const* rows, const uint8_t* steps, uint8_t* front,
                               uint8_t* back, uint8_t colour, uint8_t& nextCam, int counter) {
    if (!UsablePassRows(rows, steps, front, back)) return;
    TflwPass pass{rows[0], rows[1], steps, front, back, colour, counter};
    for (int n = 0; n < m_nWidth; ++n) TflwNeedle(*this, pass, n, nextCam);
}

// Rank of key among the distinct yarn colours, counted from 1: with yarns 3, 7, 7 and 12, key 7
// gives 2 and key 12 gives 3. The key need not be in the list.
uint8_t CCompile::GetColorIndex(uint8_t key, const std::vector<tagYARNINFO>& yarns) {
    // The distinct smaller colours, each counted once.
    uint64_t seen[4] = {};
    for (const tagYARNINFO& y : yarns) {
        if (y.bColor < key) seen[y.bColor >> 6] |= uint64_t{1} << (y.bColor & 63);
    }
    int smaller = 0;
    for (const uint64_t word : seen) smaller += std::popcount(word);
    return static_cast<uint8_t>(1 + smaller);
}

uint8_t CCompile::GetThirdColor(uint8_t a, uint8_t b, const std::vector<tagYARNINFO>& yarns) {
    for (const tagYARNINFO& y : yarns) {
        if (y.bColor != a && y.bColor != b) return y.bColor;
    }
    return 0;
}

// 1 when a yarn's gauze has its partner among those noted for the current system, such as yarn
// gauze 3 against a noted 11. A system outside 1-4 gives 0, which also keeps the table index
// valid.
int CCompile::HasRptGauze(const std::vector<tagYARNINFO>& yarns) const {
    if (m_nCurSys < 1 || m_nCurSys > 4) return 0;
    bool noted[17] = {};
    for (uint8_t c : m_bSysGauze[m_nCurSys - 1]) {
        if (ulmo::IsValidGauze(c)) noted[c] = true;
    }
    for (const tagYARNINFO& y : yarns) {
        for (uint8_t c : {y.bGauze, y.bGauze2}) {
            if (ulmo::IsValidGauze(c) && noted[PartnerOf(c)]) return 1;
        }
    }
    return 0;
}

void CCompile::TakeTFlwGauze(uint8_t* front, const uint8_t* back,
                             const std::vector<tagYARNINFO>& yarns) {
    // A non-zero HasRptGauze also proves that m_nCurSys is 1-4, so the index below is valid.
    if (front == nullptr || back == nullptr || yarns.empty() || HasRptGauze(yarns) == 0) return;
    const uint8_t first = m_bSysGauze[m_nCurSys - 1][0];
    const int width = m_nWidth;
    if (width <= 0) return;
    const auto used = [&](int i) { return front[i] != 0 || back[i] != 0; };
    if (first >= 1 && first <= 8) {
        int left = 0;
        while (left < width && !used(left)) ++left;
        // An empty pass would start at the width: keep the marks on the bed.
        const int last = std::clamp(left - 1, 0, width - 1);
        // With needle 80 the first one used, last is 79 and needles 29 to 79 are marked.
        for (int i = std::max(last - kClearSpan, 0); i <= last; ++i) front[i] = kKeptClear;
    } else if (first >= 9 && first <= 16) {
        int right = width - 1;
        while (right >= 0 && !used(right)) --right;
        const int start = std::min(right + 1, width - 1);
        for (int i = start; i <= std::min(start + kClearSpan, width - 1); ++i) {
            front[i] = kKeptClear;
        }
    }
}

// Works in place on 16 pairs, 32 bytes. Pairs with an invalid first byte drop out, the others are
// packed to the front in reverse order, and zeroes fill the tail.
void CCompile::ReverseGauze(uint8_t* pairs) {
    if (pairs == nullptr) return;
    uint8_t kept[32] = {};
    int n = 0;
    for (int p = 15; p >= 0; --p) {
        if (!ulmo::IsValidGauze(pairs[2 * p])) continue;
        kept[2 * n] = pairs[2 * p];
        kept[2 * n + 1] = pairs[2 * p + 1];
        ++n;
    }
    std::copy(std::begin(kept), std::end(kept), pairs);
}

// -1 for an empty list, 0 when the values all differ, otherwise the 1-based start of the earliest
// section whose value recurs: values 4, 7, 4 starting at 10, 20, 30 give 11.
int CCompile::CheckTFlwGauze(const std::vector<tagSUOGU>& sections) {
    if (sections.empty()) return -1;
    for (size_t i = 0; i < sections.size(); ++i) {
        for (size_t j = i + 1; j < sections.size(); ++j) {
            if (sections[i].bValue == sections[j].bValue) return sections[i].nStart + 1;
        }
    }
    return 0;
}

int CCompile::ReportTFlwGauze(const std::vector<tagSUOGU>& sections, int optRow) const {
    const int found = CheckTFlwGauze(sections);
    if (found == 0) return 1;
    if (found > 0) {
        SendStatus(ZT_ST_TFLW_GAUZE_REPEAT,
                   StatusRowCol(CCheck::GetSrcLine(m_pOptRows, m_nOptLen, optRow), found));
    }
    return 0;
}

// A single back loop within the width gives 0 and leaves the row untouched. Otherwise 1 and 8 are
// replaced by needle parity: 1, 1, 8, 2 becomes 9, 4, 9, 2.
int CCompile::GetTflwDigLine(uint8_t* row, int width) const {
    if (row == nullptr) return 0;
    const int loops = std::min(width, static_cast<int>(m_pLoopOrigin.size()));
    for (int i = 0; i < loops; ++i) {
        if (m_pLoopOrigin[i].bBack != 0) return 0;
    }
    for (int i = 0; i < width; ++i) {
        if (row[i] == 1 || row[i] == 8) row[i] = i % 2 == 0 ? 9 : 4;
    }
    return 1;
}
