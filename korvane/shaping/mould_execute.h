#pragma once
// "执行": the form's values made into a piece, which then enters the design.

#include <optional>

#include "korvane/shaping/form_message.h"
#include "korvane/shaping/piece_result.h"

namespace korvane {

class CKorvaneDoc;
class CMould;

// The form's values (CMould::Spec), MakePiece, then UserRib.mdl written (the last step
// that can fail), the piece applied and Src/zt.art keeping the form. Nothing when the
// piece was made; otherwise the message to show (or the question to ask, after whose Yes
// the window calls again with `ribMismatchAccepted`), the design, the outline, the tool
// and the rib module as they were.
std::optional<FormMessage> ExecutePiece(CMould& form, CKorvaneDoc& doc, bool ribMismatchAccepted = false);

}  // namespace korvane
