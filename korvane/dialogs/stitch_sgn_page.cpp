/*
 * Shows the stitch sign codes as number fields with a choice beside them, and moves them to and
 * from the program settings. OnInitDialog copies the settings into the controls, and SaveSettings
 * copies the controls back. The mirror and restore buttons change only the fields on screen, so
 * their effect is not stored until SaveSettings runs. Fields and settings are matched purely by
 * position in StitchSgnFields(), so the order of that table and the control ids must agree.
 */
#include "korvane/dialogs/stitch_sgn_page.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/settings/page_values.h"
#include "korvane/settings/stitch_sgn_codes.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// Also the distance from a left code's id to the right code in the same row, so each group takes
// up 14 ids.
constexpr int kSgnSideCodes = 7;

// The field of code `index` of StitchSgnFields(): they run from 1117 without a gap.
int SgnFieldId(size_t index) { return CStitchSgnPage::IDC_SHAPE_LEFT1 + static_cast<int>(index); }

// One group of left and right codes 1-7: a row per number.
wxStaticBoxSizer* SgnSideGroup(wxWindow* page, const char* title, int leftFirst) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, zt::ui::Utf8(title));
    wxWindow* box = group->GetStaticBox();
    // Three columns: the number, the left code and the right code. The spacer fills the corner
    // above the numbers so that the headings stand over their edits.
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 3));
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(box, wxID_ANY, zt::ui::Utf8("左边")), 0, wxALIGN_CENTER);
    grid->Add(new wxStaticText(box, wxID_ANY, zt::ui::Utf8("右边")), 0, wxALIGN_CENTER);
    for (int i = 0; i < kSgnSideCodes; ++i) {
        grid->Add(new wxStaticText(box, wxID_ANY, std::to_string(i + 1)), 0, wxALIGN_CENTER_VERTICAL);
        // With a first id of 1117, row 3 gets 1119 on the left and 1117 + 7 + 2 = 1126 on the
        // right.
        grid->Add(NewEdit(box, leftFirst + i, false));
        grid->Add(NewEdit(box, leftFirst + kSgnSideCodes + i, false));
    }
    group->Add(grid, 0, wxALL, 4);
    return group;
}

}  // namespace

CStitchSgnPage::CStitchSgnPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    sides->Add(SgnSideGroup(this, "外形", IDC_SHAPE_LEFT1), 0, wxALL, 6);
    sides->Add(SgnSideGroup(this, "V领", IDC_VNECK_LEFT1), 0, wxALL, 6);

    auto* marks = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("边记"));
    auto* markGrid = new wxFlexGridSizer(2, wxSize(6, 3));
    AddLabelledRow(markGrid, marks->GetStaticBox(), "左边记", NewEdit(marks->GetStaticBox(), IDC_LEFT_BIAN, false));
    AddLabelledRow(markGrid, marks->GetStaticBox(), "右边记", NewEdit(marks->GetStaticBox(), IDC_RIGHT_BIAN, false));
    marks->Add(markGrid, 0, wxALL, 4);

    auto* shoulder = new wxFlexGridSizer(2, wxSize(6, 3));
    AddLabelledRow(shoulder, this, "过肩", new wxChoice(this, IDC_SHOULDER));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_MIRROR, zt::ui::Utf8("相对交换")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, IDC_RESTORE, zt::ui::Utf8("恢复默认")), 0, wxALL, 4);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    lower->Add(marks, 0, wxALL, 6);
    lower->Add(shoulder, 0, wxALL | wxALIGN_CENTER_VERTICAL, 6);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(sides);
    page->Add(lower);
    page->Add(buttons, 0, wxALL, 2);
    SetSizerAndFit(page);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMirrorCodes(); }, IDC_MIRROR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestoreDefaults(); }, IDC_RESTORE);
    // Setting the selection from code sends no choice event, so filling the page does not count as
    // the user's choice.
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { shoulderChosen_ = true; }, IDC_SHOULDER);
    // Must come after the layout, because OnInitDialog looks the controls up by id.
    InitDialog();
}

bool CStitchSgnPage::OnInitDialog() {
    const zt::Settings& settings = TheSettings();
    const auto fields = StitchSgnFields();
    // The cast keeps the low byte, so a stored 300 shows as 44.
    for (size_t i = 0; i < fields.size(); ++i)
        SetDlgItemInt(SgnFieldId(i), static_cast<uint8_t>(settings.Int(fields[i].key)), false);
    // The constructor leaves the choice empty; the order of the entries added here decides which
    // index each one has.
    auto* shoulder = dynamic_cast<wxChoice*>(GetDlgItem(IDC_SHOULDER));
    shoulder->Append(zt::ui::Utf8("吊目"));
    shoulder->Append(zt::ui::Utf8("编织"));
    // A stored value outside the list shows the first entry.
    shoulder->SetSelection(std::max(settings.Index(setting::kStitchSgnGjColor), 0));
    return true;
}

void CStitchSgnPage::SaveSettings() {
    zt::Settings& settings = TheSettings();
    const auto fields = StitchSgnFields();
    // The text is stored as it stands in the field, without a pass through a number.
    for (size_t i = 0; i < fields.size(); ++i) settings.SetText(fields[i].key, GetDlgItemText(SgnFieldId(i)));
    // Without a choice by the user the stored value is left alone. Otherwise a value outside the
    // list, shown as the first entry, would be overwritten by merely saving the page.
    if (shoulderChosen_)
        PutChoice(settings, setting::kStitchSgnGjColor, dynamic_cast<wxChoice*>(GetDlgItem(IDC_SHOULDER))->GetSelection());
}

// Each field is replaced by the mirror of its own code; left and right fields do not trade
// contents. Reading through uint8_t keeps the low byte, so a typed 260 is mirrored as 4.
void CStitchSgnPage::OnMirrorCodes() {
    for (size_t i = 0; i < StitchSgnFields().size(); ++i) {
        const uint8_t code = static_cast<uint8_t>(GetDlgItemInt(SgnFieldId(i), nullptr, false));
        SetDlgItemInt(SgnFieldId(i), MirrorSgnCode(code), false);
    }
}

// Puts back the table's restored value in each code field and leaves the shoulder choice as it is.
void CStitchSgnPage::OnRestoreDefaults() {
    const auto fields = StitchSgnFields();
    for (size_t i = 0; i < fields.size(); ++i) SetDlgItemInt(SgnFieldId(i), fields[i].restored, false);
}

}  // namespace korvane
