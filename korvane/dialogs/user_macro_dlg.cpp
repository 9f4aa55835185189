/*
 * Shows and edits one user macro at a time, with the grid as the single model behind both panels.
 * Mouse and scroll events are turned into calls on the grid, and the panels are then repainted,
 * each rendering its picture from the grid inside its paint handler. The colour bar supplies the
 * code that a click writes, and the key hook changes that code. The controls are built at the
 * first showing, so code that touches the panels, bars or labels relies on Show having run.
 */
#include "korvane/dialogs/user_macro_dlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "korvane/document/user_macro_panels.h"
#include "korvane/frame/color_tool_bar.h"
#include "platform/ui/present_raster.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// One page step for both bars: it is given to SetScrollbar and used again in OnScroll, and the two
// have to match.
constexpr int kMacroScrollPage = 5;

// A panel painted from the picture `render` gives, kept in `frame`.
template <typename Render>
wxWindow* MakeMacroPanel(wxWindow* parent, int id, wxSize size, draw::Raster& frame, Render render) {
    auto* panel = new wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_NONE);
    panel->SetMinSize(size);
    // Leaves the background to the paint handler; otherwise it would be erased before each paint
    // and the panel could flicker.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    panel->Bind(wxEVT_PAINT, [panel, &frame, render](wxPaintEvent&) {
        wxPaintDC dc(panel);
        // The picture is rendered anew at each paint, so a change in the grid shows after a mere
        // repaint. The frame is held by reference and has to outlive the panel's painting; the
        // dialog passes its own members.
        frame = render();
        zt::ui::PresentRaster(dc, frame, wxRect(0, 0, frame.width(), frame.height()), wxPoint(0, 0));
    });
    return panel;
}

}  // namespace

CUserMacroDlg::CUserMacroDlg(wxWindow* parent, CColorToolBar* colorBar, tagUSERMACROLIB& lib)
    : ZtDialog(parent, IDD, wxString::FromUTF8("使用者巨集"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      grid_(lib),
      colorBar_(colorBar) {
    grid_.LoadTemplate();

    // The buttons do not exist yet: their events are caught here by id as they travel up to the
    // dialog.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowMacro(true); }, IDC_NEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowMacro(false); }, IDC_PREV);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        grid_.ResetPage();
        Redraw(patternPanel_);
    }, IDC_RESET);
    // Home and End on a focused bar move it by themselves: the panels follow it there.
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
                             wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_TOP,
                             wxEVT_SCROLL_BOTTOM})
        Bind(type, &CUserMacroDlg::OnScroll, this);
    Bind(wxEVT_RIGHT_DOWN, &CUserMacroDlg::OnRightDown, this);
    Bind(wxEVT_CHAR_HOOK, &CUserMacroDlg::OnCharHook, this);
}

bool CUserMacroDlg::Show(bool show) {
    // A null pattern panel marks controls not yet built, so a later showing does not make them
    // twice.
    if (show && patternPanel_ == nullptr) BuildLayout();
    return ZtDialog::Show(show);
}

