// The check that the form's tables make a piece that can be knitted: the outline keeps
// a needle at every row, and the neck opening, from its base to its top, lies inside
// the body with a needle on each side. Walked over the normalised tables as they are
// knitted, each move naming the step of the form that makes it.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/row_list.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

namespace {

// One move of an edge: after `row` rows the edge stands `move` needles in from where it
// started, `body` of them not by the shoulder steps, which slope towards the neck.
struct EdgeMove {
    int row = 0;
    int move = 0;
    int body = 0;
    int step = 0;  // 1-based step of the form's table
};

// A copy of a form table whose steps carry their 1-based number in the shown height,
// which the normalisation and the row list copy along with the step.
ShapeTable NumberedSteps(const ShapeTable& table) {
    ShapeTable numbered = table;
    for (size_t i = 0; i < numbered.size(); ++i) numbered[i].height = static_cast<int16_t>(i + 1);
    return numbered;
}

// The form's step a normalised step comes from: the plain knitting merged into the
// step above it takes that step's letter, and its number.
int FormStep(const tagSHAPEROW& s, const ShapeTable& form) {
    const int number = s.height;
    if (number < 1 || number >= kShapeTableSteps) return number;
    const bool merged = form[static_cast<size_t>(number) - 1].op == '0' && s.op != '0' &&
                        form[static_cast<size_t>(number)].op == s.op;
    return merged ? number + 1 : number;
}

// The moves of one edge, repetition by repetition; rows count from `firstRow`.
std::vector<EdgeMove> EdgeMoves(const ShapeRowList& list, const ShapeTable& form, int firstRow) {
    std::vector<EdgeMove> moves;
    EdgeMove at{firstRow, 0, 0, 0};
    bool outerAddHeader = true;
    for (const tagSHAPEROW& s : list) {
        if (s.op == 'W' && outerAddHeader) {
            outerAddHeader = false;
            continue;
        }
        const int needles = NarrowingMove(s, true);
        const bool shoulder = s.op == 'G' || (s.flags & kShapeRowReturnStep) != 0;
        for (int r = 0; r < StepBlocks(s); ++r) {
            at.row += r == 0 ? FirstRepetitionRows(s) : StepRows(s);
            if (needles == 0) continue;
            at.move += needles;
            if (!shoulder) at.body += needles;
            at.step = FormStep(s, form);
            moves.push_back(at);
        }
    }
    return moves;
}

// The edge's last move made by the end of `row`; none before the first.
EdgeMove MoveAt(const std::vector<EdgeMove>& moves, int row) {
    const auto after = std::upper_bound(moves.begin(), moves.end(), row,
                                        [](int r, const EdgeMove& m) { return r < m.row; });
    return after == moves.begin() ? EdgeMove{} : *(after - 1);
}

// The step whose move first leaves the piece narrower than a needle; 0 when none does.
int FirstTooNarrow(const std::array<std::vector<EdgeMove>, 2>& outline, int startWidth) {
    std::vector<EdgeMove> all(outline[0]);
    all.insert(all.end(), outline[1].begin(), outline[1].end());
    std::stable_sort(all.begin(), all.end(), [](const EdgeMove& a, const EdgeMove& b) { return a.row < b.row; });
    for (const EdgeMove& m : all) {
        if (startWidth - MoveAt(outline[0], m.row).move - MoveAt(outline[1], m.row).move < 1) return m.step;
    }
    return 0;
}

}  // namespace

std::optional<std::string> PieceBuilder::ShapeRefusal() {
    std::array<ShapeTable, 2> tables{};
    std::array<std::vector<EdgeMove>, 2> outline;
    std::array<std::vector<EdgeMove>, 2> vneck;
    const int neckRow = GetNeckRow();
    int neckRows = 0;
    int bodyRows = 0;
    for (int side = 0; side < 2; ++side) {
        const size_t s = static_cast<size_t>(side);
        ShapeRowList list;
        NormaliseOutline(tables[s], NumberedSteps(Table(kOutlineKind, side)), side);
        BuildRowList(list, tables[s]);
        outline[s] = EdgeMoves(list, Table(kOutlineKind, side), 0);
        bodyRows = std::max<int>(bodyRows, GetTableHeight(tables[s], kShapeTableSteps - 1));
        NormaliseVNeck(tables[s], NumberedSteps(Table(kVNeckKind, side)), side);
        BuildRowList(list, tables[s]);
        vneck[s] = EdgeMoves(list, Table(kVNeckKind, side), std::max(neckRow, 0));
        if (!list.empty()) neckRows = std::max<int>(neckRows, GetTableRows(list, static_cast<int>(list.size()) - 1));
    }

    const int start = GetStartWidth();
    if (const int step = FirstTooNarrow(outline, start); step != 0) {
        return "外形No." + std::to_string(step) + "收针超出宽度";
    }

    const int mode = GetNeckMode();
    if (neckRow <= 0 || mode <= 0) return std::nullopt;
    // A neck opening above the body would only stretch the outline up to it, with no
    // needle of the body left to open.
    if (neckRow > bodyRows) {
        return "开领第" + std::to_string(neckRow) + "行高于外形最后一行第" + std::to_string(bodyRows) + "行";
    }
    // The last needle left of the opening and the first right of it, counted from the
    // start width's first needle, as the edges place the neck.
    const int base = GetBaseWidth();
    const int centre = static_cast<int>(start / 2.0 + 0.5) + GetOffset() - 1;
    const int neckLeft = centre - static_cast<int>(base / 2.0 + 0.5);
    const int neckRight = centre + 1 + base / 2;
    const bool vneckEdges = mode != 1 && mode != 2 && mode != 11;
    // Whether the opening at `row` leaves a needle of the body on each side of it.
    const auto fits = [&](int row) {
        const int left = neckLeft - (vneckEdges ? MoveAt(vneck[0], row).move : 0);
        const int right = neckRight + (vneckEdges ? MoveAt(vneck[1], row).move : 0);
        return MoveAt(outline[0], row).body <= left && right <= start - 1 - MoveAt(outline[1], row).body;
    };
    if (!fits(neckRow)) return "基础宽度超出外形";
    if (!vneckEdges) return std::nullopt;

    // Up the neck, at every move of its edges and of the body beside it.
    const int top = neckRow + neckRows;
    struct Turn {
        int row;
        bool neck;
        int step;
    };
    std::vector<Turn> turns;
    for (const auto& moves : vneck)
        for (const EdgeMove& m : moves) turns.push_back({m.row, true, m.step});
    for (const auto& moves : outline)
        for (const EdgeMove& m : moves)
            if (m.row > neckRow && m.row <= top) turns.push_back({m.row, false, m.step});
    std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.row < b.row; });
    for (const Turn& t : turns) {
        if (fits(t.row)) continue;
        if (t.neck) return "V领No." + std::to_string(t.step) + "超出外形";
        return "外形No." + std::to_string(t.step) + "收针超出宽度";
    }
    return std::nullopt;
}

}  // namespace korvane
