/*
 * Shows the process settings as check boxes, drop-down lists and one row number, and takes them
 * back on request. The constructor builds the controls and then starts initialization, which fills
 * the lists and shows the stored values. From then on the controls alone hold the user's changes,
 * until SaveSettings collects them through ReadSettings and writes them to the global settings.
 * The lists work by position: the index of the selected item is the value kept in ProcessSettings.
 */
#include "korvane/dialogs/process_page.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <initializer_list>
#include <string>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/mfc/zt_data_exchange.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// Gives null when the control is missing or is not a wxChoice. The callers use the result
// unchecked, so an id passed here must belong to a list that the constructor creates.
wxChoice* ProcessChoice(const wxWindow* page, int id) {
    return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, id));
}

wxCheckBox* NewProcessCheck(wxWindow* parent, int id, const char* label) {
    return new wxCheckBox(parent, id, zt::ui::Utf8(label));
}

// Appends in table order, which makes an item's index in the table its selection number.
// Reordering a table would therefore change the meaning of values already stored. As a template it
// takes tables of different lengths.
template <typename Items>
void FillProcessChoice(wxChoice* choice, const Items& items) {
    for (const char* item : items) choice->Append(zt::ui::Utf8(item));
}

// A row of controls side by side, centred on one line.
wxBoxSizer* NewProcessRow(std::initializer_list<wxWindow*> controls) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* control : controls) row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    return row;
}

}  // namespace

