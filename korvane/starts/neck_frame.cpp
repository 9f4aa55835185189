/*
 * Derives where a piece's neck lies on the canvas and supplies the cell, strip and row operations
 * that the neck generators are built from. A generator constructs the frame, checks that it fits,
 * and then edits the document's grids in place through it. The searches for first and last
 * stitches feed the binding, gap and split-row steps. A row's carrier is named either by the
 * colour codes of its cells, as in split rows, or by its strip columns, so those two must be
 * changed together. The derived rows and columns are set once in the constructor and do not follow
 * rows opened or deleted later.
 */
#include "korvane/starts/neck_frame.h"

#include <algorithm>
#include <array>
#include <bit>

#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/starts/row_sections.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

int LowByte(int value) { return value & 0xFF; }

// Keeps a count from zt.ini to what a canvas can use, so doubling it cannot overflow.
int Count(int value) { return std::clamp(value, -0x10000, 0x10000); }

// Carriers 1-16 land in 161-176, 141-156 and 121-136, so plain code 8 with carrier 3 becomes 163.
// A code that is already bound falls through to the default and keeps its old carrier.
uint8_t BoundCode(uint8_t code, int carrier) {
    switch (code) {
    case 1: case 8: return static_cast<uint8_t>(160 + carrier);
    case 2: case 9: return static_cast<uint8_t>(140 + carrier);
    case 3: case 10: return static_cast<uint8_t>(120 + carrier);
    default: return code;
    }
}

}  // namespace

// The way back is not exact: 8 bound to carrier 3 is 163, and 163 comes back as 1, because binding
// folds 1 and 8 together (likewise 2 with 9 and 3 with 10).
uint8_t UnboundStitch(uint8_t code) {
    if (code >= 161 && code <= 176) return 1;
    if (code >= 141 && code <= 156) return 2;
    if (code >= 121 && code <= 136) return 3;
    return code;
}

// The masked carriers can still be anything from 0 to 255, so a generator has to test them with
// IsCarrier before it binds or indexes with them.
NeckSettings::NeckSettings(const ShapingSettings& s)
    : gauze1(LowByte(s.gauze1)),
      gauze2(LowByte(s.gauze2)),
      secondYarn(LowByte(s.secondYarn)),
      neckSprt(s.neckSprt),
      rollers(Count(s.rollers)),
      yarn1Pair(LowByte(s.yarn1Pair)),
      yarn2Pair(LowByte(s.yarn2Pair)),
      hollowLength(Count(s.hollowLength)) {}

NeckFrame::NeckFrame(CKorvaneDoc& document, int piece, int px, int py, const ShapingSettings& pieceSettings)
    : grids(GridsOf(document)),
      doc(document),
      info(document.GetShapePiece(piece).info),
      settings(pieceSettings),
      shaping(pieceSettings),
      x(px),
      y(py) {
    const int half = (info.startWidth + 1) / 2;
    // M serves both as a column and as a needle number: needle M is the last of the left part, and
    // column M, which is needle M + 1, the first of the right. With x = 10, a start width of 101
    // and no extension or offset, half is 51 and M is 60.
    M = x + info.leftExtension + half - 1 + info.offset;
    N = y + info.ribRows + info.neckRow;
    // U is the index just above the body's top row. The shoulders' rows run from N − 1 to U − 2,
    // which makes exactly Z = U − N of them.
    U = y + info.ribRows + info.bodyRows;
    Z = info.bodyRows - info.neckRow;
    E = x + info.width;
    L0 = std::max(0, M - (info.width + 1) / 2 - info.offset);
    // Blocks are at least two rows high, whatever Rollers says.
    k = settings.neckSprt ? std::max(2, 2 * settings.rollers) : 0;
    // Only 1 and 2 are usable system counts; whatever else the flag bits give is turned away by
    // Fits.
    S = static_cast<int>((info.flags & kShapeInfoSystems) >> 2);
}

// U − 1 may equal the height because the last shoulder row is U − 2. The limits on M leave at
// least one column on each side of the centre. The strip is tested here because the strip
// accessors check only the row, not the pointer.
bool NeckFrame::Fits() const {
    return grids.strip != nullptr && Z >= 1 && N - 1 >= 1 && U - 1 <= grids.height && (S == 1 || S == 2) &&
           M >= 1 && M < grids.width;
}

// Rows are stored padded to a multiple of four cells, so a width of 101 has a stride of 104; the
// bounds test uses the width, which keeps the padding out of reach. The plane number is not
// checked.
uint8_t NeckFrame::Get(int column, int row, int plane) const {
    if (!Inside(column, row)) return 0;
    return grids.planes[static_cast<size_t>(plane)][static_cast<size_t>(row) * Stride() + column];
}

