#pragma once
// CShadowDlg "阴影": the main frame's modeless dialog that lets the active design's
// pattern view add a shadow along the edges of areas of up to six base colours, in the
// direction of the button pressed. "取消" hides it; its boxes keep their values.

#include <cstdint>

#include <wx/dialog.h>

#include "korvane/view/core/shadow.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxChoice;
class wxGenericStaticBitmap;

namespace korvane {

class CShadowDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 306,
        IDC_FIRST_CODE = 1117,  // 1117 + 3i base, 1118 + 3i shadow, 1119 + 3i cover of row i
        IDC_LAST_CODE = 1134,
        IDC_WIDTH = 1135,       // "总针数"
        IDC_GAP = 1136,         // "间隔距离"
        IDC_FIRST_ROW = 1265,   // 1265-1270: the rows' check boxes
        IDC_LINES = 1273,       // "类型"
        IDC_IMAGE_OFFSET = 193, // a code box's picture: its id + 193 (1310-1327)
        IDC_FIRST_DIRECTION = 1501,  // 1501-1508: top left ... bottom right
        IDC_CLEAR = 1509,
    };
    static constexpr int kRows = 6;

    explicit CShadowDlg(wxWindow* parent = nullptr);

    // The table the direction buttons hand to the pattern view.
    ShadowTable GetShadowTable() const;
    // The picture beside code box `id`.
    wxGenericStaticBitmap* GetCodeImage(int id) const;

protected:
    // Shown again, the dialog keeps its values: they are set once, when it is made.
    bool OnInitDialog() override { return true; }
    void OnCancel() override { Hide(); }

private:
    void Reset();
    void OnCodeChanged(int id);
    void OnImageClicked(int id);
    void OnRowChecked(int row);
    void OnClear();
    void OnDirection(int direction);

    wxChoice* lines_ = nullptr;
};

class CMainFrame;

// Command 32941 "阴影" of `frame`: nothing without an active child frame; else the
// frame's one shadow dialog, made on first use as its child, is shown.
void ShowShadowDlg(CMainFrame& frame);

}  // namespace korvane
