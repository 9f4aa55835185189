// The carrier dialogs of a design: command 36009 "纱嘴组(&Y)" with the carrier-group
// dialog the design keeps, command 36043 "纱嘴填充(&F)" with its carrier-fill dialog, and
// command 32922 "纱嘴分离(&B)".

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/gauze_fill_dlg.h"
#include "korvane/dialogs/gauze_group_dlg.h"
#include "korvane/dialogs/gauze_split_dlg.h"
#include "korvane/document/param_commands.h"
#include "korvane/frame/main_frame.h"
#include "korvane/document/split_gauze.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kGauzeGroup = 36009;
constexpr int kGauzeFill = 36043;
constexpr int kSplitGauze = 32922;
constexpr int kStripViewIndex = 8;
// Section 216, where the wide-carrier columns are.
constexpr int kWideCarrierSection = 15;

}  // namespace

void CKorvaneDocument::BindCarrierDialogs() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CGauzeGroupDlg& dialog = gauzeGroupDlg_.Ensure([this] { return new CGauzeGroupDlg(&doc_, GetMainFrame()); });
        dialog.Show();
        dialog.Raise();
    }, kGauzeGroup);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CGauzeFillDlg& dialog = gauzeFillDlg_.Ensure([this] { return new CGauzeFillDlg(doc_, GetMainFrame()); });
        // Each placed piece starts above its rib.
        const bool pattern = PatternViewOf(*this) != nullptr;
        // Gives nothing without a pattern view or for a piece that is not placed; the Placed()
        // test also has to come before `origin` is dereferenced.
        const auto placed = [&](int piece) -> std::optional<PlacedPiece> {
            const ShapedPiece& shaped = doc_.Pieces()[piece];
            if (!pattern || !shaped.Placed()) return std::nullopt;
            return PlacedPiece{doc_.GetShapePiece(piece).info, shaped.origin->y};
        };
        // Worked out at every command, also for a dialog made earlier, because the pieces may have
        // moved since.
        dialog.SetStartRow(GetGauzeFillStartRow(placed(0)), GetGauzeFillStartRow(placed(1)));
        dialog.Centre();
        dialog.Show();
        dialog.Raise();
    }, kGauzeFill);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        // The same list fills the dialog and goes to SplitGauze with the chosen wide carriers, so
        // both work on the carriers found before the dialog opened.
        const std::vector<uint8_t> carriers = ListSplitCarriers(doc_);
        CGauzeSplitDlg dialog;
        dialog.SetGauzeList(carriers);
        // Cancel stops before SplitGauze runs, and a split that returns false ends here too,
        // without scrolling or redrawing.
        if (dialog.ShowModal() != wxID_OK || !SplitGauze(doc_, carriers, dialog.GetWideCarriers())) return;
        // The cast gives null when there is no such view or it is of another type; the scroll is
        // then skipped but the views are still updated.
        if (auto* strip = dynamic_cast<COptView*>(DocumentView(*this, kStripViewIndex)))
            strip->ScrollToSect(kWideCarrierSection);
        UpdateAllViews(nullptr);
    }, kSplitGauze);
    for (int id : {kGauzeGroup, kGauzeFill, kSplitGauze})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
