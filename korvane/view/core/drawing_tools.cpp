#include "korvane/view/core/drawing_tools.h"

#include <algorithm>
#include <cstdlib>

#include "libs/draw/curve_points.h"

namespace korvane {
namespace {

size_t LayerStride(const DrawToolContext& c) { return static_cast<size_t>((c.width + 3) / 4 * 4); }

size_t LayerBytes(const DrawToolContext& c) {
    if (c.width < 1 || c.height < 1) return 0;
    return LayerStride(c) * static_cast<size_t>(c.height);
}

// The canvas's rows made for the event start again from `from`, a grid of the layer's
// size; a canvas of another size is made whole.
void StartFrom(DrawToolContext& c, const uint8_t* from) {
    if (c.canvas.size() == LayerBytes(c)) {
        CopyRows(from, c.canvas.data(), c.width, c.height, c.rows);
    } else {
        c.canvas.assign(from, from + LayerBytes(c));
    }
}

// The canvas starts again from the layer (empty without one).
void StartFromLayer(DrawToolContext& c) {
    if (c.layer == nullptr) {
        c.canvas.clear();
        return;
    }
    StartFrom(c, c.layer);
}

// A grid of the layer's size to draw into, or null: nothing is ever written beyond it.
uint8_t* GridOf(const DrawToolContext& c, std::vector<uint8_t>& bytes) {
    return !bytes.empty() && bytes.size() == LayerBytes(c) ? bytes.data() : nullptr;
}

bool SavedCanvasFits(const DrawToolContext& c) {
    return c.savedCanvas.width == c.width && c.savedCanvas.height == c.height &&
           GridOf(c, c.savedCanvas.codes) != nullptr;
}

// Before the first stroke of an action: with colour replacement on, the dialog's lists
// become the code map and the layer as it is now the source of the replaced codes.
void SetReplaceSource(DrawToolContext& c) {
    if (c.replace && c.layer != nullptr) {
        c.drawTool->SetColorMap(c.replace->codes, c.replace->replacements);
        c.drawTool->SetReplaceSource(c.layer);
    } else {
        c.drawTool->SetReplaceSource(nullptr);
    }
}

void Shape(DrawToolContext& c, uint8_t* grid, zt::POINT from, zt::POINT to, int type, int plotMode,
           uint8_t code) {
    if (grid == nullptr) return;
    c.drawTool->DrawShape(from.x, from.y, to.x, to.y, code, c.width, c.height, grid, type, plotMode);
}

void ThinLine(DrawToolContext& c, uint8_t* grid, zt::POINT from, zt::POINT to) {
    Shape(c, grid, from, to, CDrawTool::kThinLine, CDrawTool::kSingleCell, c.currentCode);
}

void Point(DrawToolContext& c, uint8_t* grid, zt::POINT at) {
    Shape(c, grid, at, at, CDrawTool::kPoint, CDrawTool::kBrush, c.currentCode);
}

bool IsSet(zt::POINT p) { return !(p.x == -1 && p.y == -1); }
bool Same(zt::POINT a, zt::POINT b) { return a.x == b.x && a.y == b.y; }

// The spline through the three curve points: the whole of it, or only its part up to the
// segment between the second and third point. A spline without points draws nothing.
void DrawCurve(DrawToolContext& c, uint8_t* grid, bool whole) {
    if (grid == nullptr) return;
    const zt::POINT* p = c.state.curvePoints;
    const int32_t through[6] = {p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y};
    const int count = draw::GetCurvePointsCount(through, 3);
    if (count <= 0) return;
    std::vector<int32_t> xy(static_cast<size_t>(count) * 2);
    const int lastFixed = draw::GetCurvePoints(through, 3, xy.data(), count);
    if (lastFixed < 0) return;
    std::vector<zt::POINT> points(static_cast<size_t>(count));
    for (size_t i = 0; i < points.size(); ++i) points[i] = {xy[2 * i], xy[2 * i + 1]};
    c.drawTool->DrawPolyline(0, whole ? count - 1 : lastFixed, points, c.currentCode, c.width, c.height, grid);
}

// The first press of a polyline or curve: a fresh saved grid of the layer's size.
void StartSavedCanvas(DrawToolContext& c) {
    SetReplaceSource(c);
    // Emptied, not freed: the caller may keep its bytes from action to action.
    c.savedCanvas.width = c.width;
    c.savedCanvas.height = c.height;
    c.savedCanvas.codes.clear();
    StartFromLayer(c);
}

void ForgetSavedCanvas(DrawToolContext& c) {
    c.savedCanvas.width = c.savedCanvas.height = 0;
    c.savedCanvas.codes.clear();
}

// Many points: P1 and P2 are the last two clicks, P3 follows the pointer.
void CurvePressManyPoints(DrawToolContext& c, zt::POINT cell) {
    zt::POINT* p = c.state.curvePoints;
    uint8_t* working = GridOf(c, c.canvas);
    if (!IsSet(p[0]) && !IsSet(p[1])) {
        p[2] = cell;
        Point(c, working, p[2]);
    } else if (!IsSet(p[0])) {
        ThinLine(c, working, p[1], p[2]);
    } else if (Same(p[2], p[1])) {
        ThinLine(c, working, p[0], p[1]);
    } else {
        // The segment between the two clicks before this one is final.
        DrawCurve(c, GridOf(c, c.savedCanvas.codes), false);
    }
    if (!Same(p[2], p[1])) {
        p[0] = p[1];
        p[1] = p[2];
    }
}

}  // namespace

void PointPress(DrawToolContext& c, zt::POINT cell) {
    if (c.drawTool == nullptr) return;
    c.state.idle = false;
    SetReplaceSource(c);
    StartFromLayer(c);
    c.drawTool->ForgetWritten();
    Point(c, GridOf(c, c.canvas), cell);
}

void PointMove(DrawToolContext& c, zt::POINT cell, bool leftDown) {
    if (!leftDown || c.state.idle || c.drawTool == nullptr) return;
    Shape(c, GridOf(c, c.canvas), c.state.previousCell, cell, CDrawTool::kLine, CDrawTool::kBrush,
          c.currentCode);
}

DocRect PointMoveReach(const CDrawTool& tool, zt::POINT from, zt::POINT to, int32_t width, int32_t height) {
    const int64_t brushHeight = std::max<int64_t>(tool.Settings().g_nPointHeight, 1);
    const int64_t low = std::clamp<int64_t>(int64_t{std::min(from.y, to.y)} - 1, 0, height);
    const int64_t high = tool.Context().hideEmptyRows
                             ? height
                             : std::clamp<int64_t>(int64_t{std::max(from.y, to.y)} - 1 + brushHeight, low, height);
    return {0, static_cast<int32_t>(low), std::max(width, 0), static_cast<int32_t>(high - low)};
}

namespace {

// Rows low..high (1-based) as whole 0-based rows within the height; while hidden rows
// are skipped a cell may go up to the top.
DocRect RowsReach(const CDrawTool& tool, int64_t low, int64_t high, int32_t width, int32_t height) {
    const int64_t first = std::clamp<int64_t>(low - 1, 0, height);
    const int64_t end = tool.Context().hideEmptyRows ? height : std::clamp<int64_t>(high, first, height);
    return {0, static_cast<int32_t>(first), std::max(width, 0), static_cast<int32_t>(end - first)};
}

}  // namespace

DocRect ShapeReach(const CDrawTool& tool, int type, zt::POINT from, zt::POINT to, int32_t width, int32_t height) {
    const DrawSettings& s = tool.Settings();
    int64_t low = std::min(from.y, to.y), high = std::max(from.y, to.y);
    const int64_t dx = std::abs(int64_t{from.x} - to.x), dy = high - low;
    switch (type) {
        case CDrawTool::kHollowEllipse:
        case CDrawTool::kFilledEllipse:
            if (s.g_bShapeSized) {
                low = to.y;
                high = int64_t{to.y} + s.g_nShapeHeight - 1;
            } else if (s.g_nShapeBase >= 1 && s.g_nShapeBase <= 3) {
                // About a reference point the ellipse reaches as far again.
                low -= dy;
                high += dy;
            }
            break;
        case CDrawTool::kHollowDiamond:
        case CDrawTool::kFilledDiamond:
            if (s.g_bShapeSized) {
                low = to.y;
                high = to.y + tool.GetFixedDiamondSize().height - 1;
            } else if (tool.HeldKeys().shift) {
                // A regular diamond's staircase is anchored and mirrored beyond the points.
                const int64_t out = 6 * (std::max(dx, dy) + 1);
                low -= out;
                high += out;
            } else if (s.g_nShapeBase >= 1 && s.g_nShapeBase <= 3) {
                low -= dy;
                high += dy;
            }
            break;
        default:
            break;
    }
    return RowsReach(tool, low, high, width, height);
}

bool ShapePress(DrawToolContext& c, int tool, zt::POINT cell) {
    if (!c.state.idle) {
        // What the last move drew is stored; the press itself draws nothing.
        c.state.idle = true;
        return c.drawTool != nullptr;
    }
    c.state.idle = false;
    if (c.drawTool == nullptr) return false;
    SetReplaceSource(c);
    StartFromLayer(c);
    // From the cell to itself: this sets the draw tool's start point.
    Shape(c, GridOf(c, c.canvas), cell, cell, tool, CDrawTool::kSingleCell, c.currentCode);
    return false;
}

void ShapeMove(DrawToolContext& c, int tool, zt::POINT cell) {
    if (c.state.idle || c.drawTool == nullptr) return;
    StartFromLayer(c);
    Shape(c, GridOf(c, c.canvas), c.drawTool->GetStartPoint(), cell, tool, CDrawTool::kSingleCell,
          c.currentCode);
}

void PolylinePress(DrawToolContext& c, zt::POINT cell) {
    if (c.drawTool == nullptr) return;
    if (c.state.idle) StartSavedCanvas(c);
    c.state.idle = false;
    // The segments drawn so far are fixed; the new one starts at the cell.
    if (c.savedCanvas.codes.size() == c.canvas.size()) {
        CopyRows(c.canvas.data(), c.savedCanvas.codes.data(), c.width, c.height, c.rows);
    } else {
        c.savedCanvas.codes = c.canvas;
    }
    ThinLine(c, GridOf(c, c.canvas), cell, cell);
}

void PolylineMove(DrawToolContext& c, zt::POINT cell) {
    if (c.state.idle || c.drawTool == nullptr || !SavedCanvasFits(c)) return;
    StartFrom(c, c.savedCanvas.codes.data());
    ThinLine(c, GridOf(c, c.canvas), c.drawTool->GetStartPoint(), cell);
}

DocRect CellReach(const CDrawTool& tool, zt::POINT cell, int32_t width, int32_t height) {
    return RowsReach(tool, cell.y, cell.y, width, height);
}

DocRect PolylineMoveReach(const CDrawTool& tool, zt::POINT cell, int32_t width, int32_t height) {
    const zt::POINT start = tool.GetStartPoint();
    return RowsReach(tool, std::min(start.y, cell.y), std::max(start.y, cell.y), width, height);
}

bool CommitPolyline(DrawToolContext& c) {
    if (c.state.idle) return false;
    ForgetSavedCanvas(c);
    c.state.idle = true;
    return true;
}

bool CurvePress(DrawToolContext& c, zt::POINT cell) {
    if (c.drawTool == nullptr) return false;
    if (c.state.idle) {
        StartSavedCanvas(c);
        c.savedCanvas.codes = c.canvas;
    }
    c.state.idle = false;
    if (c.curveMode == kCurveManyPoints) {
        CurvePressManyPoints(c, cell);
        return false;
    }
    // Two points: P1 and P3 are the ends once both are clicked, P2 follows the pointer.
    zt::POINT* p = c.state.curvePoints;
    uint8_t* working = GridOf(c, c.canvas);
    if (!IsSet(p[0]) && !IsSet(p[2])) {
        p[1] = cell;
        Point(c, working, p[1]);
    } else if (!IsSet(p[0])) {
        ThinLine(c, working, p[2], p[1]);
    } else {
        return CommitCurve(c);
    }
    if (!Same(p[2], p[1])) {
        p[0] = p[2];
        p[2] = p[1];
    }
    return false;
}

void CurveMove(DrawToolContext& c, zt::POINT cell) {
    if (c.state.idle || c.drawTool == nullptr || !SavedCanvasFits(c)) return;
    StartFrom(c, c.savedCanvas.codes.data());
    uint8_t* working = GridOf(c, c.canvas);
    zt::POINT* p = c.state.curvePoints;
    if (c.curveMode == kCurveManyPoints) {
        p[2] = cell;
        if (!IsSet(p[0]))
            ThinLine(c, working, p[1], p[2]);
        else if (!Same(p[2], p[1]))
            DrawCurve(c, working, true);
        else
            ThinLine(c, working, p[0], p[1]);
        return;
    }
    p[1] = cell;
    if (IsSet(p[2]) && !IsSet(p[0])) {
        ThinLine(c, working, p[2], p[1]);
    } else if (Same(p[2], p[1])) {
        ThinLine(c, working, p[0], p[1]);
    } else if (!Same(p[0], p[1])) {
        if (IsSet(p[0])) DrawCurve(c, working, true);
    } else {
        ThinLine(c, working, p[2], p[1]);
    }
}

DocRect CurveMoveReach(const CDrawTool& tool, const PatternViewState& state, zt::POINT cell, int32_t width,
                       int32_t height) {
    int64_t low = cell.y, high = cell.y;
    for (const zt::POINT& p : state.curvePoints) {
        if (!IsSet(p)) continue;
        low = std::min<int64_t>(low, p.y);
        high = std::max<int64_t>(high, p.y);
    }
    // The first point is drawn with the brush.
    return RowsReach(tool, low, high + std::max<int64_t>(tool.Settings().g_nPointHeight, 1) - 1, width, height);
}

bool CommitCurve(DrawToolContext& c) {
    if (c.state.idle) return false;
    ForgetSavedCanvas(c);
    c.state.idle = true;
    for (zt::POINT& point : c.state.curvePoints) point = {-1, -1};
    return true;
}

std::optional<TextBoxPlace> TextFramePress(DrawToolContext& c, zt::POINT cell, zt::POINT pixel,
                                           int32_t textHeight, bool boxExists) {
    zt::POINT* frame = c.state.textFrame;
    if (boxExists) {
        // The box moves to the press, and the frame with it: the text goes where it shows.
        const int32_t width = frame[1].x - frame[0].x;
        frame[0] = pixel;
        frame[1] = {pixel.x + width, pixel.y + textHeight};
        return TextBoxPlace{{frame[0].x, frame[0].y, frame[1].x, frame[1].y}};
    }
    c.state.idle = !c.state.idle;
    if (!c.state.idle) {
        frame[0] = pixel;
        StartFromLayer(c);
        if (c.drawTool != nullptr) {
            // The text tool never replaces codes: no source left from another stroke.
            c.drawTool->SetReplaceSource(nullptr);
            Shape(c, GridOf(c, c.canvas), cell, cell, CDrawTool::kHollowRect, CDrawTool::kSingleCell,
                  kTextFrameCode);
        }
        return std::nullopt;
    }
    frame[1] = {pixel.x, frame[0].y + textHeight};
    const zt::RECT rect{std::min(frame[0].x, frame[1].x), std::min(frame[0].y, frame[1].y),
                        std::max(frame[0].x, frame[1].x), std::max(frame[0].y, frame[1].y)};
    frame[0] = {rect.left, rect.top};
    frame[1] = {rect.right, rect.bottom};
    if (rect.right == rect.left && rect.bottom == rect.top) return std::nullopt;
    return TextBoxPlace{rect};
}

void TextFrameMove(DrawToolContext& c, zt::POINT cell, int32_t textHeight) {
    if (c.state.idle || c.drawTool == nullptr) return;
    StartFromLayer(c);
    const zt::POINT start = c.drawTool->GetStartPoint();
    // The rows below the start row are those the text will take.
    Shape(c, GridOf(c, c.canvas), start, {cell.x, start.y - textHeight}, CDrawTool::kHollowRect,
          CDrawTool::kSingleCell, kTextFrameCode);
}

DocRect TextFrameMoveReach(const CDrawTool& tool, int32_t textHeight, int32_t width, int32_t height) {
    const zt::POINT start = tool.GetStartPoint();
    return RowsReach(tool, int64_t{start.y} - textHeight, start.y, width, height);
}

bool CommitText(DrawToolContext& c, const zt::TextMaskSource& maskSource, const zt::LOGFONT& font,
                std::string_view utf8, zt::POINT cell) {
    if (c.drawTool == nullptr || c.layer == nullptr) return false;
    StartFromLayer(c);
    uint8_t* grid = GridOf(c, c.canvas);
    if (grid == nullptr) return false;
    c.drawTool->SetReplaceSource(nullptr);
    c.drawTool->DrawText(maskSource, font, utf8, cell.x, cell.y, c.currentCode, c.width, c.height, grid);
    return !std::equal(c.canvas.begin(), c.canvas.end(), c.layer);
}

}  // namespace korvane
