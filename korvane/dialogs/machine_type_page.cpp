/*
 * Shows the compile options as radios, check boxes and two lists, and writes them back on request.
 * Loading runs from Reload through LoadMachineTypeSettings to ShowSettings; saving runs the other
 * way, from ReadSettings to SaveMachineTypeSettings. A MachineTypeSettings value is all that
 * passes between controls and storage, so a new option needs a line in both ShowSettings and
 * ReadSettings. The click handlers only adjust other controls while the user works; nothing is
 * stored until SaveSettings is called.
 */
#include "korvane/dialogs/machine_type_page.h"

#include <iterator>
#include <string>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/frame/main_frame.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

// Links a radio's control id to the value stored for it. The table is needed because the value is
// not simply the distance from the first id: IDC_ZT_NEW is 1242 with value 5, and IDC_SYSTEM_2P2
// is 1241 with value 0.
struct RadioValue {
    int id;
    int value;
};

// Controller type and machine kind of each radio, in the order the page shows them.
constexpr RadioValue kControllers[] = {
    {CMachineTypePage::IDC_ZT, 0},        {CMachineTypePage::IDC_ZT_NEW, 5},
    {CMachineTypePage::IDC_TARVEL1, 1},   {CMachineTypePage::IDC_TARVEL206, 2},
    {CMachineTypePage::IDC_TARVEL501, 3},
};
// Entry i labels the radio in kControllers[i], so the two arrays must keep the same length and
// order.
constexpr const char* kControllerLabels[] = {"ZT", "ZT 新一代", "tarvel1.0", "Tarvel2.06", "Tarvel5.01"};
constexpr RadioValue kSystems[] = {
    {CMachineTypePage::IDC_SYSTEM_2, 2},  {CMachineTypePage::IDC_SYSTEM_1P1, 1},
    {CMachineTypePage::IDC_SYSTEM_3, 3},  {CMachineTypePage::IDC_SYSTEM_4, 4},
    {CMachineTypePage::IDC_SYSTEM_2P2, 0},
};
// Matched to kSystems by position in the same way.
constexpr const char* kSystemLabels[] = {"2 口", "1+1 口", "3 口", "4 口", "2+2 口"};

wxCheckBox* NewCheck(wxWindow* parent, int id, const char* label) {
    return new wxCheckBox(parent, id, wxString::FromUTF8(label));
}

wxStaticBoxSizer* NewGroup(wxWindow* parent, const char* title) {
    return new wxStaticBoxSizer(wxVERTICAL, parent, wxString::FromUTF8(title));
}

// The global option word, or null without a main frame.
uint32_t* GlobalFlags() {
    CMainFrame* frame = GetMainFrame();
    // Points at the frame's own word, not at a copy, so a write through the pointer reaches the
    // frame. The pointer must not be kept beyond the frame's life.
    return frame != nullptr ? &frame->ViewFlags() : nullptr;
}

}  // namespace

