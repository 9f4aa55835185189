/*
 * Shows the clear-edge settings and writes them back on OK. DoDataExchange serves both directions:
 * the exchange object it is given tells whether values go to the controls or come from them. The
 * check boxes and their settings live in two parallel tables joined by index. OnOK runs the
 * exchange in the saving direction, and the settings file is written only after that succeeds.
 */
#include "korvane/dialogs/clear_edge_dlg.h"

#include <iterator>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/clear_edge.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// Holds just the control's id and label; the setting behind the box is the entry of kClearEdgeActs
// at the same index.
struct ClearEdgeCheck {
    int id;
    const char* label;
};
// The check box of each switch of kClearEdgeActs, in its order.
constexpr ClearEdgeCheck kClearEdgeChecks[] = {
    {CClearEdgeDlg::IDC_ACT1, "前编织"}, {CClearEdgeDlg::IDC_ACT2, "后编织"},
    {CClearEdgeDlg::IDC_ACT4, "前吊目"}, {CClearEdgeDlg::IDC_ACT5, "后吊目"},
    {CClearEdgeDlg::IDC_ACT17, "翻针"},  {CClearEdgeDlg::IDC_ACT0, "0号色"},
    {CClearEdgeDlg::IDC_ACT187, "后集"},
};
// Guards the number of entries, not their order: swapping two rows in one table still compiles but
// ties a box to another box's setting.
static_assert(std::size(kClearEdgeChecks) == std::size(kClearEdgeActs));

// "before" [edit] "after" on one line.
wxBoxSizer* NewRangeRow(wxWindow* parent, const char* before, int id, const char* after) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(NewLabel(parent, before), 0, wxALIGN_CENTER_VERTICAL);
    row->Add(NewEdit(parent, id, true), 0, wxLEFT | wxRIGHT, 4);
    row->Add(NewLabel(parent, after), 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

}  // namespace

CClearEdgeDlg::CClearEdgeDlg(wxWindow* parent) : ZtDialog(parent, IDD, zt::ui::Utf8("清边设置")) {
    auto* range = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("范围"));
    // Controls laid out by a wxStaticBoxSizer should be children of its static box, so the box and
    // not the dialog is passed as their parent.
    wxWindow* rangeBox = range->GetStaticBox();
    range->Add(NewRangeRow(rangeBox, "横向：从外往内数", IDC_RANGE, "针以内清除"), 0, wxALL, 3);
    range->Add(NewRangeRow(rangeBox, "纵向：从上往下数", IDC_YRANGE, "行以内清除"), 0, wxALL, 3);

    auto* acts = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("清除动作"));
    // The 4 is the number of columns, so the seven boxes fill one row of four and one of three.
    auto* actGrid = new wxGridSizer(4, wxSize(8, 4));
    for (const ClearEdgeCheck& check : kClearEdgeChecks)
        actGrid->Add(new wxCheckBox(acts->GetStaticBox(), check.id, zt::ui::Utf8(check.label)));
    acts->Add(actGrid, 0, wxALL, 3);

    auto* target = new wxStaticBoxSizer(wxHORIZONTAL, this, zt::ui::Utf8("清除后的色码"));
    target->Add(NewLabel(target->GetStaticBox(), "目标色码"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    target->Add(NewEdit(target->GetStaticBox(), IDC_DES_COLOR, true), 0, wxALL, 3);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(range, 0, wxEXPAND | wxALL, 6);
    column->Add(acts, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    column->Add(target, 0, wxEXPAND | wxALL, 6);
    column->Add(NewOkCancelRow(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

void CClearEdgeDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    // Each number is set as shown, in its declared range (DesColor 0-255); a stored text
    // shows as the number the clear-edge operation reads from it.
    const auto number = [dx, &settings](int id, zt::SettingKey key) {
        zt::ui::DDX_SettingShowing(dx, id, settings, key, settings.Int(key));
    };
    number(IDC_RANGE, setting::kClearEdgeRange);
    number(IDC_YRANGE, setting::kClearEdgeYrange);
    for (size_t i = 0; i < std::size(kClearEdgeActs); ++i) {
        const zt::SettingKey key = kClearEdgeActs[i].key;
        // Starts as the stored flag, reduced to 0 or 1. DDX_Check either shows it in the box or,
        // when saving, replaces it with the box's state.
        int on = settings.Flag(key) ? 1 : 0;
        zt::ui::DDX_Check(dx, kClearEdgeChecks[i].id, on);
        // The write runs later, so key and on are captured by value: both end with this pass of
        // the loop. The settings object is shared and is captured by reference.
        if (dx->m_bSaveAndValidate) dx->Defer([&settings, key, on] { settings.SetInt(key, on != 0 ? 1 : 0); });
    }
    number(IDC_DES_COLOR, setting::kClearEdgeDesColor);
}

void CClearEdgeDlg::OnOK() {
    // When the exchange fails, the dialog stays open and the file is left as it was.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    EndWith(wxID_OK);
}

}  // namespace korvane
