/*
 * Lays out the carriers' parking positions as two groups of eight rows, each with a left and a
 * right edit. The edits are made through the parameter grid base class, which gets the finished
 * layout and the page buttons last, in Finish; moves between edits go to MoveInParkingEdits.
 */
#include "korvane/dialogs/yarn_stop_dlg.h"

#include <string>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "korvane/dialogs/tool_set_controls.h"

namespace korvane {
namespace {

constexpr int kCarriersPerGroup = 8;

}  // namespace

CYarnStopDlg::CYarnStopDlg(wxWindow* parent, CKorvaneDoc& doc)
    : CParamGridDlg(parent, IDD, "纱嘴停放点", doc, kYarnStopGridBlock, kParkingEdits) {
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    for (int group = 0; group < 2; ++group) {
        auto* grid = new wxFlexGridSizer(3, 4, 6);
        for (const char* heading : {"纱嘴", "左行", "右行"}) grid->Add(NewLabel(this, heading), 0, wxALIGN_CENTER);
        for (int row = 0; row < kCarriersPerGroup; ++row) {
            // The second group's first row is carrier 8, shown as 11, and its last is carrier 15,
            // shown as 18.
            const int carrier = group * kCarriersPerGroup + row;  // 0-15
            // Carriers 9-16 are shown as 11-18.
            const int shown = group == 0 ? carrier + 1 : carrier + 3;
            const int firstLabel = group == 0 ? int{IDC_FIRST_ROW_LABEL} : int{IDC_FIRST_RIGHT_LABEL};
            const int label = firstLabel + row;
            grid->Add(new wxStaticText(this, label, std::to_string(shown)), 0, wxALIGN_CENTER);
            // Two consecutive ids per carrier, left then right: carrier 8 has IDC_FIRST_EDIT + 16
            // and + 17.
            grid->Add(NewGridEdit(IDC_FIRST_EDIT + 2 * carrier));
            grid->Add(NewGridEdit(IDC_FIRST_EDIT + 2 * carrier + 1));
        }
        groups->Add(grid, 0, group == 0 ? wxRIGHT : 0, 24);
    }
    Finish(groups, {IDC_PAGE, "上一页", "下一页", IDC_PAGE_BUTTON_2, false});
}

EditMove CYarnStopDlg::MoveFrom(GridKey key, int id) const { return MoveInParkingEdits(key, id); }

}  // namespace korvane