void NeckFrame::Put(int column, int row, uint8_t code, int plane) {
    if (Inside(column, row)) grids.planes[static_cast<size_t>(plane)][static_cast<size_t>(row) * Stride() + column] = code;
}

void NeckFrame::PutNeedles(int row, int first, int last, uint8_t code) {
    for (int n = std::max(first, 1); n <= std::min(last, grids.width); ++n) Put(n - 1, row, code);
}

// For a base of 5, W is 3: the first loop covers M − 3 … M − 1 and the second M − 1 … M + 1, five
// columns in all. For a base of 4 the halves are M − 2 … M − 1 and M … M + 1, with no column
// shared.
void NeckFrame::PutBase(int row, uint8_t code) {
    const int bw = info.baseWidth, W = (bw + 1) / 2;
    for (int column = M - W; column <= M - 1; ++column) Put(column, row, code);
    for (int column = M - bw % 2; column <= M + W - 1 - bw % 2; ++column) Put(column, row, code);
}

const uint8_t* NeckFrame::RowCells(int row) const {
    if (row < 0 || row >= grids.height) return nullptr;
    return grids.planes[0] + static_cast<size_t>(row) * Stride();
}

void NeckFrame::SetStrip(int row, int column, uint8_t value) {
    if (row >= 0 && row < grids.height) grids.strip[static_cast<size_t>(row) * kStripStride + column] = value;
}

uint8_t NeckFrame::GetStrip(int row, int column) const {
    if (row < 0 || row >= grids.height) return 0;
    return grids.strip[static_cast<size_t>(row) * kStripStride + column];
}

void NeckFrame::SetStripCarrier(int row, int column, int carrier) {
    SetStrip(row, column, CarrierToStrip(static_cast<uint8_t>(carrier)));
}

int NeckFrame::Search(int row, int from, int to, bool first, bool stitchesOnly) const {
    // The "none" values come from the bounds as the caller gave them, before they are cut to the
    // canvas, so a caller can compare the result with its own `to`. They also make a first-to-last
    // loop over an empty part run zero times.
    const int none = first ? to + 1 : from - 1;
    const int lo = std::max(from, 1), hi = std::min(to, grids.width);
    if (row < 0 || row >= grids.height || lo > hi) return none;
    const uint8_t* cells = grids.planes[0] + static_cast<size_t>(row) * Stride();
    using Scan = int (*)(const uint8_t*, int, int);
    const Scan scan = first ? (stitchesOnly ? CCheck::GetLeftStart0_16 : CCheck::GetLeftStart)
                            : (stitchesOnly ? CCheck::GetRghtEnd0_16 : CCheck::GetRghtEnd);
    const int found = scan(cells, lo, hi);
    return found >= lo && found <= hi ? found : none;
}

bool NeckFrame::LeftHasStitch(int row) const { return FirstStitch(row, 1, M) <= M; }
bool NeckFrame::RightHasStitch(int row) const { return FirstStitch(row, M + 1, grids.width) <= grids.width; }

int NeckFrame::RowWithoutCarrierColours() const {
    for (int row = std::max(N - 1, 0); row <= std::min(U - 2, grids.height - 1); ++row) {
        const uint8_t* cells = RowCells(row);
        // An empty part is no fault, since a shoulder may have ended or not begun in that row;
        // only stitches without a carrier colour count.
        if ((LeftHasStitch(row) && CCPL::HasYarnColor(cells, 1, M) == 0) ||
            (RightHasStitch(row) && CCPL::HasYarnColor(cells, M + 1, grids.width) == 0))
            return row;
    }
    return -1;
}

int NeckFrame::RowOfPlainKnitType() const {
    for (int row = std::max(N - 1, 0); row <= std::min(U - 2, grids.height - 1); ++row) {
        if (!LeftHasStitch(row) && !RightHasStitch(row)) continue;
        if (!ZtKnit::HasOwnCarrierColors(ZtKnit::Normalize(GetStrip(row, kStripKnitType)))) return row;
    }
    return -1;
}

