#pragma once
// Terms that the walks building a piece's edges share: which steps make rows or move an
// edge, how often a step is done, and the runs of cells drawn where an edge moves.

#include <cstdint>

#include "korvane/document/shape_records.h"
#include "korvane/shaping/mould.h"

namespace korvane {

// A step that knits rows or moves the edge: turns above 0, or needles under a letter
// other than '0', 'B' and 'D'.
bool IsWalkedStep(const tagSHAPEROW& step);

// Blocks a step is knitted in: a bind-off ('P', 'L') once, whatever its repeat.
int StepBlocks(const tagSHAPEROW& step);

// The edge move of a step's letter: +needles for a narrowing, shoulder or bind-off
// ('-', 'F', 'G', 'P', 'L'), −needles for a widening ('+', and 'W' when `outerAdd`),
// 0 otherwise. A left edge moves right (+) as it narrows; a right edge takes the negation.
int NarrowingMove(const tagSHAPEROW& step, bool outerAdd);

// 1 when a move of `move` cells goes right, −1 otherwise.
inline int MoveDirection(int move) { return move >= 1 ? 1 : -1; }

// Appends (x + dir·i, y) for i = first .. last.
void PushCellRun(CMould::PointList& list, int x, int y, int dir, int first, int last);

// Whether either pair describes any rows; the outline's walks and joins need some.
bool HasEdgeRows(const ShapeRowPair& outline, const ShapeRowPair& vneck);

// Whether the piece knits with a second system: two systems on the form and a second
// carrier (a byte 1-16) set in [InitData] Gauze2.
bool HasSecondSystem(const CMould& mould);

// The base of the V-neck: its centre column, the columns where its left and right edges
// start (the last cell left of the opening, the first right of it) and its row.
struct NeckBase {
    int centre = 0;
    int left = 0;
    int right = 0;
    int row = 0;
};
NeckBase GetNeckBase(const CMould& mould, const ShapeRowPair& outline, const ShapeRowPair& vneck);

}  // namespace korvane
