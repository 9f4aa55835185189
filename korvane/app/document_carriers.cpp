// The design's carrier, merge-needle and outside-program commands: carrier directions
// (36010), automatic bring-in and take-out (36031), the Japanese-style program (36001)
// and the foreign converter (33009), merge-needle expansion (32952), partial jacquard
// expansion (32953), the fake second stitch (32957), the automatic decrease symbols
// (32762) and the jacquard carriers and edges (32984, 32991). The data work is the
// document core's; this binds it to the design's views.

#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/carrier_preview_commands.h"
#include "korvane/compile/merge_stitch_command.h"
#include "korvane/dialogs/auto_dec_dlg.h"
#include "korvane/dialogs/tflw_gauze_dlg.h"
#include "korvane/dialogs/tflw_trim_dlg.h"
#include "korvane/document/edge_gauze.h"
#include "korvane/document/fake_stitch.h"
#include "korvane/document/outside_programs.h"
#include "korvane/document/tflw_trim_table.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kGauzeDrt = 36010;
constexpr int kAutoTakeGauze = 36031;
constexpr int kVarnProgram = 36001;
constexpr int kForeignConvert = 33009;
constexpr int kExpandMergeStitch = 32952;
constexpr int kPartTflwExpand = 32953;
constexpr int kFakeSecondStitch = 32957;
constexpr int kAutoShapeSigns = 32762;
constexpr int kTflwGauze = 32984;
constexpr int kTflwEdge = 32991;
// Section 215, which holds the carrier-direction column.
constexpr int kGauzeDrtSection = 14;

}  // namespace

void CKorvaneDocument::BindCarrierCommands() {
    const auto command = [this](int id, auto run) {
        Bind(wxEVT_MENU, [run](wxCommandEvent&) { run(); }, id);
        // Each is there whenever the design is.
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
    };
    command(kGauzeDrt, [this] {
        korvane::OnGauzeDrt(doc_, HasMainFrame());
        if (COptView* strip = StripViewOf(*this)) strip->ScrollToSect(kGauzeDrtSection);
        UpdateAllViews(nullptr);
    });
    command(kAutoTakeGauze, [this] {
        korvane::OnAutoTakeGauze(doc_, HasMainFrame());
        UpdateAllViews(nullptr);
    });
    command(kVarnProgram, [this] { korvane::OnVarnProgram(doc_); });
    command(kForeignConvert, [] { korvane::OnForeignConvert(); });
    command(kExpandMergeStitch, [this] {
        if (PatternViewOf(*this) == nullptr || StripViewOf(*this) == nullptr) return;
        if (korvane::OnExpandMergeStitch(doc_)) UpdateAllViews(nullptr);
    });
    // Accepted, and nothing to do.
    command(kPartTflwExpand, [] {});
    command(kFakeSecondStitch, [this] {
        if (korvane::OnFakeSecondStitch(doc_)) UpdateAllViews(nullptr);
    });
    command(kTflwGauze, [this] {
        CTflwGauzeDlg dialog(doc_, GetMainFrame());
        dialog.ShowModal();
    });
    // The trimming works on the pattern view's layer and within its box.
    command(kTflwEdge, [this] {
        CKorvaneView* pattern = PatternViewOf(*this);
        if (pattern == nullptr) return;
        CTflwTrimDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return;
        if (TrimTflwEdges(doc_, pattern->GetCurLayer(), GetTflwTrimTable(),
                          pattern->GetSelectBox().GetCells()))
            UpdateAllViews(nullptr);
    });
    // Enabled with the pattern view's box, by the tool commands' update.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CAutoDecDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return;
        if (CKorvaneView* pattern = PatternViewOf(*this)) pattern->AutoShapeSigns();
    }, kAutoShapeSigns);
}

}  // namespace korvane