// Each side collects its carriers as a bit mask, carrier c at bit c − 1. If the left uses 3 and
// the right uses 5, whose pair is 3, both masks hold bit 2 and the row is reported with carrier 3.
// `carrier` is written only when a row is found.
int NeckFrame::RowSharingACarrier(int& carrier) const {
    const std::array<uint8_t, 16>& pairOf = doc.GauzePairTable();
    for (int row = std::max(N - 1, 0); row <= std::min(U - 2, grids.height - 1); ++row) {
        const uint8_t* cells = RowCells(row);
        uint32_t left = 0, right = 0;
        for (int column = 0; column < grids.width; ++column) {
            // The three carrier ranges only: the final bind-off's marks (253) are no yarn.
            if (CCPL::GetKnitFromYarnColor(cells[column]) == 0) continue;
            int c = CCPL::GetGauzeFromYarnColor(cells[column]);
            if (column < M) {
                left |= 1u << (c - 1);
            } else {
                // The right side must be judged by the carrier it will have after the exchange,
                // not by the one its colour names now. Without a pair it keeps its own.
                if (IsCarrier(pairOf[static_cast<size_t>(c - 1)])) c = pairOf[static_cast<size_t>(c - 1)];
                right |= 1u << (c - 1);
            }
        }
        // Where several carriers are shared, the lowest numbered one is reported.
        if (const uint32_t shared = left & right; shared != 0) {
            carrier = std::countr_zero(shared) + 1;
            return row;
        }
    }
    return -1;
}

// Cells already bound are left as they are, so giving a row a different carrier means freeing its
// stitches first.
void NeckFrame::BindColumns(int row, int first, int last, int carrier) {
    for (int column = std::max(first, 0); column <= std::min(last, grids.width - 1); ++column)
        Put(column, row, BoundCode(Get(column, row), carrier));
}

// For an empty left part the searches give M + 1 and 0, that is columns M to −1, and nothing is
// bound.
void NeckFrame::BindLeft(int row, int carrier) {
    BindColumns(row, FirstStitch(row, 1, M) - 1, LastStitch(row, 1, M) - 1, carrier);
}

void NeckFrame::BindRight(int row, int carrier) {
    BindColumns(row, FirstStitch(row, M + 1, grids.width) - 1, LastStitch(row, M + 1, grids.width) - 1, carrier);
}

void NeckFrame::CarrierBySystems(int row, int carrier) {
    const bool two = S == 2;
    SetStripCarrier(row, two ? kStripCarrier2 : kStripCarrier1, carrier);
    SetStrip(row, two ? kStripCarrier1 : kStripCarrier2, 0);
}

void NeckFrame::CarrierOnFirst(int row, int carrier) {
    SetStripCarrier(row, kStripCarrier1, carrier);
    SetStrip(row, kStripCarrier2, 0);
}

void NeckFrame::SplitRow(int row, int subMode, int leftCarrier, int rightCarrier) {
    // The right part is tested first, so a row with no stitches on either side also takes the left
    // carrier.
    if (!RightHasStitch(row)) {
        CarrierBySystems(row, leftCarrier);
    } else if (!LeftHasStitch(row)) {
        CarrierOnFirst(row, rightCarrier);
    } else {
        // A row both shoulders knit returns before the stitches are freed: with its strip carriers
        // cleared, its colour codes are all that names the carriers. Binding them is the caller's
        // task.
        VNeckRow(row, subMode);
        return;
    }
    SetStrip(row, kStripKnitType, 0);
    SetStrip(row, kStripSubMode, 0);
    for (int column = 0; column < grids.width; ++column) Put(column, row, UnboundStitch(Get(column, row)));
}

void NeckFrame::VNeckRow(int row, int subMode) {
    SetStrip(row, kStripKnitType, ZtKnit::kVNeck);
    SetStrip(row, kStripSubMode, static_cast<uint8_t>(subMode));
    SetStrip(row, kStripCarrier1, 0);
    SetStrip(row, kStripCarrier2, 0);
}

