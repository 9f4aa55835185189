// The colour fills, selvedge marks and mark-table marks of a piece, and the function-strip
// values of its body rows. Rows are found through the edge lists, one point per body row
// with the first row knitted first; a mark whose row has no edge point is left out.
#include <array>

#include "korvane/document/strip_carriers.h"
#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

// The point of an edge list at index i, or null.
const zt::POINT* SelvedgeEdgePoint(const std::vector<zt::POINT>& edge, int i) {
    return i >= 0 && static_cast<size_t>(i) < edge.size() ? &edge[static_cast<size_t>(i)] : nullptr;
}

void PushSelvedgeCode(CellCodeList& codes, int x, int y, uint8_t code) {
    codes.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), code});
}

// The index of the first row of each step of a row list, as GetTableRows counts the steps
// below it, kept up to date in one walk.
class SelvedgeStepRows {
public:
    // The first row of the step about to be read; then Pass it.
    int First() const { return static_cast<int16_t>(static_cast<uint16_t>(sum_)); }
    void Pass(const tagSHAPEROW& s) {
        if (s.op == 'W' && header_) {
            header_ = false;  // the first 'W' step has no height
            return;
        }
        sum_ += static_cast<uint32_t>(StepHeight(s));
    }

private:
    uint32_t sum_ = 0;
    bool header_ = true;
};

// The 'B' marks of one list: for each repetition the mark at the point with the index
// that `at` gives for the repetition's first row and its rows.
template <typename At>
void SelvedgeListMarks(CellCodeList& marks, const ShapeRowList& list, int shift, At at) {
    SelvedgeStepRows steps;
    for (const tagSHAPEROW& s : list) {
        if (s.op == 'B') {
            const int rows = StepRows(s);
            int i = steps.First() + shift;
            for (int k = 0; k < s.repeat; ++k, i += rows) at(marks, i, rows);
        }
        steps.Pass(s);
    }
}

}  // namespace

void PieceBuilder::MakeSelvedgeCodes(CellCodeList& codes, const ShapeRowPair& outline,
                               const ShapeRowPair& vneck) const {
    if (m_vLeftEdge.empty() || m_vRightEdge.empty()) return;
    const auto leftCode = static_cast<uint8_t>(m_settings.leftSelvedge);
    const auto rightCode = static_cast<uint8_t>(m_settings.rightSelvedge);
    const auto& L = m_vLeftEdge;
    const auto& R = m_vRightEdge;
    CellCodeList marks;  // selvedge marks, written after everything else

    // Colour fills across the body, and the left outline's edge marks.
    SelvedgeStepRows steps;
    for (const tagSHAPEROW& s : outline[0]) {
        const int rows = StepRows(s);
        int i = steps.First();
        for (int k = 0; k < s.repeat; ++k) {
            for (int end = i + rows; i < end; ++i) {
                const zt::POINT* l = SelvedgeEdgePoint(L, i);
                const zt::POINT* r = SelvedgeEdgePoint(R, i);
                if (s.colour == 0 || l == nullptr || r == nullptr) continue;
                for (int x = l->x; x <= r->x; ++x) PushSelvedgeCode(codes, x, l->y, s.colour);
            }
            if (s.op == 'B') {
                if (const zt::POINT* l = SelvedgeEdgePoint(L, i - 1))
                    PushSelvedgeCode(marks, l->x + 1, l->y, leftCode);
            }
        }
        steps.Pass(s);
    }
    // The right outline's marks on each repetition's last row; the V-neck's on the
    // outline's edges at the neck step's height.
    SelvedgeListMarks(marks, outline[1], 0, [&](CellCodeList& out, int i, int rows) {
        if (const zt::POINT* r = SelvedgeEdgePoint(R, i + rows - 1))
            PushSelvedgeCode(out, r->x - 1, r->y, rightCode);
    });
    const int neckRow = GetNeckRow();
    SelvedgeListMarks(marks, vneck[0], neckRow, [&](CellCodeList& out, int i, int rows) {
        if (const zt::POINT* l = SelvedgeEdgePoint(L, i + rows - 1))
            PushSelvedgeCode(out, l->x + 1, l->y, leftCode);
    });
    SelvedgeListMarks(marks, vneck[1], neckRow, [&](CellCodeList& out, int i, int rows) {
        if (const zt::POINT* r = SelvedgeEdgePoint(R, i + rows - 1))
            PushSelvedgeCode(out, r->x - 1, r->y, rightCode);
    });

    // The mark table: 'B' at the rows of the step's own turns, 'J' at the running rows.
    int markRows = 0;
    for (const tagSHAPEROW& s : Table(kMarkKind, 0)) {
        if (s.op == 'B') {
            const int i = StepRows(s) - 1;
            const zt::POINT* l = SelvedgeEdgePoint(L, i);
            const zt::POINT* r = SelvedgeEdgePoint(R, i);
            if (l == nullptr) continue;
            // Only the codes that knit two rows are written here.
            if (leftCode == 1 || leftCode == 2) {
                PushSelvedgeCode(codes, l->x + 1, l->y, leftCode);
                PushSelvedgeCode(codes, l->x + 1, l->y - 1, leftCode);
            }
            if (r != nullptr && (rightCode == 1 || rightCode == 2)) {
                PushSelvedgeCode(codes, r->x - 1, l->y, rightCode);
                PushSelvedgeCode(codes, r->x - 1, l->y - 1, rightCode);
            }
        } else if (s.op == 'J') {
            const int m = GetRowNeedles(&s);
            const int d = s.narrowing;
            for (int k = 0; k < s.repeat; ++k) {
                markRows += StepRows(s);
                const zt::POINT* l = SelvedgeEdgePoint(L, markRows - 1);
                const zt::POINT* r = SelvedgeEdgePoint(R, markRows - 1);
                if (l == nullptr || r == nullptr) continue;
                const int x = l->x + (r->x - l->x - m) / 2;
                const int y = l->y;
                // Tucks below and above both ends of the mark, a second pair d columns out.
                const std::array<zt::POINT, 4> tucks = {
                    {{x, y + 1}, {x, y - 1}, {x + m + 1, y - 1}, {x + m + 1, y + 1}}};
                for (size_t t = 0; t < tucks.size(); ++t) {
                    PushSelvedgeCode(codes, tucks[t].x, tucks[t].y, 4);
                    if (d != 0)
                        PushSelvedgeCode(codes, tucks[t].x + (t < 2 ? -d - 1 : d + 1), tucks[t].y,
                                         4);
                }
            }
        }
    }

    for (const tagCELLCODE& mark : marks) {
        if (mark.code == 0) continue;  // an unset selvedge code
        codes.push_back(mark);
        if (mark.code == 1 || mark.code == 2)
            PushSelvedgeCode(codes, mark.x, mark.y - 1, mark.code);
    }
}

