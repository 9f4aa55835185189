/*
 * Lays out the compile page's controls and carries their values between the settings and the
 * screen. The constructor creates the controls, with the choice lists still empty, then starts
 * initialisation, where OnInitDialog fills the lists before the stored values are shown.
 * DoDataExchange is the single path for both directions. CheckSettings and SaveSettings both run
 * it in the saving direction, where writes are only queued; the difference is that SaveSettings
 * commits the queue and CheckSettings lets it go.
 */
#include "korvane/dialogs/struct_page.h"

#include <initializer_list>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/textentry.h>

#include "korvane/dialogs/spin_steps.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// Ties one control to the one setting it shows. DoDataExchange walks the table, so a further field
// of this kind needs a row here and a control in the constructor. "莱卡行数" has no row because its
// stored value is not its list index.
struct Field {
    int id;
    zt::SettingKey key;
};
// The fields bound to one key each; the numbers last, in the order they are checked.
constexpr Field kFields[] = {
    {CStructPage::IDC_TUCK_MODE, setting::kCompileTuckmode},
    {CStructPage::IDC_YARN_KNOT_MODE, setting::kCompileYarnknotmode},
    {CStructPage::IDC_SPEED, setting::kCompileSpeed},
    {CStructPage::IDC_KNIT_PLUS, setting::kCompileKnitplus},
    {CStructPage::IDC_TFLW_TUCK, setting::kCompileTflwtuck},
    {CStructPage::IDC_YARN_KNOT_DUMU, setting::kCompileYarnknotdumu},
    {CStructPage::IDC_SPREAD_TUCK_COLOR, setting::kCompileTflwspreadtuckcolor},
    {CStructPage::IDC_TRAN_MODE, setting::kCompileTranMode},
    {CStructPage::IDC_LAIKA_TUCK_MODE, setting::kCompileLaikaTuckMode},
    {CStructPage::IDC_NEW_JAC, setting::kCompileNewJac},
    {CStructPage::IDC_TUCK_1X1, setting::kCompile1x1Tuck},
    {CStructPage::IDC_YARN_DUMU, setting::kCompileYarndumu},
    {CStructPage::IDC_DOT_TUCK, setting::kCompileDotTuck},
    {CStructPage::IDC_SAFE_DISTANCE, setting::kCompileMaxRange},
    {CStructPage::IDC_AVOID_LENGTH, setting::kCompileHllwLen},
    {CStructPage::IDC_TUCK_INTERVAL, setting::kCompileTuckInterval},
    {CStructPage::IDC_YARN_DELAY, setting::kCompileTflwyarndelay},
};

// Gives null when the id is unknown or belongs to another kind of control. The callers here use
// the result directly, so the id must be one the constructor gave to a wxChoice.
wxChoice* ChoiceOf(const wxWindow* page, int id) { return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, id)); }

// Entries keep the order of the list, so an entry's index is its place in the braces; reordering
// the texts changes which index each one stands for.
void Fill(wxChoice* choice, std::initializer_list<const char*> items) {
    for (const char* item : items) choice->Append(zt::ui::Utf8(item));
}

// Two columns with gaps of 6 across and 3 down. The second column takes the spare width, which is
// what lets the expanded controls of AddLabelledRow line up at equal width.
wxFlexGridSizer* NewGrid() {
    auto* grid = new wxFlexGridSizer(2, wxSize(6, 3));
    grid->AddGrowableCol(1);
    return grid;
}

}  // namespace

