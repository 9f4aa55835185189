#pragma once
// CGeneralPage "常规", the one page of the options sheet: program-wide settings
// (right-drag panning, the strip's auto-fill, the pattern view's grid colours, new
// documents, the parameter files saved with a project, the auto-save interval). The
// page is loaded from the settings when it is made; nothing is stored before
// SaveSettings.

#include <cstdint>

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/types.h"

namespace korvane {

class CGeneralPage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 262,
        IDC_RIGHT_DRAG = 1270,      // "按住右键不放拖动平面": display flag bit 30
        IDC_AUTO_FILL = 1265,       // [AutoFill] AutoFill
        IDC_IN_GRID = 1216,         // inner grid swatch, [GridColor] InGrid
        IDC_OUT_GRID = 1215,        // outer grid swatch, [GridColor] OutGrid
        IDC_DEFAULT_COLORS = 1501,  // "恢复默认"
        IDC_SAVE_STP = 1267,        // [Save] Stp
        IDC_SAVE_SPEED = 1266,      // [Save] Speed
        IDC_SAVE_YRN = 1268,        // [Save] Yrn
        IDC_SAVE_ALL = 1269,        // "全部", hidden
        IDC_AUTO_TIME = 1118,       // [Save] AutoTime, minutes
        IDC_AUTO_TIME_SPIN = 1406,
        IDC_MANUAL_NEW = 1233,      // [NewDocument] Auto = 0
        IDC_AUTO_NEW = 1234,        // [NewDocument] Auto = 1
        IDC_ROWS = 1119,            // [NewDocument] Rows
        IDC_COLS = 1120,            // [NewDocument] Cols
        IDC_COLOR = 1117,           // [NewDocument] Color
        IDC_DUMU_BUZHENG = 1121,    // [AutoFill] DumuBuzheng, digits only
    };

    explicit CGeneralPage(wxWindow* parent);

    // Takes the page into the settings and saves them, then applies what lives in
    // memory: the display flag of right-drag panning, the grid colours of the open views
    // and the auto-save timer. False, with nothing taken, when a field was refused.
    bool SaveSettings();

    zt::COLORREF GetInGrid() const { return m_crInGrid; }
    zt::COLORREF GetOutGrid() const { return m_crOutGrid; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;

private:
    void DrawSwatches();
    // Asks for the colour of swatch `id`; a cancelled choice changes nothing.
    void OnPickColor(int id);
    void OnRestoreDefaults();

    zt::COLORREF m_crOutGrid = zt::RGB(100, 0, 0);
    zt::COLORREF m_crInGrid = zt::RGB(0, 0, 100);
};

}  // namespace korvane
