#pragma once
// The blocks that close the base of a neck opening, written above a row of the neck.
// Needles are 1-based, rows 0-based indexes; f is the side flag. Each returns false,
// with the grids as far as they were written, when the canvas has no room for its rows.

namespace korvane {

class NeckFrame;

// Waste knitting across needles s … e from row a: 16 rows with 2 drop rows for one
// system, 22 with 8 for two, knitted by carrier c; nothing when e < s.
bool AddNeckBaseBlock(NeckFrame& frame, int s, int e, int a, int carrier, bool f, int systems);

// The waste strip of the second-yarn neck: 18 rows (24 for two systems), the shoulder
// beside the base carried over from row a − 1 into row a + 15; nothing when e < s.
bool AddNeckBaseStrip(NeckFrame& frame, int s, int e, int a, bool f, int systems);

// The V point over needles s … e: a diagonal of 61 leftwards from needle e (f set) or
// of 71 rightwards from needle s, on rows opened at a − 1; the caller skips it for s ≥ e.
bool AddNeckPoint(NeckFrame& frame, int s, int e, int a, bool f);

}  // namespace korvane