// Example: the left knits alone in rows 11 and 13, the right alone in row 12, and both knit row
// 14. The counts are 2 and 1, so the right is odd and last sat out row 13; its cells from row 14
// up move down one. Both now meet in row 13 after one lone row each.
void NeckFrame::EvenShoulderTurns(int first, int last) {
    // The piece's own needles: x … M on the left, M + 1 … E − 1 on the right.
    const auto knits = [&](int row, bool leftPart) {
        const int from = leftPart ? x : M + 1, to = leftPart ? M : E - 1;
        return FirstStitch(row, from, to) <= to;
    };
    // Each move takes a shoulder's cells a row down, so the scans end.
    for (bool moved = true; moved;) {
        moved = false;
        std::array<int, 2> alone{0, 0};
        std::array<int, 2> idle{-1, -1};  // the last row each shoulder did not knit
        for (int row = first; row <= last && !moved; ++row) {
            const std::array<bool, 2> knit{knits(row, true), knits(row, false)};
            if (!knit[0] || !knit[1]) {
                for (const int side : {0, 1}) {
                    if (knit[side]) ++alone[side];
                    else idle[side] = row;
                }
                continue;
            }
            // When the sum is odd exactly one count is odd, and this picks its shoulder. If that
            // shoulder sat out no row since the last shared one, there is nowhere to move it and
            // the rows stay.
            const int odd = alone[0] % 2 != 0 ? 0 : 1;
            if ((alone[0] + alone[1]) % 2 != 0 && idle[odd] >= 0) {
                // Going upwards, each row drops into one that has just been vacated; the other
                // direction would overwrite cells not yet moved. The scan then starts again, as
                // the counts above have changed.
                for (int q = idle[odd] + 1; q <= last; ++q)
                    MoveCells(q, q - 1, odd == 0 ? x - 1 : M, odd == 0 ? M - 1 : E - 2);
                moved = true;
            }
            // A row both knit starts a new stretch, so counts and idle rows from before it must
            // not carry over.
            alone = {0, 0};
            idle = {-1, -1};
        }
    }
}

void NeckFrame::KeptCarrierSplitRow(int row, int leftFrom, int rightFrom, int rightTo, int left, int right) {
    SetStrip(row, kStripKnitType, ZtKnit::kVNeck);
    SetStrip(row, kStripSubMode, static_cast<uint8_t>(SystemsSubMode()));
    SetStrip(row, kStripCarrier1, 0);
    // The left end is searched from leftFrom but the right end from needle 1; when nothing lies at
    // or beyond leftFrom the range comes out empty and nothing is bound.
    BindColumns(row, FirstAny(row, leftFrom, M) - 1, LastAny(row, 1, M) - 1, left);
    BindColumns(row, FirstAny(row, rightFrom, rightTo) - 1, LastAny(row, rightFrom, rightTo) - 1, right);
}

// An empty left part makes the gap start at needle 1, and an empty right part makes it run to the
// canvas's edge. Only plane 0 is copied.
void NeckFrame::CopyGap(int row, int from) {
    const int lastLeft = LastStitch(row, 1, M);
    const int firstRight = FirstStitch(row, M + 1, grids.width);
    for (int n = lastLeft + 1; n < firstRight; ++n) Put(n - 1, row, Get(n - 1, from));
}

void NeckFrame::MarkVPoint(int row) {
    if (info.baseWidth == 1) {
        Put(M - 1, row, ZtStitch::kMoveOneLeft);
    } else {
        // The two centre stitches cross as a cable, the lower section on the left: the
        // compile takes cable pairs only in that order.
        Put(M - 1, row, ZtStitch::kCableLower1);
        Put(M, row, ZtStitch::kFrontCableUpper1);
    }
}

// The row insertion counts rows from 1, hence the index + 1. Rows at and above the index shift up
// while N and U keep their values, so the caller must add the shift itself.
bool NeckFrame::OpenRows(int index, int count, bool stripHigher) {
    return InsertDesignRows(grids, index + 1, count,
                            stripHigher ? NewStripRows::kCopyOfPushedKept : NewStripRows::kCopyOfBelow);
}

void NeckFrame::DeleteRow(int index) {
    if (index < 0 || index >= grids.height) return;
    DeleteDesignRows(grids, index + 1, 1);
}

void NeckFrame::MoveCells(int from, int to, int first, int last) {
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        for (int column = std::max(first, 0); column <= std::min(last, grids.width - 1); ++column) {
            const uint8_t code = Get(column, from, plane);
            // The source is cleared before the target is written, so moving a row onto itself
            // keeps its cells. A target row off the canvas loses them, and a source row off the
            // canvas clears the target.
            Put(column, from, 0, plane);
            Put(column, to, code, plane);
        }
    }
}

void NeckFrame::VNeckSections(int first, int count) {
    SetRowSections(grids.strip, grids.height, first + 1, count, static_cast<int>(RowKind::kVNeck), shaping);
}

bool NeckFrame::ShoulderBlocks(const std::vector<int>& blocks, const std::function<void(int)>& left,
                               const std::function<void(int)>& right) {
    return AlternateBlocks(N - 1, M, E - 1, blocks, left, right);
}

