/*
 * Three ways to finish a neck base over columns s to e. Two knit extra front rows over the base
 * and drop them; the third closes it with a diagonal of transfers. Each opens its rows before
 * writing anything, and f picks the side. PutNeedles counts columns from 1 and Put from 0, hence
 * the differing offsets.
 */
#include "korvane/starts/neck_blocks.h"

#include <algorithm>

#include "korvane/starts/neck_frame.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

bool AddNeckBaseBlock(NeckFrame& frame, int s, int e, int a, int carrier, bool f, int systems) {
    if (e < s) return true;
    // h is d + 14: a starting row, 12 knit rows, d drop rows and a closing row. The two must
    // change together, because the closing row is found from h and the drops from d.
    const int h = systems == 1 ? 16 : 22;
    const int d = systems == 1 ? 2 : 8;
    if (!frame.OpenRows(a, h)) return false;
    frame.VNeckSections(a, h);
    const int outside = f ? e + 1 : s - 1;
    const int step = f ? 1 : -1;
    frame.PutNeedles(a, outside, outside, ZtStitch::kBackNoSelect);
    frame.CarrierOnFirst(a, carrier);
    for (int row = a + 1; row <= a + 12; ++row) {
        frame.PutNeedles(row, s, e, ZtStitch::kFrontKnitNoLink);
        frame.CarrierOnFirst(row, carrier);
    }
    // Comes after the loop because it replaces one of its knits; for s = 10 and e = 15 that is
    // column 12.
    frame.PutNeedles(a + 2, (s + e) / 2, (s + e) / 2, ZtStitch::kMoveOneLeft);
    frame.PutNeedles(a + 12, outside, outside, ZtStitch::kFrontKnitNoLink);
    for (int row = a + 13; row < a + 13 + d; ++row) {
        frame.PutNeedles(row, s, e, ZtStitch::kFrontDrop);
        frame.SetStrip(row, kStripCarrier1, 0);
        frame.SetStrip(row, kStripCarrier2, 0);
    }
    const int last = a + h - 1;
    frame.PutNeedles(last, outside, outside, ZtStitch::kFrontKnitNoLink);
    frame.PutNeedles(last, outside + step, outside + step, ZtStitch::kFrontKnitNoLink);
    frame.CarrierOnFirst(last, carrier);
    return true;
}

bool AddNeckBaseStrip(NeckFrame& frame, int s, int e, int a, bool f, int systems) {
    if (e < s) return true;
    const int h = systems == 1 ? 18 : 24;
    const int d = h - 16;
    if (!frame.OpenRows(a, h)) return false;
    // Row a + 15 is left out of both sections, as it receives the shoulder cells.
    frame.VNeckSections(a, 15);
    frame.VNeckSections(a + 16, d);
    const int mark = f ? e + 1 : s - 1;
    frame.PutNeedles(a, mark, mark, ZtStitch::kBackNoSelect);
    frame.PutNeedles(a + 1, mark, mark, ZtStitch::kBackNoSelect);
    for (int row = a + 1; row <= a + 13; ++row)
        frame.PutNeedles(row, s, e, ZtStitch::kFrontKnitNoLink);
    frame.PutNeedles(a + 3, (s + e) / 2, (s + e) / 2, ZtStitch::kMoveOneLeft);
    const int beyond = f ? s - 1 : e + 1;
    const int step = f ? -1 : 1;
    frame.PutNeedles(a + 13, beyond, beyond, ZtStitch::kFrontKnitNoLink);
    frame.PutNeedles(a + 14, beyond, beyond, ZtStitch::kFrontKnitNoLink);
    frame.PutNeedles(a + 14, beyond + step, beyond + step, ZtStitch::kFrontKnitNoLink);
    // The shoulder beside the base goes on above the strip.
    const int width = frame.grids.width;
    const int takeFirst = f ? 1 : e + 1, takeLast = f ? s - 1 : width;
    for (int n = std::max(takeFirst, 1); n <= std::min(takeLast, width); ++n)
        frame.Put(n - 1, a + 15, frame.Get(n - 1, a - 1));
    // Must follow the copy, since it clears the copied shoulder cells together with the base.
    frame.PutNeedles(a - 1, f ? 1 : s, f ? e : width, 0);
    for (int row = a + 16; row < a + h; ++row) {
        frame.PutNeedles(row, s, e, ZtStitch::kFrontDrop);
        frame.SetStrip(row, kStripCarrier1, 0);
    }
    return true;
}

bool AddNeckPoint(NeckFrame& frame, int s, int e, int a, bool f) {
    const int width = frame.grids.width;
    // D is n made odd: 5 and 6 columns both give 5. With 6 columns the last transfer therefore
    // lands on row a + D, the row pushed up by the insertion.
    const int m = e - s, n = m + 1, D = n - (m % 2);
    if (!InsertDesignRows(frame.grids, a, D + 1, NewStripRows::kCopyOfPushedKept)) return false;
    // The row below the point was cleared across the base before it moved up.
    if (a > 1) {
        // Has to come before the transfers, because for an even n with f set the last one lies in
        // these cleared columns.
        for (int plane = 0; plane < kPlaneCount; ++plane)
            for (int column = s - 1; column <= e - 2; ++column) frame.Put(column, a + D, 0, plane);
    }
    if (a > 1 && a + D < frame.grids.height) {
        if (f) {
            // Brings the shoulder cells beside the base back down to the row they had before the
            // insertion.
            frame.MoveCells(a + D, a - 1, e, width - 1);
        } else {
            frame.MoveCells(a + D, a - 1, 0, s - 2);
        }
    }
    frame.VNeckSections(a, D);
    for (int j = 0; j < n; ++j) {
        const bool pair = n % 2 == 1 || j < n - 1;
        if (f) {
            frame.Put(e - 1 - j, a + j, ZtStitch::kMoveOneLeft);
            if (pair) frame.Put(e - 3 - j, a + j, ZtStitch::kFrontKnitNoLink);
        } else {
            frame.Put(s - 1 + j, a + j, ZtStitch::kMoveOneRight);
            if (pair) frame.Put(s + 1 + j, a + j, ZtStitch::kFrontKnitNoLink);
        }
    }
    return true;
}

}  // namespace korvane
