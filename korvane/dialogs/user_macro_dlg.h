#pragma once
// CUserMacroDlg "使用者巨集": the program's 64 user macros, one at a time. The pattern
// panel shows ten columns of the macro's pattern with their stitch symbols, the setting
// panel its 48 setting columns in their codes' colours, both 22 rows high; "+" and "-"
// page through the macros. A click puts the colour bar's current code into a cell; in
// the setting panel two clicks draw a line up or down a column. Digits, F5 and F6 change
// the current code. OK writes the library to template.unn; OK, Cancel and the close box
// hide the window, whose edits stay in the library either way.

#include <wx/dialog.h>

#include "korvane/document/user_macro_grid.h"
#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxKeyEvent;
class wxMouseEvent;
class wxScrollBar;
class wxScrollEvent;
class wxStaticText;

namespace korvane {

class CColorToolBar;

class CUserMacroDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 420,
        IDC_PATTERN = 1215,
        IDC_SETTINGS = 1216,
        IDC_HSCROLL = 1217,
        IDC_VSCROLL = 1218,
        IDC_MACRO = 1219,
        IDC_STATUS = 1220,
        IDC_NEXT = 1500,   // "+"
        IDC_PREV = 1501,   // "-"
        IDC_RESET = 1503,  // "重置该页"
    };

    // Made hidden, with the library read from template.unn. The current code is
    // `colorBar`'s (0 without one).
    CUserMacroDlg(wxWindow* parent, CColorToolBar* colorBar, tagUSERMACROLIB& lib = GetUserMacroLib());

    // The controls are made on the first showing: the main frame makes the window hidden
    // at its start, and most runs never show it.
    bool Show(bool show = true) override;

    const UserMacroGrid& Grid() const { return grid_; }
    // Null until the window first shows.
    wxWindow* GetPatternPanel() const { return patternPanel_; }
    wxWindow* GetSettingPanel() const { return settingPanel_; }
    // The pictures the panels painted last.
    const draw::Raster& PatternFrame() const { return patternFrame_; }
    const draw::Raster& SettingFrame() const { return settingFrame_; }
    // Both panels painted again from the library.
    void RedrawPanels();

protected:
    // Shown again, it keeps its macro, positions and library.
    bool OnInitDialog() override { return true; }
    void OnOK() override;

private:
    void BuildLayout();
    uint8_t CurCode() const;
    void ShowMacro(bool next);
    void OnScroll(wxScrollEvent& event);
    void OnPatternDown(wxMouseEvent& event);
    void OnSettingDown(wxMouseEvent& event);
    void OnSettingMove(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    static void Redraw(wxWindow* panel);

    UserMacroGrid grid_;
    CColorToolBar* colorBar_;
    wxWindow* patternPanel_ = nullptr;
    wxWindow* settingPanel_ = nullptr;
    wxScrollBar* columnBar_ = nullptr;
    wxScrollBar* rowBar_ = nullptr;
    wxStaticText* macroLabel_ = nullptr;
    wxStaticText* status_ = nullptr;
    draw::Raster patternFrame_;
    draw::Raster settingFrame_;
};

}  // namespace korvane
