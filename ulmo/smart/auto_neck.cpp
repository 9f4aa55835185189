#include "ulmo/smart/auto_neck.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ulmo/engine/engine_records.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/auto_neck_rows.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/splice_rows.h"

using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

constexpr uint8_t kMidMark = 61;    // marks the middle of the neck in its fourth row
constexpr uint8_t kBackLoop = 70;   // a span needle whose loop is on the back bed
constexpr int kSpanRows = 11;       // rows 3-13 over the span
constexpr int kMidRow = 1;          // row 4, counted from row 3
constexpr int kDropRows = 8;

// The neck span and the side the block works on; every needle is 1-based.
struct Neck {
    int first;
    int last;
    bool workRight;

    int WorkNeedle() const { return workRight ? last + 1 : first - 1; }
    int OtherNeedle() const { return workRight ? first - 1 : last + 1; }
};

void PutSpan(uint8_t* row, int width, const Neck& n, uint8_t code) {
    for (int k = n.first; k <= n.last; ++k) PutCode(row, width, k, code);
}

// A side's pair: its needle and the one further out.
void PutPair(uint8_t* row, int width, int needle, bool right) {
    PutCode(row, width, needle, ZtStitch::kFrontKnitNoLink);
    PutCode(row, width, right ? needle + 1 : needle - 1, ZtStitch::kFrontKnitNoLink);
}

uint8_t NeckDensity() { return CCPL::m_stDumu.bNeck; }

// Rows 3-13: the span knitted, its middle marked in row 4; the last of them also
// stitches the work-side needle when the block closes on the work side.
void PushSpanRows(tagINSROWS& s, int width, int listRow, const Neck& n, uint8_t carrier,
                  bool closeOnWorkSide) {
    for (int k = 0; k < kSpanRows; ++k) {
        uint8_t* row = PushNeckRow(s, width, listRow, carrier, NeckDensity(), 0);
        PutSpan(row, width, n, ZtStitch::kFrontKnitNoLink);
        if (k == kMidRow) PutCode(row, width, (n.first + n.last) / 2, kMidMark);
        if (k == kSpanRows - 1 && closeOnWorkSide)
            PutCode(row, width, n.WorkNeedle(), ZtStitch::kFrontKnitNoLink);
    }
}

// The drop rows over the span, and for a block that closes on the work side its
// last row.
void PushDropRows(tagINSROWS& s, int width, int listRow, const Neck& n, uint8_t carrier,
                  bool closeOnWorkSide) {
    for (int k = 0; k < kDropRows; ++k) {
        PutSpan(PushNeckRow(s, width, listRow, 0, NeckDensity(), 0), width, n,
                ZtStitch::kFrontDrop);
    }
    if (closeOnWorkSide) {
        PutPair(PushNeckRow(s, width, listRow, carrier, NeckDensity(), 0), width, n.WorkNeedle(),
                n.workRight);
    }
}

// Rows 14-16 of a plain row: the other side knitted across and its part of row b
// moved into the last of them with the row's carrier.
void PushOtherSide(tagINSROWS& s, int width, int listRow, const Neck& n, uint8_t carrier,
                   uint8_t* source) {
    uint8_t* row = PushNeckRow(s, width, listRow, carrier, NeckDensity(), 0);
    PutSpan(row, width, n, ZtStitch::kFrontKnitNoLink);
    PutCode(row, width, n.OtherNeedle(), ZtStitch::kFrontKnitNoLink);
    PutPair(PushNeckRow(s, width, listRow, carrier, NeckDensity(), 0), width, n.OtherNeedle(),
            !n.workRight);
    uint8_t* moved = PushNeckRow(s, width, listRow, carrier, 0, 0);
    const int from = n.workRight ? 1 : n.last + 1;
    const int to = n.workRight ? n.first - 1 : width;
    for (int k = std::max(from, 1); k <= std::min(to, width); ++k) {
        moved[k - 1] = source[k - 1];
        source[k - 1] = 0;
    }
}

}  // namespace

