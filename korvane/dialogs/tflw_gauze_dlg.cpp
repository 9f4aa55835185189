/*
 * Edits the lock and the partner of each of 16 carriers and writes them to the design only on OK.
 * The partners live in the model pairs_: a changed choice goes into it through OnPairChanged, and
 * ShowPairs then sets all the pair choices again, because one choice can affect other carriers.
 * The locks have no such model and stay in their controls until OnOK reads them.
 */
#include "korvane/dialogs/tflw_gauze_dlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <array>
#include <string>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "libs/number/value_dialog.h"

namespace korvane {
namespace {

// Carriers 1-8 in the first block, 9-16 (shown as 11-18) in the second.
constexpr int kBlockCarriers = 8;

wxChoice* Choice(const wxWindow* dialog, int id) {
    return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(dialog, id));
}

}  // namespace

CTflwGauzeDlg::CTflwGauzeDlg(CKorvaneDoc& doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("提花纱嘴设置")),
      doc_(doc),
      pairs_(doc.GauzePairTable()) {
    wxArrayString locks;
    for (const char* text : {"不锁定", "系统1", "系统2"}) locks.Add(wxString::FromUTF8(text));
    // Entry n is carrier n, 0 for none.
    wxArrayString partners;
    // The texts skip 9 and 10, so entry 9 reads "11", but the index stays the plain carrier
    // number. OnPairChanged can therefore use the selection without converting it back.
    for (int carrier = 0; carrier <= kTflwCarriers; ++carrier)
        partners.Add(std::to_string(CarrierToStrip(static_cast<uint8_t>(carrier))));

    auto* blocks = new wxBoxSizer(wxHORIZONTAL);
    for (int block = 0; block < 2; ++block) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this);
        wxWindow* parentBox = box->GetStaticBox();
        auto* grid = new wxFlexGridSizer(3, 4, 8);
        // Fills the empty corner above the carrier numbers, so the two headings fall on the second
        // and third columns.
        grid->AddSpacer(0);
        grid->Add(NewLabel(parentBox, "系统锁定"));
        grid->Add(NewLabel(parentBox, "开领配对纱嘴"));
        for (int i = 0; i < kBlockCarriers; ++i) {
            // For the second block and i = 2 this is 8 + 2 + 1 = 11: shown as 13, with lock id
            // 1273 + 10 = 1283 and pair id 1289 + 10 = 1299.
            const int carrier = block * kBlockCarriers + i + 1;
            grid->Add(
                NewLabel(parentBox,
                         std::to_string(CarrierToStrip(static_cast<uint8_t>(carrier))).c_str()),
                0, wxALIGN_CENTER_VERTICAL);
            grid->Add(new wxChoice(parentBox, IDC_LOCK_FIRST + carrier - 1, wxDefaultPosition,
                                   wxDefaultSize, locks));
            auto* pair = new wxChoice(parentBox, IDC_PAIR_FIRST + carrier - 1, wxDefaultPosition,
                                      wxDefaultSize, partners);
            pair->Bind(wxEVT_CHOICE, [this, carrier](wxCommandEvent&) { OnPairChanged(carrier); });
            grid->Add(pair);
        }
        box->Add(grid, 0, wxALL, 6);
        blocks->Add(box, 0, wxALL, 6);
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(blocks, 0, wxALL, 4);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CTflwGauzeDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // Taken afresh from the design, so the choices start from the table as it is when the dialog
    // opens, not when it was constructed.
    pairs_ = TflwPairChoices(doc_.GauzePairTable());
    for (int carrier = 1; carrier <= kTflwCarriers; ++carrier)
        Choice(this, IDC_LOCK_FIRST + carrier - 1)
            ->SetSelection(TflwLockShown(doc_.GauzeLockTable()[carrier - 1]));
    ShowPairs();
    return true;
}

void CTflwGauzeDlg::OnPairChanged(int carrier) {
    const int chosen = Choice(this, IDC_PAIR_FIRST + carrier - 1)->GetSelection();
    // No selection is reported as -1, which the cast below would turn into 255, not a carrier.
    if (chosen < 0) return;
    pairs_.Choose(carrier, static_cast<uint8_t>(chosen));
    ShowPairs();
}

void CTflwGauzeDlg::ShowPairs() {
    for (int carrier = 1; carrier <= kTflwCarriers; ++carrier) {
        wxChoice* pair = Choice(this, IDC_PAIR_FIRST + carrier - 1);
        // Setting a selection from code sends no choice event, so this does not lead back into
        // OnPairChanged.
        pair->SetSelection(pairs_.Partner(carrier));
        pair->Enable(pairs_.IsOpen(carrier));
    }
}

void CTflwGauzeDlg::OnOK() {
    std::array<uint8_t, kTflwCarriers> locks{};
    for (int carrier = 1; carrier <= kTflwCarriers; ++carrier)
        locks[carrier - 1] =
            static_cast<uint8_t>(Choice(this, IDC_LOCK_FIRST + carrier - 1)->GetSelection());
    // An OK that changes nothing leaves the design unmodified.
    if (locks != doc_.GauzeLockTable() || pairs_.Table() != doc_.GauzePairTable()) {
        // Both tables are assigned inside one edit and committed together, even if only one of
        // them differs; the other is then rewritten with equal values.
        DocEdit edit(doc_, 0);
        doc_.GauzeLockTable() = locks;
        doc_.GauzePairTable() = pairs_.Table();
        edit.Commit();
    }
    EndWith(wxID_OK);
}

}  // namespace korvane
