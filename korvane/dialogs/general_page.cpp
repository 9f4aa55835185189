/*
 * Lays out the options page and moves its values between the controls and the settings.
 * DoDataExchange serves both directions: the page is loaded through it at the end of the
 * constructor, and SaveSettings runs it the other way before saving. Two kinds of value take their
 * own path. The grid colours live in members that the swatches merely display, and right-drag
 * panning is a display flag of the main frame, read in OnInitDialog and written in SaveSettings.
 */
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
#include "korvane/settings/zt_settings.h"
#include "platform/ui/colour.h"
#include "platform/ui/dialog_runner.h"

namespace korvane {
namespace {

// The auto-save interval's arrows count 0 to a day of minutes.
constexpr long kMaxAutoTime = 24 * 60;

wxString Utf8(const char* text) { return wxString::FromUTF8(text); }

// The leading decimal number of a text, as the settings' readers take it; 0 when there
// is none.
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// A swatch's colour, stored as the signed number of its COLORREF; a colour left as
// loaded keeps the stored text.
void ExchangeColour(zt::ui::CDataExchange* dx, zt::Settings& settings, zt::SettingKey key,
                    zt::COLORREF& colour) {
    // The cast brings the signed stored number into the unsigned type of the swatch's colour, so
    // that the comparison below is between like values.
    const auto stored = static_cast<zt::COLORREF>(settings.Int(key));
    if (!dx->m_bSaveAndValidate) {
        colour = stored;
    } else if (colour != stored) {
        // Queued rather than written at once, because a field further on may still be refused and
        // then nothing may have been taken. The value is copied into the closure; settings is held
        // by reference and must outlive the exchange.
        dx->Defer([&settings, key, value = static_cast<int32_t>(colour)] {
            settings.SetInt(key, value);
        });
    }
}

// A framed colour field; the page fills it and takes its clicks.
wxWindow* MakeSwatch(wxWindow* parent, int id) {
    return new wxWindow(parent, id, wxDefaultPosition, wxSize(40, 18), wxBORDER_SIMPLE);
}

// A swatch with its label before it.
wxBoxSizer* Labelled(wxWindow* parent, const char* label, wxWindow* field) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, Utf8(label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
             6);
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

}  // namespace

CGeneralPage::CGeneralPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    const wxSize editSize(60, -1);

    auto* operation = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("操作设置"));
    // The controls of a group are children of its static box, not of the page. The variable is
    // pointed at the next box before each further group is filled.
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
    autoTime->Add(new wxStaticText(box, wxID_ANY, Utf8("自动保存时间间隔")), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    autoTime->Add(new wxTextCtrl(box, IDC_AUTO_TIME, wxString(), wxDefaultPosition, editSize), 0,
                  wxALIGN_CENTER_VERTICAL);
    auto* spin =
        new wxSpinButton(box, IDC_AUTO_TIME_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    autoTime->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    autoTime->Add(new wxStaticText(box, wxID_ANY, Utf8("分钟")), 0,
                  wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    save->Add(autoTime, 0, wxALL, 3);

    auto* newDoc = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("开档设置"));
    box = newDoc->GetStaticBox();
    // wxRB_GROUP opens the group and the next radio button joins it, so checking one clears the
    // other. Their ids must stay adjacent, as CheckRadioButton is given them as a range.
    newDoc->Add(new wxRadioButton(box, IDC_MANUAL_NEW, Utf8("手动开档"), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP),
                0, wxALL, 3);
    newDoc->Add(new wxRadioButton(box, IDC_AUTO_NEW, Utf8("自动开档")), 0, wxALL, 3);
    auto* fields = new wxFlexGridSizer(2, 3, 6);
    // Captures box by reference, so the labels go into the box current at the call, the same one
    // the edits are created in.
    const auto addField = [&](const char* label, wxTextCtrl* edit) {
        fields->Add(new wxStaticText(box, wxID_ANY, Utf8(label)), 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(edit);
    };
    addField("行数", new wxTextCtrl(box, IDC_ROWS, wxString(), wxDefaultPosition, editSize));
    addField("列数", new wxTextCtrl(box, IDC_COLS, wxString(), wxDefaultPosition, editSize));
    addField("新开档的色码",
             new wxTextCtrl(box, IDC_COLOR, wxString(), wxDefaultPosition, editSize));
    addField("度目补正锁定", new wxTextCtrl(box, IDC_DUMU_BUZHENG, wxString(), wxDefaultPosition,
                                            editSize, 0, wxTextValidator(wxFILTER_DIGITS)));
    newDoc->Add(fields, 0, wxALL, 3);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(operation, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(save, 0, wxEXPAND);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxALL, 6);
    columns->Add(newDoc, 0, wxALL, 6);
    SetSizerAndFit(columns);

    // Bound on each swatch itself, since mouse events do not propagate to the page; the id is
    // captured by value because the loop variable is gone when the click comes.
    for (const int id : {IDC_IN_GRID, IDC_OUT_GRID}) {
        GetDlgItem(id)->Bind(wxEVT_LEFT_UP, [this, id](wxMouseEvent&) { OnPickColor(id); });
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestoreDefaults(); }, IDC_DEFAULT_COLORS);
    BindSpinSteps(*spin, [this](int delta) {
        // The arrows work on the field's text, so a typed number is the starting point: an empty
        // field and one step up give 1, "1440" and a step up stay 1440, and "5000" and a step down
        // give 1440. Typing alone is not clamped here.
        const long minutes =
            std::clamp(LeadingNumber(GetDlgItemText(IDC_AUTO_TIME)) + delta, 0L, kMaxAutoTime);
        SetDlgItemText(IDC_AUTO_TIME, std::to_string(minutes));
    });
    // Must stay last: loading the page looks the controls up by id. During construction virtual
    // calls reach this class's overrides, not those of a class derived from it.
    InitDialog();
}

bool CGeneralPage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    ShowDlgItem(IDC_SAVE_ALL, false);
    const CMainFrame* frame = GetMainFrame();
    // Comes from the frame, not from the settings; without a frame the box is left unchecked.
    CheckDlgButton(IDC_RIGHT_DRAG,
                   frame != nullptr && (frame->GetDisplayFlags() & kRightDragPans) != 0);
    // Follows the base call, so that the swatches show the colours the load has put into the
    // members.
    DrawSwatches();
    return true;
}

