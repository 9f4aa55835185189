/*
 * Writes the tucks and carriers of a piece's inner adds. Where both columns exist, the rows they
 * share are split, and the right part moves down one row into an inserted row. The order of steps
 * matters: the left part is written before the insertion and rides up with it, the right part
 * after it has been lowered.
 */
#include "korvane/starts/inner_adds.h"

#include <algorithm>

#include "korvane/document/design_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/starts/neck_frame.h"

namespace korvane {

namespace {

constexpr uint8_t kInnerAddTuck = 4;  // "前吊目"
constexpr int kStripHighRoller = 44;  // "翻针时高罗拉"

}  // namespace

bool MakeInnerAdds(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y,
                   const CShapeOutline& outline) {
    if (!doc.HasCanvas()) return true;
    const CShapeOutline::PointList& left = outline.m_vInnerLeft;
    const CShapeOutline::PointList& right = outline.m_vInnerRight;
    NeckFrame frame(doc, piece, x, y, settings);
    const tagSHAPEINFO& info = frame.info;
    // Outline points count rows down from the piece's top row, and top is that row counted from 0.
    // With y = 1 and 100 rows in all it is 99, so a point at 30 lies on row 69.
    const int top = y + info.ribRows + info.bodyRows + info.tailRows - 2;
    const int height = frame.grids.height;
    const int c1 = frame.settings.gauze1;
    const int c2 = frame.S == 2 && IsCarrier(frame.settings.gauze2) ? frame.settings.gauze2 : frame.settings.secondYarn;

    for (size_t t = 1; t < left.size(); t += 2) frame.Put(x + left[t].x, top - left[t].y, kInnerAddTuck);
    if (right.empty()) return true;

    if (!left.empty()) {
        // The opening lies between the columns on the rows where both have a point, as
        // the piece mask cuts it out; a column that goes on past the other's end adds
        // its needles inside whole rows, marked by its tucks alone.
        const size_t both = std::min(left.size(), right.size());
        // If six shared points lie on rows 40 to 45, this binds rows 40 to 44. The insertion lifts
        // them to 41 to 45, the rows where the right part is bound further down.
        for (size_t t = 0; t + 1 < both; ++t) {
            const int row = top - left[t].y;
            if (row >= 0 && row < height - 1) frame.BindColumns(row, 0, x + left[t].x - 1, c2);
        }
        const int s = top - left.front().y + 1;
        if (!InsertDesignRows(frame.grids, s, 1, NewStripRows::kCopyOfPushedKept)) return false;
        if (s < height)
            frame.SetStrip(s, kStripHighRoller, static_cast<uint8_t>(settings.dumu2 & 0xFF));
        // The right part one row lower: each of its rows takes the cells of the row above.
        for (size_t t = 0; t < both; ++t) {
            const int row = top - right[t].y;
            if (row < 0 || row >= height - 1) continue;
            for (int column = x + right[t].x - 1; column < frame.grids.width; ++column) {
                // This has to go upward: a row may be refilled only after its own cells have moved
                // down. Otherwise the top row's cells would slide through all the rows.
                frame.Put(column, row, frame.Get(column, row + 1));
                frame.Put(column, row + 1, 0);
            }
            if (t > 0) frame.BindColumns(row, x + right[t].x - 1, frame.grids.width - 1, c1);
            frame.SetStrip(row, kStripKnitType, ZtKnit::kVNeck);
            frame.SetStrip(row, kStripSubMode, static_cast<uint8_t>(frame.SystemsSubMode()));
            frame.SetStrip(row, kStripCarrier1, 0);
            frame.SetStrip(row, kStripCarrier2, 0);
        }
        // The lowest row now holds the right part alone, so this replaces the split-row settings
        // the loop gave it.
        if (s >= 1 && s <= height) {
            frame.CarrierOnFirst(s - 1, c1);
            frame.SetStrip(s - 1, kStripKnitType, 0);
            frame.SetStrip(s - 1, kStripSubMode, 0);
        }
        // At the top the reverse holds: the right part has moved down and the left part alone
        // remains, on c2.
        const int w = top - left[both - 1].y + 2;
        if (w >= 1 && w <= height) {
            const bool one = frame.S == 1;
            frame.SetStripCarrier(w - 1, one ? kStripCarrier1 : kStripCarrier2, c2);
            frame.SetStrip(w - 1, one ? kStripCarrier2 : kStripCarrier1, 0);
        }
    } else {
        const int w = top - right.back().y + 2;
        if (w >= 1 && w <= height) frame.CarrierOnFirst(w - 1, c1);
    }

    for (size_t t = 1; t < right.size(); t += 2) frame.Put(x + right[t].x - 2, top - right[t].y, kInnerAddTuck);
    return true;
}

}  // namespace korvane
