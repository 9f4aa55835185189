#include "korvane/view/core/drawing_tools.h"

#include <algorithm>

#include "libs/draw/curve_points.h"

namespace korvane {
namespace {

size_t LayerStride(const DrawToolContext& c) { return static_cast<size_t>((c.width + 3) / 4 * 4); }

size_t LayerBytes(const DrawToolContext& c) {
    if (c.width < 1 || c.height < 1) return 0;
    return LayerStride(c) * static_cast<size_t>(c.height);
}

// The canvas starts again from the layer (empty without one).
void StartFromLayer(DrawToolContext& c) {
    if (c.layer == nullptr) {
        c.canvas.clear();
        return;
    }
    c.canvas.assign(c.layer, c.layer + LayerBytes(c));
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
    c.savedCanvas = CodeBlock{c.width, c.height, {}};
    StartFromLayer(c);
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
    c.savedCanvas.codes = c.canvas;
    ThinLine(c, GridOf(c, c.canvas), cell, cell);
}

void PolylineMove(DrawToolContext& c, zt::POINT cell) {
    if (c.state.idle || c.drawTool == nullptr || !SavedCanvasFits(c)) return;
    c.canvas = c.savedCanvas.codes;
    ThinLine(c, GridOf(c, c.canvas), c.drawTool->GetStartPoint(), cell);
}

bool CommitPolyline(DrawToolContext& c) {
    if (c.state.idle) return false;
    c.savedCanvas = CodeBlock{};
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
    c.canvas = c.savedCanvas.codes;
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

bool CommitCurve(DrawToolContext& c) {
    if (c.state.idle) return false;
    c.savedCanvas = CodeBlock{};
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
