// A normal jacquard row knitted as a whole.

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/tflw_expand_run.h"
#include "ulmo/smart/trocar_recs.h"

namespace {

// The neck marker is knitted in the neck yarn's front colour and splits the rows after
// it at its ends. Without a carrier colour before it the first one after it serves.
void KnitNeckMarker(TflwRun& run, const TflwRowView& v) {
    SmartContext& s = run.s;
    uint8_t yarn = s.m_nNeckYarn;
    if (!ulmo::IsValidGauze(yarn)) yarn = CCPL::HasYarnColor(v.row, s.m_nNeckEnd + 1, run.d.width);
    if (ulmo::IsValidGauze(yarn)) {
        for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n) v.row[n - 1] = static_cast<uint8_t>(160 + yarn);
    }
    run.leftEnd = s.m_nNeckStart;
    run.rightStart = s.m_nNeckEnd;
    if (s.m_nNeckStart == v.g) {
        run.order = 0;
    } else if (s.m_nNeckEnd == v.h) {
        run.order = 1;
    }
}

// The next row's carriers widened, in a global run, by the whole set of each carrier
// set it uses.
uint16_t NextRowGauzes(const TflwRun& run, const TflwRowView& v, const std::vector<tagSUOGU>& areas) {
    uint16_t next = CCPL::GetGauzeMaskFromGauzeVct(areas);
    if (v.type == ZtKnit::kTflwAll) {
        if ((next & run.mainSet) != 0) next |= run.mainSet;
        if ((next & run.pairSet) != 0) next |= run.pairSet;
    }
    return next;
}

// The needle after which the next row splits: its last stitch at or before `end`,
// one further when the needle after it is empty; 0 when none.
int SplitAfter(const TflwRun& run, const uint8_t* next, int end) {
    int at = CCheck::GetRghtEnd0_16(next, 1, end);
    if (at >= 1 && at < run.d.width && next[at] == 0) ++at;
    return at;
}

// A next row that brings at least two new carriers whose areas lie wholly on one side
// of the carriers it shares with this row is split between them; the shared carriers
// knit first.
void AnticipateSplit(TflwRun& run, const TflwRowView& v, uint16_t set, uint16_t next,
                     const std::vector<tagSUOGU>& areas) {
    const uint16_t common = set & next;
    const uint16_t added = next & static_cast<uint16_t>(~set);
    const int cs = GetMaskSectStart(areas, common), ce = GetMaskSectEnd(areas, common);
    const int as = GetMaskSectStart(areas, added), ae = GetMaskSectEnd(areas, added);
    if (common == 0 || added == 0 || cs < 1 || as < 1) return;
    int at = 0;
    if (ae < cs) {
        at = SplitAfter(run, v.next, ae);
        run.partGauzes[kTflwLeft] = added;
        run.partGauzes[kTflwRight] = common;
        run.order = 0;
    } else if (ce < as) {
        at = SplitAfter(run, v.next, ce);
        run.partGauzes[kTflwLeft] = common;
        run.partGauzes[kTflwRight] = added;
        run.order = 1;
    }
    if (at < 1) return;
    run.leftEnd = at;
    run.rightStart = at + 1;
}

}  // namespace

int ExpandTflwWholeRow(TflwRun& run, TflwRowView& v) {
    SmartContext& s = run.s;
    const int width = run.d.width;
    SplitTrocarRow(s, v.row, width, v.r);
    const bool neck = FindNeckMarker(s, v.row, width) != 0;
    if (neck) KnitNeckMarker(run, v);
    if (HasTranColor(v.row, width)) MakeTflwKeptRow(run, v);

    uint16_t set = CCPL::GetGauzeMaskFromLine(v.row, v.g, v.h);
    if (v.type == ZtKnit::kTflwAll) set = (set & run.mainSet) != 0 ? run.mainSet : run.pairSet;
    TflwList list = TflwListOf(set);
    std::vector<tagSUOGU> areas;
    uint16_t next = 0;
    if (v.next != nullptr) {
        CCPL::GetAreaForYarnColor(areas, v.next, CCheck::GetLeftStart0_16(v.next, 1, width),
                                  CCheck::GetRghtEnd0_16(v.next, 1, width));
        next = NextRowGauzes(run, v, areas);
    }
    OrderTflwRowGauze(run.wholeList, list, TflwListOf(next), v.back);
    if (v.type == ZtKnit::kTflwAuto) set = TflwMaskOf(list);
    if (run.leftEnd < 1 && v.next != nullptr && CCPL::HasMacroDropColor(v.next, 1, width) == 0 &&
        CCPL::GetColorNum(next) >= CCPL::GetColorNum(set) + 2) {
        AnticipateSplit(run, v, set, next, areas);
    }

    run.phase[kTflwRight] = run.phase[kTflwLeft];
    if (const int result = MakeTflwBacking(run, v, v.g, v.h, set, run.phase[kTflwLeft]); result < 0) {
        return result;
    }
    int g = v.g, h = v.h;
    if (const int result = MakeTflwColorRows(s, v.row, width, g, h, v.r, list, v.back, v.next); result < 0) {
        return result;
    }
    const uint8_t laika = run.d.Record(v.r)[ZT_OPT::kWideGauze1];
    int& phase = run.laika[0];
    if (ulmo::IsValidGauze(laika)) {
        MoveTflwKeptCodes(run, v.r, 1, width, {&g, &h});
        AddTflwLaikaLines(run, v, laika, g, h, phase);
    }
    run.laika[1] = run.laika[2] = phase;
    if (!neck && CCPL::m_nLaikaMode == 1) {
        // The part that knits first goes on from the whole row's line, the other opposite.
        run.laika[run.order == 1 ? 2 : 1] = phase != 0 ? 0 : 1;
    }
    run.wholeList = list;
    return 0;
}
