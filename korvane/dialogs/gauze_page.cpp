/*
 * Ties the controls of the page to the carrier settings through one table of control ids and keys.
 * The constructor builds the controls and then starts the initialisation, which fills the carrier
 * lists before the base class takes over. Saving and checking both run the same DoDataExchange, so
 * they judge the fields alike.
 */
#include "korvane/dialogs/gauze_page.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/carrier_lists.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

// One control and the setting behind it. A new control needs an entry here besides its creation in
// the constructor, or it is neither filled nor exchanged.
struct GauzePageField {
    int id;
    zt::SettingKey key;
};
// In the order the page sets them: keys new to zt.ini are added in this order.
constexpr GauzePageField kGauzePageFields[] = {
    {CGauzePage::IDC_SYSTEM1, setting::kInitDataGauze1},
    {CGauzePage::IDC_SYSTEM2, setting::kInitDataGauze2},
    {CGauzePage::IDC_WASTE1, setting::kInitDataFsyn1},
    {CGauzePage::IDC_WASTE2, setting::kInitDataFsyn2},
    {CGauzePage::IDC_RIB_LYCRA, setting::kInitDataRibLycraYarn},
    {CGauzePage::IDC_NECK_PAIR1, setting::kInitDataYarn1Pair},
    {CGauzePage::IDC_NECK_PAIR2, setting::kInitDataYarn2Pair},
    {CGauzePage::IDC_WASTE3, setting::kInitDataFsyn3},
    {CGauzePage::IDC_WASTE4, setting::kInitDataFsyn4},
    {CGauzePage::IDC_DRAW_THREAD, setting::kInitDataPpYarn},
    {CGauzePage::IDC_RIB_SINGLE, setting::kInitDataRibsyn},
    {CGauzePage::IDC_EXCHANGE, setting::kInitDataExyn},
    {CGauzePage::IDC_NECK_SECOND, setting::kInitDataSecondYarn},
    {CGauzePage::IDC_AUTO_TAKE, setting::kAutoTakeGauzeAutoTakeGauze},
    {CGauzePage::IDC_OUT_UNUSED, setting::kAutoTakeGauzeOutnum1},
    {CGauzePage::IDC_OUT_REUSED, setting::kAutoTakeGauzeOutnum2},
    {CGauzePage::IDC_OUT_AVOID, setting::kAutoTakeGauzeOutnum3},
};

}  // namespace

CGauzePage::CGauzePage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    auto* carriers = new wxStaticBoxSizer(wxVERTICAL, this, zt::ui::Utf8("纱嘴(L-左侧, R-右侧, 0-不启用该功能)"));
    wxWindow* box = carriers->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, wxSize(8, 4));
    const auto row = [grid, box](const char* label, int id, const char* label2, int id2) {
        AddLabelledRow(grid, box, label, new wxChoice(box, id));
        // An id2 of 0 marks a row with one carrier. The two spacers take the places of the second
        // label and list, so that the four-column grid stays in step.
        if (id2 == 0) {
            grid->AddSpacer(0);
            grid->AddSpacer(0);
        } else {
            AddLabelledRow(grid, box, label2, new wxChoice(box, id2));
        }
    };
    row("系统1纱嘴", IDC_SYSTEM1, "开领配对纱嘴", IDC_NECK_PAIR1);
    row("系统2纱嘴", IDC_SYSTEM2, "开领配对纱嘴", IDC_NECK_PAIR2);
    row("废纱纱嘴1", IDC_WASTE1, "废纱纱嘴2", IDC_WASTE2);
    row("废纱纱嘴3", IDC_WASTE3, "废纱纱嘴4", IDC_WASTE4);
    row("开领的第二把纱嘴", IDC_NECK_SECOND, "罗纹加丝纱嘴", IDC_RIB_LYCRA);
    row("拆线(PP线)纱嘴", IDC_DRAW_THREAD, nullptr, 0);
    carriers->Add(grid, 0, wxALL, 4);

    auto* checks = new wxBoxSizer(wxVERTICAL);
    checks->Add(new wxCheckBox(this, IDC_RIB_SINGLE, zt::ui::Utf8("双系统罗纹用单纱嘴")), 0, wxALL, 3);
    checks->Add(new wxCheckBox(this, IDC_EXCHANGE, zt::ui::Utf8("双系统工艺起始行交换纱嘴")), 0, wxALL, 3);
    checks->Add(new wxCheckBox(this, IDC_AUTO_TAKE, zt::ui::Utf8("一键成型后自动带纱嘴")), 0, wxALL, 3);

    auto* distances = new wxFlexGridSizer(2, wxSize(8, 4));
    AddLabelledRow(distances, this, "纱嘴不再使用时带出的针数", NewEdit(this, IDC_OUT_UNUSED, true));
    AddLabelledRow(distances, this, "纱嘴重复使用时带出的针数", NewEdit(this, IDC_OUT_REUSED, true));
    AddLabelledRow(distances, this, "同杠上纱嘴避让的针数", NewEdit(this, IDC_OUT_AVOID, true));

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(carriers, 0, wxEXPAND | wxALL, 6);
    page->Add(checks, 0, wxLEFT | wxRIGHT, 6);
    page->Add(distances, 0, wxALL, 6);
    SetSizerAndFit(page);
    // Comes last because OnInitDialog looks the controls up by id. As it runs inside the
    // constructor, overrides of a class derived from this one wouldn't be reached yet.
    InitDialog();
}

void CGauzePage::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    // The direction lies in dx, so this one loop serves both loading and saving.
    for (const GauzePageField& field : kGauzePageFields) zt::ui::DDX_Setting(dx, field.id, settings, field.key);
}

bool CGauzePage::OnInitDialog() {
    const zt::Settings& settings = TheSettings();
    for (const GauzePageField& field : kGauzePageFields) {
        auto* choice = dynamic_cast<wxChoice*>(GetDlgItem(field.id));
        // Check boxes and edits fail the cast and are skipped; only the carrier lists need items.
        if (choice == nullptr) continue;
        // The result of Find is dereferenced unchecked: each list's key has to be known to the
        // settings.
        for (const std::string& item : CarrierListItems(*settings.Find(field.key)))
            choice->Append(zt::ui::Utf8(item));
    }
    ShowDlgItem(IDC_AUTO_TAKE, false);
    // The base class follows the filling, so that a stored carrier finds its entry in the list.
    return ZtDialog::OnInitDialog();
}

bool CGauzePage::SaveSettings() { return UpdateData(true); }

bool CGauzePage::CheckSettings() {
    // Runs the exchange in the saving direction on an object of its own and asks only whether it
    // failed; the values read go no further.
    zt::ui::CDataExchange dx(this, true);
    DoDataExchange(&dx);
    return !dx.Failed();
}

}  // namespace korvane
