#pragma once
// CTflwUserWnd "背面提花": the back-jacquard table of the active design as a grid of
// 16 × 16 cells, row 0 at the bottom. A left click toggles a cell; the right button's
// pop-up (menu 393) changes the table's size with CTflwSizeDlg, which empties it. The
// window keeps the size of the table; closing it only hides it. Without an active
// design it shows nothing and ignores clicks.

#include <wx/dialog.h>
#include <wx/menu.h>
#include <memory>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CTflwUserWnd : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 280,
        ID_CHANGE_SIZE = 36012,  // "改变尺寸"
    };

    explicit CTflwUserWnd(wxWindow* parent = nullptr);

    // Takes the size of the active design's table, keeping its position, and shows
    // itself; without a table the size stays.
    void FitToTable();
    // The caption height the platform reports, 0 where it reports none.
    int GetCaptionHeight() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    // "改变尺寸": the size dialog on the table's size; OK gives a new empty table.
    void OnChangeSize();

    std::unique_ptr<wxMenu> menu_;
};

}  // namespace korvane
