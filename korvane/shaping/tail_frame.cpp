// The frame the tail writers share, and the centre and size marks most of them add.
#include "korvane/shaping/tail_frame.h"

#include "korvane/document/shape_records.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

namespace {

// The integer part of v / 2 + 0.5: half of 7 is 4, half of 6 is 3.
int TailHalf(int v) { return static_cast<int>(v / 2.0 + 0.5); }

}  // namespace

// Columns are checked against width, not stride, so the padding bytes at the end of a row are
// never written. The index is built in size_t because row * stride could overflow 32 bits.
void TailFrame::PutCell(int32_t col, int32_t row, uint8_t code) const {
    if (plane == nullptr || col < 0 || col >= width || row < 0 || row >= height) return;
    plane[static_cast<size_t>(row) * static_cast<size_t>(stride) + static_cast<size_t>(col)] = code;
}

// A result of 0 does not tell an empty cell from one outside the plane.
uint8_t TailFrame::CellAt(int32_t col, int32_t row) const {
    if (plane == nullptr || col < 0 || col >= width || row < 0 || row >= height) return 0;
    return plane[static_cast<size_t>(row) * static_cast<size_t>(stride) + static_cast<size_t>(col)];
}

// The frame keeps the plane and records pointers without owning them, so both must outlive it.
TailFrame MakeTailFrame(const PieceBuilder& form, const ShapePiece& records, int ribHeight, uint8_t* plane,
                        int32_t width, int32_t height, int32_t x0, int32_t y0) {
    const ShapeRowPair& outline = records.outline;
    const ShapeRowPair& vneck = records.vneck;

    TailFrame frame;
    frame.plane = plane;
    frame.width = width;
    frame.height = height;
    // A width of 5 gives a stride of 8; a width of 8 stays 8.
    frame.stride = (width + 3) / 4 * 4;
    frame.x0 = x0;
    frame.y0 = y0;
    frame.n = form.GetTailRows();
    frame.tailBase = y0 + ribHeight + form.GetBodyRows(outline, vneck);
    frame.systems = form.GetSystemNum() == 2 ? 2 : 1;
    frame.customRib = form.IsCustomRib();
    frame.L = form.GetOverhang(0);
    frame.R = form.GetOverhang(1);
    frame.topWidth = form.GetTopWidth(outline);
    const int leftExtension = form.GetLeftExtension(outline, vneck);
    // Both columns are inclusive, hence the - 1 below: BL 10 with 100 needles on top gives BR 109.
    frame.BL = leftExtension - GetNetWidthChange(outline[0]);
    frame.BR = frame.BL + frame.topWidth - 1;

    // The first points of the tail's edge lists as the tail outline of the mode builds them.
    const int mode = form.GetTailMode();
    // QDB has no overhang, XYQ always the left one, STD and XYQ never the right one.
    if (mode == 3) {
        frame.TL = frame.BL;
        frame.TR = frame.BR;
    } else {
        // Mode 2 applies even a negative left overhang: BL 10 and L -3 give TL 13. In the other
        // modes of this branch a negative overhang leaves the edge at the body's own column.
        frame.TL = mode == 2 || frame.L >= 0 ? frame.BL - frame.L : frame.BL;
        frame.TR = mode == 1 || mode == 2 || frame.R < 0 ? frame.BR : frame.BR + frame.R;
    }

    // For a start width of 7 and no left extension this is 4 - 1 = 3, the middle of columns 0-6;
    // for 6 it is 2, the left one of the two middle columns.
    frame.centre = static_cast<int16_t>(leftExtension + TailHalf(form.GetStartWidth()) - 1);
    frame.hasNeck = form.GetNeckRow() > 0;
    if (frame.hasNeck) {
        // With centre 49, offset 0, base width 20 and a left narrowing of 15 the window starts at
        // 49 - 10 - 15 + 1 = 25; a top width of 50 then ends it at 74. A top width of 0 leaves NL2
        // one below NL1, an empty window.
        frame.NL1 = frame.centre + form.GetOffset() - TailHalf(form.GetBaseWidth()) - GetMaxNarrowing(vneck[0]) + 1;
        frame.NL2 = frame.NL1 + GetNeckTopWidth(vneck, records.info.neckMode, records.info.baseWidth) - 1;
    }
    frame.records = &records;
    return frame;
}

void WriteCentreMarks(const PieceBuilder& form, const TailFrame& frame) {
    const uint8_t code = form.GetCentreMarkCode();
    if (code == 0) return;
    const int spacing = static_cast<uint16_t>(form.GetCentreMarkSpacing());
    const int32_t row = frame.tailBase + 1;
    const int32_t c = frame.x0 + frame.centre;
    const auto mark = [&](int32_t col) {
        frame.PutCell(col, row, code);
        if (code == 4) frame.PutCell(col, row + 1, 4);  // a tuck mark is doubled
    };
    if (spacing == 0) {
        mark(c);
        return;
    }
    // The spacing counts the free needles between the marks: centre 50 and spacing 4 mark columns
    // 48 and 53, with 49-52 free.
    const int32_t c1 = c - (spacing + 1) / 2;
    mark(c1);
    mark(c1 + spacing + 1);
}

void WriteSizeMarks(const PieceBuilder& form, const TailFrame& frame, int32_t baseColumn, int32_t row, int32_t row2) {
    const int count = form.GetSizeMarkCount();
    if (count == 0) return;
    const uint8_t code = form.GetMarkCode();
    const int span = form.GetLeftShoulderWidth();
    if (span == 0 || code == 0) return;
    // Each mark takes three columns, and what is left of the shoulder is halved. A span of 20 with
    // 3 marks leaves 5, so they land 6, 9 and 12 columns after baseColumn. Where the marks need
    // more than the span they start right after baseColumn and run past the shoulder.
    int free = (span - 3 * count) / 2;
    if (free < 0) free = 0;
    int32_t col = baseColumn + free + 1;
    for (int i = 0; i < count; ++i, col += 3) {
        frame.PutCell(col, row, code);
        if (code == 4) frame.PutCell(col, row2, 4);
    }
}

}  // namespace korvane
