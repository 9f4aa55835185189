#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korvane/document/doc_change.h"
#include "korvane/document/tool_modifiers.h"
#include "platform/win/logfont.h"
#include "platform/win/types.h"

// The shape rasteriser of the pattern view and the function-strip view: points, lines,
// rectangles, ellipses, diamonds, text and pictures become cells of a code grid.
//
// A grid is width × height code bytes, rows padded to (width + 3) / 4 * 4 bytes, row 1
// first (the bottom row on screen); cells are 1-based (column x, row y).
namespace korvane {

// The program-wide drawing settings the tool reads at every draw (the tool dialogs and
// zt.ini set them); the values are those of a start without the keys.
struct DrawSettings {
    uint16_t g_nLineDraw = 0;  // cells drawn per period of a dashed line
    uint16_t g_nLineGap = 0;   // cells left out per period; solid when either is 0
    uint16_t g_nPointWidth = 1;   // brush size in cells
    uint16_t g_nPointHeight = 1;
    int16_t g_nShapeBase = 0;  // reference point of ellipses and diamonds, 0-3
    uint8_t g_bShapeSized = 0;  // 1: ellipses and diamonds take the fixed size
    uint8_t g_bShapeWidthFirst = 1;  // fixed diamond: steps counted over the width
    uint16_t g_nShapeWidth = 0;
    uint16_t g_nShapeHeight = 0;
    uint16_t g_nShapeDeltaX = 0;  // fixed diamond's step size; 0 reads as 1
    uint16_t g_nShapeDeltaY = 0;
};

// What the owning view and the document tell the tool about where it draws.
struct DrawContext {
    // The colour-stack panel's codes while masked codes are on: cells holding one of
    // them are never overwritten. Null when off.
    const std::vector<uint8_t>* maskedCodes = nullptr;
    // The function-strip rows (kStripStride bytes each, row 1 first; byte 13 = 1 marks a
    // hidden row) and the document's hide-empty-rows flag: while it is on, cells move up
    // off hidden rows.
    const uint8_t* stripRows = nullptr;
    int32_t stripRowCount = 0;
    bool hideEmptyRows = false;
    // Symmetric drawing (bit 4 of the drawing option word), set only for the pattern
    // view's tool: every plotted cell is also written mirrored about centreColumn.
    bool symmetric = false;
    float centreColumn = 0.0f;
    // Mirror replacement (bit 31 of the application flags): mirrored cells get the mirror
    // partner code from the 60 pairs (120 bytes) of mirrorPairs.
    bool mirrorReplace = false;
    const uint8_t* mirrorPairs = nullptr;
};

// A picture handed to DrawBitmap: pixels as PixelToCode reads them (1-2 bytes a 5-5-5
// word, 3-4 bytes blue, green, red), rows top first, `stride` bytes apart.
struct RgbPicture {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bytesPerPixel = 3;
    int32_t stride = 0;
    std::span<const uint8_t> bits;
};

// A block of codes, width × height bytes, row 1 first, no padding beyond width.
struct CodeBlock {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> codes;
};

// The staircase of a diamond drawn with SHIFT: half-extents hw, hh, step ratio o, the
// half sizes rx, ry and the columns (cs) and rows (rs) per step.
struct RegularDiamondSteps {
    int32_t hw = 0, hh = 0, o = 0, rx = 0, ry = 0, cs = 0, rs = 0;
};

// The fixed-size diamond: step count and size in cells.
struct FixedDiamondSize {
    int32_t steps = 0;
    int64_t width = 0, height = 0;
};

class CDrawTool {
public:
    // Shape types (the tool numbers of the pattern view).
    enum : int {
        kPoint = 3,
        kLine = 4,
        kHollowRect = 5,
        kFilledRect = 6,
        kHollowEllipse = 7,
        kFilledEllipse = 8,
        kHollowDiamond = 9,
        kFilledDiamond = 10,
        kThinLine = 33,
    };
    // Plot modes: single cells, or the brush (any other value; the tool handlers pass 3).
    static constexpr int kSingleCell = 1;
    static constexpr int kBrush = 3;
    // DrawBitmap modes: plot a picture's white pixels, or convert a picture to a block.
    static constexpr int kBitmapText = 14;
    static constexpr int kBitmapPicture = 15;

    CDrawTool();
    virtual ~CDrawTool() = default;

    DrawSettings& Settings() { return m_settings; }
    const DrawSettings& Settings() const { return m_settings; }
    DrawContext& Context() { return m_context; }
    const DrawContext& Context() const { return m_context; }
    // The keys held, asked at every draw and by the tools' handlers when an event runs;
    // the views answer from the keyboard, tests from their own table. Without a query
    // no key is held.
    void SetModifierQuery(std::function<Modifiers()> query) { m_heldKeys = std::move(query); }
    Modifiers HeldKeys() const { return m_heldKeys ? m_heldKeys() : Modifiers{}; }

