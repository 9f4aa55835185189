#include "korvane/document/clear_edge.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

// Positions, rows and columns are 64-bit: the records come from files and their sums
// must not overflow before they are clipped to the plane.
using i64 = int64_t;

bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

bool Enabled(std::span<const int> acts, int group) {
    return std::find(acts.begin(), acts.end(), group) != acts.end();
}

// Neck modes 1, 2 and 11 shape no neck opening.
bool HasNeck(const tagSHAPEINFO& info) {
    return info.neckRow >= 1 && !IsOneOf(info.neckMode, {1, 2, 11});
}

struct Settings {
    int range = 3;
    uint8_t desColor = 1;
    int yRange = 1;
    std::vector<int> acts;
    uint8_t leftBian = 61;
    uint8_t rghtBian = 71;
};

Settings ReadSettings() {
    const zt::Settings& settings = TheSettings();
    Settings s;
    s.range = settings.Int(setting::kClearEdgeRange);
    s.desColor = static_cast<uint8_t>(settings.Int(setting::kClearEdgeDesColor));
    s.yRange = settings.Int(setting::kClearEdgeYrange);
    s.acts = GetClearActs();
    s.leftBian = static_cast<uint8_t>(settings.Int(setting::kStitchSgnLeftBian));
    s.rghtBian = static_cast<uint8_t>(settings.Int(setting::kStitchSgnRghtBian));
    return s;
}

// The plane in 0-based cells, clipped: cells outside read as nothing and take nothing.
class Cells {
public:
    Cells(const FillGrid& plane, const Settings& settings, const ActStepTable& table)
        : plane_(plane), settings_(settings), table_(table) {}

    bool Inside(i64 x, i64 y) const {
        return plane_.cells != nullptr && x >= 0 && x < plane_.width && y >= 0 && y < plane_.height;
    }
    void Put(i64 x, i64 y, uint8_t code) const {
        if (Inside(x, y)) Cell(x, y) = code;
    }
    // A cell of position `position` of a side-`side` edge takes the plain code when its
    // stitch is clearable.
    void Clear(i64 x, i64 y, int position, int side) const {
        if (Inside(x, y) && IsClearable(Cell(x, y), settings_.range, position, settings_.acts,
                                        side, table_)) {
            Cell(x, y) = settings_.desColor;
        }
    }
    uint8_t Get(i64 x, i64 y) const { return Inside(x, y) ? Cell(x, y) : 0; }

    i64 Width() const { return plane_.width; }
    i64 Height() const { return plane_.height; }
    const Settings& Config() const { return settings_; }

private:
    uint8_t& Cell(i64 x, i64 y) const {
        return plane_.At(static_cast<int32_t>(x + 1), static_cast<int32_t>(y + 1));
    }

    const FillGrid& plane_;
    const Settings& settings_;
    const ActStepTable& table_;
};

// Rows first .. first + count - 1 cut to the plane, as a half-open range.
struct Span {
    i64 begin;
    i64 end;
};
Span ClipRows(i64 first, i64 count, i64 height) {
    return {std::max<i64>(first, 0), std::min<i64>(first + count, height)};
}

// How one edge is walked: the body edges and the neck edges differ in which steps count,
// which letters move the edge and how the first repetition's rows are adjusted.
enum class Edge { kLeftBody, kRightBody, kRightNeck, kLeftNeck };

struct EdgeWalk {
    Edge edge;
    const ShapeRowList& list;
    i64 start;    // edge column, relative to x0
    int inward;   // +1: the knitting lies right of the edge, -1: left
    i64 x0;
    i64 y0;
    i64 rowCounter;  // D at the start
};

bool IsBody(Edge e) { return e == Edge::kLeftBody || e == Edge::kRightBody; }

bool Qualifies(Edge e, const tagSHAPEROW& s) {
    if (s.turns > 0) return true;
    const int needles = GetRowNeedles(&s);
    if (IsBody(e)) return !IsOneOf(s.op, {'0', 'B', 'D'}) && needles != 0;
    return s.op != '0' && needles != 0;
}

// The inward movement of the edge by one repetition (negative outward).
i64 StepOf(Edge e, const tagSHAPEROW& s) {
    const i64 needles = GetRowNeedles(&s);
    if (IsOneOf(s.op, {'F', '-'})) return needles;
    if (!IsBody(e)) return 0;
    if (IsOneOf(s.op, {'G', 'P'})) return needles;
    if (s.op == '+') return -needles;
    return 0;
}

bool NarrowsOrWidens(int op) { return IsOneOf(op, {'F', '-', '+'}); }

// The left body edge's row adjustments around the neck row (rows done `done`).
struct LeftBodyState {
    bool rowAdjusted = false;   // the neck-row adjustment of this shaping row was made
    bool shoulderRaised = false;  // neck mode 10 gave a shoulder row one row more
};

