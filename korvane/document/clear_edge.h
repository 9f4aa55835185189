#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "korvane/document/act_step_tables.h"
#include "korvane/document/fill_region.h"
#include "korvane/document/shape_records.h"
#include "korvane/settings/setting_keys.h"
#include "platform/win/types.h"

// Clear edge: along the body edges, the top rows and the neck of a placed garment piece,
// stitches whose actions are in the chosen groups become one plain code, and the
// bind-off rows get their selvedge marks. Settings come from zt.ini, [ClearEdge] and
// [StitchSgn] LeftBian / RghtBian, read anew for every piece.
namespace korvane {

class CKorvaneDoc;

// One placed piece: the document's records of it and where it lies.
struct ClearEdgePiece {
    const ShapePiece* shape = nullptr;
    tagSHAPECHECK check{};    // the shaping dialog's figures; zero without the dialog
    int32_t originColumn = 1;  // 1-based column and row of the piece's lower left corner
    int32_t originRow = 1;
};

// The switches of the action groups, in the order the settings dialog writes them: a
// group is cleared while its key is not 0 (Act187 defaults to 187, the others to 1).
struct ClearEdgeAct {
    zt::SettingKey key;
    int group;
};
inline constexpr ClearEdgeAct kClearEdgeActs[] = {
    {setting::kClearEdgeAct1, 1},   {setting::kClearEdgeAct2, 2}, {setting::kClearEdgeAct4, 4},
    {setting::kClearEdgeAct5, 5},   {setting::kClearEdgeAct17, 17}, {setting::kClearEdgeAct0, 0},
    {setting::kClearEdgeAct187, 187}};

// The enabled action groups 1, 2, 4, 5, 17, 0 and 187, in that order.
std::vector<int> GetClearActs();

// Whether a cell holding `code` is cleared at `position` (0 at the edge needle, `range`
// innermost) of a left (side 0) or right (side 1) edge, by the code's action steps in
// the table and the enabled groups `acts`.
bool IsClearable(uint8_t code, int range, int position, std::span<const int> acts, int side,
                 const ActStepTable& table);

// The selvedge-mark points of side 0 (left) or 1 (right) of the piece: for every 'B'
// step of the side's body list, one point a row group above the other per repetition,
// one needle inside the edge. A point (x, y) is the plane's 0-based cell
// (origin column - 1 + x, origin row - 2 + y).
std::vector<zt::POINT> GetBindOffPoints(const ShapeRowList& list, int side,
                                        const tagSHAPEINFO& info);

// Clears one piece on the plane: the left and right body edges, the top rows, the neck
// (its band and its two edges, when the piece has a neck) and the selvedge marks.
// Nothing outside the plane is read or written. Nothing happens for a piece without
// body rows or with [ClearEdge] Range 0.
void ClearPieceEdge(const FillGrid& plane, const ClearEdgePiece& piece, const ActStepTable& table);

// Command 36021 "清边": writes the fixed action-step records into the table of the
// document's RDF switch and clears every given piece on plane 0 as one undo step that
// marks the document modified. The pieces are those the pattern view holds an outline
// of (front first); nothing happens without a canvas.
void OnRunClearEdge(CKorvaneDoc& doc, std::span<const ClearEdgePiece> pieces);

}  // namespace korvane
