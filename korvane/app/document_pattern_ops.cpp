// The design's box and whole-pattern commands: insertion and deletion inside the box
// (36032-36035), package tiling (32894), hiding empty rows (33002), spreading (32907),
// resizing (32897), swapping the beds (32944) and edge trimming 2 (32909). The data
// work is the document core's; this binds it to the design's views.

#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/carrier_preview_commands.h"
#include "korvane/dialogs/canvas_size_dlg.h"
#include "korvane/dialogs/package_tile_dlg.h"
#include "korvane/document/box_insert_delete.h"
#include "korvane/document/hide_empty_rows.h"
#include "korvane/document/package_tile.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/document/spread_stitches.h"
#include "korvane/document/swap_beds.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kPackageTile = 32894;
constexpr int kHideEmptyRows = 33002;
constexpr int kSpreadStitches = 32907;
constexpr int kResizeCanvas = 32897;
constexpr int kSwapBeds = 32944;
constexpr int kTrimEdges2 = 32909;

}  // namespace

void CKorvaneDocument::BindPatternOpsCommands() {
    // The bool that run returns decides the redraw: true updates all views, false leaves them
    // alone, as after a cancelled dialog. run is captured by value because the handler outlives
    // this function, and it receives the event's id so that one body can serve several commands.
    const auto command = [this](int id, auto run) {
        Bind(wxEVT_MENU, [this, run](wxCommandEvent& event) {
            if (run(event.GetId())) UpdateAllViews(nullptr);
        }, id);
    };
    // The loop needs the box command ids to be consecutive, from kBoxInsertRows to kBoxDeleteCols.
    for (int id = kBoxInsertRows; id <= kBoxDeleteCols; ++id) {
        command(id, [this](int nID) {
            CKorvaneView* pattern = PatternViewOf(*this);
            COptView* strip = StripViewOf(*this);
            if (pattern == nullptr || strip == nullptr) return false;
            const DocRect box = pattern->GetSelectBox().GetCells();
            CSelectBox* stripBox = strip->GetSelectBox();
            // A cols value above 0 afterwards is the sign that the core filled this in. Its
            // address is passed only when stripBox is not null, so the SetCells call below needs
            // no null test of its own.
            DocRect stripCells;
            const bool done =
                InsertDeleteInBox(doc_, nID, box, stripBox != nullptr ? &stripCells : nullptr,
                                  ReadInsertDelSettings(nID, box));
            // The strip view's box takes the strip cells a row command moved.
            if (stripCells.cols > 0) stripBox->SetCells(stripCells);
            return done;
        });
        // The box is looked up again at every update event, so the items follow it as it becomes
        // valid or invalid.
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            CKorvaneView* pattern = PatternViewOf(*this);
            event.Enable(pattern != nullptr && pattern->GetSelectBox().IsValid());
        }, id);
    }
    command(kPackageTile, [this](int) {
        CPackageTileDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return false;
        // The view is looked up after the dialog closes, so the layer and box are those current at
        // that moment.
        CKorvaneView* pattern = PatternViewOf(*this);
        return pattern != nullptr &&
               OnPackageTile(doc_, pattern->GetCurLayer(), pattern->GetSelectBox().GetCells(),
                             dialog.GetSettings());
    });
    command(kHideEmptyRows, [this](int) {
        CKorvaneView* pattern = PatternViewOf(*this);
        // Without a pattern view the command still runs, on a default DocRect, and the views are
        // redrawn in either case.
        OnHideEmptyRows(doc_, pattern != nullptr ? pattern->GetSelectBox().GetCells() : DocRect{});
        return true;
    });
    // This item also shows a tick, on while the hide flag is nonzero, so it has its own state
    // handler.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Enable(true);
        event.Check(doc_.GetHideFlag() != 0);
    }, kHideEmptyRows);
    command(kSpreadStitches, [this](int) { return OnSpreadStitches(doc_); });
    command(kSwapBeds, [this](int) { return OnSwapBeds(doc_); });
    command(kTrimEdges2, [this](int) { return OnTrimEdges2(doc_, HasMainFrame()); });
    command(kResizeCanvas, [this](int) {
        CCanvasSizeDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return false;
        const int32_t width = dialog.GetCols(), height = dialog.GetRows();
        // Only a size equal in both directions counts as unchanged: for a 200 by 300 design, 200
        // by 301 goes on to the resize.
        if (width == doc_.GetWidth() && height == doc_.GetHeight()) return false;
        if (PatternViewOf(*this) == nullptr || StripViewOf(*this) == nullptr) return false;
        if (!ResizeCanvas(doc_, width, height)) return false;
        // The views rebuild their buffers for the new size.
        UpdateAllViews(nullptr, kHintCanvasResized);
        // Returning true makes the helper send a second, plain update once the resize hint has
        // gone out.
        return true;
    });
    // The box commands and kHideEmptyRows must stay out of this list: wxWidgets tries the latest
    // bound handler first, so this one would answer in place of their own.
    for (int id : {kPackageTile, kSpreadStitches, kSwapBeds, kTrimEdges2, kResizeCanvas})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
