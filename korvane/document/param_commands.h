#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "korvane/document/shape_records.h"

// The design's side of the parameter and carrier commands: what they do to the document,
// given what their windows supply. Showing the windows and redrawing is the caller's.
namespace korvane {

class CKorvaneDoc;

// Command 36010 "纱嘴方向(&D)": shows in column 65 of the function strip which way each
// carrier row runs. The column is cleared in every row; then, when the carrier planning
// (MakeGauzeInfo over fresh compile rows) succeeds, rows 1..E (E the end row) take its
// directions, and on any failure the column stays 0. Without an end row "结束点未设" is
// shown. The column is only shown, not designed: no undo step and no modified mark,
// but the listeners are told that the strip changed.
void OnGauzeDrt(CKorvaneDoc& doc);

// Command 36031 "纱嘴自动带入带出(&A)": AutoTakeGauze over fresh compile rows, as one edit
// of plane 0 (an undo step and the modified mark, so that the marks are not lost
// without a save prompt). Nothing happens without a canvas.
void OnAutoTakeGauze(CKorvaneDoc& doc);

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

}  // namespace korvane