void CUserMacroDlg::BuildLayout() {
    patternPanel_ = MakeMacroPanel(this, IDC_PATTERN, wxSize(kMacroPatternPanelWidth, kMacroPatternPanelHeight),
                                   patternFrame_, [this] { return RenderMacroPatternPanel(grid_); });
    settingPanel_ = MakeMacroPanel(this, IDC_SETTINGS, wxSize(kMacroSettingPanelWidth, kMacroLinesHeight),
                                   settingFrame_, [this] { return RenderMacroSettingPanel(grid_); });
    rowBar_ = new wxScrollBar(this, IDC_VSCROLL, wxDefaultPosition, wxSize(-1, kMacroLinesHeight), wxSB_VERTICAL);
    // With a thumb of 1 the highest position is the range less 1, hence the range of the last
    // position plus 1.
    rowBar_->SetScrollbar(grid_.RowPos(), 1, kMacroLastRowPos + 1, kMacroScrollPage);
    columnBar_ = new wxScrollBar(this, IDC_HSCROLL, wxDefaultPosition,
                                 wxSize(kMacroShownColumns * kMacroCellWidth, -1), wxSB_HORIZONTAL);
    columnBar_->SetScrollbar(grid_.FirstColumn(), 1, kMacroLastFirstColumn + 1, kMacroScrollPage);
    // The fixed width without automatic resizing keeps the label from shifting in the button row
    // when its text changes.
    macroLabel_ = new wxStaticText(this, IDC_MACRO, grid_.MacroLabel(), wxDefaultPosition, wxSize(60, -1),
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    status_ = new wxStaticText(this, IDC_STATUS, wxString());

    auto* panels = new wxBoxSizer(wxHORIZONTAL);
    panels->Add(patternPanel_, 0, wxALIGN_TOP);
    panels->Add(settingPanel_, 0, wxALIGN_TOP | wxLEFT, 8);
    panels->Add(rowBar_, 0, wxALIGN_TOP | wxLEFT, 4);

    auto* below = new wxBoxSizer(wxHORIZONTAL);
    below->Add(columnBar_, 0, wxLEFT, kMacroCellWidth);
    below->Add(status_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, kMacroCellWidth + 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_PREV, "-", wxDefaultPosition, wxSize(40, -1)), 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(macroLabel_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    buttons->Add(new wxButton(this, IDC_NEXT, "+", wxDefaultPosition, wxSize(40, -1)), 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(new wxButton(this, IDC_RESET, wxString::FromUTF8("重置该页")), 0, wxLEFT, 16);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("确定(&O)")));
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消(&C)")), 0, wxLEFT, 8);

    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(panels, 0, wxALL, 8);
    rows->Add(below, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    rows->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(rows);

    patternPanel_->Bind(wxEVT_LEFT_DOWN, &CUserMacroDlg::OnPatternDown, this);
    settingPanel_->Bind(wxEVT_LEFT_DOWN, &CUserMacroDlg::OnSettingDown, this);
    settingPanel_->Bind(wxEVT_MOTION, &CUserMacroDlg::OnSettingMove, this);
    // Mouse events do not travel up to the parent window, so the dialog's own right-click binding
    // does not cover the panels.
    for (wxWindow* panel : {patternPanel_, settingPanel_})
        panel->Bind(wxEVT_RIGHT_DOWN, &CUserMacroDlg::OnRightDown, this);
}

uint8_t CUserMacroDlg::CurCode() const { return colorBar_ != nullptr ? colorBar_->GetCurCode() : 0; }

// Update paints at once instead of waiting for the event loop, so the picture keeps up while a
// thumb or a line is dragged.
void CUserMacroDlg::Redraw(wxWindow* panel) {
    panel->Refresh(false);
    panel->Update();
}

// Needs both panels, so the window must have been shown once.
void CUserMacroDlg::RedrawPanels() {
    Redraw(patternPanel_);
    Redraw(settingPanel_);
}

void CUserMacroDlg::ShowMacro(bool next) {
    if (next)
        grid_.NextMacro();
    else
        grid_.PrevMacro();
    macroLabel_->SetLabel(grid_.MacroLabel());
    RedrawPanels();
}

void CUserMacroDlg::OnOK() {
    // A failed write has been told; the edits stay in the library.
    grid_.SaveTemplate();
    EndWith(wxID_OK);
}

void CUserMacroDlg::OnScroll(wxScrollEvent& event) {
    const bool rows = event.GetId() == IDC_VSCROLL;
    const int now = rows ? grid_.RowPos() : grid_.FirstColumn();
    const wxEventType type = event.GetEventType();
    // Line and page steps are counted from the grid's position instead of the event's: with the
    // grid at 7, a page down asks for 12 and a page up for 2. Near the start the result can be
    // negative, as 2 - 5 = -3, and is passed to the grid like that.
    int next = event.GetPosition();  // the thumb, Home, End
    if (type == wxEVT_SCROLL_LINEUP) next = now - 1;
    if (type == wxEVT_SCROLL_LINEDOWN) next = now + 1;
    if (type == wxEVT_SCROLL_PAGEUP) next = now - kMacroScrollPage;
    if (type == wxEVT_SCROLL_PAGEDOWN) next = now + kMacroScrollPage;
    if (rows) {
        grid_.SetRowPos(next);
        // The thumb is set from what the grid now holds, not from the requested value, so the bar
        // and the panels agree.
        rowBar_->SetThumbPosition(grid_.RowPos());
        RedrawPanels();
    } else {
        grid_.SetFirstColumn(next);
        columnBar_->SetThumbPosition(grid_.FirstColumn());
        Redraw(patternPanel_);
    }
}

void CUserMacroDlg::OnPatternDown(wxMouseEvent& event) {
    const auto cell = MacroPatternCellAt(event.GetX(), event.GetY());
    // A click off the cells gives no cell, and the panel is repainted only when the grid reports
    // true.
    if (cell && grid_.ClickPattern(cell->column, cell->line, CurCode())) Redraw(patternPanel_);
}

void CUserMacroDlg::OnSettingDown(wxMouseEvent& event) {
    const auto cell = MacroSettingCellAt(event.GetX(), event.GetY());
    if (cell && grid_.ClickSetting(cell->column, cell->line, CurCode())) Redraw(settingPanel_);
}

void CUserMacroDlg::OnSettingMove(wxMouseEvent& event) {
    const auto cell = MacroSettingCellAt(event.GetX(), event.GetY());
    if (!cell) return;
    status_->SetLabel(zt::ui::Utf8(kMacroSettingLabels[cell->column]));
    // The column's label above follows the mouse at any time; the rest applies only while a line
    // is being drawn.
    if (!grid_.IsLineOpen()) return;
    grid_.MoveOverSetting(cell->line, CurCode());
    Redraw(settingPanel_);
}

void CUserMacroDlg::OnRightDown(wxMouseEvent&) {
    grid_.DropLine();
    Redraw(settingPanel_);
}

void CUserMacroDlg::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Any modifier, Shift included, sends the key on its normal way, so Ctrl+5 does not type a
    // digit into the current code.
    if (colorBar_ == nullptr || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    if (key >= '0' && key <= '9') {
        colorBar_->TypeCodeDigit(key - '0');
        return;
    }
    // 0 stands for a key that is neither F5 nor F6. The new code may depend on the current one,
    // which is passed along.
    const int functionKey = key == WXK_F5 ? 5 : key == WXK_F6 ? 6 : 0;
    if (const auto code = MacroFunctionKeyCode(functionKey, colorBar_->GetCurCode())) {
        colorBar_->SetCurCode(*code);
        return;
    }
    // Keys not used here have to be skipped, or Enter, Escape and Tab would not reach the dialog's
    // usual handling.
    event.Skip();
}

}  // namespace korvane
