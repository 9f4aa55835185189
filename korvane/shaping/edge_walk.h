#pragma once
// Terms that the walks building a piece's edges share: which steps make rows or move an
// edge, how often a step is done, and the runs of cells drawn where an edge moves.

#include <cstdint>

#include "korvane/document/shape_records.h"
#include "korvane/shaping/piece_builder.h"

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
void PushCellRun(PieceBuilder::PointList& list, int x, int y, int dir, int first, int last);

// Whether either pair describes any rows; the outline's walks and joins need some.
bool HasEdgeRows(const ShapeRowPair& outline, const ShapeRowPair& vneck);

// Whether the piece knits with a second system: two systems on the form and a second
// carrier (a byte 1-16) set in [InitData] Gauze2.
bool HasSecondSystem(const PieceBuilder& mould);

// The base of the V-neck: its centre column, the columns where its left and right edges
// start (the last cell left of the opening, the first right of it) and its row.
struct NeckBase {
    int centre = 0;
    int left = 0;
    int right = 0;
    int row = 0;
};
NeckBase GetNeckBase(const PieceBuilder& mould, const ShapeRowPair& outline, const ShapeRowPair& vneck);

// What decides the rows of a V-neck edge's blocks: the neck mode, split rows, and whether
// the V-neck tables hold a shoulder step among other shaping.
struct NeckRowTerms {
    int mode = 0;
    bool split = false;
    bool neckShoulder = false;
};
NeckRowTerms GetNeckRowTerms(const PieceBuilder& mould);

// Rows of block j of step q of the neck's left edge, `done` rows made before it;
// `alternate` carries a point neck's (mode 4) alternation between blocks, 1 at the start.
int NeckLeftBlockRows(const ShapeRowList& list, size_t q, int j, int done, int& alternate,
                      const NeckRowTerms& t);
// The same for the right edge.
int NeckRightBlockRows(const ShapeRowList& list, size_t q, int j, int done, const NeckRowTerms& t);

}  // namespace korvane
