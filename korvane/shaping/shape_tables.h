#pragma once
// Measuring shaping tables: heights in knitting rows, width changes in needles and the
// rows where a given operation happens. A raw table is the fixed 50-step table that the
// designer edits (groups not unrolled); a row list is the form the normalisation derives
// from it. Results are 16-bit, -1 where a step is not found.

#include <array>
#include <cstddef>
#include <cstdint>

#include "korvane/document/shape_records.h"

namespace korvane {

inline constexpr int kShapeTableSteps = 50;
using ShapeTable = std::array<tagSHAPEROW, kShapeTableSteps>;
// The row lists of the left and right edge of the outline or of the V-neck; side s is
// element s.
using ShapeRowPair = std::array<ShapeRowList, 2>;

// Rows of steps 0..last (cut to 0..49), the first 'W' step not counted and the
// economiser groups counted as often as they are knitted.
int16_t GetTableHeight(const ShapeTable& table, int last);
// The larger full height of the two lists; 0 for two empty lists.
int16_t GetEdgePairRows(const ShapeRowPair& pair);

// The farthest the edge moves inwards at any step (at least 0).
int16_t GetMaxNarrowing(const ShapeRowList& list);
// The edge's net width change over the list; bind-offs count their needles once.
int16_t GetNetWidthChange(const ShapeRowList& list);
// Needles × repeat of every step.
int16_t GetListNeedleTotal(const ShapeRowList& list);

// How the edge starts: 1 an inner add, 2 a quick narrowing (under 0.4 turn) not followed
// by an inner add, 3 one that is, 0 anything else. firstNeedles (when given) receives the
// needles of the first step that has a letter or turns, 0 without one.
int GetEdgeStartKind(const ShapeTable& table, uint8_t* firstNeedles = nullptr);

// Rows up to and including the first hang-line step ('D').
int16_t GetHangLineRow(const ShapeRowList& list);
// Rows up to the end of the first repetition of the first shoulder step ('G').
int16_t GetFirstShoulderEndRow(const ShapeRowList& list);
// Rows up to the end of the first repetition of the top shoulder block's first step;
// -1 also when a two-system shoulder mark lies above the block.
int16_t GetShoulderRow(const ShapeRowList& list);
// Rows of the leading run of outer adds (its first step is a header and not counted), of
// inner adds and of shoulder steps; needles of the leading shoulder run.
int16_t GetOuterAddRows(const ShapeRowList& list);
int16_t GetInnerAddRows(const ShapeRowList& list);
int16_t GetShoulderRows(const ShapeRowList& list);
int16_t GetShoulderNeedles(const ShapeRowList& list);
// Needles × repeat of the outer adds that directly follow step index.
int16_t GetOuterAddNeedlesAfter(const ShapeRowList& list, int index);
// Rows up to and including the first edge-pull start ('K', one repetition) and stop ('T').
int16_t GetEdgePullStartRow(const ShapeRowList& list);
int16_t GetEdgePullStopRow(const ShapeRowList& list);

// Rows up to and including the first flat ('P') or final ('L') bind-off that has needles;
// and the needles of the first such step whatever its count (0 without one).
int16_t GetFlatBindOffRow(const ShapeTable& table);
int16_t GetFinalBindOffRow(const ShapeTable& table);
int GetFlatBindOffNeedles(const ShapeTable& table);
int GetFinalBindOffNeedles(const ShapeTable& table);

// Counting two rows a turn down from the top of the list: the needles of the step a
// repetition of which ends exactly at row; 0 when none does. first is set to 1 when that
// step is the list's first.
int GetStepNeedlesAtRow(const ShapeRowList& list, int row, int* first = nullptr);

// Width of the neck opening at the top of the piece: the base width plus what both
// V-neck edges narrow less what they widen; 0 for neck modes 1, 2 and 11.
int16_t GetNeckTopWidth(const ShapeRowPair& vneck, int neckMode, int baseWidth);

// Whether step n has an outer add right before it (n >= 2).
bool IsPrevOuterAdd(size_t n, const ShapeRowList& list);

// Pads a table by rows: the highest empty step below count (turns 0, '0') gets rows / 2
// turns, repeat 1 and the colour and density of the nearest used step below it; nothing
// when there is none.
void PadTableRows(ShapeTable& table, int count, int rows);

// Knits one row more at the top of a table: its highest step that knits, when that is
// plain knitting done once, knits a row longer; otherwise the first empty step above it
// (turns 0, '0') becomes one row of plain knitting with that step's colour, speed and
// rows per turn. False, nothing changed, when the table has no knitting or no room.
bool AddTopRow(ShapeTable& table);

// Whether both V-neck tables hold nothing but plain and shoulder steps.
bool HasNoVNeckShaping(const ShapeTable& left, const ShapeTable& right);

}  // namespace korvane
