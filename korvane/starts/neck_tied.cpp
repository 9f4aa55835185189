// The necks with a tied base (modes 5 and 17): ten base rows knitted by carrier 1 and tied
// to the left shoulder every six needles, two drop rows above them.

#include <algorithm>

#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "korvane/starts/neck_pair_rows.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

// Code `code` in the columns from firstUsed + 5 up to the base whose position in six is
// `phase`.
void PutTies(NeckFrame& f, int row, int firstUsed, int phase, uint8_t code) {
    // The ties stop one column short of the left half of the base; M = 100 and a base of 21 end
    // them at column 88. The phase counts from the canvas's column 0, not from the shoulder's
    // edge, so rows tied with the same phase line up.
    const int end = f.M - (f.info.baseWidth + 1) / 2 - 1;
    for (int column = std::max(firstUsed + 5, 0); column <= end; ++column)
        if (column % 6 == phase) f.Put(column, row, code);
}

// Outside the canvas the answer lies past the right edge, so PutTies starts beyond its end and
// writes nothing.
int FirstUsed(const NeckFrame& f, int row) {
    if (row < 0 || row >= f.grids.height) return f.grids.width + 1;
    return GetRowFirstUsedCol(f.grids.planes[0], f.grids.width, row + 1);
}

// Two drop rows opened at `index`: back drops at the ties, front drops across the base.
bool AddTieDropRows(NeckFrame& f, int index, int firstUsed) {
    if (!f.OpenRows(index, 2)) return false;
    for (int row = index; row < index + 2; ++row) {
        // Phases 1 and 2 are the columns where AddTiedBaseRows sets its back stitches, so the two
        // must change together. Both carriers are cleared because these rows only drop loops.
        PutTies(f, row, firstUsed, 1, ZtStitch::kBackDrop);
        PutTies(f, row, firstUsed, 2, ZtStitch::kBackDrop);
        f.PutBase(row, ZtStitch::kFrontDrop);
        f.SetStrip(row, kStripCarrier1, 0);
        f.SetStrip(row, kStripCarrier2, 0);
    }
    return true;
}

// Ten base rows opened at `index`, knitted by carrier 1; the first and the last tie the
// left shoulder.
bool AddTiedBaseRows(NeckFrame& f, int index, int firstUsed) {
    if (!f.OpenRows(index, 10)) return false;
    for (int row = index; row < index + 10; ++row) {
        f.PutBase(row, ZtStitch::kFrontKnit);
        f.CarrierOnFirst(row, 1);
    }
    // The last row's ties sit one column to the right of the first row's, so the two rows hang on
    // neighbouring needles.
    PutTies(f, index, firstUsed, 1, ZtStitch::kBackKnitNoLink);
    PutTies(f, index, firstUsed, 4, ZtStitch::kFrontTuck);
    PutTies(f, index + 9, firstUsed, 2, ZtStitch::kBackKnitNoLink);
    PutTies(f, index + 9, firstUsed, 5, ZtStitch::kFrontTuck);
    f.VNeckSections(index, 10);
    return true;
}

}  // namespace

