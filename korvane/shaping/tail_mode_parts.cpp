// The building blocks of the tail writers of modes 17-30.
#include "korvane/shaping/tail_mode_parts.h"

#include "korvane/shaping/piece_builder.h"

namespace korvane::tail_mode {

namespace {

// The neck window's column patterns, entry t for tail row t; later rows keep the last
// entry, the window's steady code.
constexpr std::array<uint8_t, 13> kNeckFirstColumn = {9, 9, 186, 9, 186, 9, 186, 9, 9, 9, 9, 9, 9};
constexpr std::array<uint8_t, 13> kNeckBackColumn = {9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr std::array<uint8_t, 13> kNeckFrontColumn = {8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
// Replaces the front pattern only where the window's last column lies 2, 6, 10 and so on from its
// first; at multiples of four the back pattern stays.
constexpr std::array<uint8_t, 13> kNeckLastColumn = {8, 186, 8, 186, 8, 186, 8, 186, 8, 8, 8, 8, 8};

struct NeckSpan {
    int first;
    int last;  // first − 1: no window
    bool Holds(int x) const { return x >= first && x <= last; }
};

// The neck window of the piece; a piece without a neck row has none, its shoulders
// meeting at the centre column.
NeckSpan NeckWindowOf(const TailFrame& f) {
    if (f.hasNeck) return {f.NL1, f.NL2};
    // Holds is false for every column here, yet the end still serves WriteRuns: a left-shoulder
    // row then knits TL up to the centre column.
    return {f.centre + 1, f.centre};
}

// The distance is taken from the window's own first column, so a window cut by the plane or the
// tail keeps its phase. For a window 10..16 on row 3, columns 10, 12, 14 and 16 get 9, 8, 9 and
// 186, and the odd columns stay empty.
uint8_t NeckColumnCode(const NeckSpan& window, int x, int t) {
    const int d = x - window.first;
    if (d % 2 != 0) return kEmpty;
    if (d == 0) return PatternEntry(kNeckFirstColumn, t);
    if (d % 4 == 0) return PatternEntry(kNeckBackColumn, t);
    return PatternEntry(x == window.last ? kNeckLastColumn : kNeckFrontColumn, t);
}

// Whether tail row t lies in the plane, and the piece columns from..to cut to it.
bool TailRowInPlane(const TailFrame& f, int t) {
    const int row = f.tailBase + t;
    return f.plane != nullptr && row >= 0 && row < f.height;
}
// Piece column x sits at plane column x + x0, so with x0 = −3 a run from 0 starts at 3. A run
// wholly outside gets first > last and its loop never runs.
int TailFirstInPlane(const TailFrame& f, int from) { return std::max(from, -f.x0); }
int TailLastInPlane(const TailFrame& f, int to) { return std::min(to, f.width - 1 - f.x0); }

bool TailCellInPlane(const TailFrame& f, int x, int t) {
    return TailRowInPlane(f, t) && x + f.x0 >= 0 && x + f.x0 < f.width;
}

// 8 on from..to, the window's codes where it spans the window.
void KnitAcrossNeck(const TailFrame& f, int t, int from, int to, const NeckSpan& window) {
    if (!TailRowInPlane(f, t)) return;
    for (int x = TailFirstInPlane(f, from), last = TailLastInPlane(f, to); x <= last; ++x)
        f.Put(x, t, window.Holds(x) ? NeckColumnCode(window, x, t) : ZtStitch::kFrontKnitNoLink);
}

}  // namespace

// A negative overhang moves the edge inwards: TL = 0 with L = −3 gives 3.
int HeadLeft(const TailFrame& f) { return f.L < 0 ? f.TL - f.L : f.TL; }
int HeadRight(const TailFrame& f) { return f.R < 0 ? f.TR + f.R : f.TR; }
int EvenBelow(int v) { return v - v % 2; }

void Fill(const TailFrame& f, int t, int from, int to, uint8_t code) {
    if (!TailRowInPlane(f, t)) return;
    for (int x = TailFirstInPlane(f, from), last = TailLastInPlane(f, to); x <= last; ++x)
        f.Put(x, t, code);
}

// Clearing comes first, so an empty run leaves a blank row, and extra cells must be put after this
// call.
void Row(const TailFrame& f, int t, int from, int to, uint8_t code) {
    Fill(f, t, f.TL, f.TR, kEmpty);
    Fill(f, t, from, to, code);
}

// Compared with 0 rather than 1, because a negative odd sum leaves −1. With t = 9 and origin 5,
// column 6 gives 10 (even) and column 7 gives 11 (odd).
void Alternate(const TailFrame& f, int t, int from, int to, int origin, uint8_t odd, uint8_t even) {
    if (!TailRowInPlane(f, t)) return;
    for (int x = TailFirstInPlane(f, from), last = TailLastInPlane(f, to); x <= last; ++x)
        f.Put(x, t, (t + x - origin) % 2 != 0 ? odd : even);
}

void Step(const TailFrame& f, int t, std::initializer_list<std::pair<int, uint8_t>> cells) {
    // Checking every cell before writing the first keeps a transfer at the plane's edge from being
    // written in part.
    for (const auto& cell : cells)
        if (!TailCellInPlane(f, cell.first, t)) return;
    for (const auto& cell : cells) f.Put(cell.first, t, cell.second);
}

// Transfers go by at most two needles a row. With L = −3, row r moves TL and TL + 1 by two, row r
// + 1 knits TL + 2, and row r + 2 moves TL + 2 by one. Cells of finished rows are overwritten, so
// those rows must be written before this call.
void LeftNarrowing(const TailFrame& f, int r) {
    if (f.L >= 0 || f.L < -4) return;
    const int a = -f.L;
    const int x = f.TL;
    if (a == 1) {
        Step(f, r, {{x, ZtStitch::kMoveOneRight}, {x + 1, kEmpty}});
    } else {
        Step(f, r,
             {{x, ZtStitch::kMoveTwoRight}, {x + 1, ZtStitch::kMoveTwoRight}, {x + 2, kEmpty}});
    }
    for (const int t : {r + 1, r + 2}) {
        f.Put(x, t, kEmpty);
        if (a >= 2) f.Put(x + 1, t, kEmpty);
    }
    // Empty for a of 1 or 2; otherwise it knits the needles that wait for the second transfer.
    Fill(f, r + 1, x + 2, HeadLeft(f) - 1, ZtStitch::kFrontKnitNoLink);
    if (a == 3) Step(f, r + 2, {{x + 2, ZtStitch::kMoveOneRight}, {x + 3, kEmpty}});
    if (a == 4)
        Step(f, r + 2,
             {{x + 2, ZtStitch::kMoveTwoRight}, {x + 3, ZtStitch::kMoveTwoRight}, {x + 4, kEmpty}});
}

// Mirror of LeftNarrowing, counted inwards from TR; the knit run still goes upwards, from HR + 1
// to TR − 2.
void RightNarrowing(const TailFrame& f, int r) {
    if (f.R >= 0 || f.R < -4) return;
    const int a = -f.R;
    const int x = f.TR;
    if (a == 1) {
        Step(f, r, {{x, ZtStitch::kMoveOneLeft}, {x - 1, kEmpty}});
    } else {
        Step(f, r, {{x, ZtStitch::kMoveTwoLeft}, {x - 1, ZtStitch::kMoveTwoLeft}, {x - 2, kEmpty}});
    }
    for (const int t : {r + 1, r + 2}) {
        f.Put(x, t, kEmpty);
        if (a >= 2) f.Put(x - 1, t, kEmpty);
    }
    Fill(f, r + 1, HeadRight(f) + 1, x - 2, ZtStitch::kFrontKnitNoLink);
    if (a == 3) Step(f, r + 2, {{x - 2, ZtStitch::kMoveOneLeft}, {x - 3, kEmpty}});
    if (a == 4)
        Step(f, r + 2,
             {{x - 2, ZtStitch::kMoveTwoLeft}, {x - 3, ZtStitch::kMoveTwoLeft}, {x - 4, kEmpty}});
}

// An overhang of 0 or 1 leaves no rows to widen after First. The frame is held by reference and
// must outlive the stair.
RightStair::RightStair(const TailFrame& f) : f_(f), j_(std::max(0, f.R - 1)) {}

void RightStair::First(int t, int from) const { Row(f_, t, from, f_.R > 0 ? f_.BR + 1 : f_.BR); }

// With R = 4, First ends at BR + 1, the next three calls end at BR + 2, BR + 3 and BR + 4, and
// later ones at BR. Each call uses up a step, so call it once per row, in order.
void RightStair::Next(int t, int from) {
    if (j_ == 0) {
        Row(f_, t, from, f_.BR);
        return;
    }
    const int end = f_.BR + f_.R - j_ + 1;
    Row(f_, t, from, end);
    f_.Put(end - 1, t, kEmpty);  // the needle just inside the row's last one
    --j_;
}

LeftStair::LeftStair(const TailFrame& f) : f_(f), j_(std::max(0, f.L - 1)) {}

void LeftStair::First(int t, int to) const { Row(f_, t, f_.L > 0 ? f_.BL - 1 : f_.BL, to); }

void LeftStair::Next(int t, int to) {
    if (j_ == 0) {
        Row(f_, t, f_.BL, to);
        return;
    }
    // With L = 3 the two widening rows start at BL − 2 and BL − 3.
    const int start = f_.BL - f_.L + j_ - 1;
    Row(f_, t, start, to);
    f_.Put(start + 1, t, kEmpty);
    --j_;
}

void CentreMark(const PieceBuilder& form, const TailFrame& f, int c, int r1, int r2) {
    const uint8_t code = form.GetCentreMarkCode();
    if (code == 0) return;
    f.Put(c, r1, code);
    if (code == ZtStitch::kFrontTuck) f.Put(c, r2, ZtStitch::kFrontTuck);
}

void SizeMarks(const PieceBuilder& form, const TailFrame& f, int b, int r1, int r2) {
    WriteSizeMarks(form, f, f.x0 + b, f.tailBase + r1, f.tailBase + r2);
}

void WriteRuns(const TailFrame& f, std::initializer_list<Run> runs, bool window) {
    const int HL = HeadLeft(f);
    const int HR = HeadRight(f);
    const NeckSpan neck = window ? NeckWindowOf(f) : NeckSpan{1, 0};
    int t = 0;
    for (const Run& run : runs) {
        // t runs on across the runs, so runs of 2 and 3 rows fill tail rows 0-1 and 2-4; a run of
        // 0 rows writes nothing, not even its edge marks.
        for (int i = 0; i < run.rows; ++i, ++t) {
            Fill(f, t, f.TL, f.TR, kEmpty);
            switch (run.span) {
                case Span::kWindow:
                    // Cut to TL..TR, so a window wider than the tail cannot write beyond the
                    // columns just cleared.
                    KnitAcrossNeck(f, t, std::max(f.TL, neck.first), std::min(f.TR, neck.last),
                                   neck);
                    break;
                case Span::kLeftShoulder:
                    KnitAcrossNeck(f, t, f.TL, std::min(f.TR, neck.last), neck);
                    break;
                case Span::kAll: KnitAcrossNeck(f, t, f.TL, f.TR, neck); break;
                case Span::kToHead: KnitAcrossNeck(f, t, f.TL, HR, neck); break;
                case Span::kFromHead: KnitAcrossNeck(f, t, HL, f.TR, neck); break;
                case Span::kHead: KnitAcrossNeck(f, t, HL, HR, neck); break;
                case Span::kLeftPart: Fill(f, t, f.TL, HL - 1, ZtStitch::kFrontKnitNoLink); break;
                case Span::kRightPart: Fill(f, t, HR + 1, f.TR, ZtStitch::kFrontKnitNoLink); break;
                case Span::kDropLeft: Fill(f, t, f.TL, HL - 1, ZtStitch::kFrontDrop); break;
                case Span::kDropRight: Fill(f, t, HR + 1, f.TR, ZtStitch::kFrontDrop); break;
            }
            if (i != run.rows - 1) continue;
            // Put after the row's own content, which would otherwise overwrite the mark.
            if ((run.edges & kLeftEdge) != 0) f.Put(HL - 1, t, kEdgeMark);
            if ((run.edges & kRightEdge) != 0) f.Put(HR + 1, t, kEdgeMark);
        }
    }
}

}  // namespace korvane::tail_mode
