// The rows of a normal jacquard run that the whole-row and the split-row steps share:
// the next row, kept codes, elastic lines and the backing call.

#include <algorithm>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/tflw_back_mask.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/tflw_expand_run.h"

// Carries the state of a jacquard run from row to row, with one insertion list and one mark list
// per canvas row. A row is first read into a view; its next row is then converted into the run's
// single work buffer, so the view's next pointer is good only until the following load. Transfer
// codes take two steps: MakeTflwKeptRow parks them among the row's marks while the row turns into
// carrier colours, and MoveTflwKeptCodes takes them out by needle range once the passes are in the
// insertion list.
TflwRun::TflwRun(SmartContext& ctx, const SmartDesign& design, int count)
    : s(ctx), d(design), rowCount(count), endRow(count) {
    const size_t rows = static_cast<size_t>(design.canvasRows);
    s.m_pInsRows.assign(rows, {});
    s.m_pTrocarRecs.assign(rows, {});
    s.m_pNeedleMask.assign(static_cast<size_t>(design.width), 0);
    marks.assign(rows, {});
    work.assign(static_cast<size_t>(design.width), 0);
}

bool IsTflwRunType(uint8_t type) { return type == ZtKnit::kTflwAll || type == ZtKnit::kTflwAuto; }

TflwList TflwListOf(uint16_t mask) {
    TflwList list;
    for (int c = 1; c <= 16; ++c) {
        if ((mask & CCPL::GetMaskFromGauze(c)) != 0) list.push_back({static_cast<uint8_t>(c), 0, 0, 0});
    }
    return list;
}

// The way back from TflwListOf, except that the pass order is lost.
uint16_t TflwMaskOf(const TflwList& list) {
    uint16_t mask = 0;
    for (const tagSUOGU& e : list) mask |= CCPL::GetMaskFromGauze(e.bValue);
    return mask;
}

TflwRowView ReadTflwRow(const TflwRun& run, int r) {
    const SmartDesign& d = run.d;
    const uint8_t* rec = d.Record(r);
    TflwRowView v;
    v.r = r;
    v.row = d.Row(0, r);
    v.type = rec[ZT_OPT::kKnitType];
    v.back = rec[ZT_OPT::kStyle];
    v.dumu = rec[ZT_OPT::kKnitDumu];
    // Past the design's end the type is 0, which is no run type, so LoadTflwNextRow leaves next
    // null.
    v.nextType = r + 1 < run.rowCount ? d.Record(r + 1)[ZT_OPT::kKnitType] : uint8_t{0};
    v.prev = r > 0 ? d.Row(0, r - 1) : nullptr;
    v.g = CCheck::GetLeftStart0_16(v.row, 1, d.width);
    v.h = CCheck::GetRghtEnd0_16(v.row, 1, d.width);
    return v;
}

void LoadTflwNextRow(TflwRun& run, TflwRowView& v) {
    std::fill(run.work.begin(), run.work.end(), uint8_t{0});
    v.next = nullptr;
    if (!IsTflwRunType(v.nextType)) return;
    // The conversion works in place, so it gets a copy; the plane's row must keep its own codes
    // until the walk reaches it.
    std::copy_n(run.d.Row(0, v.r + 1), run.work.size(), run.work.begin());
    SetRowGauzeColor(nullptr, run.work.data(), run.d.width, nullptr);
    v.next = run.work.data();
}

tagINSROW* FindTflwKeptRow(TflwRun& run, int r) {
    // The list also holds transfer rows from colour 70, so the flag tells the kept-code row apart.
    for (tagINSROW& mark : run.marks[static_cast<size_t>(r)]) {
        if (mark.bFlag != 0) return &mark;
    }
    return nullptr;
}

void MakeTflwKeptRow(TflwRun& run, const TflwRowView& v) {
    tagINSROW kept = NewInsRow(run.d.width);
    SetRowGauzeColor(kept.row.data(), v.row, run.d.width, nullptr);
    kept.bFlag = 1;
    run.marks[static_cast<size_t>(v.r)].push_back(std::move(kept));
}

namespace {

// The needle a part's end moves to when the kept code there moves the stitch; never
// off the bed.
int ShiftedEnd(const std::vector<uint8_t>& codes, int needle) {
    const int width = static_cast<int>(codes.size());
    if (needle < 1 || needle > width) return needle;
    // With a shift of -2, needle 1 stays at 1 and needle 10 goes to 8.
    return std::clamp(needle + GetCodeShift(codes[static_cast<size_t>(needle - 1)]), 1, width);
}

}  // namespace

void MoveTflwKeptCodes(TflwRun& run, int r, int from, int to, std::initializer_list<int*> ends) {
    tagINSROW* kept = FindTflwKeptRow(run, r);
    if (kept == nullptr) return;
    tagINSROW moved = NewInsRow(run.d.width);
    moved.bFlag = 1;
    bool any = false;
    for (int n = std::max(from, 1); n <= std::min(to, run.d.width); ++n) {
        uint8_t& code = kept->row[static_cast<size_t>(n - 1)];
        if (code == 0) continue;
        moved.row[static_cast<size_t>(n - 1)] = code;
        // Taken out of the kept row, so a later call for the other part cannot move the same code
        // twice.
        code = 0;
        any = true;
    }
    if (std::all_of(kept->row.begin(), kept->row.end(), [](uint8_t c) { return c == 0; })) {
        InsRowList& list = run.marks[static_cast<size_t>(r)];
        // The erase ends the life of kept; the code below works on moved alone.
        list.erase(list.begin() + (kept - list.data()));
    }
    if (!any) return;
    // The ends are looked up in the moved codes, since the kept row is already cleared over the
    // range.
    for (int* end : ends) *end = ShiftedEnd(moved.row, *end);
    run.s.m_pInsRows[static_cast<size_t>(r)].push_back(std::move(moved));
}

void AddTflwLaikaLines(TflwRun& run, const TflwRowView& v, uint8_t c, int first, int last,
                       int& phase) {
    if (!ulmo::IsValidGauze(c)) return;
    // With two lines a phase of 0 goes to 1 and back to 0, so each row starts alike; with one line
    // the start alternates from row to row.
    const int lines = CCPL::m_nLaikaMode == 1 ? 1 : 2;
    for (int k = 0; k < lines; ++k) {
        tagINSROW line = NewInsRow(run.d.width);
        MakeTflwLaikaLine(line.row.data(), v.row, first, last, phase);
        line.bGauze = c;
        line.bDumu = CCPL::m_stDumu.bTflwTuck;
        run.s.m_pInsRows[static_cast<size_t>(v.r)].push_back(std::move(line));
        phase = phase != 0 ? 0 : 1;
    }
}

int MakeTflwBacking(TflwRun& run, const TflwRowView& v, int first, int last, uint16_t gauzes,
                    int& phase) {
    const int result = MakeTflwBackMask(run.s, v.row, run.d.width, first, last, gauzes, v.back, v.prev, phase);
    if (result < 0) CQUOR::m_stError.nRow = v.r + 1;
    return result;
}
