/*
 * Paints the colour-code bar and turns clicks on it into changes of its model, which holds the
 * page, the current code and the layout. Painting and hit-testing both take their rectangles from
 * the model, so a click lands on what was drawn. Each method that changes the code or the page
 * ends in a repaint, which reads the model afresh. A clicked cell's code is also passed to the
 * active design's open pickers; codes from the keypad, typed digits or SetCurCode stay in the bar.
 */
#include "korvane/frame/color_tool_bar.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/mem_dc_cache.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/ui/colour.h"
#include "platform/ui/symbol_bitmaps.h"

namespace korvane {
namespace {

constexpr int kSymbolSize = 16;
const wxColour kFrameShadow(0x7F, 0x7F, 0x7F);

wxRect ToWxRect(const ColorBarModel::Rect& r) { return wxRect(r.left, r.top, r.width, r.height); }

// A 3-D frame on the outermost pixels of `r`: light top-left and dark bottom-right
// when raised, the other way round when pressed.
void Draw3dFrame(wxDC& dc, const wxRect& r, bool pressed) {
    const wxColour topLeft = pressed ? kFrameShadow : *wxWHITE;
    const wxColour bottomRight = pressed ? *wxWHITE : kFrameShadow;
    // Without a pen each rectangle fills exactly its own pixels. The pen stays transparent on
    // return, and the cell fill in Draw relies on that.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(topLeft));
    // The light edges stop one pixel short, so the top-right and bottom-left corners belong to the
    // second colour.
    dc.DrawRectangle(r.x, r.y, r.width - 1, 1);
    dc.DrawRectangle(r.x, r.y, 1, r.height - 1);
    dc.SetBrush(wxBrush(bottomRight));
    dc.DrawRectangle(r.GetRight(), r.y, 1, r.height);
    dc.DrawRectangle(r.x, r.GetBottom(), r.width, 1);
}

// The code's colour and the colour its number is written in on it.
wxColour CodeColour(uint8_t code) { return zt::ui::ToWxColour(GetColorTable()[code]); }
wxColour NumberColour(const wxColour& on) {
    return ColorBarModel::NumberInWhite(on.Red(), on.Green(), on.Blue()) ? *wxWHITE : *wxBLACK;
}

// The 16 x 16 symbol of `code` from a sheet of 16 x 16 symbols, its white transparent.
wxBitmap Symbol(const wxBitmap& sheet, uint8_t code) {
    // Sixteen symbols to a row: code 35 is column 3, row 2, at pixel (48, 32).
    const wxRect cell((code % 16) * kSymbolSize, (code / 16) * kSymbolSize, kSymbolSize, kSymbolSize);
    // A sheet that is missing or too small for the code gives an invalid bitmap, so callers must
    // test IsOk before drawing.
    if (!sheet.IsOk() || !wxRect(sheet.GetSize()).Contains(cell)) return wxBitmap();
    return sheet.GetSubBitmap(cell);
}

void DrawCentred(wxDC& dc, const wxString& text, int left, int width, int top) {
    dc.DrawText(text, left + (width - dc.GetTextExtent(text).x) / 2, top);
}

// A code picked on the bar also goes to the active design's pickers that are open: the
// replace-colour dialog writes it into its current row, the pattern view's colour
// stack lists it or takes it off.
void GivePickedCode(uint8_t code) {
    CMainFrame* frame = GetMainFrame();
    CKorvaneDocument* document = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    if (document == nullptr) return;
    if (CReplaceColorDlg* replace = document->GetReplaceColorDlg(); replace != nullptr && replace->IsShown())
        replace->SetPickedCode(code);
    // Only the first pattern view in the document's list is served; the loop stops there even when
    // its colour stack is closed.
    for (zt::ui::ZtView* view : document->GetViews()) {
        const auto* pattern = dynamic_cast<const CKorvaneView*>(view);
        if (pattern == nullptr) continue;
        if (CColorStackDlg* stack = pattern->GetColorStackDlg(); stack != nullptr && stack->IsShown())
            stack->ToggleCode(code);
        break;
    }
}

}  // namespace

CColorToolBar::CColorToolBar(wxWindow* parent, wxWindowID id, ColorBarModel::Clock clock)
    : wxWindow(parent, id), model_(std::move(clock)) {
    // wxAutoBufferedPaintDC requires this style; the background is then left to Draw, which clears
    // the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(wxFont(wxFontInfo(wxSize(0, 12))));
    Bind(wxEVT_PAINT, &CColorToolBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CColorToolBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CColorToolBar::OnLeftUp, this);
}

void CColorToolBar::SetCurCode(uint8_t code) {
    model_.SetCurCode(code);
    Redraw();
}

void CColorToolBar::TypeCodeDigit(int digit) {
    model_.TypeCodeDigit(digit);
    Redraw();
}

std::string CColorToolBar::GetTipText(const wxPoint& point) const {
    const ColorBarModel::Hit hit = model_.HitTest(point.x, point.y);
    if (hit.kind != ColorBarModel::Hit::kCell) return {};
    // The cell index counts from the page's first code: cell 3 on the page starting at 120 names
    // code 123.
    return std::string(GetCodeName(uint8_t(model_.FirstCode() + hit.cell), ShoeKnitting()));
}

void CColorToolBar::SetCodesPerRow(int n) {
    model_.SetCodesPerRow(n);
    Redraw();
}

void CColorToolBar::RegisterTip(CZTTooltip& tip) {
    tip.AddTool(this, kColorToolBarTipText);
    tip.SetColor(18, 0xDFFFFF);
    tip.SetColor(19, 0xACC0C0);
    tip.SetColor(20, 0x708080);
    tip.SetBkEffect(13, 10, -1);
}

bool CColorToolBar::ShoeKnitting() const {
    CMainFrame* frame = GetMainFrame();
    // Without a main frame the bar counts as not shoe knitting, which affects both the tip names
    // and the symbol sheet.
    return frame != nullptr && (frame->ViewFlags() & kViewShoeKnit) != 0;
}

void CColorToolBar::Redraw() {
    // No background erase is asked for, since Draw covers everything; Update then paints now
    // instead of waiting for the event loop, so a pressed frame shows at once.
    Refresh(false);
    Update();
}

void CColorToolBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CColorToolBar::Draw(wxDC& dc) {
    using Hit = ColorBarModel::Hit;
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(GetFont());

    for (int side : {0, 1}) {
        for (bool up : {true, false}) {
            const wxRect r = ToWxRect(model_.PageButtonRect(up, side));
            const Hit::Kind kind = up ? Hit::kPageUp : Hit::kPageDown;
            // The side is compared too, so of the two buttons with the same function only the
            // clicked one looks pressed.
            Draw3dFrame(dc, r, pressed_.kind == kind && pressed_.side == side);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(wxString::FromUTF8(up ? "∧" : "∨"), r.x, r.y + (up ? 3 : 9));
        }
    }

    const wxBitmap& sheet = zt::ui::SymbolSheetBitmap(draw::CMemDCCache::EntryForPlane(0, ShoeKnitting()));
    for (int i = 0; i < model_.ShownCount(); ++i) {
        const uint8_t code = uint8_t(model_.FirstCode() + i);
        const wxRect number = ToWxRect(model_.NumberHalf(i));
        Draw3dFrame(dc, number, pressed_.kind == Hit::kCell && pressed_.cell == i);
        const wxColour colour = CodeColour(code);
        dc.SetBrush(wxBrush(colour));
        // Deflating a copy by one pixel keeps the frame just drawn visible and leaves the full
        // rectangle for centring the number.
        dc.DrawRectangle(wxRect(number).Deflate(1));
        dc.SetTextForeground(NumberColour(colour));
        DrawCentred(dc, wxString::Format("%d", code), number.x, number.width, number.y);
        const wxRect symbol = ToWxRect(model_.SymbolHalf(i));
        const wxBitmap bitmap = Symbol(sheet, code);
        // Cells are 30 wide, so the 16-pixel symbol starts 7 pixels in. A code without a symbol
        // keeps the plain background here.
        if (bitmap.IsOk()) dc.DrawBitmap(bitmap, symbol.x + symbol.width / 2 - kSymbolSize / 2, symbol.y, true);
    }

    // The swatch: the current code's colour, its symbol at twice the size, its number.
    const uint8_t current = model_.CurCode();
    const wxColour colour = CodeColour(current);
    const wxRect swatch = ToWxRect(ColorBarModel::SwatchRect());
    const wxRect inside = wxRect(swatch).Deflate(1);
    // The cells were filled without a pen; the swatch needs one for its black outline.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(swatch);
    if (const wxBitmap bitmap = Symbol(sheet, current); bitmap.IsOk()) {
        wxImage image = bitmap.ConvertToImage();
        // Nearest-neighbour scaling doubles each pixel without blending, so the symbol keeps its
        // hard edges and exact colours.
        image.Rescale(2 * kSymbolSize, 2 * kSymbolSize, wxIMAGE_QUALITY_NEAREST);
        // The inside is 48 wide, so 8 pixels on either side centre the 32-pixel symbol; the
        // number, 33 pixels down, clears its height.
        dc.DrawBitmap(wxBitmap(image), inside.x + 8, inside.y, true);
    }
    dc.SetTextForeground(NumberColour(colour));
    DrawCentred(dc, wxString::Format("%d", current), inside.x, inside.width, inside.y + 33);
}

void CColorToolBar::OnLeftDown(wxMouseEvent& event) {
    using Hit = ColorBarModel::Hit;
    const wxPoint p = event.GetPosition();
    const Hit hit = model_.HitTest(p.x, p.y);
    switch (hit.kind) {
        // The swatch returns early: the modal keypad does its own repainting, and no pressed state
        // is recorded for it.
        case Hit::kSwatch: RunKeypad(); return;
        case Hit::kPageUp: model_.PageUp(); break;
        case Hit::kPageDown: model_.PageDown(); break;
        case Hit::kCell: model_.PickCell(hit.cell); break;
        case Hit::kNone: event.Skip(); return;
    }
    // Recorded before the repaint, which draws the hit button or cell sunken until OnLeftUp clears
    // it.
    pressed_ = hit;
    Redraw();
    // The model already holds the new code here, so the pickers get the code just clicked and not
    // the former one.
    if (hit.kind == Hit::kCell) GivePickedCode(model_.CurCode());
}

void CColorToolBar::OnLeftUp(wxMouseEvent& event) {
    pressed_ = {};
    Redraw();
    event.Skip();
}

void CColorToolBar::RunKeypad() {
    CKeypadDlg keypad(this);
    // A code is one byte: of a larger number the low byte counts.
    if (keypad.ShowModal() == wxID_OK) SetCurCode(uint8_t(keypad.GetValue()));
    Redraw();
}

}  // namespace korvane
