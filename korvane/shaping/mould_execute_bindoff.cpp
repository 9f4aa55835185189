// Where a piece's bind-offs and hang line lie and which carriers knit its bind-offs.
#include "korvane/shaping/piece_builder.h"

namespace korvane {

namespace {

bool BindOffIsCarrier(int carrier) { return carrier >= 1 && carrier <= 16; }

// The edge column at the first `target` step of a side's list ('P' and 'L' only with
// needles): the width change of the steps below it, from the left extension (side 0) or
// the start width's right end (side 1).
int16_t BindOffEdgeColumn(const ShapeRowList& list, char target, int extension, int startWidth,
                          int side) {
    int change = 0;
    for (const tagSHAPEROW& s : list) {
        if (s.op == '0') continue;
        const int needles = GetRowNeedles(&s);
        if (s.op == static_cast<uint8_t>(target) && (target == 'D' || needles > 0)) {
            return static_cast<int16_t>(side == 0 ? extension - change
                                                  : extension + startWidth + change);
        }
        switch (s.op) {
            case '-':
            case 'F':
            case 'G': change -= needles * s.repeat; break;
            case '+': change += needles * s.repeat; break;
            case 'L':
                if (target == 'P') change -= needles * s.repeat;
                if (target == 'D') change -= needles;
                break;
            case 'P':
                if (target != 'P') change -= needles;
                break;
            default: break;
        }
    }
    return -1;
}

}  // namespace

int16_t PieceBuilder::GetFlatBindOffColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck,
                                     int side) const {
    return BindOffEdgeColumn(outline[side != 0 ? 1 : 0], 'P', GetLeftExtension(outline, vneck),
                             GetStartWidth(), side);
}

int16_t PieceBuilder::GetFinalBindOffColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck,
                                      int side) const {
    return BindOffEdgeColumn(outline[side != 0 ? 1 : 0], 'L', GetLeftExtension(outline, vneck),
                             GetStartWidth(), side);
}

int16_t PieceBuilder::GetHangLineColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck,
                                  int side) const {
    return BindOffEdgeColumn(outline[side != 0 ? 1 : 0], 'D', GetLeftExtension(outline, vneck),
                             GetStartWidth(), side);
}

namespace {

// The carrier word of a bind-off at `row` (-1: none): the first system's carrier in bits
// 0-7, a second one in bits 8-11 and the carrier of the side in bits 12-15 when the neck
// opens below the bind-off.
uint16_t BindOffCarrierWord(const PieceBuilder& form, int row, int side) {
    if (row < 0) return 0;
    const int g1 = form.Settings().gauze1;
    const int g2 = form.Settings().gauze2;
    const int second = form.Settings().secondYarn;
    const int systems = BindOffIsCarrier(g2) ? form.GetSystemNum() : 1;
    const int neckRow = form.GetNeckRow();
    const int mode = form.GetNeckMode();
    uint32_t word = 0;
    if (systems == 2) {
        word = static_cast<uint32_t>(g2) << 8 | static_cast<uint32_t>(g1);
        if (neckRow >= 1 && neckRow < row && (mode == 3 || mode == 4 || mode == 9))
            word |= static_cast<uint32_t>(side == 0 ? g2 : g1) << 12;
    } else {
        word = static_cast<uint32_t>(g1);
        if (neckRow > 0 && neckRow < row && mode != 1 && mode != 2 && mode != 11)
            word |= static_cast<uint32_t>(second) << 8 |
                    static_cast<uint32_t>(side == 0 ? second : g1) << 12;
    }
    return static_cast<uint16_t>(word);
}

}  // namespace

uint16_t PieceBuilder::GetFlatBindOffCarriers(const ShapeTable& table, int side) const {
    return BindOffCarrierWord(*this, GetFlatBindOffRow(table), side);
}

uint16_t PieceBuilder::GetFinalBindOffCarriers(const ShapeTable& table, int side) const {
    return BindOffCarrierWord(*this, GetFinalBindOffRow(table), side);
}

}  // namespace korvane
