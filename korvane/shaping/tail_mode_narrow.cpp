// Tail modes 17, 18, 19, 23, 29 and 30: the head yarn narrower than the body on one side
// or both, without a neck window. An outer part of five needles or more is knitted on its
// own and dropped; one of one to four needles is moved in by a narrowing group; a small
// overhang on the other side is reached by a staircase.
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_mode_parts.h"

namespace korvane {

void WriteTailMode17(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    const int HR = HeadRight(f);
    int r1 = 12;
    int r2 = 27;
    if (f.systems == 1) {
        WriteRuns(f,
                  {{Span::kAll, 2, kLeftEdge | kRightEdge},
                   {Span::kLeftPart, 10},
                   {Span::kAll, 1},
                   {Span::kDropLeft, 4},
                   {Span::kRightPart, 10},
                   {Span::kFromHead, 1},
                   {Span::kDropRight, 4},
                   {Span::kHead, 2}},
                  false);
    } else {
        const int c2 = f.customRib ? 3 : 2;
        WriteRuns(f,
                  {{Span::kAll, c2, kLeftEdge | kRightEdge},
                   {Span::kRightPart, 8},
                   {Span::kAll, 2},
                   {Span::kLeftPart, 6},
                   {Span::kDropRight, 8},
                   {Span::kToHead, 2},
                   {Span::kDropLeft, 8},
                   {Span::kHead, 2}},
                  false);
        r1 = f.customRib ? 2 : 10;
        r2 = 11;
    }
    SizeMarks(form, f, HL, r1, r2);
    CentreMark(form, f, (HL + HR) / 2, r1, r2);
}

void WriteTailMode23(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int n = f.systems == 2 && f.customRib ? 7 : 6;
    WriteRuns(f, {{Span::kAll, n - 4}, {Span::kHead, 4}}, false);
    LeftNarrowing(f, n - 5);
    RightNarrowing(f, n - 5);
    const int HL = HeadLeft(f);
    CentreMark(form, f, (HL + HeadRight(f)) / 2, 2, 3);
    SizeMarks(form, f, HL, 2, 3);
}

void WriteTailMode18(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    const int c2 = f.systems == 2 && f.customRib ? 3 : 2;
    RightStair stair(f);
    int t = 0;
    stair.First(t++, f.TL);
    for (int i = 1; i < c2; ++i, ++t) stair.Next(t, f.TL);
    f.Put(HL - 1, t - 1, kEdgeMark);
    for (int i = 0; i < 8; ++i, ++t) Row(f, t, f.TL, HL - 1);
    for (int i = 0; i < f.systems; ++i, ++t) stair.Next(t, f.TL);
    for (int i = 0; i < 4 * f.systems; ++i, ++t) Row(f, t, f.TL, HL - 1, ZtStitch::kFrontDrop);
    // Then the head alone widens on: three or two rows, and an even number more while
    // two steps or more are left.
    int closing = f.systems == 1 ? 3 : 2;
    for (int i = 0; i < closing; ++i, ++t) stair.Next(t, HL);
    closing = stair.Left() >= 2 ? EvenBelow(stair.Left()) : 0;
    for (int i = 0; i < closing; ++i, ++t) stair.Next(t, HL);

    int r1 = 10;
    int r2 = 15;
    if (f.systems == 2) {
        r1 = f.customRib ? 11 : 10;
        r2 = r1 + 1;
    }
    SizeMarks(form, f, HL, r1, r2);
    CentreMark(form, f, (f.TL + f.BR) / 2, r1, r2);
}

void WriteTailMode19(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HR = HeadRight(f);
    const int k = f.systems == 1 || f.customRib ? 3 : 2;
    LeftStair stair(f);
    int t = 0;
    stair.First(t++, f.TR);
    for (int i = 1; i < k; ++i, ++t) stair.Next(t, f.TR);
    f.Put(HR + 1, t - 1, kEdgeMark);
    for (int i = 0; i < 8; ++i, ++t) Row(f, t, HR + 1, f.TR);
    for (int i = 0; i < f.systems; ++i, ++t) stair.Next(t, f.TR);
    for (int i = 0; i < 4 * f.systems; ++i, ++t) Row(f, t, HR + 1, f.TR, ZtStitch::kFrontDrop);
    const int closing = stair.Left() < 3 ? 2 : EvenBelow(stair.Left());
    for (int i = 0; i < closing; ++i, ++t) stair.Next(t, HR);

    const int r1 = f.systems == 2 && !f.customRib ? 10 : 2;
    SizeMarks(form, f, f.BL, r1, 11);
    CentreMark(form, f, (f.TL + HR) / 2, r1, 11);
}

namespace {

// Modes 29 and 30: a staircase on the side with an overhang of 0-12 runs rows 0-2 from the
// other side's outer column `outer`, then from its head column `head` for base rows and an
// even number more of the steps left; the narrowing group of the other side sits on rows
// 1-3.
template <class Stair>
void NarrowStairTail(const PieceBuilder& form, const TailFrame& f, Stair stair, int outer, int head,
                     void (*narrowing)(const TailFrame&, int), int sizeBase, int centre) {
    stair.First(0, outer);
    stair.Next(1, outer);
    stair.Next(2, outer);
    const int base = f.systems == 2 && f.customRib ? 5 : 6;
    const int w = stair.Left() - base + 3;
    const int n = w < 2 ? base : base + tail_mode::EvenBelow(w);
    for (int t = 3; t < n; ++t) stair.Next(t, head);
    narrowing(f, 1);
    tail_mode::SizeMarks(form, f, sizeBase, 2, 3);
    tail_mode::CentreMark(form, f, centre, 2, 3);
}

}  // namespace

void WriteTailMode30(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    NarrowStairTail(form, f, RightStair(f), f.TL, HL, &LeftNarrowing, HL, (f.TL + f.BR) / 2);
}

void WriteTailMode29(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HR = HeadRight(f);
    NarrowStairTail(form, f, LeftStair(f), f.TR, HR, &RightNarrowing, f.BL, (f.TL + HR) / 2);
}

}  // namespace korvane
