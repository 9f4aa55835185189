#pragma once

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// Rebuilds the design of height rows after an air-layer bulge run on the 0-based rows
// first..end-1: for every source row from `first` on, in knitting order, its passes
// (m_pInsRows), the row itself unless it belongs to the run, then the rows that follow
// it (m_pGauzeRows). A generated row copies its source row's record (CCPL::CopyOpt)
// with its carrier in byte 59 and its density, when it has one, in the density bytes;
// its planes 1 and 2 are empty. Rows below `first` stay where they are; the design's end
// mark goes onto its new last row. The placed rows leave their lists. -110, with
// nothing changed, when the last canvas row would not stay free; 0 otherwise.
int RebuildAirBulge(tagINSROWS& s, const SmartDesign& design, int first, int end, int height);
