#pragma once
// MakePiece: one garment piece made whole from its form values and settings, or the refusal to
// show. It reads no settings, shows nothing and touches no file: the same form values
// and settings always make the same piece.

#include <variant>

#include "korvane/shaping/form_message.h"
#include "korvane/shaping/piece_result.h"

namespace korvane {

std::variant<PieceResult, FormMessage> MakePiece(const PieceSpec& spec, const ShapingSettings& settings);

}  // namespace korvane