int ExpandSmartNeck(tagINSROWS& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                    int height, int b, const uint8_t* sides, const tagKNITINFO* loops) {
    if (planes == nullptr || opt == nullptr || width < 1 || b < 0 || b >= height || height > rows) {
        return 0;
    }
    const size_t stride = static_cast<size_t>(RowStride(width));
    const uint8_t* rec = opt + static_cast<size_t>(b) * ZT_OPT::kSize;
    const uint8_t type = rec[ZT_OPT::kKnitType];
    const uint8_t rowGauze = IsValidGauze(rec[ZT_OPT::kGauze1]) ? rec[ZT_OPT::kGauze1] : rec[ZT_OPT::kGauze2];
    uint8_t* codes = planes[0] + static_cast<size_t>(b) * stride;
    if (!FindNeckMarker(s, codes, width)) return 0;
    const int first = s.m_nNeckStart;
    const int last = s.m_nNeckEnd;
    std::fill(codes + first - 1, codes + last, uint8_t{0});

    // The carriers beside the marker; a plain row has one carrier on both sides.
    const uint8_t* structure = planes[1] + static_cast<size_t>(b) * stride;
    uint8_t left = first > 1 ? structure[first - 2] : 0;
    uint8_t right = last < width ? structure[last] : 0;
    if (type == ZtKnit::kPlain) left = right = rowGauze;
    const auto sideOf = [&](uint8_t c) { return sides != nullptr ? sides[c - 1] : uint8_t{0}; };
    const uint8_t side = IsValidGauze(left) ? sideOf(left) : IsValidGauze(right) ? sideOf(right) : 0;
    const Neck n{first, last, side != 0};
    const uint8_t work = n.workRight ? right : left;

    SmartRunLists release(s);
    s.m_pInsRows.assign(static_cast<size_t>(rows), {});
    PutPair(PushNeckRow(s, width, b, work, NeckDensity(), 0), width, n.WorkNeedle(), n.workRight);
    uint8_t* second = PushNeckRow(s, width, b, work, NeckDensity(), 0);
    PutCode(second, width, n.WorkNeedle(), ZtStitch::kFrontKnitNoLink);
    for (int k = first; k <= last; ++k) {
        const bool back = loops != nullptr && loops[k - 1].bBack != 0;
        PutCode(second, width, k, back ? kBackLoop : ZtStitch::kFrontKnitNoLink);
    }
    const bool plain = type == ZtKnit::kPlain;
    PushSpanRows(s, width, b, n, work, !plain);
    if (plain) PushOtherSide(s, width, b, n, rowGauze, codes);
    PushDropRows(s, width, b, n, work, !plain);

    // The block follows row b directly.
    std::vector<SpliceBlock> blocks{{b + 1, b, &s.m_pInsRows[static_cast<size_t>(b)]}};
    const uint8_t lock = s.m_bYarnLock;
    return SpliceInsRows(SmartDesign{planes, width, rows, opt}, height, blocks, CanvasLimit::ExactFit,
                         [lock](uint8_t* record, const tagINSROW& row) { FillNeckRecord(record, row, lock); });
}

void AddNeckRows(tagINSROWS& s, int width, int listRow, int side, uint8_t carrier) {
    const Neck n{s.m_nNeckStart, s.m_nNeckEnd, side != 0};
    PutPair(PushNeckRow(s, width, listRow, carrier, NeckDensity(), 0), width, n.WorkNeedle(),
            n.workRight);
    uint8_t* second = PushNeckRow(s, width, listRow, carrier, 0, 0);
    PutCode(second, width, n.WorkNeedle(), ZtStitch::kFrontKnitNoLink);
    PutSpan(second, width, n, kBackLoop);
    PushSpanRows(s, width, listRow, n, carrier, true);
    PushDropRows(s, width, listRow, n, carrier, true);
    s.m_nNeckStart = s.m_nNeckEnd = -1;
}