i64 AdjustLeftBody(const ShapeRowList& list, size_t i, int k, i64 rows, i64 done,
                   const tagSHAPEINFO& info, LeftBodyState& state) {
    const int op = list[i].op;
    if (!HasNeck(info)) {
        if (k == 0 && op == 'G') --rows;
        if (k == 0 && IsPrevShoulder(i, list)) ++rows;
        return rows;
    }
    const i64 neck = info.neckRow;
    const int mode = info.neckMode;
    if (!state.rowAdjusted && done + rows >= neck && NarrowsOrWidens(op)) {
        if (mode == 3 || mode == 9) {
            ++rows;
            state.rowAdjusted = true;
        } else if (mode == 4 && done + rows > neck) {
            --rows;
            state.rowAdjusted = true;
        }
    }
    if (mode == 10) {
        if (op == 'G' && done + rows < neck) {
            ++rows;
            state.shoulderRaised = true;
        } else if (op == 'G' && done + rows > neck && state.shoulderRaised) {
            --rows;
            state.shoulderRaised = false;
        }
        if (k == 0 && done <= neck && IsPrevShoulder(i, list)) --rows;
    }
    if (k == 0 && done >= neck && (IsPrevNarrow(i, list) || IsPrevWiden(i, list))) {
        if (mode == 3 || mode == 9) --rows;
        if (mode == 4) ++rows;
    }
    return rows;
}

// The right edges (body and neck) adjust only the first repetition.
i64 AdjustRight(const ShapeRowList& list, size_t i, i64 rows, bool split) {
    const int op = list[i].op;
    if (op == '+') ++rows;
    if (split && (op == 'F' || op == '-')) ++rows;
    if (IsPrevWiden(i, list) || (split && IsPrevNarrow(i, list))) --rows;
    return rows;
}

i64 AdjustLeftNeck(const ShapeRowList& list, size_t i, i64 rows, int mode) {
    const int delta = (mode == 3 || mode == 9) ? 1 : mode == 4 ? -1 : 0;
    if (NarrowsOrWidens(list[i].op)) rows += delta;
    if (IsPrevNarrow(i, list) || IsPrevWiden(i, list)) rows -= delta;
    return rows;
}

// Positions O of [0, range] at which column base + inward × (shift + O) lies in the
// plane, for shift 0 and `shift`; other positions write nothing.
Span Positions(i64 base, int inward, i64 shift, i64 range, i64 width) {
    const auto interval = [&](i64 s) -> Span {
        const i64 edge = base + inward * s;
        return inward > 0 ? Span{-edge, width - edge} : Span{edge - width + 1, edge + 1};
    };
    const Span a = interval(0);
    const Span b = interval(shift);
    return {std::max<i64>(std::min(a.begin, b.begin), 0),
            std::min<i64>(std::max(a.end, b.end), range + 1)};
}

void WalkEdge(const Cells& cells, const EdgeWalk& walk, const tagSHAPEINFO& info) {
    const Settings& cfg = cells.Config();
    const int side = walk.inward > 0 ? 0 : 1;
    const bool split = (info.flags & kShapeInfoSplit) != 0;
    i64 edge = walk.start;
    i64 rowIndex = walk.rowCounter;  // the last row written so far, relative to y0
    i64 done = 0;
    LeftBodyState leftBody;
    const auto column = [&](i64 offset) { return walk.x0 + edge + walk.inward * offset; };
    for (size_t i = 0; i < walk.list.size(); ++i) {
        const tagSHAPEROW& s = walk.list[i];
        if (!Qualifies(walk.edge, s)) continue;
        leftBody.rowAdjusted = false;
        const i64 needles = GetRowNeedles(&s);
        const i64 steal = s.steal;
        for (int k = 0; k < s.repeat; ++k) {
            const i64 step = StepOf(walk.edge, s);
            i64 rows = StepRows(s);
            switch (walk.edge) {
                case Edge::kLeftBody:
                    rows = AdjustLeftBody(walk.list, i, k, rows, done, info, leftBody);
                    break;
                case Edge::kRightBody:
                case Edge::kRightNeck:
                    if (k == 0) rows = AdjustRight(walk.list, i, rows, split);
                    break;
                case Edge::kLeftNeck:
                    if (k == 0) rows = AdjustLeftNeck(walk.list, i, rows, info.neckMode);
                    break;
            }
            if (done >= 1 && rows >= 1) ++rowIndex;

            // The edge columns of the repetition's rows; a narrowing's own row is left
            // to the narrowing cells.
            const i64 first = walk.y0 + rowIndex;
            const i64 cleared = step > 0 ? rows - 1 : rows;
            const i64 turnRow = first + cleared;
            const i64 shift = s.narrowing + steal;
            const Span rowSpan = ClipRows(first, cleared, cells.Height());
            const Span positions = Positions(walk.x0 + edge, walk.inward, shift, cfg.range, cells.Width());
            // A flat bind-off's needles, then the narrowing's cells, skip the test.
            if (step > 0 && cfg.range > 0 && IsBody(walk.edge) && s.op == 'P') {
                for (i64 n = 0; n < needles; ++n) cells.Put(column(n), turnRow, cfg.desColor);
            }
            for (i64 o = positions.begin; o < positions.end; ++o) {
                for (i64 y = rowSpan.begin; y < rowSpan.end; ++y) {
                    cells.Clear(column(o), y, static_cast<int>(o), side);
                }
                if (step > 0 && o < cfg.range) cells.Put(column(shift + o), turnRow, cfg.desColor);
            }

            rowIndex += rows == 0 ? 0 : rows - 1;
            for (i64 n = 0; n < steal; ++n) {
                cells.Put(column(s.narrowing + n), walk.y0 + rowIndex - 1, cfg.desColor);
            }
            edge += walk.inward * step;
            done += rows;
        }
    }
}

