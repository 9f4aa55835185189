#include "korvane/dialogs/general_page.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "korvane/dialogs/spin_steps.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/grid_pens.h"
#include "platform/ui/colour.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// The auto-save interval's arrows count 0 to a day of minutes.
constexpr long kMaxAutoTime = 24 * 60;

std::string IniPath() { return zt::ProgramPath("zt.ini"); }

wxString Utf8(const char* text) { return wxString::FromUTF8(text); }

int32_t ReadInt(const char* section, const char* key) {
    return zt::GetPrivateProfileInt(section, key, 0, IniPath());
}

void Write(const char* section, const char* key, const std::string& value) {
    zt::WritePrivateProfileString(section, key, value, IniPath());
}

// The leading decimal number of a text, as the settings' readers take it; 0 when there
// is none.
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// A framed colour field; the page fills it and takes its clicks.
wxWindow* MakeSwatch(wxWindow* parent, int id) {
    return new wxWindow(parent, id, wxDefaultPosition, wxSize(40, 18), wxBORDER_SIMPLE);
}

// A swatch with its label before it.
wxBoxSizer* Labelled(wxWindow* parent, const char* label, wxWindow* field) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, Utf8(label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

}  // namespace

CGeneralPage::CGeneralPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    const wxSize editSize(60, -1);

    auto* operation = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("操作设置"));
    wxWindow* box = operation->GetStaticBox();
    operation->Add(new wxCheckBox(box, IDC_RIGHT_DRAG, Utf8("按住右键不放拖动平面")), 0, wxALL, 3);
    operation->Add(new wxCheckBox(box, IDC_AUTO_FILL, Utf8("开新档时自动填充功能条")), 0, wxALL, 3);

    auto* grid = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("网格颜色"));
    box = grid->GetStaticBox();
    grid->Add(Labelled(box, "内网格颜色", MakeSwatch(box, IDC_IN_GRID)), 0, wxALL, 3);
    grid->Add(Labelled(box, "外网格颜色", MakeSwatch(box, IDC_OUT_GRID)), 0, wxALL, 3);
    grid->Add(new wxButton(box, IDC_DEFAULT_COLORS, Utf8("恢复默认")), 0, wxALL, 3);

    auto* save = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("保存"));
    box = save->GetStaticBox();
    auto* files = new wxBoxSizer(wxHORIZONTAL);
    files->Add(new wxCheckBox(box, IDC_SAVE_STP, Utf8("度目")), 0, wxALL, 3);
    files->Add(new wxCheckBox(box, IDC_SAVE_SPEED, Utf8("速度")), 0, wxALL, 3);
    files->Add(new wxCheckBox(box, IDC_SAVE_YRN, Utf8("纱嘴停放点")), 0, wxALL, 3);
    files->Add(new wxCheckBox(box, IDC_SAVE_ALL, Utf8("全部")), 0, wxALL, 3);
    save->Add(files);
    auto* autoTime = new wxBoxSizer(wxHORIZONTAL);
    autoTime->Add(new wxStaticText(box, wxID_ANY, Utf8("自动保存时间间隔")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    autoTime->Add(new wxTextCtrl(box, IDC_AUTO_TIME, wxString(), wxDefaultPosition, editSize), 0,
                  wxALIGN_CENTER_VERTICAL);
    auto* spin = new wxSpinButton(box, IDC_AUTO_TIME_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    autoTime->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    autoTime->Add(new wxStaticText(box, wxID_ANY, Utf8("分钟")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    save->Add(autoTime, 0, wxALL, 3);

    auto* newDoc = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("开档设置"));
    box = newDoc->GetStaticBox();
    newDoc->Add(new wxRadioButton(box, IDC_MANUAL_NEW, Utf8("手动开档"), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP),
                0, wxALL, 3);
    newDoc->Add(new wxRadioButton(box, IDC_AUTO_NEW, Utf8("自动开档")), 0, wxALL, 3);
    auto* fields = new wxFlexGridSizer(2, 3, 6);
    const auto addField = [&](const char* label, wxTextCtrl* edit) {
        fields->Add(new wxStaticText(box, wxID_ANY, Utf8(label)), 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(edit);
    };
    addField("行数", new wxTextCtrl(box, IDC_ROWS, wxString(), wxDefaultPosition, editSize));
    addField("列数", new wxTextCtrl(box, IDC_COLS, wxString(), wxDefaultPosition, editSize));
    addField("新开档的色码", new wxTextCtrl(box, IDC_COLOR, wxString(), wxDefaultPosition, editSize));
    addField("度目补正锁定", new wxTextCtrl(box, IDC_DUMU_BUZHENG, wxString(), wxDefaultPosition, editSize, 0,
                                          wxTextValidator(wxFILTER_DIGITS)));
    newDoc->Add(fields, 0, wxALL, 3);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(operation, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(save, 0, wxEXPAND);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxALL, 6);
    columns->Add(newDoc, 0, wxALL, 6);
    SetSizerAndFit(columns);

    for (const int id : {IDC_IN_GRID, IDC_OUT_GRID}) {
        GetDlgItem(id)->Bind(wxEVT_LEFT_UP, [this, id](wxMouseEvent&) { OnPickColor(id); });
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestoreDefaults(); }, IDC_DEFAULT_COLORS);
    BindSpinSteps(*spin, [this](int delta) {
        const long minutes = std::clamp(LeadingNumber(GetDlgItemText(IDC_AUTO_TIME)) + delta, 0L, kMaxAutoTime);
        SetDlgItemText(IDC_AUTO_TIME, std::to_string(minutes));
    });
    InitDialog();
}

bool CGeneralPage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    m_crInGrid = static_cast<zt::COLORREF>(ReadInt("GridColor", "InGrid"));
    m_crOutGrid = static_cast<zt::COLORREF>(ReadInt("GridColor", "OutGrid"));
    CheckRadioButton(IDC_MANUAL_NEW, IDC_AUTO_NEW,
                     ReadInt("NewDocument", "Auto") != 0 ? IDC_AUTO_NEW : IDC_MANUAL_NEW);
    SetDlgItemText(IDC_ROWS, std::to_string(static_cast<uint16_t>(ReadInt("NewDocument", "Rows"))));
    SetDlgItemText(IDC_COLS, std::to_string(static_cast<uint16_t>(ReadInt("NewDocument", "Cols"))));
    SetDlgItemText(IDC_COLOR, std::to_string(static_cast<uint8_t>(ReadInt("NewDocument", "Color"))));
    ShowDlgItem(IDC_SAVE_ALL, false);
    CheckDlgButton(IDC_SAVE_SPEED, ReadInt("Save", "Speed") != 0);
    CheckDlgButton(IDC_SAVE_STP, ReadInt("Save", "Stp") != 0);
    CheckDlgButton(IDC_SAVE_YRN, ReadInt("Save", "Yrn") != 0);
    SetDlgItemText(IDC_AUTO_TIME, std::to_string(ReadInt("Save", "AutoTime")));
    const CMainFrame* frame = GetMainFrame();
    CheckDlgButton(IDC_RIGHT_DRAG, frame != nullptr && (frame->GetDisplayFlags() & kRightDragPans) != 0);
    CheckDlgButton(IDC_AUTO_FILL, ReadInt("AutoFill", "AutoFill") != 0);
    SetDlgItemText(IDC_DUMU_BUZHENG, std::to_string(static_cast<uint8_t>(ReadInt("AutoFill", "DumuBuzheng"))));
    DrawSwatches();
    return true;
}

void CGeneralPage::SaveSettings() {
    const auto checked = [this](int id) { return std::to_string(IsDlgButtonChecked(id)); };
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr) {
        const uint32_t flags = frame->GetDisplayFlags() & ~kRightDragPans;
        frame->SetDisplayFlags(IsDlgButtonChecked(IDC_RIGHT_DRAG) != 0 ? flags | kRightDragPans : flags);
    }
    Write("AutoFill", "AutoFill", checked(IDC_AUTO_FILL));
    Write("AutoFill", "DumuBuzheng", GetDlgItemText(IDC_DUMU_BUZHENG));
    Write("GridColor", "InGrid", std::to_string(static_cast<int32_t>(m_crInGrid)));
    Write("GridColor", "OutGrid", std::to_string(static_cast<int32_t>(m_crOutGrid)));
    // The views draw their grids with the pens of zt.ini: the open ones take them now.
    if (frame != nullptr) {
        for (const auto& document : frame->GetDocManager().GetDocuments())
            document->UpdateAllViews(nullptr, kHintGridColors);
    }
    Write("NewDocument", "Auto", checked(IDC_AUTO_NEW));
    Write("NewDocument", "Rows", GetDlgItemText(IDC_ROWS));
    Write("NewDocument", "Cols", GetDlgItemText(IDC_COLS));
    Write("NewDocument", "Color", GetDlgItemText(IDC_COLOR));
    Write("Save", "Speed", checked(IDC_SAVE_SPEED));
    Write("Save", "Stp", checked(IDC_SAVE_STP));
    Write("Save", "Yrn", checked(IDC_SAVE_YRN));
    const std::string autoTime = GetDlgItemText(IDC_AUTO_TIME);
    Write("Save", "AutoTime", autoTime);
    // As at start-up, only a positive interval saves.
    if (frame != nullptr) frame->StartAutoSave(LeadingNumber(autoTime));
}

void CGeneralPage::DrawSwatches() {
    for (const auto& [id, colour] : {std::pair{IDC_IN_GRID, m_crInGrid}, std::pair{IDC_OUT_GRID, m_crOutGrid}}) {
        wxWindow* swatch = GetDlgItem(id);
        swatch->SetBackgroundColour(zt::ui::ToWxColour(colour));
        swatch->Refresh();
    }
}

void CGeneralPage::OnPickColor(int id) {
    const zt::ui::ColourDialogAnswer answer = zt::ui::DialogRunner::RunColourDialog({this, std::nullopt});
    if (answer.button != wxID_OK) return;
    (id == IDC_OUT_GRID ? m_crOutGrid : m_crInGrid) = zt::ui::ToColorRef(answer.colour);
    DrawSwatches();
}

void CGeneralPage::OnRestoreDefaults() {
    m_crInGrid = zt::RGB(0, 100, 0);
    m_crOutGrid = zt::RGB(100, 0, 0);
    DrawSwatches();
}

}  // namespace korvane
