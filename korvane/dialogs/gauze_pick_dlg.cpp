/*
 * Builds the two-column button grid and turns a press into an index. One handler serves the whole
 * id range, so the ids must stay consecutive and in index order: the pressed id less the first one
 * is the result.
 */
#include "korvane/dialogs/gauze_pick_dlg.h"

#include <string>
#include <wx/button.h>
#include <wx/sizer.h>

namespace korvane {

CGauzePickDlg::CGauzePickDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED) {
    constexpr int kPerColumn = 8;
    auto* grid = new wxGridSizer(kPerColumn, 2, 2, 2);
    // The sizer fills row by row: button i of the first column, then of the second.
    for (int i = 0; i < kPerColumn; ++i) {
        for (int column = 0; column < 2; ++column) {
            // The third button of the second column has i = 2 and column = 1: index 10, id 1511,
            // label "13".
            const int index = column * kPerColumn + i;
            const int carrier = column * 10 + i + 1;
            grid->Add(new wxButton(this, IDC_FIRST_CARRIER + index, std::to_string(carrier), wxDefaultPosition,
                                   wxSize(40, -1)),
                      0, wxEXPAND);
        }
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 4);
    column->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    SetSizerAndFit(column);

    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            picked_ = event.GetId() - IDC_FIRST_CARRIER;
            EndWith(wxID_OK);
        },
        IDC_FIRST_CARRIER, IDC_LAST_CARRIER);
}

}  // namespace korvane