// Top rows and the neck band: clearable cells of `count` columns from `firstColumn` in
// the `rows` rows from `topRow` downward become the plain code; the centre column stays
// when the centre needle is taken out, and so do empty cells that `keepEmpty` names.
template <typename KeepEmpty>
void ClearBand(const Cells& cells, i64 topRow, i64 rows, i64 firstColumn, i64 count,
               i64 centre, bool keepCentre, KeepEmpty keepEmpty) {
    const Span rowSpan = ClipRows(topRow - rows + 1, rows, cells.Height());
    const i64 jBegin = std::max<i64>(0, -firstColumn);
    const i64 jEnd = std::min<i64>(count, cells.Width() - firstColumn);
    for (i64 y = rowSpan.begin; y < rowSpan.end; ++y) {
        for (i64 j = jBegin; j < jEnd; ++j) {
            const i64 x = firstColumn + j;
            if (keepCentre && x == centre) continue;
            if (cells.Get(x, y) == 0 && keepEmpty(j)) continue;
            cells.Clear(x, y, 0, 0);
        }
    }
}

void WriteMarks(const Cells& cells, const std::vector<zt::POINT>& points, uint8_t mark, i64 x0,
                i64 rowShift) {
    const bool twoRows = mark == 1 || mark == 2;
    for (const zt::POINT& p : points) {
        const i64 x = x0 + p.x;
        const i64 y = rowShift + p.y;
        if (!twoRows) {
            cells.Put(x, y, mark);
        } else if (y >= 1 && y <= cells.Height() - 2) {
            cells.Put(x, y, mark);
            cells.Put(x, y + 1, mark);
        }
    }
}

}  // namespace

std::vector<int> GetClearActs() {
    std::vector<int> acts;
    for (const ClearEdgeAct& act : kClearEdgeActs) {
        if (TheSettings().Int(act.key) != 0) acts.push_back(act.group);
    }
    return acts;
}

