#include "korvane/dialogs/struct_page.h"

#include <initializer_list>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>

#include "korvane/dialogs/spin_steps.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr char kSection[] = "Compile";

wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

wxChoice* ChoiceOf(const wxWindow* page, int id) { return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, id)); }

void Fill(wxChoice* choice, std::initializer_list<const char*> items) {
    for (const char* item : items) choice->Append(Utf8(item));
}

// A stored value outside the list leaves it without a selection.
void Select(wxChoice* choice, int index) {
    choice->SetSelection(index >= 0 && index < static_cast<int>(choice->GetCount()) ? index : wxNOT_FOUND);
}

// A labelled row of a group box: the label, then the control.
void AddRow(wxFlexGridSizer* grid, wxWindow* box, const char* label, wxWindow* control) {
    grid->Add(NewLabel(box, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0, wxEXPAND);
}

wxFlexGridSizer* NewGrid() {
    auto* grid = new wxFlexGridSizer(2, wxSize(6, 3));
    grid->AddGrowableCol(1);
    return grid;
}

}  // namespace

CStructPage::CStructPage(wxWindow* parent)
    : ZtDialog(parent, wxID_ANY), ini_(zt::ProgramPath("zt.ini")) {
    auto* tuck = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("吊目"));
    wxWindow* tuckBox = tuck->GetStaticBox();
    auto* interval = new wxBoxSizer(wxHORIZONTAL);
    interval->Add(NewEdit(tuckBox, IDC_TUCK_INTERVAL, true), 0, wxALIGN_CENTER_VERTICAL);
    auto* spin = new wxSpinButton(tuckBox, IDC_TUCK_INTERVAL_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    interval->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    interval->Add(NewLabel(tuckBox, "(0禁止吊目)"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    auto* tuckGrid = NewGrid();
    tuckGrid->Add(NewLabel(tuckBox, "提花吊目间距"), 0, wxALIGN_CENTER_VERTICAL);
    tuckGrid->Add(interval);
    AddRow(tuckGrid, tuckBox, "吊目方式", new wxChoice(tuckBox, IDC_TUCK_MODE));
    AddRow(tuckGrid, tuckBox, "纱嘴打结", new wxChoice(tuckBox, IDC_YARN_KNOT_MODE));
    tuck->Add(tuckGrid, 0, wxEXPAND | wxALL, 3);

    auto* sections = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("定制段数"));
    wxWindow* sectionBox = sections->GetStaticBox();
    auto* sectionGrid = NewGrid();
    AddRow(sectionGrid, sectionBox, "空跑", new wxChoice(sectionBox, IDC_SPEED));
    AddRow(sectionGrid, sectionBox, "莱卡", new wxChoice(sectionBox, IDC_TFLW_TUCK));
    AddRow(sectionGrid, sectionBox, "纱嘴打结度目", new wxChoice(sectionBox, IDC_YARN_KNOT_DUMU));
    AddRow(sectionGrid, sectionBox, "翻针+ 编织高罗拉", new wxChoice(sectionBox, IDC_KNIT_PLUS));
    sections->Add(sectionGrid, 0, wxEXPAND | wxALL, 3);
    sections->Add(new wxCheckBox(sectionBox, IDC_YARN_DUMU, Utf8("启用纱嘴度目分段")), 0, wxALL, 3);

    auto* safety = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("安全距离(单位: 针)"));
    wxWindow* safetyBox = safety->GetStaticBox();
    auto* safetyGrid = NewGrid();
    AddRow(safetyGrid, safetyBox, "纱嘴避让", NewEdit(safetyBox, IDC_AVOID_LENGTH, false));
    AddRow(safetyGrid, safetyBox, "引踏夏(嵌花)", NewEdit(safetyBox, IDC_SAFE_DISTANCE, true));
    safety->Add(safetyGrid, 0, wxEXPAND | wxALL, 3);

    auto* advanced = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("高级"));
    wxWindow* advancedBox = advanced->GetStaticBox();
    auto* advancedGrid = NewGrid();
    AddRow(advancedGrid, advancedBox, "分别翻针", new wxChoice(advancedBox, IDC_TRAN_MODE));
    advanced->Add(advancedGrid, 0, wxEXPAND | wxALL, 3);
    advanced->Add(new wxCheckBox(advancedBox, IDC_NEW_JAC, Utf8("尝试新背台")), 0, wxALL, 3);

    auto* jacquard = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("提花/嵌花"));
    wxWindow* jacquardBox = jacquard->GetStaticBox();
    jacquard->Add(new wxCheckBox(jacquardBox, IDC_TUCK_1X1, Utf8("吊目隔1针")), 0, wxALL, 3);
    auto* jacquardGrid = NewGrid();
    AddRow(jacquardGrid, jacquardBox, "局部提花吊目符号", new wxChoice(jacquardBox, IDC_SPREAD_TUCK_COLOR));
    AddRow(jacquardGrid, jacquardBox, "莱卡行数", new wxChoice(jacquardBox, IDC_LAIKA_LINE));
    AddRow(jacquardGrid, jacquardBox, "莱卡吊目方式", new wxChoice(jacquardBox, IDC_LAIKA_TUCK_MODE));
    jacquard->Add(jacquardGrid, 0, wxEXPAND | wxALL, 3);
    jacquard->Add(new wxCheckBox(jacquardBox, IDC_DOT_TUCK, Utf8("嵌花吊线禁止吊目")), 0, wxALL, 3);
    auto* delayGrid = NewGrid();
    AddRow(delayGrid, jacquardBox, "纱嘴带出等待转数", NewEdit(jacquardBox, IDC_YARN_DELAY, true));
    jacquard->Add(delayGrid, 0, wxEXPAND | wxALL, 3);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(tuck, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(sections, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(safety, 0, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxCheckBox(this, IDC_RDF_SPECIAL, Utf8("启用直选针后翻前特殊度目段")), 0, wxALIGN_RIGHT | wxBOTTOM, 6);
    right->Add(advanced, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(jacquard, 0, wxEXPAND);
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(left, 0, wxALL, 6);
    page->Add(right, 0, wxTOP | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(page);

    BindSpinToEdit(*spin, *this, IDC_TUCK_INTERVAL, 0, 255);
    InitDialog();
}

void CStructPage::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Text(dx, IDC_SAFE_DISTANCE, maxRange_);
    zt::ui::DDX_Text(dx, IDC_AVOID_LENGTH, hllwLen_);
    zt::ui::DDX_Text(dx, IDC_TUCK_INTERVAL, tuckInterval_);
}

bool CStructPage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    auto read = [this](const char* key, int def) { return zt::GetPrivateProfileInt(kSection, key, def, ini_); };
    maxRange_ = read("MaxRange", 3);
    tuckInterval_ = static_cast<uint8_t>(read("TuckInterval", 6));
    flwLen_ = read("FlwLen", 3);

    wxChoice* tuckMode = ChoiceOf(this, IDC_TUCK_MODE);
    Fill(tuckMode, {"吊目", "吊目落布", "编织", "编织落布", "1x1", "四平吊目"});
    Select(tuckMode, read("TUCKMODE", 1) - 1);
    wxChoice* knotMode = ChoiceOf(this, IDC_YARN_KNOT_MODE);
    Fill(knotMode, {"吊目", "编织", "编织吊目"});
    Select(knotMode, read("YARNKNOTMODE", 0));

    wxChoice* speed = ChoiceOf(this, IDC_SPEED);
    wxChoice* knitPlus = ChoiceOf(this, IDC_KNIT_PLUS);
    wxChoice* tflwTuck = ChoiceOf(this, IDC_TFLW_TUCK);
    wxChoice* knotDumu = ChoiceOf(this, IDC_YARN_KNOT_DUMU);
    for (int i = 0; i <= 32; ++i) {
        const wxString number = wxString::Format("%d", i);
        speed->Append(i == 0 ? Utf8(LoadString(IDS_STRING40709)) : number);
        knitPlus->Append(i == 0 ? Utf8(LoadString(IDS_STRING40707))
                         : i == 1 ? Utf8(LoadString(IDS_STRING40708))
                                  : number);
        if (i > 0) {
            tflwTuck->Append(number);
            knotDumu->Append(number);
        }
    }
    Select(speed, read("Speed", 0));
    Select(knitPlus, read("KNITPLUS", 0));
    // Written as TFLWTUCK: key names match whatever their case.
    Select(tflwTuck, read("TFLWTUCk", 31) - 1);
    Select(knotDumu, read("YARNKNOTDUMU", 21) - 1);

    hllwLen_ = read("HllwLen", 16);
    ShowDlgItem(IDC_RDF_SPECIAL, false);

    CheckDlgButton(IDC_NEW_JAC, read("NEW_JAC", 0));
    CheckDlgButton(IDC_TUCK_1X1, read("1X1_TUCK", 0));
    SetDlgItemText(IDC_YARN_DELAY, zt::GetPrivateProfileString(kSection, "TFLWYARNDELAY", "0", ini_));
    CheckDlgButton(IDC_YARN_DUMU, read("YARNDUMU", 0));

    wxChoice* spread = ChoiceOf(this, IDC_SPREAD_TUCK_COLOR);
    Fill(spread, {"自动", "前吊目"});
    Select(spread, read("TFLWSPREADTUCKCOLOR", 0));
    wxChoice* laikaLine = ChoiceOf(this, IDC_LAIKA_LINE);
    Fill(laikaLine, {"1", "2"});
    Select(laikaLine, read("LAIKA_LINE", 1) == 2 ? 1 : 0);
    wxChoice* tranMode = ChoiceOf(this, IDC_TRAN_MODE);
    Fill(tranMode, {"正常", "重复接针", "重复翻针"});
    Select(tranMode, read("TRAN_MODE", 0));
    CheckDlgButton(IDC_DOT_TUCK, read("DOT_TUCK", 1));
    wxChoice* laikaTuck = ChoiceOf(this, IDC_LAIKA_TUCK_MODE);
    Fill(laikaTuck, {"吊目", "四平吊目"});
    Select(laikaTuck, read("LAIKA_TUCK_MODE", 0));

    UpdateData(false);
    return true;
}

void CStructPage::SaveSettings() {
    // A refused field keeps its previous value; the save goes on.
    UpdateData(true);
    auto write = [this](const char* key, int value) {
        zt::WritePrivateProfileString(kSection, key, std::to_string(value), ini_);
    };
    auto selected = [this](int id) { return ChoiceOf(this, id)->GetSelection(); };
    write("MaxRange", maxRange_);
    write("TuckInterval", tuckInterval_);
    write("TUCKMODE", selected(IDC_TUCK_MODE) + 1);
    write("FlwLen", flwLen_);
    write("Speed", selected(IDC_SPEED));
    write("KNITPLUS", selected(IDC_KNIT_PLUS));
    write("TFLWTUCK", selected(IDC_TFLW_TUCK) + 1);
    write("YARNKNOTDUMU", selected(IDC_YARN_KNOT_DUMU) + 1);
    write("YARNKNOTMODE", selected(IDC_YARN_KNOT_MODE));
    write("HllwLen", hllwLen_);
    write("1X1_TUCK", static_cast<int>(IsDlgButtonChecked(IDC_TUCK_1X1)));
    zt::WritePrivateProfileString(kSection, "TFLWYARNDELAY", GetDlgItemText(IDC_YARN_DELAY), ini_);
    write("YARNDUMU", static_cast<int>(IsDlgButtonChecked(IDC_YARN_DUMU)));
    write("NEW_JAC", static_cast<int>(IsDlgButtonChecked(IDC_NEW_JAC)));
    write("TFLWSPREADTUCKCOLOR", selected(IDC_SPREAD_TUCK_COLOR));
    write("LAIKA_LINE", selected(IDC_LAIKA_LINE) + 1);
    write("TRAN_MODE", selected(IDC_TRAN_MODE));
    write("DOT_TUCK", static_cast<int>(IsDlgButtonChecked(IDC_DOT_TUCK)));
    write("LAIKA_TUCK_MODE", selected(IDC_LAIKA_TUCK_MODE));
    UpdateData(false);
}

}  // namespace korvane