void PieceBuilder::MakeStripCodes(CellCodeList& codes, const ShapeRowPair& outline,
                            const ShapeRowPair& vneck) const {
    if (!HasEdgeRows(outline, vneck)) return;
    const auto knitDumu = static_cast<uint8_t>(m_settings.dumu1);
    const auto tranDumu = static_cast<uint8_t>(m_settings.dumu2);
    const uint8_t gauze1 = CarrierToStrip(static_cast<uint8_t>(m_settings.gauze1));
    const uint8_t gauze2 = CarrierToStrip(static_cast<uint8_t>(m_settings.gauze2));

    int y = GetBodyRows(outline, vneck) - 1;
    int done = 0;
    for (const tagSHAPEROW& s : outline[IsBaseRight() ? 1 : 0]) {
        if (!(s.turns > 0)) continue;
        const int rows = StepRows(s);
        // A bind-off is knitted once whatever its repeat (on two systems the repeat holds
        // the shoulder merged into it): the strip rows end with the body's.
        for (int k = 0; k < StepBlocks(s); ++k) {
            if (done > 0 && rows > 0) y -= 1;
            for (int r = 0; r < rows; ++r) {
                const auto put = [&codes, row = y - r](int column, uint8_t value) {
                    if (value != 0) PushSelvedgeCode(codes, column, row, value);
                };
                put(ZT_OPT::kKnitDumu, knitDumu);
                put(ZT_OPT::kTranDumu, tranDumu);
                for (const int column : {ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu,
                                         ZT_OPT::kKnitHighRoll, ZT_OPT::kKnitKaihe})
                    put(column, s.speed);
                for (const int column : {ZT_OPT::kTranSpeed, ZT_OPT::kTranLabu,
                                         ZT_OPT::kTranHighRoll, ZT_OPT::kTranKaihe})
                    put(column, tranDumu);
                put(ZT_OPT::kGauze1, gauze1);
                put(ZT_OPT::kGauze2, gauze2);
            }
            if (rows > 0) y = y - rows + 1;
            done += rows;
        }
    }
}

}  // namespace korvane
