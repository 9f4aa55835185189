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
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/rib_module.h"
#include "korvane/shaping/shaping_settings.h"
#include "platform/win/program_folder.h"

namespace korvane {

void ApplyPiece(const std::shared_ptr<const PieceResult>& piece, PieceState& pieces, CKorvaneDoc& doc) {
    const PieceResult& made = *piece;
    const size_t slotIndex = made.spec.piece != 0 ? 1 : 0;
    doc.SetMachineFlags((doc.GetMachineFlags() & ~(0xFu << kMachineKindShift)) |
                        static_cast<uint32_t>(made.systems) << kMachineKindShift);
    ShapePiece& slot = doc.GetShapePiece(static_cast<int>(slotIndex));
    // The piece's records replace the slot's, but for the flags the piece does not own
    // and the reserved bytes, which stay as loaded.
    constexpr uint32_t kOwnFlags = kShapeInfoSplit | kShapeInfoCentreNeedle | kShapeInfoSystems | kShapeInfoNeckShoulder;
    ShapePiece records = made.records;
    records.info.flags = (slot.info.flags & ~kOwnFlags) | (records.info.flags & kOwnFlags);
    std::copy(std::begin(slot.info.reserved), std::end(slot.info.reserved), std::begin(records.info.reserved));
    slot = records;

    CShapeOutline& shape = pieces.outlines[slotIndex];
    shape.SetFilled(false);
    shape.m_patternCodes = made.patternCodes;
    shape.m_stripCodes = made.stripCodes;
    shape.m_vInnerLeft = made.geometry.innerLeft;
    shape.m_vInnerRight = made.geometry.innerRight;
    shape.m_vInnerJoin = made.geometry.innerJoin;
    pieces.made[slotIndex] = piece;

    doc.SetPrevTool(doc.GetCurTool());
    doc.SetCurTool(kShapePieceTool);
}

std::optional<FormMessage> ExecutePiece(CMould& form, PieceState& pieces, CKorvaneDoc& doc,
                                        bool ribMismatchAccepted) {
    const ShapingSettings settings = CurrentShapingSettings();
    CMould::SpecOutcome spec = form.Spec(settings, ribMismatchAccepted);
    if (!spec.spec) return std::move(spec.message);
    std::variant<PieceResult, FormMessage> made = MakePiece(*spec.spec, settings);
    if (FormMessage* refusal = std::get_if<FormMessage>(&made)) return std::move(*refusal);
    const auto piece = std::make_shared<const PieceResult>(std::get<PieceResult>(std::move(made)));
    if (!WriteRibModule(piece->rib)) return FormError("保存文件失败");
    ApplyPiece(piece, pieces, doc);
    form.KeepLastPiece(piece);
    form.WriteArtFile(zt::ProgramPath("Src/zt.art"));
    return std::nullopt;
}

}  // namespace korvane
