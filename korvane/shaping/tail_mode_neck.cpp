// Tail modes 22, 24, 25 and 26: both sides narrower than the body over a shaped neck. A
// block of column patterns opens the neck window, the left shoulder joins on row b0 and
// the right one a row later; the outer parts are knitted apart and dropped (five needles
// or more) or moved in by a narrowing group (one to four).
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_mode_parts.h"

namespace korvane {

// Narrows both sides by groups, so no part is dropped. With b0 = 7 the window takes rows 0-6, the
// left shoulder row 7, the full width rows 8-9 and the head alone rows 10-12.
void WriteTailMode24(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int b0 = f.systems == 2 && f.customRib ? 8 : 7;
    WriteRuns(f, {{Span::kWindow, b0}, {Span::kLeftShoulder, 1}, {Span::kAll, 2}, {Span::kHead, 3}},
              true);
    // The last full-width row. The narrowing groups start on it and reach into the head rows, so
    // this must move with the run lengths above.
    const int r = b0 + 2;
    LeftNarrowing(f, r);
    RightNarrowing(f, r);
    SizeMarks(form, f, HeadLeft(f), r, r + 1);
}

// The left part is knitted apart and dropped, while the right side is moved in by a narrowing
// group.
void WriteTailMode25(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    // For one system, row 8 is the only full-width row, where the right narrowing starts; the size
    // marks take rows 9 and 10, the first kToHead run.
    int r = 8;
    int r1 = 9;
    if (f.systems == 1) {
        WriteRuns(f,
                  {{Span::kWindow, 7},
                   {Span::kLeftShoulder, 1},
                   {Span::kAll, 1},
                   {Span::kToHead, 2, kLeftEdge},
                   {Span::kLeftPart, 6},
                   {Span::kToHead, 1},
                   {Span::kDropLeft, 4},
                   {Span::kHead, 1}},
                  true);
    } else {
        const int b0 = f.customRib ? 8 : 7;
        WriteRuns(f,
                  {{Span::kWindow, b0},
                   {Span::kLeftShoulder, 1},
                   {Span::kAll, 2},
                   {Span::kToHead, 3, kLeftEdge},
                   {Span::kLeftPart, 6},
                   {Span::kToHead, 2},
                   {Span::kDropLeft, 8},
                   {Span::kHead, 2}},
                  true);
        // Again the last full-width row; r1 and the row after it are the last two of the three-row
        // kToHead run, rows 11 and 12 for b0 = 7.
        r = b0 + 2;
        r1 = b0 + 4;
    }
    RightNarrowing(f, r);
    SizeMarks(form, f, HeadLeft(f), r1, r1 + 1);
}

// The mirrored case of mode 25: the right part is dropped and the left side narrowed. The drop
// takes four rows per system, 4 or 8.
void WriteTailMode26(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    // Here the narrowing already starts on the left shoulder's row 7. The mark rows lie apart, on
    // either side of the eight right-part rows 10-17: row 9 ends the full width and row 18 is the
    // kFromHead row.
    int r = 7;
    int r1 = 9;
    int r2 = 18;
    if (f.systems == 1) {
        WriteRuns(f,
                  {{Span::kWindow, 7},
                   {Span::kLeftShoulder, 1},
                   {Span::kAll, 2, kRightEdge},
                   {Span::kRightPart, 8},
                   {Span::kFromHead, 1},
                   {Span::kDropRight, 4}},
                  true);
    } else {
        const int b0 = f.customRib ? 8 : 7;
        WriteRuns(f,
                  {{Span::kWindow, b0},
                   {Span::kLeftShoulder, 1},
                   {Span::kAll, 3, kRightEdge},
                   {Span::kRightPart, 8},
                   {Span::kFromHead, 2},
                   {Span::kDropRight, 8}},
                  true);
        // With two systems the narrowing starts on the first of three full-width rows and the
        // marks use the other two.
        r = b0 + 1;
        r1 = b0 + 2;
        r2 = r1 + 1;
    }
    LeftNarrowing(f, r);
    SizeMarks(form, f, HeadLeft(f), r1, r2);
}

// Both outer parts are dropped, the right one first, so no narrowing group is placed. The
// full-width run between the right part and its drop comes before the left part is begun.
void WriteTailMode22(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    // Row 18 is the single full-width row after the right part and row 29 the kToHead row after
    // the left part.
    int r1 = 18;
    int r2 = 29;
    if (f.systems == 1) {
        WriteRuns(f,
                  {{Span::kWindow, 7},
                   {Span::kLeftShoulder, 1},
                   {Span::kAll, 2, kRightEdge},
                   {Span::kRightPart, 8},
                   {Span::kAll, 1, kLeftEdge},
                   {Span::kDropRight, 4},
                   {Span::kLeftPart, 6},
                   {Span::kToHead, 1},
                   {Span::kDropLeft, 4},
                   {Span::kHead, 5}},
                  true);
    } else {
        const int b0 = f.customRib ? 8 : 7;
        WriteRuns(f,
                  {{Span::kWindow, b0},
                   {Span::kLeftShoulder, 1},
                   {Span::kAll, 3, kRightEdge},
                   {Span::kRightPart, 8},
                   {Span::kAll, 2, kLeftEdge},
                   {Span::kDropRight, 8},
                   {Span::kLeftPart, 6},
                   {Span::kToHead, 2},
                   {Span::kDropLeft, 8},
                   {Span::kHead, 2}},
                  true);
        // The second full-width run starts here: b0 + 1 + 3 + 8 rows precede it, so b0 = 7 gives
        // rows 19 and 20.
        r1 = b0 + 12;
        r2 = r1 + 1;
    }
    SizeMarks(form, f, HeadLeft(f), r1, r2);
}

}  // namespace korvane
