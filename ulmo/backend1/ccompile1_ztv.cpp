// V-neck rows with a wide opening: both sides in one carriage pass, each side with its
// own carrier pair. Across the opening the stitches are coded per action and carrier
// (at most 15 codes), so that the controller can tell the two sides' yarns apart.
#include <algorithm>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_area_walk.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/engine/vneck_sides.h"
#include "ulmo/engine/ztv_act.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"

using ulmo::ReadVNeckSides;

namespace {

// V-neck codes are one nibble; 15 of them fit.
constexpr uint8_t kLastVCode = 16;
// Machine-row value of a needle that is not selected.
constexpr int kPairBytes = 2;

// Controller type 5 fills the needles between a side's first and last coded needle
// that knit nothing with the no-selection value; 1-based, 0 none.
struct CodedSpan {
    int first = 0;
    int last = 0;

    void Add(int needle) {
        if (first == 0 || needle < first) first = needle;
        last = std::max(last, needle);
    }
    void Fill(uint8_t* work) {
        if (first != 0) {
            for (int n = first; n <= last; ++n) {
                if (work[n - 1] == 0) work[n - 1] = ulmo::kNoSelectionByte;
            }
        }
        *this = CodedSpan{};
    }
};

int ZTVCllrWalk(CCompile1& e, CAreaWalk::Side side, uint8_t* opt, int optWidth,
                uint8_t** planeRows, uint8_t* stepRow, int16_t row, int16_t width0) {
    CAreaWalk walk(e, side, row);
    const uint8_t* codes = planeRows[0];
    const uint8_t* line = planeRows[1];
    std::vector<tagSUOGU> sides;
    if (!ReadVNeckSides(e, opt, optWidth, line, row, width0, sides)) return 0;
    const int width = walk.Width(width0);
    if (width == 0 || sides.empty()) return walk.Finish(opt, optWidth);

    const int count = static_cast<int>(sides.size());
    auto valid = [count](int k) { return k >= 0 && k < count; };
    // With the carriers at the left the walk runs from the right, right side first.
    const bool down = e.m_Gauze.GetYarnDrt(sides.front().bValue) == 0;
    const int stride = down ? -1 : 1;
    const int last = down ? 0 : width - 1;
    const bool type5 = e.m_nMacType == 5;

    int index = down ? count - 1 : 0;  // the side being knitted
    int gap = 0;
    int wideEnds = 0;  // side ends across a wide opening in this call
    uint8_t nextCam = 4;
    uint8_t nextVCode = 1;
    std::vector<tagZTVACT> vcodes;
    CodedSpan coded;
    bool seeking = true;
    int i = down ? width - 1 : 0;
    while (valid(index)) {
        const tagSUOGU& cur = sides[static_cast<size_t>(index)];
        const uint8_t v = line[i];
        if (seeking && v != 0) {
            CGauze::ReadGauze(walk.Block(), cur);
            if (e.m_Gauze.CheckGauzePos(cur.bValue, e.m_bDirection) == 2) {
                if (!walk.EmptyTraverse()) return 0;
                continue;
            }
            seeking = false;
        }
        if (v == 0 && i != last) {  // the opening, or empty needles before a side
            i += stride;
            continue;
        }

        const int next = index + stride;
        if (valid(next)) {
            const tagSUOGU& other = sides[static_cast<size_t>(next)];
            gap = e.m_bDirection == 0 ? cur.nStart - other.nEnd - 1 : other.nStart - cur.nEnd - 1;
        }
        const bool wide = gap >= e.m_nVLen;
        if (v != 0 && v == cur.bValue) {
            const uint8_t action = ulmo::CurrentAction(codes, stepRow, i);
            if (!wide) {
                e.ProcessYintaAct(planeRows, walk.Work(), stepRow, i, nextCam, row);
            } else {
                e.ProcessZTVAct(vcodes, planeRows, walk.Work(), stepRow, i, nextVCode);
                if (type5 && walk.Work()[i] != 0) coded.Add(i + 1);
            }
            walk.Knitted(codes, stepRow, i, action);
            if (nextVCode > kLastVCode) {
                CCPL::SendStatus(ZT_ST_TOO_MANY_CODES, CCompile1::SrcRow(opt, optWidth, row));
                return 0;
            }
        }

        const bool differs = v != cur.bValue;
        if (!differs && i != last) {
            i += stride;
            continue;
        }
        // The carriers end where the side ends in their direction of travel.
        const auto end = static_cast<int16_t>(down ? cur.nEnd : cur.nStart);
        if (wide) {
            if (side == CAreaWalk::kCon) {
                const int pair = wideEnds * kPairBytes;
                if (pair + 1 < static_cast<int>(sizeof(e.m_bSysGauze[0]))) {
                    e.GetGauzeGroupValue(walk.Block() + pair);
                }
                if (type5 || e.m_nCamLock != 0) {
                    e.m_bYintaPass = 1;
                } else {
                    e.GetYintaValue(nextVCode);
                }
            } else if (type5) {
                coded.Fill(walk.Work());
            }
            ++wideEnds;
            if (differs && v != 0 && valid(next)) {
                // The other side begins here: it joins this pass with its own pair.
                walk.MoveCarrier(cur.bValue, end);
                walk.MoveCarrier(cur.bValue2, end);
                walk.MarkCarrier(cur.bValue, cur.nStart, cur.nEnd);
                walk.MarkCarrier(cur.bValue2, cur.nStart, cur.nEnd);
                index = next;
                CGauze::ReadGauze(walk.Block() + kPairBytes, sides[static_cast<size_t>(index)]);
                continue;
            }
        }
        if (!walk.WorkEmpty()) {
            walk.MarkCarrier(cur.bValue, cur.nStart, cur.nEnd);
            walk.MarkCarrier(cur.bValue2, cur.nStart, cur.nEnd);
            if (!walk.ClosePass()) return 0;
            walk.MoveCarrier(cur.bValue, end);
            walk.MoveCarrier(cur.bValue2, end);
        }
        index = next;
        nextCam = 4;
        nextVCode = 1;
        if (i == last && (v == 0 || !differs)) break;
        seeking = true;
    }
    return walk.Finish(opt, optWidth);
}

}  // namespace

int CCompile1::ProcessZTVCllrDat2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                  uint8_t* stepRow, int16_t row, int16_t width0) {
    return ZTVCllrWalk(*this, CAreaWalk::kDat, opt, optWidth, planeRows, stepRow, row, width0);
}

int CCompile1::ProcessZTVCllrCon2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                  uint8_t* stepRow, int16_t row, int16_t width0) {
    return ZTVCllrWalk(*this, CAreaWalk::kCon, opt, optWidth, planeRows, stepRow, row, width0);
}