    // Colour replacement: the layer as it was before the stroke (a grid of the drawing
    // grid's size), or null while replacement is off. It may be the drawing grid itself.
    void SetReplaceSource(const uint8_t* source) { m_replaceSource = source; }
    // Code map = identity, then codes[i] -> replacements[i] wherever the two differ.
    void SetColorMap(std::span<const uint8_t> codes, std::span<const uint8_t> replacements);

    zt::POINT GetStartPoint() const { return m_start; }
    zt::POINT GetEndPoint() const { return m_end; }
    // Start and end point (-1, -1).
    void Reset();

    // The cells written since the last ForgetWritten (0-based, rows in stored order; an
    // empty area when none), so that a stroke's owner copies only those.
    DocRect Written() const;
    void ForgetWritten();

    // One shape between (x1, y1) and (x2, y2); nothing for a negative coordinate or an
    // unknown type. Lines (type 4) use the plot mode; points always the brush; other
    // shapes single cells.
    void DrawShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code, int32_t width,
                   int32_t height, uint8_t* grid, int type, int plotMode);
    // Dashed line without SHIFT handling; the shapes' edges and polylines use it.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code, int32_t width,
                  int32_t height, uint8_t* grid, int plotMode);
    // Solid line of single cells.
    void DrawThinLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                      int32_t width, int32_t height, uint8_t* grid);
    // Lines of single cells from points[i] to points[i + 1], i = first..last - 1; nothing
    // unless 0 <= first and last < the number of points.
    void DrawPolyline(int32_t first, int32_t last, std::span<const zt::POINT> points,
                      uint8_t code, int32_t width, int32_t height, uint8_t* grid);

    // The text rendered by the mask source in font, its set pixels plotted right and
    // down from (x, y): pixel (j, k) to cell (x + j, y - k). At most 1023 characters.
    void DrawText(const zt::TextMaskSource& maskSource, const zt::LOGFONT& font,
                  std::string_view utf8, int32_t x, int32_t y, uint8_t code, int32_t width,
                  int32_t height, uint8_t* grid);
    // Mode 14: plots the pure-white pixels like DrawText; returns nothing. Mode 15: the
    // picture converted with pictureColorMode and the full palette into a block of
    // padded width (width + 3) / 4 * 4 and the picture's height, its bottom row as row 1;
    // the grid is not touched. Nothing for an empty or short picture or another mode.
    std::optional<CodeBlock> DrawBitmap(int32_t x, int32_t y, const RgbPicture& picture,
                                        uint8_t code, int32_t width, int32_t height,
                                        uint8_t* grid, int mode, int pictureColorMode = 0);

    // Width and height of the diamond between the stored points, for the status bar.
    zt::SIZE GetDiamondSize() const;
    // The staircase of a SHIFT diamond between two points; nullopt when a half-extent of
    // base 0 is 0.
    static std::optional<RegularDiamondSteps> GetRegularDiamondSteps(int32_t x1, int32_t y1,
                                                                      int32_t x2, int32_t y2,
                                                                      int base);
    FixedDiamondSize GetFixedDiamondSize() const;

    // One cell (kSingleCell) or the brush (other modes) through the drawing modes:
    // colour replacement, masked codes, hidden rows and symmetric drawing.
    void PlotCell(int32_t x, int32_t y, uint8_t code, int32_t width, int32_t height,
                  uint8_t* grid, int plotMode);

private:
    bool IsShiftDown() const { return HeldKeys().shift; }
    bool IsHiddenRow(int32_t row) const;
    void WriteMirror(int32_t x, int32_t row, uint8_t code, int32_t width, uint8_t* grid,
                     int32_t stride);
    // Cells first..last (1-based) of rows `row`..`row + rows - 1` (1-based) were written.
    void MarkWritten(int32_t first, int32_t last, int32_t row, int32_t rows);
    void DrawPoint(int32_t x, int32_t y, uint8_t code, int32_t width, int32_t height,
                   uint8_t* grid);
    void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code, int32_t width,
                  int32_t height, uint8_t* grid, bool filled);
    void DrawEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                     int32_t width, int32_t height, uint8_t* grid, bool filled);
    void DrawDiamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                     int32_t width, int32_t height, uint8_t* grid, bool filled);
    void DrawRegularDiamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                            int32_t width, int32_t height, uint8_t* grid, bool filled);
    void DrawFixedDiamond(int32_t x, int32_t y, uint8_t code, int32_t width, int32_t height,
                          uint8_t* grid, bool filled);
    // A cell of a picture: plotted only when it lies inside the grid.
    void PlotPictureCell(int32_t x, int32_t y, uint8_t code, int32_t width, int32_t height,
                         uint8_t* grid);

    zt::POINT m_start{-1, -1};
    zt::POINT m_end{-1, -1};
    const uint8_t* m_replaceSource = nullptr;
    std::array<uint8_t, 256> m_codeMap{};
    DrawSettings m_settings;
    DrawContext m_context;
    std::function<Modifiers()> m_heldKeys;
    // The written cells' bounds, 1-based and inclusive; left > right while none were.
    int32_t m_writtenLeft = 1, m_writtenRight = 0, m_writtenBottom = 1, m_writtenTop = 0;
};

}  // namespace korvane
