#pragma once

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// Rebuilds the design of height rows with the inlay's generated rows: for every source
// row, in knitting order, its insertion rows, the row itself (left out when it is of
// knit type 40 and lies below aEnd), its drop row twice and its mark row. Rows below
// the first changed row stay where they are; the design's end mark goes onto its new
// last row. Sends the rebuild's progress (-134) once the rows fit. -110, with nothing
// changed, when the last canvas row would not stay free or a drop pair would have
// fewer than four rows below its upper row counted with the free ones; 0 otherwise.
int RebuildInlay(tagINSROWS& s, const SmartDesign& design, int height, int aEnd);
