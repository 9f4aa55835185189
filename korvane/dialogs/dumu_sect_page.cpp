/*
 * Builds a page of drop-down lists from two tables and moves their selections to and from the
 * settings. Each table row ties a control id to a setting key, and SectIndex turns the key into a
 * position in the DumuSectChoices array, so the layout order and the stored order may differ.
 * OnInitDialog fills and selects the lists, and SaveSettings collects them again. Both walk the
 * same tables through ForEachSectCombo.
 */
#include "korvane/dialogs/dumu_sect_page.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <string>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/dumu_sect_settings.h"
#include "korvane/settings/page_values.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// One list of the page: its control id, the label beside it and the setting it edits.
struct SectCombo {
    int id;
    const char* label;
    zt::SettingKey key;
};

// The "段数" group, column by column, then the "速度" group.
constexpr SectCombo kSectionCombos[] = {
    {CDumuSectPage::IDC_BIRDS_EYE, "鸟眼四平", setting::kDensityWysp},
    {CDumuSectPage::IDC_WASTE_FULL, "废纱四平", setting::kDensityFssp},
    {CDumuSectPage::IDC_UNRAVEL, "拆线", setting::kDensityCaix},
    {CDumuSectPage::IDC_MAIN_START, "主纱起底", setting::kDensityZsqd},
    {CDumuSectPage::IDC_START_IDLE, "起底空转", setting::kDensityQdkz},
    {CDumuSectPage::IDC_RIB, "罗纹", setting::kDensityLwbz},
    {CDumuSectPage::IDC_TRANSIT, "过渡", setting::kDensityGdh},
    {CDumuSectPage::IDC_TRANSFER, "翻针", setting::kInitDataDumu2},
    {CDumuSectPage::IDC_BODY, "大身", setting::kInitDataDumu1},
    {CDumuSectPage::IDC_BIND_OFF_KNIT, "平收编织", setting::kPTypeDumu},
    {CDumuSectPage::IDC_BIND_OFF_TRAN, "平收翻针", setting::kPTypeDumu2},
    {CDumuSectPage::IDC_NECK, "开领", setting::kVTypeVDumu},
    {CDumuSectPage::IDC_DROP, "落布收", setting::kLTypeLDumu},
    {CDumuSectPage::IDC_JACQUARD_FULL, "提花四平", setting::kTflwDumu},
};
// Rows per column of the group above; 5 + 4 + 5 must equal the 14 entries of kSectionCombos,
// because the constructor takes them in sequence.
constexpr int kSectionColumnRows[] = {5, 4, 5};
constexpr SectCombo kSpeedCombos[] = {
    {CDumuSectPage::IDC_SLOW_TRAN, "低速翻针", setting::kDensitySlowTran},
    {CDumuSectPage::IDC_HIGH_ROLL, "高速罗拉", setting::kDensityHighRoll},
    {CDumuSectPage::IDC_V_NECK_PULL, "V领拉力", setting::kVTypeLali},
    {CDumuSectPage::IDC_START_SPEED, "工艺起始行主速度", setting::kInitDataStartSpeed},
    {CDumuSectPage::IDC_KNIT_SPEED, "大摇床后(2针以上)主速度", setting::kInitDataKnitSpeed},
};

// Where a combo's key stands in the page model's order.
size_t SectIndex(const SectCombo& combo) {
    // The search has no end test, so every key used in the two tables must also occur in
    // kDumuSectKeys.
    size_t i = 0;
    while (!zt::SameKey(kDumuSectKeys[i], combo.key)) ++i;
    return i;
}

// A label and its list on one row of grid.
void AddSectRow(wxFlexGridSizer* grid, wxWindow* box, const SectCombo& combo) {
    grid->Add(NewLabel(box, combo.label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxChoice(box, combo.id), 0, wxEXPAND);
}

// Loading and saving share this walk, so an entry added to either table takes part in both.
template <typename Visit>
void ForEachSectCombo(Visit visit) {
    for (const SectCombo& combo : kSectionCombos) visit(combo);
    for (const SectCombo& combo : kSpeedCombos) visit(combo);
}

// Null when the page has no such control or it is not a wxChoice. The callers use the result
// directly, so every table entry needs its list created first.
wxChoice* SectChoice(const wxWindow* page, int id) {
    return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, id));
}

}  // namespace

CDumuSectPage::CDumuSectPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    auto* sections = new wxStaticBoxSizer(wxHORIZONTAL, this, zt::ui::Utf8("段数"));
    wxWindow* sectionBox = sections->GetStaticBox();
    // Runs on across the columns: the first takes entries 0 to 4, the second 5 to 8, the third 9
    // to 13.
    size_t next = 0;
    for (const int rows : kSectionColumnRows) {
        auto* column = new wxFlexGridSizer(2, wxSize(6, 3));
        for (int row = 0; row < rows; ++row) AddSectRow(column, sectionBox, kSectionCombos[next++]);
        sections->Add(column, 0, wxALL, 3);
    }

    auto* speeds = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("速度"));
    wxWindow* speedBox = speeds->GetStaticBox();
    auto* speedGrid = new wxFlexGridSizer(3, wxSize(6, 3));
    for (const SectCombo& combo : kSpeedCombos) {
        AddSectRow(speedGrid, speedBox, combo);
        // These two lists carry a note that 0 switches the function off.
        const bool offAtZero = combo.id == IDC_START_SPEED || combo.id == IDC_KNIT_SPEED;
        if (offAtZero) {
            speedGrid->Add(NewLabel(speedBox, "(0表示不启用该功能)"), 0, wxALIGN_CENTER_VERTICAL);
        } else {
            // The grid has three columns and fills them in order; without this filler the next
            // label would slip into the third cell of this row.
            speedGrid->AddSpacer(0);
        }
    }
    speeds->Add(speedGrid, 0, wxALL, 3);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(sections, 0, wxEXPAND | wxALL, 6);
    page->Add(speeds, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(page);
    // Comes last because OnInitDialog looks the lists up by id and they must already exist.
    InitDialog();
}

bool CDumuSectPage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const zt::Settings& settings = TheSettings();
    const DumuSectChoices choices = LoadDumuSectChoices(settings);
    ForEachSectCombo([&](const SectCombo& combo) {
        // The definition gives the number of items and the value each one stands for, so the list
        // contents follow the setting and are not written out here.
        const zt::SettingDef* def = settings.Find(combo.key);
        wxChoice* choice = SectChoice(this, combo.id);
        for (int32_t i = 0; i < def->items; ++i)
            choice->Append(std::to_string(ChoiceValue(*def, i)));
        // The array holds list positions, not the numbers shown: a choice of 2 selects the third
        // item, whatever value it displays.
        choice->SetSelection(choices[SectIndex(combo)]);
    });
    return true;
}

// Reads positions back into the same slots that OnInitDialog used. The tables need to cover every
// slot, as one without a list would be saved as 0.
void CDumuSectPage::SaveSettings() {
    DumuSectChoices choices{};
    ForEachSectCombo([&](const SectCombo& combo) {
        // GetSelection gives -1 for a list with nothing selected, and that is passed on as it is.
        choices[SectIndex(combo)] = SectChoice(this, combo.id)->GetSelection();
    });
    SaveDumuSectChoices(choices, TheSettings());
}

}  // namespace korvane
