#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "korvane/document/gauze_fill.h"
#include "korvane/document/shape_records.h"

// The design's side of the parameter and carrier commands: what they do to the document,
// given what their windows supply. Showing the windows and redrawing is the caller's.
// The commands that plan the carrier directions are the compile's
// (compile/carrier_preview_commands.h).
namespace korvane {

class CKorvaneDoc;

// Command 36011 "背面提花(&F)": the back-jacquard window shows the document's table; a
// design without one gets a 16 × 16 table of zeros, an existing one is kept.
void EnsureBackJqdTable(CKorvaneDoc& doc);

// Command 36014 "成型": the shaping file its dialog reads when it is made. A saved design
// has its own beside the project (the save path without the extension of its file
// name, + ".art"); an unsaved one reads Src/zt.art of the program folder.
std::string GetMouldArtPath(const CKorvaneDoc& doc);

// A piece whose outline the pattern view holds (with points): its shaping summary and
// the 1-based row where the view placed the piece's bottom row.
struct PlacedPiece {
    tagSHAPEINFO info;
    int32_t originRow = 0;
};

// Command 36043 "纱嘴填充(&F)": the start row of the carrier fill for one piece, the row
// above its rib (rib rows + origin row); 1 for a piece the pattern view has not placed,
// and for both pieces when there is no pattern view.
int32_t GetGauzeFillStartRow(const std::optional<PlacedPiece>& piece);

// The carrier-fill dialog's OK: one edit of the strip and the fill tables (one undo step,
// recorded also when nothing changes), that makes `tables` the design's fill tables and
// fills the strip from them. With
// `onlyPiece` that piece's table alone, else the front and then the back table, each
// from its own start row (front, back), into the same strip.
void ApplyGauzeFill(CKorvaneDoc& doc, const GauzeFillTables& tables,
                    const std::array<int32_t, kFillPieces>& startRows, std::optional<int> onlyPiece);

}  // namespace korvane
