#pragma once
// The building blocks of the tail writers whose head yarn is narrower than the body on at
// least one side (tail modes 17-30): whole rows over the tail's columns, the staircases
// that widen to a small overhang, the narrowing groups that move a narrow outer part in,
// the neck window's column codes and the marks. Every write goes through the frame, so a
// cell outside the plane is skipped; runs are cut to the plane before they are walked.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "korvane/shaping/tail_frame.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane::tail_mode {

inline constexpr uint8_t kEmpty = 0;
inline constexpr uint8_t kEdgeMark = 61;  // one needle outside the head

// Entry i of a column pattern; rows past its end keep its last entry, so no read leaves
// the table.
template <size_t N>
uint8_t PatternEntry(const std::array<uint8_t, N>& pattern, int i) {
    if (i < 0) return pattern[0];
    return pattern[std::min(static_cast<size_t>(i), N - 1)];
}

// The head's outer columns: inside the body on a negative side, the tail's edge otherwise.
int HeadLeft(const TailFrame& f);
int HeadRight(const TailFrame& f);
// Even and odd numbers at or below v.
int EvenBelow(int v);

// `code` on piece columns from..to of tail row t (nothing when from > to).
void Fill(const TailFrame& f, int t, int from, int to, uint8_t code);
// 0 on TL..TR of tail row t, then `code` on from..to: the rows the tail tables call
// "knit X" (code 8) and "drop X" (code 15).
void Row(const TailFrame& f, int t, int from, int to, uint8_t code = ZtStitch::kFrontKnitNoLink);
// Columns from..to of row t alternate: `odd` where t + (column − origin) is odd, `even`
// where it is even.
void Alternate(const TailFrame& f, int t, int from, int to, int origin, uint8_t odd, uint8_t even);

// A transfer step: all its cells, or none when one of them lies outside the plane.
void Step(const TailFrame& f, int t, std::initializer_list<std::pair<int, uint8_t>> cells);

// The narrowing group of a side with an overhang of −1 to −4, anchored on tail row r and
// written over rows r to r + 2 after their own content. Other overhangs write nothing.
void LeftNarrowing(const TailFrame& f, int r);
void RightNarrowing(const TailFrame& f, int r);

// The staircase that widens the tail to a right overhang of 0-12 one needle a row.
class RightStair {
public:
    explicit RightStair(const TailFrame& f);
    // The first row: knit from `from` to BR + 1 (R > 0) or BR.
    void First(int t, int from) const;
    // A stair row from `from`; the counter steps down until the row ends at BR again.
    void Next(int t, int from);
    int Left() const { return j_; }

private:
    const TailFrame& f_;
    int j_;
};

// Its mirror for a left overhang of 0-12: the rows end at `to`.
class LeftStair {
public:
    explicit LeftStair(const TailFrame& f);
    void First(int t, int to) const;
    void Next(int t, int to);
    int Left() const { return j_; }

private:
    const TailFrame& f_;
    int j_;
};

// One centre mark of the form's centre-mark code at column c on row r1, doubled on r2 for
// a tuck mark.
void CentreMark(const PieceBuilder& form, const TailFrame& f, int c, int r1, int r2);
// The size marks after piece column b on rows r1 and r2 (the frame's size marks).
void SizeMarks(const PieceBuilder& form, const TailFrame& f, int b, int r1, int r2);

// Rows of the tail above a neck window: each tail row knits, drops or leaves a span of
// the tail's columns; rows knitting across the window carry its column codes.
enum class Span : uint8_t {
    kWindow,        // the neck window only
    kLeftShoulder,  // TL up to the window's end
    kAll,           // TL..TR
    kToHead,        // TL..HR
    kFromHead,      // HL..TR
    kHead,          // HL..HR
    kLeftPart,      // TL..HL − 1
    kRightPart,     // HR + 1..TR
    kDropLeft,      // 15 on the left part
    kDropRight,     // 15 on the right part
};
inline constexpr uint8_t kLeftEdge = 1;   // the run's last row gets 61 at HL − 1
inline constexpr uint8_t kRightEdge = 2;  // and at HR + 1

struct Run {
    Span span;
    int rows;
    uint8_t edges = 0;
};

// Writes the runs from tail row 0 up; `window`: the neck window's codes are laid where a
// row spans it.
void WriteRuns(const TailFrame& f, std::initializer_list<Run> runs, bool window);

}  // namespace korvane::tail_mode