CMachineTypePage::CMachineTypePage(wxWindow* parent, CKorvaneDoc* doc)
    : ZtDialog(parent, wxID_ANY), doc_(doc) {
    auto* controllers = NewGroup(this, "横机类型");
    for (size_t i = 0; i < std::size(kControllers); ++i) {
        controllers->Add(NewRadio(controllers->GetStaticBox(), kControllers[i].id, kControllerLabels[i], i == 0),
                         0, wxALL, 3);
    }

    auto* systems = NewGroup(this, "系统类型");
    // Controls of a group take its static box as parent, not the page, which is how wxWidgets
    // wants the contents of a static box sizer to be created.
    wxWindow* systemBox = systems->GetStaticBox();
    auto* systemGrid = new wxFlexGridSizer(2, wxSize(12, 2));
    for (size_t i = 0; i < std::size(kSystems); ++i) {
        systemGrid->Add(NewRadio(systemBox, kSystems[i].id, kSystemLabels[i], i == 0), 0, wxALL, 2);
    }
    // Five radios leave the last row of the two-column grid half full; this cell completes it so
    // that the check boxes begin on a row of their own.
    systemGrid->AddSpacer(0);
    const std::pair<int, const char*> systemChecks[] = {
        {IDC_CLOSE_RIGHT, "关闭右系统"}, {IDC_RDF, "直选"},     {IDC_SHOE_KNIT, "鞋样"},
        {IDC_CLOSE_LEFT, "关闭左系统"},  {IDC_VARIABLE_PITCH, "1x1变针距"}, {IDC_SINKER4, "4 辛克"},
    };
    // The grid fills row by row, so the order of systemChecks decides the places: entries 0 and 1
    // share the first row, 2 and 3 the next.
    for (const auto& [id, label] : systemChecks) systemGrid->Add(NewCheck(systemBox, id, label), 0, wxALL, 2);
    systems->Add(systemGrid, 0, wxALL, 2);

    auto* machine = NewGroup(this, "机型");
    wxWindow* machineBox = machine->GetStaticBox();
    auto* machineGrid = new wxFlexGridSizer(2, wxSize(6, 4));
    m_cbMachineLength = new wxChoice(machineBox, IDC_MACHINE_LENGTH);
    m_cbGauge = new wxChoice(machineBox, IDC_GAUGE);
    machineGrid->Add(NewLabel(machineBox, "机长"), 0, wxALIGN_CENTER_VERTICAL);
    machineGrid->Add(m_cbMachineLength);
    machineGrid->Add(NewLabel(machineBox, "织针号"), 0, wxALIGN_CENTER_VERTICAL);
    machineGrid->Add(m_cbGauge);
    machine->Add(machineGrid, 0, wxALL, 3);

    auto* advanced = NewGroup(this, "高级选项");
    const std::pair<int, const char*> advancedChecks[] = {
        {IDC_NO_KNIT_WITH_TRANSFER, "禁止编织+翻针"},
        {IDC_GAUZE_LOCK, "纱嘴锁定"},
        {IDC_MACHINE_DROP, "自动行定落布"},
        {IDC_OPTIMIZE, "尝试优化"},
        {IDC_DROP_FOR_TRANSFER, "翻针后空闲时打开针舌"},
        {IDC_AUTO_ADD_NEEDLE, "自动加针"},
        {IDC_FOUR_PLAIN_TRANSFER, "四平+翻针+#位"},
        {IDC_CLOSE_AFTER_SUCCESS, "解译成功后自动关闭对话框"},
    };
    for (const auto& [id, label] : advancedChecks) {
        advanced->Add(NewCheck(advanced->GetStaticBox(), id, label), 0, wxALL, 2);
    }

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(controllers, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(machine, 0, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(systems, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(advanced, 0, wxEXPAND);
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(left, 0, wxALL, 6);
    page->Add(right, 0, wxTOP | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(page);

    for (const RadioValue& system : kSystems) {
        // The radios are children of the static box, but command events travel up the parent
        // chain, so a binding on the page receives them.
        Bind(wxEVT_RADIOBUTTON, [this, id = system.id](wxCommandEvent&) { OnSystemsClicked(id); }, system.id);
    }
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCloseLeftClicked(); }, IDC_CLOSE_LEFT);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCloseRightClicked(); }, IDC_CLOSE_RIGHT);
    // Must follow the creation of all controls, because OnInitDialog fills the two lists and then
    // sets every option.
    InitDialog();
}

bool CMachineTypePage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // The settings hold list positions, so the entries must be appended in table order, and before
    // Reload selects one of them.
    for (const int inches : kMachineLengths) m_cbMachineLength->Append(std::to_string(inches) + "\"");
    for (const int gauge : kGauges) m_cbGauge->Append(std::to_string(gauge) + "G");
    Reload();
    return true;
}

void CMachineTypePage::Reload() {
    // As made: the closable systems enabled, one system with its partner then not.
    EnableDlgItem(IDC_CLOSE_LEFT, true);
    // ShowSettings only ever disables these two boxes. Without enabling them here, a page that
    // last showed kind 1 would keep them disabled for a kind that can close a system.
    EnableDlgItem(IDC_CLOSE_RIGHT, true);
    const uint32_t* global = GlobalFlags();
    // Without a main frame the option word counts as 0.
    ShowSettings(LoadMachineTypeSettings(doc_, global != nullptr ? *global : 0, TheSettings()));
}

void CMachineTypePage::ShowSettings(const MachineTypeSettings& s) {
    for (const RadioValue& r : kControllers) {
        // A value found in no table row, such as 4, checks nothing here and leaves the radios as
        // they are.
        if (r.value == s.controller) CheckDlgButton(r.id, 1);
    }
    for (const RadioValue& r : kSystems) {
        if (r.value == s.kind) CheckDlgButton(r.id, 1);
    }
    CheckDlgButton(IDC_RDF, s.rdf);
    CheckDlgButton(IDC_CLOSE_LEFT, s.closeLeft);
    CheckDlgButton(IDC_CLOSE_RIGHT, s.closeRight);
    CheckDlgButton(IDC_VARIABLE_PITCH, s.variablePitch);
    CheckDlgButton(IDC_SINKER4, s.sinker4);
    // One system with its partner: neither can be closed.
    if (s.kind == 1) {
        EnableDlgItem(IDC_CLOSE_LEFT, false);
        EnableDlgItem(IDC_CLOSE_RIGHT, false);
    }
    // Both values are positions in the lists, not inches or gauge numbers; -1 (wxNOT_FOUND) means
    // no selection.
    m_cbMachineLength->SetSelection(s.lengthIndex);
    m_cbGauge->SetSelection(s.gaugeIndex);
    CheckDlgButton(IDC_OPTIMIZE, s.optimize);
    CheckDlgButton(IDC_CLOSE_AFTER_SUCCESS, s.closeAfterSuccess);
    CheckDlgButton(IDC_MACHINE_DROP, s.machineDrop);
    CheckDlgButton(IDC_NO_KNIT_WITH_TRANSFER, s.noKnitWithTransfer);
    CheckDlgButton(IDC_FOUR_PLAIN_TRANSFER, s.fourPlainTransfer);
    CheckDlgButton(IDC_GAUZE_LOCK, s.gauzeLock);
    CheckDlgButton(IDC_SHOE_KNIT, s.shoeKnit);
    CheckDlgButton(IDC_DROP_FOR_TRANSFER, s.dropForTransfer);
    CheckDlgButton(IDC_AUTO_ADD_NEEDLE, s.autoAddNeedle);
}

