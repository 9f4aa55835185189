#pragma once
// The function-strip rows of a placed garment piece: the rib module's option rows with
// the start rows its edges need, the body rows from the reference side's edge table, the
// end-point marks and the tail rows. Strips are rows of 132 bytes, row 0 the first knitted; a row
// outside the strip is skipped, nothing is reported.

#include <cstdint>
#include <span>
#include <string>

#include "korvane/document/module_file.h"
#include "korvane/shaping/shaping_settings.h"

namespace korvane {

class CShapeOutline;
struct PieceResult;

// What the edge start kinds (tagSHAPEINFO) ask below the body: mode 0 nothing, 1 a knit
// row, 2 a transfer row, 3 a transfer row and a knit row; the quick-narrowing flag marks
// the first body row for the high roller.
struct RibStartRows {
    int mode = 0;
    bool quickNarrowing = false;
};
RibStartRows GetRibStartRows(int leftStartKind, int rightStartKind);

// 1 for a rib whose name holds "1x1" in any case, 2 for "2x1", else 0.
int GetStripRibKind(const std::string& ribName);

// The option block as rows of 132 bytes (a wider row keeps its first 132 bytes) with
// the start rows of `mode` (1-3) appended above it, column 26 of every row set to
// [AutoFill] DumuBuzheng; the values of zt.ini are those of `settings`.
MdlOptData AppendRibEdgeRows(const MdlOptData& block, int mode, int ribKind,
                             const ShapingSettings& settings);

// The body rows of the piece "执行" made: from strip row y − 1 + its rib height on, one row
// per knitting row of the reference side's table of its records.
void FillBodyOpt(const PieceResult& made, std::span<uint8_t> strip, int32_t rows, int32_t y,
                 bool quickNarrowing);

// The whole fill after the piece "执行" made (`made`, front or back) was placed with its
// origin at column x, row y (1-based): body rows, rib rows, the marks in column 95, then
// the tail rows, all as the piece was made, whatever the form and zt.ini say now.
// Nothing without an outline or with an empty one.
void AutoFillShapeOpt(const PieceResult& made, const CShapeOutline* outline, int32_t x, int32_t y,
                      std::span<uint8_t> strip, int32_t rows);

}  // namespace korvane