// The controls of a group are children of its static box, not of the page, so the lookups by id
// from the page have to reach below its direct children.
CStructPage::CStructPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    auto* tuck = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("吊目"));
    wxWindow* tuckBox = tuck->GetStaticBox();
    // The edit, its arrows and the hint share one horizontal sizer so that together they fill a
    // single cell of the two-column grid.
    auto* interval = new wxBoxSizer(wxHORIZONTAL);
    interval->Add(NewEdit(tuckBox, IDC_TUCK_INTERVAL, true), 0, wxALIGN_CENTER_VERTICAL);
    auto* spin = new wxSpinButton(tuckBox, IDC_TUCK_INTERVAL_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    interval->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    interval->Add(NewLabel(tuckBox, "(0禁止吊目)"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    auto* tuckGrid = NewGrid();
    tuckGrid->Add(NewLabel(tuckBox, "提花吊目间距"), 0, wxALIGN_CENTER_VERTICAL);
    tuckGrid->Add(interval);
    AddLabelledRow(tuckGrid, tuckBox, "吊目方式", new wxChoice(tuckBox, IDC_TUCK_MODE));
    AddLabelledRow(tuckGrid, tuckBox, "纱嘴打结", new wxChoice(tuckBox, IDC_YARN_KNOT_MODE));
    tuck->Add(tuckGrid, 0, wxEXPAND | wxALL, 3);

    auto* sections = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("定制段数"));
    wxWindow* sectionBox = sections->GetStaticBox();
    auto* sectionGrid = NewGrid();
    AddLabelledRow(sectionGrid, sectionBox, "空跑", new wxChoice(sectionBox, IDC_SPEED));
    AddLabelledRow(sectionGrid, sectionBox, "莱卡", new wxChoice(sectionBox, IDC_TFLW_TUCK));
    AddLabelledRow(sectionGrid, sectionBox, "纱嘴打结度目", new wxChoice(sectionBox, IDC_YARN_KNOT_DUMU));
    AddLabelledRow(sectionGrid, sectionBox, "翻针+ 编织高罗拉", new wxChoice(sectionBox, IDC_KNIT_PLUS));
    sections->Add(sectionGrid, 0, wxEXPAND | wxALL, 3);
    sections->Add(new wxCheckBox(sectionBox, IDC_YARN_DUMU, zt::ui::Utf8("启用纱嘴度目分段")), 0, wxALL, 3);

    auto* safety = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("安全距离(单位: 针)"));
    wxWindow* safetyBox = safety->GetStaticBox();
    auto* safetyGrid = NewGrid();
    // The avoidance field has no digit filter, unlike the other three number fields of the page,
    // so any text can be typed and is judged only in the data exchange.
    AddLabelledRow(safetyGrid, safetyBox, "纱嘴避让", NewEdit(safetyBox, IDC_AVOID_LENGTH, false));
    AddLabelledRow(safetyGrid, safetyBox, "引踏夏(嵌花)", NewEdit(safetyBox, IDC_SAFE_DISTANCE, true));
    safety->Add(safetyGrid, 0, wxEXPAND | wxALL, 3);

    auto* advanced = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("高级"));
    wxWindow* advancedBox = advanced->GetStaticBox();
    auto* advancedGrid = NewGrid();
    AddLabelledRow(advancedGrid, advancedBox, "分别翻针", new wxChoice(advancedBox, IDC_TRAN_MODE));
    advanced->Add(advancedGrid, 0, wxEXPAND | wxALL, 3);
    advanced->Add(new wxCheckBox(advancedBox, IDC_NEW_JAC, zt::ui::Utf8("尝试新背台")), 0, wxALL, 3);

    auto* jacquard = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("提花/嵌花"));
    wxWindow* jacquardBox = jacquard->GetStaticBox();
    jacquard->Add(new wxCheckBox(jacquardBox, IDC_TUCK_1X1, zt::ui::Utf8("吊目隔1针")), 0, wxALL, 3);
    auto* jacquardGrid = NewGrid();
    AddLabelledRow(jacquardGrid, jacquardBox, "局部提花吊目符号", new wxChoice(jacquardBox, IDC_SPREAD_TUCK_COLOR));
    AddLabelledRow(jacquardGrid, jacquardBox, "莱卡行数", new wxChoice(jacquardBox, IDC_LAIKA_LINE));
    AddLabelledRow(jacquardGrid, jacquardBox, "莱卡吊目方式", new wxChoice(jacquardBox, IDC_LAIKA_TUCK_MODE));
    jacquard->Add(jacquardGrid, 0, wxEXPAND | wxALL, 3);
    jacquard->Add(new wxCheckBox(jacquardBox, IDC_DOT_TUCK, zt::ui::Utf8("嵌花吊线禁止吊目")), 0, wxALL, 3);
    auto* delayGrid = NewGrid();
    AddLabelledRow(delayGrid, jacquardBox, "纱嘴带出等待转数", NewEdit(jacquardBox, IDC_YARN_DELAY, true));
    jacquard->Add(delayGrid, 0, wxEXPAND | wxALL, 3);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(tuck, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(sections, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(safety, 0, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxCheckBox(this, IDC_RDF_SPECIAL, zt::ui::Utf8("启用直选针后翻前特殊度目段")), 0, wxALIGN_RIGHT | wxBOTTOM, 6);
    right->Add(advanced, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(jacquard, 0, wxEXPAND);
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(left, 0, wxALL, 6);
    page->Add(right, 0, wxTOP | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(page);

    // The arrows step the edit between 0 and 255; 0 is the value that the hint beside it describes
    // as forbidding tucks.
    BindSpinToEdit(*spin, *this, IDC_TUCK_INTERVAL, 0, 255);
    // A panel is not sent this by being shown, as a dialog is, so the page asks for it itself. It
    // must come last because OnInitDialog looks the controls up by id. During construction virtual
    // calls stop at this class, so an override in a derived class would not run here.
    InitDialog();
}

// m_bSaveAndValidate gives the direction: false shows the settings, true reads the controls. When
// saving, a changed value is queued with Defer and reaches the settings only on Commit, which lets
// CheckSettings run the same code without effect.
void CStructPage::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    // "莱卡行数" shows "2" for a stored 2 and "1" for anything else, which a save then
    // stores.
    wxChoice* laikaLine = ChoiceOf(this, IDC_LAIKA_LINE);
    const int32_t lines = settings.Int(setting::kCompileLaikaLine);
    if (!dx->m_bSaveAndValidate) {
        laikaLine->SetSelection(lines == 2 ? 1 : 0);
    } else if (const int chosen = laikaLine->GetSelection() + 1; chosen != lines) {
        // The list index plus 1 is the line count: index 0 gives 1, index 1 gives 2. A stored 2
        // left alone gives 2 and queues nothing; a stored 0 is shown as "1", gives 1 and is
        // queued. The choice is captured by value because the write runs after this function has
        // returned.
        dx->Defer([&settings, chosen] { settings.SetInt(setting::kCompileLaikaLine, chosen); });
    }
    // Comes after the choice above, so a number refused in this loop cannot keep that choice from
    // being queued.
    for (const Field& field : kFields) zt::ui::DDX_Setting(dx, field.id, settings, field.key);
}

// Fills every list before calling the base, which shows the stored values; an empty list would
// have no entry to select.
bool CStructPage::OnInitDialog() {
    Fill(ChoiceOf(this, IDC_TUCK_MODE),
         {"吊目", "吊目落布", "编织", "编织落布", "1x1", "四平吊目"});
    Fill(ChoiceOf(this, IDC_YARN_KNOT_MODE), {"吊目", "编织", "编织吊目"});
    wxChoice* speed = ChoiceOf(this, IDC_SPEED);
    wxChoice* knitPlus = ChoiceOf(this, IDC_KNIT_PLUS);
    wxChoice* tflwTuck = ChoiceOf(this, IDC_TFLW_TUCK);
    wxChoice* knotDumu = ChoiceOf(this, IDC_YARN_KNOT_DUMU);
    // Two numberings come out of this loop. The idle-run and roller lists start at 0, so entry 5
    // reads "5", with wording in place of the number at 0 and, for the roller list, also at 1. The
    // other two lists start at 1, so "5" is entry 4 there.
    for (int i = 0; i <= 32; ++i) {
        const wxString number = wxString::Format("%d", i);
        speed->Append(i == 0 ? zt::ui::Utf8(LoadString(IDS_STRING40709)) : number);
        knitPlus->Append(i == 0 ? zt::ui::Utf8(LoadString(IDS_STRING40707))
                         : i == 1 ? zt::ui::Utf8(LoadString(IDS_STRING40708))
                                  : number);
        if (i > 0) {
            tflwTuck->Append(number);
            knotDumu->Append(number);
        }
    }
    Fill(ChoiceOf(this, IDC_SPREAD_TUCK_COLOR), {"自动", "前吊目"});
    Fill(ChoiceOf(this, IDC_LAIKA_LINE), {"1", "2"});
    Fill(ChoiceOf(this, IDC_TRAN_MODE), {"正常", "重复接针", "重复翻针"});
    Fill(ChoiceOf(this, IDC_LAIKA_TUCK_MODE), {"吊目", "四平吊目"});
    // Hidden only after the constructor has fitted the page, so the size worked out there still
    // counted this box.
    ShowDlgItem(IDC_RDF_SPECIAL, false);
    return ZtDialog::OnInitDialog();
}

bool CStructPage::CheckSettings() {
    // No Commit: the deferred settings are dropped.
    zt::ui::CDataExchange dx(this, true);
    DoDataExchange(&dx);
    wxWindow* refused = dx.FailedControl();
    if (!dx.Failed()) return true;
    // The page is brought to the front before the focus is set, since a control on a hidden page
    // cannot take it. With a parent that is no notebook, this step is skipped and the focus is
    // still set.
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent())) {
        const int page = book->FindPage(this);
        if (page != wxNOT_FOUND) book->SetSelection(static_cast<size_t>(page));
    }
    if (refused != nullptr) {
        refused->SetFocus();
        // Selecting the whole text lets the next key replace the refused number; a control without
        // text just gets the focus.
        if (auto* entry = dynamic_cast<wxTextEntry*>(refused)) entry->SelectAll();
    }
    return false;
}

void CStructPage::SaveSettings() {
    // Unlike UpdateData, takes what was accepted before a refused number; the start
    // button has checked the page (CheckSettings) and meets none.
    zt::ui::CDataExchange dx(this, true);
    DoDataExchange(&dx);
    dx.Commit();
    // Reads the settings back into the controls, so a field whose number was refused shows its
    // stored value again.
    UpdateData(false);
}

}  // namespace korvane
