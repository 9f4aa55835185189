#pragma once

#include <cstdint>

// The main carriers of the run of knit-type-59 rows (option rows of 132 bytes) that
// starts at the 1-based row `from`: the carriers of every carrier colour of the
// run's rows, less the jacquard partner (CCPL::m_nGauzePair) of every carrier met
// first in carrier order. 0 when row `from` is not of knit type 59.
uint16_t GetTflwAllGauzeMask(const uint8_t* plane, int width, int from, int rows,
                             const uint8_t* records);

// The first 1-based row from `from` up to `rows` whose knit type is 59; 0 when none.
int FindTflwAllRow(const uint8_t* records, int from, int rows);
// The 0-based index of the first row, from row `from` on, whose knit type is not 59:
// for a run starting at `from` that is the 1-based number of its last row. `rows`
// when every row up to the last is of knit type 59.
int SkipTflwAllRows(const uint8_t* records, int from, int rows);

// The routines below serve no operation of the compiler; they are kept with the
// global jacquard module they belong to.

// A 1-based row and the carrier its byte 59 names.
struct tagGAUZEROW {
    int nRow = 0;
    uint8_t bGauze = 0;
};
// The first row from the 1-based row `from` up to `rows` whose byte 59 names a carrier
// 1-16; {0, 0} when none.
tagGAUZEROW FindTflwGauzeRowUp(const uint8_t* records, int from, int rows);
// The same searching from `from` down to the 1-based row `lower`.
tagGAUZEROW FindTflwGauzeRowDown(const uint8_t* records, int from, int lower);

// Writes the fixed backing of the type over needles from..to (1-based), repeating by
// 0-based needle index: type 1 9/4 on even/odd indexes; type 2 9, 0, 4 by index mod 3;
// type 3 9 on multiples of 4, 4 on other even indexes, 0 on odd ones, and 8 at the
// range's ends where they hold 0 or 4; type 4 9 at index mod 5 = 0, 4 at 2, else 0;
// types 11 and 12 10 everywhere. Other types write nothing.
void MakeTflwFixedBack(uint8_t* row, int from, int to, int backType);

// An elastic line of carrier c over first..last: its record is the source record's
// copy (CCPL::CopyOpt) with the jacquard tuck density and the carrier placed by the
// jacquard lock table, its codes the line MakeTflwLaikaLine makes from the row.
void MakeTflwLaikaRow(uint8_t* record, const uint8_t* src, uint8_t* line, const uint8_t* row,
                      int first, int last, int phase, uint8_t c, uint8_t yarnLock);

// Writes 110 at the needles where the row holds 9 or 10, alternately into a and b
// (the first into a).
void MarkTflwBackRows(uint8_t* a, uint8_t* b, const uint8_t* row, int width);

// The first back stitch 9 of rows first..last (1-based, plane rows padded to a
// multiple of 4) whose nearest knitting needles on both sides lie less than 6 apart
// and whose needle is empty in the reference row: cleared; its needle, 0 when none.
int TakeTflwBackStitch(uint8_t* plane, int width, int first, int last, const uint8_t* ref);