// Works upwards from N - 1: blocks, then either more blocks or split rows. The drop rows and the
// tied base are inserted last, because every row number used before that counts without them.
bool MakeTiedBaseNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int N = f.N, M = f.M;
    const int second = f.SecondCarrier();
    // lower and upper are the carriers of the first and second block of each pair, and the column
    // says which strip carrier names them. carry holds the last row back for the upper carrier
    // alone.
    int lower = f.settings.gauze1, upper = second, lowerColumn = kStripCarrier1, upperColumn = kStripCarrier1;
    bool carry = true;
    if (f.S == 2) {
        if (f.info.neckRow % 4 == 1) {
            lower = second, upper = f.settings.gauze1, lowerColumn = kStripCarrier2;
        } else {
            upperColumn = kStripCarrier2;
        }
    } else if (f.info.neckRow % 2 == 1) {
        lower = f.settings.secondYarn, upper = f.settings.gauze1;
    } else {
        upper = f.settings.secondYarn;
        carry = false;
    }
    if (!IsCarrier(lower) || !IsCarrier(upper)) return false;
    // Clears the other carrier column as well, so that a row does not keep a carrier from its
    // earlier strip.
    const auto put = [&f](int row, int column, int carrier) {
        f.SetStripCarrier(row, column, carrier);
        f.SetStrip(row, column == kStripCarrier1 ? kStripCarrier2 : kStripCarrier1, 0);
    };
    const auto putLower = [&](int row) { put(row, lowerColumn, lower); };
    const auto putUpper = [&](int row) { put(row, upperColumn, upper); };

    // Blocks of 2 × Rollers rows, never below 2; without NECK_SPRT one pair of blocks
    // before the split rows.
    const int h = std::max(2, 2 * f.settings.rollers);
    // With Z = 22 and h = 4, neckSprt gives 6 pairs and a rest of 2; without it there are 2 pairs
    // and a rest of 18. In the second case Z must exceed h, or the neck is refused.
    const int pairs = f.settings.neckSprt ? (f.Z + h - 1) / h : 2;
    const int rest = f.Z - h * (pairs - 1);
    if (rest < 1) return false;
    const int restRows = rest - (carry ? 1 : 0);
    const int R0 = N - 1 + 2 * h * (pairs - 1);

    if (f.settings.neckSprt) {
        if (!f.AlternateBlocks(N - 1, M, f.E - 1, NeckBlocks(pairs - 1, h, restRows), putLower, putUpper))
            return false;
        if (carry) {
            // Each remaining row takes two canvas rows, one per carrier, so the row held back lies
            // 2 * restRows above R0.
            const int carried = R0 + 2 * restRows;
            f.CopyGap(carried, carried + 1);
            putUpper(carried);
        }
    } else {
        if (!f.AlternateBlocks(N - 1, M, f.E - 1, NeckBlocks(pairs - 1, h, 0), putLower, putUpper)) return false;
        const int top = R0 + restRows;
        if (carry) {
            f.CopyGap(top, top + 1);
            putUpper(top);
        }
        // Opening a row at top moves the held-back row to top + 1, where its carrier is set again.
        // The right part then rises by one, from the top down so that no row is overwritten
        // unread. Row R0 is left to the lower carrier and row top to the upper; with R0 = 57 and
        // restRows = 17, rows 58 to 73 are split.
        if (!f.OpenRows(top, 1)) return false;
        if (carry) putUpper(top + 1);
        for (int row = top; row >= R0 + 1; --row) f.MoveCells(row - 1, row, M, f.E - 1);
        putLower(R0);
        putUpper(top);
        const int width = f.grids.width;
        for (int row = R0 + 1; row <= top - 1; ++row) {
            f.BindColumns(row, f.FirstAny(row, 1, M) - 1, f.LastAny(row, 1, M) - 1, lower);
            f.BindColumns(row, f.FirstAny(row, M + 1, width) - 1, f.LastAny(row, M + 1, width) - 1, upper);
            f.VNeckRow(row, f.SystemsSubMode());
        }
    }
    // Measured before the insertions, as N - 1 is a base row afterwards.
    const int firstUsed = FirstUsed(f, N - 1);
    // The drop rows go in first, directly above the first pair of blocks; the ten base rows opened
    // beneath then lift them. With N = 50 and h = 4 they open at 57 and end at 67.
    return AddTieDropRows(f, N + 2 * h - 1, firstUsed) && AddTiedBaseRows(f, N - 1, firstUsed);
}

bool MakeTiedBaseNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const NeckPairs pairs(f);
    if (!pairs.Valid()) return false;
    const int N = f.N;
    if (!LiftedPairedRows(pairs)) return false;
    f.SetStripCarrier(N - 1, kStripCarrier2, pairs.gauze2);
    f.SetStripCarrier(N, kStripCarrier2, pairs.gauze2);
    const int firstUsed = FirstUsed(f, N - 2);
    // The same order as in MakeTiedBaseNeck: the drop rows open above rows N - 1 and N, then the
    // base opens below those two and lifts all four by ten.
    return AddTieDropRows(f, N + 1, firstUsed) && AddTiedBaseRows(f, N - 1, firstUsed);
}

}  // namespace korvane
