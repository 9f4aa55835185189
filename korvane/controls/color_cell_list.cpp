/*
 * Turns a press on a list cell into a carrier choice: the press sets the current row, and the
 * deferred PickCarrier runs the modal picker and reports an accepted choice to the host.
 */
#include "korvane/controls/color_cell_list.h"

#include "korvane/controls/cell_edit_list.h"
#include "korvane/dialogs/gauze_pick_dlg.h"

namespace korvane {

CColorCellList::CColorCellList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : ZtListCtrl(parent, id, pos, size, style) {
    MainWindow()->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        const CellHit hit = HitTestCell(event.GetPosition());
        curRow_ = hit.row;
        // The list handles the press (selects the row) before the picker runs.
        if (hit.row >= 0 && hit.column > 0) CallAfter([this, hit] { PickCarrier(hit.row, hit.column); });
    });
}

void CColorCellList::PickCarrier(long row, int column) {
    CGauzePickDlg picker(this);
    if (picker.ShowModal() != wxID_OK) return;
    // Row 3, column 2 gives 0x00030002. The column must stay below 65536 to keep clear of the
    // row's bits.
    const zt::WPARAM cell = (static_cast<zt::WPARAM>(row) << 16) | static_cast<zt::WPARAM>(column);
    zt::SendTo(host_, kCellChangedMsg, cell, picker.GetPickedIndex());
}

}  // namespace korvane
