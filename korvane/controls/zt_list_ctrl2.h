#pragma once
// CZTListCtrl2: the carrier-fill table (columns "No.", "转数", "纱嘴1", "纱嘴2", "重复",
// "重复", "高度"), edited in place in columns 1-5. A double click opens the editor on a
// cell, the arrow keys move it, a click or Enter closes it; every change reaches the host as
// WM_USER+107 (row, column) (see CCellEditList).

#include "korvane/controls/cell_edit_list.h"

namespace korvane {

class CZTListCtrl2 : public CCellEditList {
public:
    CZTListCtrl2(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);

protected:
    // Column 0 is the row number and column 6 a derived height.
    bool IsEditedColumn(int column) const override { return column != 0 && column != 6; }

private:
    bool OnEditorKey(const wxKeyEvent& event);
};

}  // namespace korvane