MachineTypeSettings CMachineTypePage::ReadSettings() const {
    MachineTypeSettings s;
    // The result if no controller radio is checked, which is also the value of IDC_ZT.
    s.controller = 0;
    for (const RadioValue& r : kControllers) {
        if (IsDlgButtonChecked(r.id)) s.controller = r.value;
    }
    // Likewise the fallback without a checked radio, equal to the value of IDC_SYSTEM_2P2.
    s.kind = 0;
    for (const RadioValue& r : kSystems) {
        if (IsDlgButtonChecked(r.id)) s.kind = r.value;
    }
    s.rdf = IsDlgButtonChecked(IDC_RDF) != 0;
    s.closeLeft = IsDlgButtonChecked(IDC_CLOSE_LEFT) != 0;
    s.closeRight = IsDlgButtonChecked(IDC_CLOSE_RIGHT) != 0;
    s.variablePitch = IsDlgButtonChecked(IDC_VARIABLE_PITCH) != 0;
    s.sinker4 = IsDlgButtonChecked(IDC_SINKER4) != 0;
    // With nothing selected, GetSelection gives -1, and that is passed on unchanged.
    s.lengthIndex = m_cbMachineLength->GetSelection();
    s.gaugeIndex = m_cbGauge->GetSelection();
    s.optimize = GetOptimize() != 0;
    s.closeAfterSuccess = GetCloseAfterSuccess() != 0;
    s.machineDrop = IsDlgButtonChecked(IDC_MACHINE_DROP) != 0;
    s.noKnitWithTransfer = GetNoKnitWithTransfer() != 0;
    s.fourPlainTransfer = IsDlgButtonChecked(IDC_FOUR_PLAIN_TRANSFER) != 0;
    s.gauzeLock = IsDlgButtonChecked(IDC_GAUZE_LOCK) != 0;
    s.shoeKnit = IsDlgButtonChecked(IDC_SHOE_KNIT) != 0;
    s.dropForTransfer = IsDlgButtonChecked(IDC_DROP_FOR_TRANSFER) != 0;
    s.autoAddNeedle = IsDlgButtonChecked(IDC_AUTO_ADD_NEEDLE) != 0;
    return s;
}

void CMachineTypePage::SaveSettings() {
    // Both doc_ and the flag pointer are handed over as they are, and either can be null, so
    // SaveMachineTypeSettings has to cope with that.
    SaveMachineTypeSettings(ReadSettings(), doc_, GlobalFlags(), TheSettings());
}

// Reads the check box as it stands now, not the stored option, so a click counts here even before
// SaveSettings has run.
int CMachineTypePage::GetOptimize() const { return static_cast<int>(IsDlgButtonChecked(IDC_OPTIMIZE)); }

int CMachineTypePage::GetCloseAfterSuccess() const {
    return static_cast<int>(IsDlgButtonChecked(IDC_CLOSE_AFTER_SUCCESS));
}

int CMachineTypePage::GetNoKnitWithTransfer() const {
    return static_cast<int>(IsDlgButtonChecked(IDC_NO_KNIT_WITH_TRANSFER));
}

void CMachineTypePage::OnSystemsClicked(int id) {
    // Four sinkers exist only on two-system machines.
    EnableDlgItem(IDC_SINKER4, id == IDC_SYSTEM_2);
    // The sinker box above follows the clicked id in any case; the two closing boxes change only
    // if that radio is really checked.
    if (!IsDlgButtonChecked(id)) return;
    // The same rule as in ShowSettings, where this radio appears as kind 1; the two places must
    // agree, or the boxes would differ between loading and clicking.
    const bool closable = id != IDC_SYSTEM_1P1;
    EnableDlgItem(IDC_CLOSE_LEFT, closable);
    EnableDlgItem(IDC_CLOSE_RIGHT, closable);
}

// Together with OnCloseRightClicked this keeps at most one side closed: with the left marked,
// marking the right clears the left. The other box is cleared whether the click set or removed the
// mark.
void CMachineTypePage::OnCloseLeftClicked() { CheckDlgButton(IDC_CLOSE_RIGHT, 0); }

void CMachineTypePage::OnCloseRightClicked() { CheckDlgButton(IDC_CLOSE_LEFT, 0); }

}  // namespace korvane
