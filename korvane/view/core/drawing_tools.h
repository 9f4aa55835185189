#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/pattern_view_state.h"
#include "korvane/view/core/pending_cells.h"
#include "platform/win/logfont.h"
#include "platform/win/types.h"

// The pattern view's drawing tools: point (tool 3), line, rectangles, ellipses and
// diamonds (4-10), polyline (33), curve (34) and the text frame of the text tool (14).
// They draw through the view's draw tool into the canvas, a grid the view makes for one
// event: the layer with the action's pending cells over it. What then differs from the
// layer is what the view shows pending; the layer is written only at the commit. A
// handler that returns true asks the caller to store the canvas's changed cells into the
// layer as one undo step (StoreCanvas of tool_action.h).
namespace korvane {

// The code of the text tool's rubber frame.
inline constexpr uint8_t kTextFrameCode = 255;

// The curve modes: the two clicked ends bent by the pointer, or a curve through every
// click.
inline constexpr int kCurveTwoPoints = 0;
inline constexpr int kCurveManyPoints = 1;

// The replace-colour dialog's lists while colour replacement (display bit 0) is on:
// each code and its replacement.
struct ReplaceLists {
    std::span<const uint8_t> codes;
    std::span<const uint8_t> replacements;
};

// What the drawing handlers work on. The layer is width × height codes in rows padded
// to a multiple of 4 bytes, row 1 first; the canvas has the layer's size. The saved
// grid of the polyline and curve (their segments fixed so far over the layer) is made
// for the event the same way, with the layer's width and height, empty (width and
// height 0) outside their actions.
struct DrawToolContext {
    CDrawTool* drawTool = nullptr;  // without it nothing is drawn or committed
    const uint8_t* layer = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    PatternViewState& state;  // idle flag, previous cell, curve points, text frame
    std::vector<uint8_t>& canvas;
    CodeBlock& savedCanvas;
    uint8_t currentCode = 0;
    int curveMode = kCurveTwoPoints;
    // Set while colour replacement is on and the dialog exists.
    std::optional<ReplaceLists> replace;
    // The rows of the canvas and the saved grid made for the event (all by default): a
    // handler that starts again from the layer or the saved grid does so in them only,
    // and its drawing must stay inside them.
    MadeRows rows;
};

// Point: the press starts a stroke with one brush at the cell; moves with the left button
// held draw brush lines from the previous cell. The button's release commits
// (CommitToolAction) the cells the draw tool wrote since the press (CDrawTool::Written).
void PointPress(DrawToolContext& c, zt::POINT cell);
void PointMove(DrawToolContext& c, zt::POINT cell, bool leftDown);
// The rows a point move from `from` to `to` can write (0-based, whole rows, within the
// layer's `height`): the brush reaches up from the line, a mirrored cell anywhere along
// its row, and hidden rows skipped while they are hidden push the brush up to the top.
DocRect PointMoveReach(const CDrawTool& tool, zt::POINT from, zt::POINT to, int32_t width, int32_t height);

// Tools 4-10, click, move, click: the first press draws the shape from the cell to itself,
// moves redraw it from the start point to the cell, the second press commits what the
// last move drew (true). Without the draw tool the presses only toggle the idle flag.
bool ShapePress(DrawToolContext& c, int tool, zt::POINT cell);
void ShapeMove(DrawToolContext& c, int tool, zt::POINT cell);

// The rows a shape of tools 4-10 from `from` to `to` can write (0-based, whole rows,
// within the layer's `height`): the reference point and the fixed sizes of ellipses and
// diamonds reach beyond the two cells, and hidden rows skipped while they are hidden
// push cells up to the top.
DocRect ShapeReach(const CDrawTool& tool, int type, zt::POINT from, zt::POINT to, int32_t width, int32_t height);

// The rows a single cell drawn at `cell` can write: its own, or up to the top while
// hidden rows are skipped.
DocRect CellReach(const CDrawTool& tool, zt::POINT cell, int32_t width, int32_t height);

// Polyline: every press fixes the segments so far and starts a new one at the cell; moves
// draw the rubber segment; the double click commits (true unless idle).
void PolylinePress(DrawToolContext& c, zt::POINT cell);
void PolylineMove(DrawToolContext& c, zt::POINT cell);
// The rows the rubber segment of a polyline move onto `cell` can write.
DocRect PolylineMoveReach(const CDrawTool& tool, zt::POINT cell, int32_t width, int32_t height);
bool CommitPolyline(DrawToolContext& c);

// Curve in the context's mode. Many points: each press fixes the segment between the two
// clicks before it, the pointer bends the rest. Two points: the first two clicks fix the
// ends, the pointer bends the curve between them, the third click commits (true).
bool CurvePress(DrawToolContext& c, zt::POINT cell);
void CurveMove(DrawToolContext& c, zt::POINT cell);
// The rows between the curve's points and `cell`, where a curve move draws unless the
// spline swings out beyond them (the caller then makes the canvas whole).
DocRect CurveMoveReach(const CDrawTool& tool, const PatternViewState& state, zt::POINT cell, int32_t width,
                       int32_t height);
// The double click: commits (true unless idle) and forgets the three points.
bool CommitCurve(DrawToolContext& c);

// Where the text tool's entry box goes after a press, in client pixels.
struct TextBoxPlace {
    zt::RECT rect{0, 0, 0, 0};
};

// Text tool press at client pixel `pixel` over `cell`; textHeight is the text font's
// height in pixels (one pixel of the text becomes one cell). Without an entry box the
// press toggles the idle flag: the first press starts the rubber frame, the second ends
// it and places a new box over it. With a box the press moves it there (same width, the
// text height high). Returns where the box goes, or nothing.
std::optional<TextBoxPlace> TextFramePress(DrawToolContext& c, zt::POINT cell, zt::POINT pixel,
                                           int32_t textHeight, bool boxExists);
// The rubber frame from its first corner to the cell's column, textHeight rows deep.
void TextFrameMove(DrawToolContext& c, zt::POINT cell, int32_t textHeight);
// The rows the rubber frame of a move can write.
DocRect TextFrameMoveReach(const CDrawTool& tool, int32_t textHeight, int32_t width, int32_t height);

// Enter in the entry box: the text rendered in `font`, its set pixels written right and
// down from `cell` in the current code into the canvas, made from the layer. True
// when a cell changed (the caller stores it as one undo step); an empty text or mask
// changes nothing.
bool CommitText(DrawToolContext& c, const zt::TextMaskSource& maskSource, const zt::LOGFONT& font,
                std::string_view utf8, zt::POINT cell);

}  // namespace korvane
