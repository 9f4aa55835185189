#pragma once

#include <cstdint>

namespace korvane {

class CKorvaneDoc;

// The code a stitch takes on the other needle bed: the front and back forms of each
// code exchange (1 <-> 2, 20 <-> 40, ...), 241 becomes 242 (one way); other codes stay.
uint8_t SwapBedCode(uint8_t code);

// Command 32944 "互换针板(&X)": with n the last column of plane 0 holding any code,
// every row's columns 1..n are reversed (plane 0 through SwapBedCode, the odd middle
// cell too; planes 1 and 2 unchanged in value) and the jacquard face (strip byte 57) of
// rows whose knit type (byte 54) is a jacquard type is inverted, as one edit of the
// planes and the strip. False, nothing changed, when plane 0 is empty.
bool OnSwapBeds(CKorvaneDoc& doc);

}  // namespace korvane
