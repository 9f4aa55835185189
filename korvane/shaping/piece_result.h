#pragma once
// PieceResult: one garment piece as "执行" makes it from a PieceSpec and the settings,
// computed once and never changed afterwards. Placing, moving and expanding the piece read
// it (through the design's placed pieces), not the form nor zt.ini.

#include <array>
#include <cstdint>
#include <vector>

#include "korvane/document/module_file.h"
#include "korvane/document/shape_records.h"
#include "korvane/shaping/cell_code.h"
#include "korvane/shaping/piece_spec.h"
#include "korvane/shaping/shaping_settings.h"
#include "platform/win/types.h"

namespace korvane {

// The piece's geometry. Points are body cells: x a column from the left of the piece's
// bounding box, y a row counted down from the piece's top row (the tail's rows included).
struct PieceGeometry {
    using PointList = std::vector<zt::POINT>;
    // One point per body row for each edge (first row knitted first), the step cells where
    // an edge moves, and both sides' steps with the top and bottom lines.
    PointList leftEdge, rightEdge, leftSteps, rightSteps, edgeSteps;
    // The V-neck's edges (the last cell left of the opening and the first right of it).
    PointList neckLeftEdge, neckRightEdge, neckLeftSteps, neckRightSteps, neckSteps;
    // The inner-add columns, and their horizontal cells with the opening's top.
    PointList innerLeft, innerRight, innerJoin;
    zt::POINT leftEnd{0, 0}, rightEnd{0, 0}, neckLeftEnd{0, 0}, neckRightEnd{0, 0};
    // The cells of symbols and marks.
    PointList signCells;
    // The tail (one point per tail row per side; bottom line, steps and top line) and the
    // rib (one point per rib row per side; top and bottom lines) in their own frames.
    PointList tailLeft, tailRight, tailLines;
    PointList ribLeft, ribRight, ribLines;
    // Shoulder lists of a two-system piece, per side (left first).
    ShapeRowPair flatShoulder, finalShoulder;
    // Minus the shoulder needles that a one-turn shoulder hands to the flat bind-off's
    // first row, per side.
    std::array<int32_t, 2> bindOffFix{};
};

// The figures of the piece that its form values give only with the tables and the settings,
// worked out once when the piece is made.
struct PieceFigures {
    int tailMode = 0;
    int16_t tailRows = 0;
    bool fsyn34Unset = false;
    int16_t neckMode = 0;
    int16_t neckRow = 0;
    int16_t ribRows = 0;         // "转数" made odd for an inner add at the right edge
    uint8_t innerAddStart = 0;   // 1 when the rib rows were made odd for it
    int16_t ribHeight = 0;       // the rib module's rows and the edges' start rows
    int16_t topWidth = 0;        // of the normalised outline
};

struct PieceResult {
    // What the piece was made of.
    PieceSpec spec;
    ShapingSettings settings;
    PieceFigures figures;
    // The design's records of the piece and the machine kind (systems) it sets.
    ShapePiece records;
    int16_t systems = 2;
    PieceGeometry geometry;
    // The codes the placing writes: colour codes in the piece's frame, strip values by row.
    CellCodeList patternCodes;
    CellCodeList stripCodes;
    // The rib module stretched to the piece (no rows for "空").
    ModuleFile rib;
    // Edge-pull start and stop rows per side.
    std::array<int32_t, 2> pullStart{};
    std::array<int32_t, 2> pullStop{};
};

}  // namespace korvane