void CGeneralPage::DoDataExchange(zt::ui::CDataExchange* dx) {
    using namespace setting;
    zt::Settings& settings = TheSettings();
    zt::ui::DDX_Setting(dx, IDC_AUTO_FILL, settings, kAutoFillAutoFill);
    ExchangeColour(dx, settings, kGridColorInGrid, m_crInGrid);
    ExchangeColour(dx, settings, kGridColorOutGrid, m_crOutGrid);
    zt::ui::DDX_Setting(dx, IDC_SAVE_STP, settings, kSaveStp);
    zt::ui::DDX_Setting(dx, IDC_SAVE_SPEED, settings, kSaveSpeed);
    zt::ui::DDX_Setting(dx, IDC_SAVE_YRN, settings, kSaveYrn);
    zt::ui::DDX_Setting(dx, IDC_AUTO_TIME, settings, kSaveAutoTime);
    // A new document is made by hand only when the stored value is 0, as it reads.
    const bool automatic = settings.Flag(kNewDocumentAuto);
    // The setting is written only when the choice differs from how the stored value reads. A
    // stored 2 reads as automatic and stays 2 as long as that button remains checked.
    if (!dx->m_bSaveAndValidate) {
        CheckRadioButton(IDC_MANUAL_NEW, IDC_AUTO_NEW, automatic ? IDC_AUTO_NEW : IDC_MANUAL_NEW);
    } else if (const bool checked = IsDlgButtonChecked(IDC_AUTO_NEW) != 0; checked != automatic) {
        dx->Defer([&settings, checked] { settings.SetInt(kNewDocumentAuto, checked ? 1 : 0); });
    }
    zt::ui::DDX_Setting(dx, IDC_ROWS, settings, kNewDocumentRows);
    zt::ui::DDX_Setting(dx, IDC_COLS, settings, kNewDocumentCols);
    zt::ui::DDX_Setting(dx, IDC_COLOR, settings, kNewDocumentColor);
    zt::ui::DDX_Setting(dx, IDC_DUMU_BUZHENG, settings, kAutoFillDumuBuzheng);
}

bool CGeneralPage::SaveSettings() {
    // A refused field ends the save here, before the settings are saved or the frame is touched.
    if (!UpdateData(true)) return false;
    // The qualification is needed: the member of the same name hides the function, and an
    // unqualified call would recurse.
    korvane::SaveSettings();
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr) return true;
    // The bit is cleared first and set again only if the box is checked, so the frame's other
    // display flags pass through unchanged.
    const uint32_t flags = frame->GetDisplayFlags() & ~kRightDragPans;
    frame->SetDisplayFlags(IsDlgButtonChecked(IDC_RIGHT_DRAG) != 0 ? flags | kRightDragPans
                                                                   : flags);
    // The open views' grid pens and the auto-save interval follow the settings' change
    // notice.
    return true;
}

void CGeneralPage::DrawSwatches() {
    // The list holds copies of both colours, so the order of the two pairs does not matter; each
    // id just has to stand beside its own member.
    for (const auto& [id, colour] :
         {std::pair{IDC_IN_GRID, m_crInGrid}, std::pair{IDC_OUT_GRID, m_crOutGrid}}) {
        wxWindow* swatch = GetDlgItem(id);
        swatch->SetBackgroundColour(zt::ui::ToWxColour(colour));
        // A new background colour shows only once the window is repainted.
        swatch->Refresh();
    }
}

void CGeneralPage::OnPickColor(int id) {
    const zt::ui::ColourDialogAnswer answer =
        zt::ui::DialogRunner::RunColourDialog({this, std::nullopt});
    // Left before the member is assigned, so the swatch keeps its colour. An accepted colour
    // changes the member and the swatch; the settings get it from ExchangeColour on saving.
    if (answer.button != wxID_OK) return;
    (id == IDC_OUT_GRID ? m_crOutGrid : m_crInGrid) = zt::ui::ToColorRef(answer.colour);
    DrawSwatches();
}

// Like a picked colour, these values stay in the page until it is saved.
void CGeneralPage::OnRestoreDefaults() {
    m_crInGrid = zt::RGB(0, 100, 0);
    m_crOutGrid = zt::RGB(100, 0, 0);
    DrawSwatches();
}

}  // namespace korvane
