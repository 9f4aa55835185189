#pragma once
// "执行": the form's spec made into a piece, which then enters the design.

#include <memory>
#include <optional>

#include "korvane/shaping/form_message.h"
#include "korvane/shaping/piece_result.h"

namespace korvane {

class CKorvaneDoc;
class CMould;
class CShapeOutline;
struct PieceState;

// The made piece into the design: its records and the machine kind (systems), the
// piece's outline codes, the piece kept as made, and the tool becomes the piece placing.
void ApplyPiece(const std::shared_ptr<const PieceResult>& made, PieceState& pieces, CKorvaneDoc& doc);

// The outline's polylines and edge lists of a made piece, given the document's pairs of
// the piece.
void FillPieceOutline(CShapeOutline& outline, const PieceResult& made, const ShapeRowPair& outlinePair,
                      const ShapeRowPair& vneck);

// Spec, MakePiece, then UserRib.mdl written (the last step that can fail), the piece
// applied and Src/zt.art keeping the form. Nothing when the piece was made; otherwise the
// message to show (or the question to ask, after whose Yes the window calls again with
// `ribMismatchAccepted`), the design, the outline, the tool and the rib module as they
// were.
std::optional<FormMessage> ExecutePiece(CMould& form, PieceState& pieces, CKorvaneDoc& doc,
                                        bool ribMismatchAccepted = false);

}  // namespace korvane
