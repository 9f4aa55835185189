#pragma once
// A design whose top is a piece's ends as the machine must, with the carriage on the
// left: when the compile's plan leaves the last row knitted to the right, each carrier on
// the right that starts on the left crosses back the same way without knitting
// ("前床无选针"), in a row of its own, so that it goes home; when none does, one of the
// last row's crosses.

namespace korvane {

class CKorvaneDoc;

// The design's end brought to the left when it lies at or above row `lowest` (1-based,
// the lowest row of the pieces just expanded). The design is planned whole, once all
// pieces of the Enter are expanded. False when the canvas has no room for the crossing
// rows; designs the planning refuses are left as they are (the compile names the fault).
bool EndTheDesignOnTheLeft(CKorvaneDoc& doc, int lowest);

}  // namespace korvane
