#pragma once
// CShapeListCtrl: the shaping-table grid (11 columns, 50 rows), typed in place like a
// spreadsheet. A press on a cell edits it; a press on the first or last column selects
// that row and drags a selection of rows. Tab, Enter and the arrows move the editor;
// the type column (2) takes shaping-action letters only, the others numbers. Every
// change reaches the host as WM_USER+107 (row, column) (see CCellEditList); Ctrl+C and
// Ctrl+V reach the parent window as the menu commands 32993 and 32994 (copy and paste
// rows), as its own pop-up menu gives them.

#include "korvane/controls/cell_edit_list.h"
#include "korvane/controls/shape_cell_edit.h"

namespace korvane {

class CShapeListCtrl : public CCellEditList {
public:
    CShapeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);

protected:
    // Column 0 holds the row number and the last column a derived value.
    bool IsEditedColumn(int column) const override { return column != 0 && column != GetColumnCount() - 1; }

private:
    bool OnKey(const wxKeyEvent& event);
    void OnLeftDown(const wxMouseEvent& event);
    void OnDrag(const wxMouseEvent& event);
    void OnRightDown();
    void SendCommandToParent(int command);

    CShapeCellEdit* editor_ = nullptr;
    bool rowDrag_ = false;
};

}  // namespace korvane
