/*
 * Draws the two panels of the macro editor from a UserMacroGrid and maps points back to cells. The
 * pattern panel is put together from prebuilt pictures: number strips, a cell background and a
 * symbol sheet, with scrolling done by shifting the source offset in the strips. The setting panel
 * is filled cell by cell with palette colours. Drawing and hit testing both count lines from the
 * bottom while pixels count from the top, so a change to one layout must be matched in the other.
 */
#include "korvane/document/user_macro_panels.h"

#include <string>

#include "korvane/document/app_helpers.h"
#include "libs/draw/font5x7.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/primitives.h"
#include "libs/draw/symbol_sheets.h"

namespace korvane {
namespace {

constexpr uint32_t kMacroCellLine = draw::Xrgb(160, 160, 160);
// A quarter of 32 is 8, so a 14-pixel symbol spans pixels 8-21 of its cell.
constexpr int kMacroSymbolLeft = kMacroCellWidth / 4;

// A number centred in the slot of slotWidth x slotHeight pixels at (x, y).
void DrawSlotNumber(draw::Raster& raster, int x, int y, int slotWidth, int slotHeight, int number) {
    const std::string text = std::to_string(number);
    draw::DrawText5x7(raster, x + (slotWidth - draw::TextWidth5x7(text)) / 2,
                      y + (slotHeight - draw::kGlyphHeight) / 2, text, draw::kBlack);
}

int LineTop(int line) { return (kMacroShownLines - 1 - line) * kMacroCellHeight; }

// The symbol a pattern code shows; 0 for none.
int MacroSymbolOf(uint8_t code) {
    // Moves 184-186 down to 120-122. Other codes above 122 give 0 on the next line, so nothing is
    // drawn for them.
    const int symbol = code >= 184 && code <= 186 ? code - 64 : code;
    return symbol <= 122 ? symbol : 0;
}

}  // namespace

draw::Raster MacroCellBackground() {
    draw::Raster cell(kMacroCellWidth, kMacroCellHeight, draw::kWhite);
    // The right and bottom edges: side by side, the cells make a grid.
    draw::FillRect(cell, kMacroCellWidth - 1, 0, 1, kMacroCellHeight, kMacroCellLine);
    draw::FillRect(cell, 0, kMacroCellHeight - 1, kMacroCellWidth, 1, kMacroCellLine);
    return cell;
}

draw::Raster MacroColumnNumbers() {
    // Holds all 64 numbers, so scrolling sideways only picks another part of the strip.
    draw::Raster strip(kUserMacroPatternColumns * kMacroCellWidth, kMacroCellHeight, kMacroNumberFace);
    for (int c = 0; c < kUserMacroPatternColumns; ++c)
        DrawSlotNumber(strip, c * kMacroCellWidth, 0, kMacroCellWidth, kMacroCellHeight, c + 1);
    return strip;
}

draw::Raster MacroRowNumbers() {
    draw::Raster strip(kMacroCellWidth, kUserMacroRows * kMacroCellHeight, kMacroNumberFace);
    // Numbers fall from top to bottom, 64 at t = 0 and 1 at t = 63, to match rows that rise
    // upwards.
    for (int t = 0; t < kUserMacroRows; ++t)
        DrawSlotNumber(strip, 0, t * kMacroCellHeight, kMacroCellWidth, kMacroCellHeight, kUserMacroRows - t);
    return strip;
}

std::optional<MacroCell> MacroPatternCellAt(int x, int y) {
    if (x < kMacroCellWidth || x >= kMacroPatternPanelWidth || y < 0 || y >= kMacroLinesHeight)
        return std::nullopt;
    return MacroCell{x / kMacroCellWidth - 1, kMacroShownLines - 1 - y / kMacroCellHeight};
}

std::optional<MacroCell> MacroSettingCellAt(int x, int y) {
    if (x < 0 || x >= kMacroSettingPanelWidth || y < 0 || y >= kMacroLinesHeight)
        return std::nullopt;
    return MacroCell{x / kMacroSettingColumnWidth, kMacroShownLines - 1 - y / kMacroCellHeight};
}

draw::Raster RenderMacroPatternPanel(const UserMacroGrid& grid) {
    // These pictures do not depend on the grid, so they are built on the first call and reused.
    static const draw::Raster background = MacroCellBackground();
    static const draw::Raster columnNumbers = MacroColumnNumbers();
    static const draw::Raster rowNumbers = MacroRowNumbers();
    static const draw::Raster sheet = draw::MakeSymbolSheet(draw::SymbolSheet::kSmallStitches);
    // On white, a transparent copy of the strips and backgrounds is a plain copy.
    draw::Raster panel(kMacroPatternPanelWidth, kMacroPatternPanelHeight, draw::kWhite);
    // Fills the bottom left corner, which neither number strip covers.
    draw::FillRect(panel, 0, kMacroLinesHeight, kMacroCellWidth, kMacroCellHeight, kMacroNumberFace);
    // At position 42 the copy starts at strip pixel 672, which shows the numbers 22 down to 1
    // beside rows 21 down to 0.
    draw::BlitTransparent(panel, 0, 0, rowNumbers, 0, grid.RowPos() * kMacroCellHeight, kMacroCellWidth,
                          kMacroLinesHeight);
    draw::BlitTransparent(panel, kMacroCellWidth, kMacroLinesHeight, columnNumbers,
                          grid.FirstColumn() * kMacroCellWidth, 0, kMacroShownColumns * kMacroCellWidth,
                          kMacroCellHeight);
    const tagUSERMACROLIB& lib = grid.Library();
    for (int i = 0; i < kMacroShownLines; ++i) {
        const int row = grid.ShownRow(i);
        for (int j = 0; j < kMacroShownColumns; ++j) {
            const int x = (j + 1) * kMacroCellWidth;
            draw::BlitTransparent(panel, x, LineTop(i), background, 0, 0, kMacroCellWidth, kMacroCellHeight);
            const uint8_t code = lib.Pattern(grid.Macro(), grid.FirstColumn() + j, row);
            if (const int symbol = MacroSymbolOf(code); symbol != 0) {
                // The sheet has 16 symbols to a row: symbol 120 is in column 8 of row 7, at pixel
                // (112, 98). The + 1 keeps the 14-pixel symbol clear of the grid line at the
                // cell's bottom edge.
                draw::BlitTransparent(panel, x + kMacroSymbolLeft, LineTop(i) + 1, sheet,
                                      symbol % 16 * draw::kSmallSymbolSize, symbol / 16 * draw::kSmallSymbolSize,
                                      draw::kSmallSymbolSize, draw::kSmallSymbolSize);
            }
        }
    }
    return panel;
}

draw::Raster RenderMacroSettingPanel(const UserMacroGrid& grid) {
    // Built from the colour table on the first call, so later changes to that table do not show
    // here.
    static const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    draw::Raster panel(kMacroSettingPanelWidth, kMacroLinesHeight, draw::kBlack);
    draw::DrawGrid(panel, kMacroShownLines, kUserMacroOptionColumns, kMacroSettingColumnWidth, kMacroCellHeight,
                   draw::Pen{kMacroSettingGridColor});
    for (int i = 0; i < kMacroShownLines; ++i) {
        const int row = grid.ShownRow(i);
        for (int k = 0; k < kUserMacroOptionColumns; ++k) {
            // Starting one pixel in and filling 7 x 15 leaves the grid lines visible. ShownSetting
            // supplies the code, so an unfinished line appears before it is written to the
            // library.
            draw::FillRect(panel, k * kMacroSettingColumnWidth + 1, LineTop(i) + 1, kMacroSettingColumnWidth - 1,
                           kMacroCellHeight - 1, palette[grid.ShownSetting(k, row)]);
        }
    }
    return panel;
}

}  // namespace korvane
