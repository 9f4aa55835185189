#pragma once

#include "ulmo/smart/splice_rows.h"

// Turns the first 158 run of every row of knit type 3 (steps from the left end) or 4
// (from the right end) into bind-off steps, from the top row of the canvas down. The
// run is cleared; a run of four needles or more also gives the row knit type 0 and n
// step rows before it (n + 1 when n is odd, the last one a 186 parity row), with the
// bind-off densities. -110 when the steps of a row would push rows of the design past
// the canvas's last free row: that row is left whole and the walk stops; 0 otherwise.
// Rows below `from` (0-based) are left alone: a pass that runs at a row never changes
// the rows the walk has compiled.
int ExpandTrocarTypeRows(const SmartDesign& design, int from = 0);
