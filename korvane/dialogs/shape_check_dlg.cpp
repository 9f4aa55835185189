/*
 * Shows the results of a shaping check as a column of labelled, read-only fields. The constructor
 * copies the figures and builds the empty fields; OnInitDialog turns the copy into texts and fills
 * them in by index.
 */
#include "korvane/dialogs/shape_check_dlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/shape_check_text.h"
#include "platform/ui/program_icon.h"

namespace korvane {

CShapeCheckDlg::CShapeCheckDlg(wxWindow* parent, const tagSHAPECHECK& check)
    : ZtDialog(parent, IDD, wxString::FromUTF8("检查结果")), check_(check) {
    // Label, field id and text share one index: entry 8 is field 1117 + 8 = 1125, IDC_RIB_MATCH.
    // Reordering the labels alone would put names beside the wrong figures.
    static const char* const kLabels[kShapeCheckFields] = {
        "总行数", "夹下行数", "夹上行数",         "左膊留针", "右膊留针", "夹针数",
        "顶针数", "领子行数", "起始针与罗纹匹配", "左身偏移", "右身偏移",
    };
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    for (int i = 0; i < kShapeCheckFields; ++i) {
        auto* field = new wxTextCtrl(this, IDC_TOTAL_ROWS + i, wxString(), wxDefaultPosition,
                                     wxSize(90, -1), wxTE_READONLY);
        AddLabelledRow(grid, this, kLabels[i], field);
    }
    zt::ui::LayOutOverOkButton(this, grid);
}

bool CShapeCheckDlg::OnInitDialog() {
    const auto texts = ShapeCheckTexts(check_);
    for (int i = 0; i < kShapeCheckFields; ++i)
        SetDlgItemText(IDC_TOTAL_ROWS + i, texts[static_cast<size_t>(i)]);
    return true;
}

}  // namespace korvane
