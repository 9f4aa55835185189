#pragma once
// CGauzeGroupDlg "纱嘴组设定": a design's modeless dialog over a working copy of its yarn
// table, one of the 32 carrier groups at a time. A click on a cell brings the code pad
// beside it; the pad's code goes into that cell. OK stores the copy into the design;
// the close box asks first when the copy differs; Cancel drops it. Each showing copies
// the design's table again.

#include <cstdint>
#include <string>
#include <wx/dialog.h>

#include "korvane/document/gauze_groups.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

class wxCloseEvent;
class wxKeyEvent;
class wxMouseEvent;

namespace korvane {

class CCodePadDlg;
class CKorvaneDoc;

class CGauzeGroupDlg : public zt::ui::ZtDialog<wxDialog>, public zt::MessageTarget {
public:
    enum : int {
        IDD = 282,
        IDC_GROUP = 1215,     // "%d/32"
        IDC_PREVIOUS = 1501,  // "-"
        IDC_NEXT = 1502,      // "+"
        IDC_RESET = 1503,     // "重置(&R)": zeroes the shown group
    };

    // The working copy starts as `doc`'s yarn table (zeros without a design).
    explicit CGauzeGroupDlg(CKorvaneDoc* doc, wxWindow* parent = nullptr);

    // Showing a hidden dialog copies the design's table again: what a Cancel dropped
    // does not come back, and a change made meanwhile shows.
    bool Show(bool show = true) override;

    // WM_USER+105 from the code pad: codes 0-17 go into the cell last clicked.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

    int GetCurGroup() const { return group_; }
    const YarnTable& GetWorkingCopy() const { return working_; }
    // What cell `column` (0-5) of row `row` (1-16) of the shown group shows.
    std::string GetCellText(int row, int column) const;
    // Where that cell is drawn, in client coordinates.
    wxRect GetCellRect(int row, int column) const;
    CCodePadDlg* GetCodePad() const { return pad_; }

protected:
    // Stores the copy into the design and hides; without a design it says so and stays.
    void OnOK() override;
    // Hides; the copy is dropped at the next showing.
    void OnCancel() override;

private:
    struct Cell {
        int row = 0;  // 1-16; 0 for none
        int column = 0;
    };

    void LayOutCells();
    void OnPaint();
    void OnLeftDown(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnEscape(wxKeyEvent& event);
    void ShowGroup(int group);
    void HideAll();
    // The copy into the design when it differs.
    void Store();

    CKorvaneDoc* doc_;
    YarnTable working_{};
    int group_ = 1;
    CCodePadDlg* pad_ = nullptr;
    Cell editing_;
    // Laid out once from the dialog's font.
    wxRect labels_[kGauzeGroupRows];  // [row - 1]
    wxRect cells_[kGauzeGroupRows][kGauzeGroupColumns];
    wxRect band_;
};

}  // namespace korvane
