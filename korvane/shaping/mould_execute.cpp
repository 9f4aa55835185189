// "执行": the piece of the form's tables is computed and checked whole before the design,
// the piece's outline, the rib module and the tool change.
#include "korvane/shaping/mould_execute.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <variant>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/make_piece.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_apply.h"
#include "korvane/shaping/rib_module.h"
#include "korvane/shaping/shaping_settings.h"
#include "platform/win/program_folder.h"

namespace korvane {

std::optional<FormMessage> ExecutePiece(CMould& form, CKorvaneDoc& doc, bool ribMismatchAccepted) {
    const ShapingSettings settings = CurrentShapingSettings();
    CMould::SpecOutcome spec = form.Spec(settings, ribMismatchAccepted);
    if (!spec.spec) return std::move(spec.message);
    std::variant<PieceResult, FormMessage> made = MakePiece(*spec.spec, settings);
    if (FormMessage* refusal = std::get_if<FormMessage>(&made)) return std::move(*refusal);
    const auto piece = std::make_shared<const PieceResult>(std::get<PieceResult>(std::move(made)));
    if (!WriteRibModule(piece->rib)) return FormError("保存文件失败");
    ApplyPiece(doc, piece);
    form.WriteArtFile(zt::ProgramPath("Src/zt.art"));
    return std::nullopt;
}

}  // namespace korvane