bool IsClearable(uint8_t code, int range, int position, std::span<const int> acts, int side,
                 const ActStepTable& table) {
    if (code == 0 && Enabled(acts, 0)) return true;
    // The three action steps of the record; its first and last bytes name beds.
    const uint8_t* steps = table[code] + 1;
    const auto any = [&](auto test) { return test(steps[0]) || test(steps[1]) || test(steps[2]); };
    if (position == range) {
        if (!Enabled(acts, 17)) return false;
        return any([&](uint8_t s) {
            return side == 1 ? (s >= 97 && s <= 103) || (s >= 65 && s <= 71)
                             : (s >= 153 && s <= 159) || (s >= 185 && s <= 191);
        });
    }
    const auto in = [&](int group, std::initializer_list<int> set) {
        return Enabled(acts, group) && any([&](uint8_t s) { return IsOneOf(s, set); });
    };
    if (in(1, {1, 3, 8, 10, 21, 23, 42}) || in(187, {27}) || in(2, {2, 3, 9, 10, 22, 23, 44}) ||
        in(4, {4, 13}) || in(5, {5, 13})) {
        return true;
    }
    return Enabled(acts, 17) && any([](uint8_t s) {
               const int a = std::abs(static_cast<int>(static_cast<int8_t>(s)));
               return (a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z');
           });
}

std::vector<zt::POINT> GetBindOffPoints(const ShapeRowList& list, int side,
                                        const tagSHAPEINFO& info) {
    const int inward = side == 0 ? 1 : -1;
    std::vector<zt::POINT> points;
    for (size_t i = 0; i < list.size(); ++i) {
        const tagSHAPEROW& s = list[i];
        if (s.op != 'B') continue;
        i64 column = side == 0 ? info.leftExtension : info.leftExtension + info.startWidth - 1;
        for (size_t j = 0; j < i; ++j) {
            const tagSHAPEROW& before = list[j];
            const i64 needles = GetRowNeedles(&before);
            const i64 group = before.economiser == 0 ? 1 : before.economiser;
            const i64 moved = (before.flags & kShapeRowMovedRepeat) != 0 ? 1 : 0;
            const i64 shift = needles * group * (before.repeat + moved) - needles * moved;
            if (IsOneOf(before.op, {'F', '-', 'G', 'P', 'L'})) column += inward * shift;
            if (before.op == '+') column -= inward * shift;
        }
        i64 row = info.ribRows + GetTableRows(list, static_cast<int>(i) - 1);
        const i64 rows = StepRows(s);
        for (int k = 0; k < s.repeat; ++k) {
            row += rows;
            points.push_back({static_cast<int32_t>(column + inward), static_cast<int32_t>(row)});
        }
    }
    return points;
}

void ClearPieceEdge(const FillGrid& plane, const ClearEdgePiece& piece, const ActStepTable& table) {
    if (piece.shape == nullptr) return;
    const tagSHAPEINFO& info = piece.shape->info;
    const Settings cfg = ReadSettings();
    if (info.bodyRows <= 0 || cfg.range == 0) return;
    const Cells cells(plane, cfg, table);
    const std::vector<zt::POINT> left = GetBindOffPoints(piece.shape->outline[0], 0, info);
    const std::vector<zt::POINT> right = GetBindOffPoints(piece.shape->outline[1], 1, info);

    const i64 x0 = i64{piece.originColumn} - 1;
    const i64 y0 = i64{piece.originRow} + info.ribRows - 1;  // the first body row
    const i64 rightEdge = i64{info.leftExtension} + info.startWidth - 1;
    WalkEdge(cells, {Edge::kLeftBody, piece.shape->outline[0], info.leftExtension, 1, x0, y0, 0}, info);
    WalkEdge(cells, {Edge::kRightBody, piece.shape->outline[1], rightEdge, -1, x0, y0, 0}, info);

    // The centre needle, relative to x0.
    const i64 centre = info.leftExtension +
                       static_cast<i64>(std::floor(info.startWidth / 2.0 + 0.5 - 1.0)) + info.offset;
    const bool keepCentre = (info.flags & kShapeInfoCentreNeedle) != 0;
    const tagSHAPECHECK& check = piece.check;
    const i64 top = check.topWidth;
    const i64 topFirst = x0 + centre + 1 - static_cast<i64>(std::floor(top / 2.0));
    // Between the shoulders lies the neck opening, whose empty cells stay empty.
    const auto inOpening = [&](i64 j) {
        return j >= check.leftShoulder && j < top - check.rightShoulder;
    };
    ClearBand(cells, y0 + info.bodyRows - 1, cfg.yRange, topFirst, top, x0 + centre, keepCentre,
              inOpening);

    if (HasNeck(info)) {
        const i64 neckLeft = centre - static_cast<i64>(std::ceil(info.baseWidth / 2.0));
        const i64 neckRight = neckLeft + info.baseWidth + 1;
        ClearBand(cells, y0 + info.neckRow - 1, cfg.yRange, x0 + neckLeft, i64{info.baseWidth} + 2,
                  x0 + centre, keepCentre, [](i64) { return false; });
        WalkEdge(cells, {Edge::kRightNeck, piece.shape->vneck[0], neckRight, 1, x0, y0, info.neckRow},
                 info);
        WalkEdge(cells, {Edge::kLeftNeck, piece.shape->vneck[1], neckLeft, -1, x0, y0, info.neckRow},
                 info);
    }

    const i64 rowShift = i64{piece.originRow} - 2;
    WriteMarks(cells, left, cfg.leftBian, x0, rowShift);
    WriteMarks(cells, right, cfg.rghtBian, x0, rowShift);
}

void OnRunClearEdge(CKorvaneDoc& doc, std::span<const ClearEdgePiece> pieces) {
    ActStepTable& table =
        (doc.GetMachineFlags() & kOptRdf) != 0 ? RdfActStepTable() : StandardActStepTable();
    SetActStepRecords(table);
    if (!doc.HasCanvas()) return;
    DocEdit edit(doc, kUndoFlagPlane0);
    const FillGrid plane{doc.GetPlane(0), doc.GetWidth(), doc.GetHeight(), {}};
    for (const ClearEdgePiece& piece : pieces) ClearPieceEdge(plane, piece, table);
    edit.Commit();
}

}  // namespace korvane
