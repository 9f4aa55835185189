#pragma once
// The made piece put into the design.

#include <memory>

namespace korvane {

class CKorvaneDoc;
struct PieceResult;

// "执行"'s change of the design, as one undo step of the pieces: the machine kind takes
// the piece's systems, the piece's records become those made (the flag bits it does not
// set stay the document's), the piece (front or back, as its form values say) holds what was
// made and its outline and lies nowhere until placed; the other piece stays. The tool
// becomes the piece placing.
void ApplyPiece(CKorvaneDoc& doc, std::shared_ptr<const PieceResult> made);

}  // namespace korvane
