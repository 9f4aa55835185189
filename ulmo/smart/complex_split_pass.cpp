/*
 * Holds the building blocks for the passes of one complex row: reading its sections, choosing the
 * next carrier, filling the work buffer and clearing the way. ReadComplexRow comes first, and the
 * other functions work on the ComplexRow it returns. The chooser picks a carrier and a section,
 * FillComplexSection writes that section's codes, and ExtendPass repeats this over the neighbours.
 * Each fill is noted in knitted, which the stitch check reads later.
 */
#include "ulmo/smart/complex_split_pass.h"

#include <algorithm>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/smart_gauze_table.h"
#include "ulmo/smart/tflw_back_mask.h"

namespace {

constexpr int kAirBacking = 12;

// The chooser's walk from section d one section at a time by step (-1 or +1).
uint8_t ChooseGauze(const ComplexRow& r, int d, uint8_t c, uint16_t remaining, int& f, int step) {
    // Section d has carriers 3 and 5, both remaining, and c is 5: a jacquard section d hands over
    // to 3. If the next section lacks 3, the walk ends with 3 and f = d. When no carrier of a
    // jacquard section remains, c is kept, and f moves only when the carrier changes.
    const int count = static_cast<int>(r.sects.size());
    for (; d >= 0 && d < count; d += step) {
        const uint16_t gauzes = r.gauzes[static_cast<size_t>(d)];
        if ((gauzes & CCPL::GetMaskFromGauze(c)) == 0) return c;
        if (r.sects[static_cast<size_t>(d)].bValue == ZtKnit::kTflwAll) {
            const uint16_t left = gauzes & remaining;
            const uint8_t x = left != 0 ? static_cast<uint8_t>(CCPL::GetMinIndex(left)) : c;
            if (x != c) {
                c = x;
                f = d;
            }
        }
    }
    return c;
}

// The pass widened over the neighbours of f by step: the outer needle of the last
// section reached, 0 when none.
int ExtendPass(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int f, uint8_t n, int step) {
    int edge = 0;
    // The walk ends at the first section without n, so a pass never jumps over a gap in its
    // carrier. A section of another code that has n still moves the edge, although
    // FillComplexSection writes nothing for it.
    const int count = static_cast<int>(r.sects.size());
    for (int k = f + step; k >= 0 && k < count; k += step) {
        if ((r.gauzes[static_cast<size_t>(k)] & CCPL::GetMaskFromGauze(n)) == 0) break;
        FillComplexSection(s, r, buf, k, n);
        const tagSUOGU& sect = r.sects[static_cast<size_t>(k)];
        edge = step < 0 ? sect.nStart : sect.nEnd;
    }
    return edge;
}

}  // namespace

ComplexRow ReadComplexRow(const uint8_t* codes, const uint8_t* structure, int width, int row) {
    ComplexRow r;
    // The codes are borrowed, not copied: the plane row has to stay in place as long as the
    // ComplexRow is used.
    r.codes = codes;
    r.width = width;
    r.row = row;
    CCPL::GetCodeSection(r.sects, structure, CCheck::GetRghtEnd0_16(codes, 1, width));
    for (const tagSUOGU& sect : r.sects) r.gauzes.push_back(CCPL::GetGauzeMaskFromLine(codes, sect.nStart, sect.nEnd));
    r.knitted.assign(r.sects.size(), 0);
    return r;
}

void MakeComplexBacking(tagINSROWS& s, const ComplexRow& r, const uint8_t* prev) {
    // One counter runs through the whole row, so the backing phase goes on from one jacquard
    // section to the next.
    int phase = 0;
    for (size_t k = 0; k < r.sects.size(); ++k) {
        const tagSUOGU& sect = r.sects[k];
        if (sect.bValue != ZtKnit::kTflwAll) continue;
        MakeTflwBackMask(s, r.codes, r.width, sect.nStart, sect.nEnd, r.gauzes[k], kAirBacking, prev, phase);
    }
}

uint8_t ChooseGauzeBackward(const ComplexRow& r, int d, uint8_t c, uint16_t remaining, int& f) {
    return ChooseGauze(r, d, c, remaining, f, -1);
}

uint8_t ChooseGauzeForward(const ComplexRow& r, int d, uint8_t c, uint16_t remaining, int& f) {
    return ChooseGauze(r, d, c, remaining, f, 1);
}

void FillComplexSection(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int k, uint8_t n) {
    const tagSUOGU& sect = r.sects[static_cast<size_t>(k)];
    // A plain section is copied whole, whichever carrier n is, so a single pass is enough to knit
    // it. A jacquard section gets only the codes of n and needs a pass from each of its carriers.
    if (sect.bValue == ZtKnit::kPlainAlias) {
        std::copy(r.codes + sect.nStart - 1, r.codes + sect.nEnd, buf + sect.nStart - 1);
        CCheck::ModifyNormalKnitColor(buf, sect.nStart, sect.nEnd);
    } else if (sect.bValue == ZtKnit::kTflwAll) {
        FillMaskRow(s, buf, r.codes, sect.nStart, sect.nEnd, CCPL::GetMaskFromGauze(n));
    } else {
        return;
    }
    r.knitted[static_cast<size_t>(k)] |= CCPL::GetMaskFromGauze(n);
}

int ExtendPassLeft(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int f, uint8_t n) {
    return ExtendPass(s, r, buf, f, n, -1);
}

int ExtendPassRight(const tagINSROWS& s, ComplexRow& r, uint8_t* buf, int f, uint8_t n) {
    return ExtendPass(s, r, buf, f, n, 1);
}

void MoveGauzesOutOfPass(tagINSROWS& s, int S, int E, uint8_t n, int side, int width, int row) {
    InsRowList& list = s.m_pInsRows[static_cast<size_t>(row)];
    const int safe = CCPL::m_nYintaSafe;
    for (int k = 1; k <= 16; ++k) {
        if (k == n || (s.m_wInMask & CCPL::GetMaskFromGauze(k)) == 0 || s.m_nGauzeDrt[k - 1] != side) continue;
        const int pos = s.m_nGauzePos[k - 1];
        // With S = 10, E = 20 and a safety of 2, carriers on side 1 move when they stand at 8 to
        // 17, and those on side 0 when they stand at 13 to 22.
        const bool inWay = side == 1 ? S - safe <= pos && pos < E - 2 : S + 2 < pos && pos <= E + safe;
        if (inWay) list.push_back(NewGauzeMoveRow(s, static_cast<uint8_t>(k), width, 0));
    }
}