// Each group's controls are children of its static box, not of the page itself, so looking them up
// by id from the page has to reach down through the boxes.
CProcessPage::CProcessPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    auto* bindOff = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("平收"));
    wxWindow* bindOffBox = bindOff->GetStaticBox();
    bindOff->Add(
        NewProcessRow({NewProcessCheck(bindOffBox, IDC_AUTO_RULE, "自动"),
                       NewLabel(bindOffBox, "方式"), new wxChoice(bindOffBox, IDC_BIND_OFF)}),
        0, wxALL, 3);

    auto* merge = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("并针"));
    wxWindow* mergeBox = merge->GetStaticBox();
    merge->Add(
        NewProcessRow({NewLabel(mergeBox, "最大摇床针数"), new wxChoice(mergeBox, IDC_MAX_ROCK)}),
        0, wxALL, 3);

    auto* habits = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("使用习惯"));
    wxWindow* habitsBox = habits->GetStaticBox();
    habits->Add(NewProcessCheck(habitsBox, IDC_AUTO_NECK, "开领位置自动计算(复位后生效)"), 0, wxALL,
                3);
    habits->Add(
        NewProcessCheck(habitsBox, IDC_SELVEDGE_COUNT, "使用边留几支取代收针目数(复位后生效)"), 0,
        wxALL, 3);

    auto* neck = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("开领"));
    wxWindow* neckBox = neck->GetStaticBox();
    neck->Add(NewProcessRow({NewProcessCheck(neckBox, IDC_NECK_SPLIT, "拆行"),
                             new wxChoice(neckBox, IDC_ROLLERS)}),
              0, wxALL, 3);
    neck->Add(NewProcessRow({NewLabel(neckBox, "圆领套口"), new wxChoice(neckBox, IDC_NECK_MODE)}),
              0, wxALL, 3);

    auto* waste = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("废纱"));
    wxWindow* wasteBox = waste->GetStaticBox();
    waste->Add(
        NewProcessRow({NewLabel(wasteBox, "废纱起底"), new wxChoice(wasteBox, IDC_WASTE_START)}), 0,
        wxALL, 3);
    waste->Add(NewProcessCheck(wasteBox, IDC_NEW_SINKER, "新式沉降片"), 0, wxALL, 3);

    auto* other = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("其他"));
    wxWindow* otherBox = other->GetStaticBox();
    other->Add(NewProcessRow({NewProcessCheck(otherBox, IDC_DRAWOUT, "锁定抽边开始"),
                              NewLabel(otherBox, "平收以上第"),
                              NewEdit(otherBox, IDC_DRAWOUT_LINE, true), NewLabel(otherBox, "行")}),
               0, wxALL, 3);
    other->Add(NewProcessCheck(otherBox, IDC_DOUBLE_MISS, "双系统加针偷吃"), 0, wxALL, 3);
    other->Add(NewProcessCheck(otherBox, IDC_RIB_WARN, "关闭罗纹类型警告"), 0, wxALL, 3);
    other->Add(NewProcessCheck(otherBox, IDC_DEC_MISS, "收针自动偷吃"), 0, wxALL, 3);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(bindOff, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(merge, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(habits, 0, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(neck, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(waste, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(other, 0, wxEXPAND);
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(left, 0, wxALL, 6);
    // No left border here: the 6 pixels around the left column already separate the two.
    page->Add(right, 0, wxTOP | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(page);

    // Command events travel up from the static box to the page, so the page can catch the click
    // here by its id.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSplitRows(); }, IDC_NECK_SPLIT);
    // This comes last because initialization looks the controls up by id and needs all of them in
    // place. As it runs inside the constructor, an override of OnInitDialog in a derived class
    // would not be reached.
    InitDialog();
}

// The lists are filled before ShowSettings runs, since a selection can only be set on an item that
// already exists.
bool CProcessPage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    FillProcessChoice(ProcessChoice(this, IDC_BIND_OFF), kBindOffItems);
    FillProcessChoice(ProcessChoice(this, IDC_ROLLERS), kRollerItems);
    FillProcessChoice(ProcessChoice(this, IDC_NECK_MODE), kNeckModeItems);
    wxChoice* maxRock = ProcessChoice(this, IDC_MAX_ROCK);
    // The labels start at 1 but selections count from 0, so a stored maxRock of 0 shows "1" and 2
    // shows "3".
    for (int rock = 1; rock <= kMaxRockItems; ++rock) maxRock->Append(std::to_string(rock));
    FillProcessChoice(ProcessChoice(this, IDC_WASTE_START), kWasteStartItems);
    // These two boxes are only hidden, so their ids stay valid, but neither ShowSettings nor
    // ReadSettings touches them.
    ShowDlgItem(IDC_AUTO_RULE, false);
    ShowDlgItem(IDC_RIB_WARN, false);
    ShowSettings(OpenProcessSettings(TheSettings()));
    return true;
}

void CProcessPage::ShowSettings(const ProcessSettings& s) {
    ProcessChoice(this, IDC_BIND_OFF)->SetSelection(s.bindOff);
    CheckDlgButton(IDC_DRAWOUT, s.drawout);
    SetDlgItemInt(IDC_DRAWOUT_LINE, static_cast<uint32_t>(s.drawoutLine));
    CheckDlgButton(IDC_DOUBLE_MISS, s.doubleMiss);
    CheckDlgButton(IDC_SELVEDGE_COUNT, s.selvedgeCount);
    CheckDlgButton(IDC_AUTO_NECK, s.autoNeck);
    CheckDlgButton(IDC_DEC_MISS, s.decMiss);
    CheckDlgButton(IDC_NECK_SPLIT, s.neckSplit);
    // wx sends no check box event for a value set from code, so OnSplitRows does not run here and
    // the roller list needs its enabled state set explicitly.
    EnableDlgItem(IDC_ROLLERS, RollersEnabled(s));
    ProcessChoice(this, IDC_ROLLERS)->SetSelection(s.rollers);
    ProcessChoice(this, IDC_NECK_MODE)->SetSelection(s.neckMode);
    ProcessChoice(this, IDC_MAX_ROCK)->SetSelection(s.maxRock);
    ProcessChoice(this, IDC_WASTE_START)->SetSelection(s.wasteStart);
    CheckDlgButton(IDC_NEW_SINKER, s.newSinker);
}

// Collects every field the page shows except drawoutLine, which keeps its default and must be
// filled in by the caller, because reading it can fail. A list without a selection yields
// wxNOT_FOUND (-1), which is passed on as it is.
ProcessSettings CProcessPage::ReadSettings() const {
    ProcessSettings s;
    s.bindOff = ProcessChoice(this, IDC_BIND_OFF)->GetSelection();
    s.drawout = IsDlgButtonChecked(IDC_DRAWOUT) != 0;
    s.doubleMiss = IsDlgButtonChecked(IDC_DOUBLE_MISS) != 0;
    s.selvedgeCount = IsDlgButtonChecked(IDC_SELVEDGE_COUNT) != 0;
    s.autoNeck = IsDlgButtonChecked(IDC_AUTO_NECK) != 0;
    s.decMiss = IsDlgButtonChecked(IDC_DEC_MISS) != 0;
    s.neckSplit = IsDlgButtonChecked(IDC_NECK_SPLIT) != 0;
    // Read even while the list is disabled, so the roller choice survives switching row splitting
    // off.
    s.rollers = ProcessChoice(this, IDC_ROLLERS)->GetSelection();
    s.neckMode = ProcessChoice(this, IDC_NECK_MODE)->GetSelection();
    s.maxRock = ProcessChoice(this, IDC_MAX_ROCK)->GetSelection();
    s.wasteStart = ProcessChoice(this, IDC_WASTE_START)->GetSelection();
    s.newSinker = IsDlgButtonChecked(IDC_NEW_SINKER) != 0;
    return s;
}

// Combines the fields from ReadSettings with the row number, which is read separately so that a
// bad number cannot hold back the rest.
void CProcessPage::SaveSettings() {
    zt::Settings& settings = TheSettings();
    ProcessSettings s = ReadSettings();
    // The framework's message for a row count that is not a number; the stored one stays.
    zt::ui::CDataExchange dx(this, true);
    int32_t line = 0;
    zt::ui::DDX_Text(&dx, IDC_DRAWOUT_LINE, line);
    // After a failure `line` cannot be relied on, so the stored number is written back. With 12
    // stored, typing "20" saves 20, while "abc" saves 12 again.
    s.drawoutLine = dx.Failed() ? settings.Int(setting::kInitDataDrawoutLine) : line;
    SaveProcessSettings(s, settings);
}

// Follows the user's clicks on the split box. Only the enabled state changes; the selected roller
// item stays.
void CProcessPage::OnSplitRows() {
    EnableDlgItem(IDC_ROLLERS, IsDlgButtonChecked(IDC_NECK_SPLIT) != 0);
}

}  // namespace korvane
