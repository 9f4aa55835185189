#pragma once

#include <cstdint>

namespace korvane {

class CKorvaneDoc;

// The code a stitch takes when the needles are spread 1x1: transfer and racking
// distances double (21 -> 22, 22 -> 24, ...); other codes stay.
uint8_t SpreadCode(uint8_t code);

// Command 32907 "1x1横向扩展(变针距)": with u the last used column of plane 0 (0, 16
// and 186 empty), every column c = u..2 of every row moves to 2c - 1 (plane 0 through
// SpreadCode; planes 1 and 2 clear u + 1..2u - 1 first) and every non-zero racking
// count (strip byte 29) doubles, as one edit of the planes and the strip. When nothing
// is used or 2u - 1 passes the width: "针数超出画布范围" and false, nothing changed.
bool OnSpreadStitches(CKorvaneDoc& doc);

}  // namespace korvane
