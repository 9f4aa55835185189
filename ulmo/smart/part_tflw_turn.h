#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// Carrier turns and fixing passes of the partial jacquard. Sections name their carrier
// by its front colour 160 + k; rows are 1-based and the rows made go onto the insertion
// list of the 0-based row r - 1 (the row itself), in knitting order. A turn row holds
// 186 at one needle and moves its carrier across: its side byte is the carrier's side
// + 1 and the carrier's side changes. Codes off needles 1..width are not written.

// Before the passes of run row r: each carrier whose side differs from the row
// direction (m_nPassDrt) and that stands within two needles of its section's start in
// that direction turns (knit type 1). Unless it is leaving the area (m_wPassMask) the
// turn row then carries it, with 16 on the way, to the next odd needle past its
// position plus its pending shift, in the row direction, and it stands there; the
// shift is used up.
void AddRunTurnRows(tagINSROWS& s, const std::vector<tagSUOGU>& sections, int row, int width);

// A turn row for each carrier of the list whose side differs from the row direction.
void AddEndTurnRows(tagINSROWS& s, const std::vector<tagSUOGU>& sections, int row, int width);

// The carriers of the list still on their start side at the end of the run: each turns
// at its section's start, then, from the outermost in the row direction, knits a fixing
// pass to the edge of plane-0 row r - 1 (back stitches every 8 needles, front tucks
// every 4, at the dig density) and goes back to its start position. Their sections
// leave the list; the others stay for AddEndTuckRows1x1. Over a back or both-bed code
// of the row a back stitch becomes a back tuck 5; any other drops in the drop row of
// row r when that row lies on the canvas.
void AddEndTuckRows(tagINSROWS& s, const uint8_t* plane0, int width, int canvas,
                    std::vector<tagSUOGU>& sections, int row);

// Of the sections not done, the one with the smallest start (flag set) or the largest
// (flag clear); the last of them when it has the extreme start, else the first with
// it. -1 when every section is done.
int PickEdgeSect(const std::vector<tagSUOGU>& sections, int flag, const uint8_t* done);

// A fixing pass for every carrier of the list, in the order the row worker picks its
// sections: back stitches every 4 needles and front tucks every 2 with the 1x1 flag,
// 8 and 4 without. A back stitch drops, when row r + 1 lies on the canvas, in the drop
// row of row r - 1 when that row keeps codes (m_pMarkRows), else of row r.
void AddEndTuckRows1x1(SmartContext& s, const uint8_t* plane0, int width, int canvas,
                       const std::vector<tagSUOGU>& sections, int flag, int row);
