/*
 * Maps a tip picture's id to a symbol code and cuts that symbol out of one of two sheets, which
 * are kept for the whole run.
 */
#include "korvane/frame/tip_images.h"

#include "libs/draw/symbol_sheets.h"
#include "platform/ui/symbol_bitmaps.h"

namespace korvane {
namespace {

// The symbol of `code` cut from its sheet, drawn once per sheet.
wxBitmap SheetCell(draw::SymbolSheet kind, uint32_t code) {
    // Both sheets are made at the first call, whichever kind it asks for.
    static const wxBitmap stitches = zt::ui::MakeMaskedBitmap(draw::MakeSymbolSheet(draw::SymbolSheet::kStitches));
    static const wxBitmap numbers = zt::ui::MakeMaskedBitmap(draw::MakeSymbolSheet(draw::SymbolSheet::kNumbers));
    const wxBitmap& sheet = kind == draw::SymbolSheet::kStitches ? stitches : numbers;
    // Sixteen symbols to a row: code 37 is column 5, row 2, so its corner is at (80, 32) with
    // 16-pixel symbols.
    const int x = static_cast<int>(code % 16) * draw::kSymbolSize;
    const int y = static_cast<int>(code / 16) * draw::kSymbolSize;
    return sheet.GetSubBitmap(wxRect(x, y, draw::kSymbolSize, draw::kSymbolSize));
}

}  // namespace

wxBitmap LoadTipImage(uint32_t id, bool icon) {
    if (icon) return wxBitmap();
    // The ranges meet without overlap: 715 is stitch code 255 and 716 is number code 0.
    if (id >= kStitchImageFirst && id < kNumberImageFirst)
        return SheetCell(draw::SymbolSheet::kStitches, id - kStitchImageFirst);
    if (id >= kNumberImageFirst && id < kNumberImageFirst + 256)
        return SheetCell(draw::SymbolSheet::kNumbers, id - kNumberImageFirst);
    return wxBitmap();
}

}  // namespace korvane