// Example: first = 10 with blocks of 2 and 1. Old rows 10-12 are copied and three rows opened at
// 13. Old rows 10 and 11 keep their left cells in 10 and 11 and send their moved columns to 12 and
// 13; old row 12 is split over 14 and 15.
bool NeckFrame::AlternateBlocks(int first, int firstColumn, int lastColumn, const std::vector<int>& blocks,
                                const std::function<void(int)>& left, const std::function<void(int)>& right) {
    // Each block of b rows gains b rows above its left rows, which would move every row
    // above it once per block. Instead the rows for all blocks are opened above the neck
    // at once and each block is laid out from a copy of its rows.
    int total = 0;
    for (const int size : blocks) {
        // Bad heights are refused before anything is changed, and testing the total at each step
        // keeps the sum from overflowing.
        if (size < 1 || size > grids.height) return false;
        total += size;
        if (total > grids.height) return false;
    }
    if (first < 0 || first + total > grids.height) return false;
    const size_t stride = static_cast<size_t>(Stride());
    // The copies are needed because a block's upper rows are written over rows that later blocks
    // still have to read.
    std::array<std::vector<uint8_t>, kPlaneCount> planes;
    for (int p = 0; p < kPlaneCount; ++p) {
        const uint8_t* from = grids.planes[static_cast<size_t>(p)] + static_cast<size_t>(first) * stride;
        planes[static_cast<size_t>(p)].assign(from, from + static_cast<size_t>(total) * stride);
    }
    const uint8_t* stripFrom = grids.strip + static_cast<size_t>(first) * kStripStride;
    const std::vector<uint8_t> strip(stripFrom, stripFrom + static_cast<size_t>(total) * kStripStride);
    if (!OpenRows(first + total, total)) return false;

    int taken = 0, base = first;
    for (const int size : blocks) {
        // The block as opening its rows would leave it: b left rows, b new rows above.
        const size_t rows = static_cast<size_t>(2 * size);
        for (int p = 0; p < kPlaneCount; ++p) {
            // The upper half starts as zeros, so columns outside the moved range are empty there.
            std::vector<uint8_t> block(rows * stride, 0);
            std::copy_n(planes[static_cast<size_t>(p)].begin() + static_cast<ptrdiff_t>(taken * stride),
                        static_cast<size_t>(size) * stride, block.begin());
            for (int q = 0; q < size; ++q) {
                for (int column = std::max(firstColumn, 0); column <= std::min(lastColumn, grids.width - 1);
                     ++column) {
                    uint8_t& from = block[static_cast<size_t>(q) * stride + static_cast<size_t>(column)];
                    block[static_cast<size_t>(q + size) * stride + static_cast<size_t>(column)] = from;
                    // `from` refers to the cell in the lower half; clearing it leaves the moved
                    // stitch in one row only.
                    from = 0;
                }
            }
            std::copy(block.begin(), block.end(),
                      grids.planes[static_cast<size_t>(p)] + static_cast<size_t>(base) * stride);
        }
        std::vector<uint8_t> stripBlock(rows * kStripStride, 0);
        std::copy_n(strip.begin() + static_cast<ptrdiff_t>(taken * kStripStride),
                    static_cast<size_t>(size) * kStripStride, stripBlock.begin());
        InsertGridRowsClearCtrl(size, size, kStripWidth, static_cast<int>(rows), stripBlock.data(), 2);
        std::copy(stripBlock.begin(), stripBlock.end(), grids.strip + static_cast<size_t>(base) * kStripStride);
        // The callbacks run after the block's strip is in place, so what they write stays, and the
        // rows they get are final: later blocks begin above this one.
        for (int q = 0; q < size; ++q) {
            left(base + q);
            right(base + size + q);
        }
        // `taken` counts old rows and `base` laid-out rows, so base stays at first + 2 × taken.
        taken += size;
        base += 2 * size;
    }
    return true;
}

void NeckFrame::FillShoulderStep(int row) {
    const int a = FirstStitch(row, 1, M), b = FirstStitch(row - 1, 1, M);
    // With a = 10 and b = 14, needles 10-14 of the row below become 1. A step of a single needle
    // is left alone.
    if (a + 1 < b)
        for (int column = a - 1; column <= b - 1; ++column) Put(column, row - 1, 1);
}

// Three whole blocks of 4 with a rest of 2 give 4, 4, 4, 2. A negative `whole` counts as none.
// With k = 0, as when neckSprt is off, whole blocks would have no height, and AlternateBlocks
// refuses such a list.
std::vector<int> NeckBlocks(int whole, int k, int rest) {
    std::vector<int> blocks(static_cast<size_t>(std::max(whole, 0)), k);
    if (rest > 0) blocks.push_back(rest);
    return blocks;
}

}  // namespace korvane
