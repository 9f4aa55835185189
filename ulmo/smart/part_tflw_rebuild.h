#pragma once

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The rebuild of a partial jacquard: each source row up to the end row (1-based endRow,
// the row with the end mark) takes its generated rows around it, in knitting order:
// its passes (m_pInsRows), its dig rows, the row itself, its transfer rows
// (m_pInsRows2), each drop row twice (the lower one marked 254 in byte 13), its mark
// row (m_pMarkRows) and its neck rows (m_pGauzeRows).
//
// The backing marks (plane-1 code 255) leave the rows, and their sections are knitted
// on their own at the dig density (CCPL::m_stDumu.bDig). A row without passes gives
// each section, trimmed to odd first and last needles, four dig rows: the part of the
// row before the section, a carrier move, the section with that move, and a move back
// to the section's far end, which the row keeps too; sections are taken from the first when the row runs
// leftwards (byte 65 = 2), from the last otherwise. A pass with a front stitch (8)
// just left of a section when its row runs leftwards, just right of it otherwise, is
// split into the section and the parts on either side of it, with carrier moves
// between. The passes first get their tuck points (AddTuckPoints with the tuck
// interval and the 1x1 variant flag); a pass copied whole knits 9 for 2.
//
// Rows below the first changed row stay; the rest move as whole blocks; the end mark
// stays on its row. Sends the progress (-134) once the rows fit. The placed rows leave
// their lists. -110, with the design unchanged, when the rebuilt design would not
// leave the last canvas row free or a drop pair would have fewer than four rows below
// its upper row, free ones counted; 0 otherwise.
int RebuildPartTflw(tagINSROWS& s, const SmartDesign& design, int endRow, int tuckSafe, int flag);
