/*
 * Builds a grid of tool buttons from index-based tables and turns right clicks on it into tool
 * selection and option dialogs. The constructor joins command, bitmap and status text for each
 * index, then hooks both halves of a right click. The press sends the tool's command to the active
 * document; the release looks the command up again from its own index and picks a dialog, the font
 * command or the zoom dialog. Only the zoom path passes values on, through the shared tool
 * settings.
 */
#include "korvane/frame/paint_tool_bar.h"

#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/curve_set_dlg.h"
#include "korvane/dialogs/fill_pic_set_dlg.h"
#include "korvane/dialogs/fill_set_dlg.h"
#include "korvane/dialogs/line_set_dlg.h"
#include "korvane/dialogs/point_set_dlg.h"
#include "korvane/dialogs/rhombus_set_dlg.h"
#include "korvane/dialogs/rotate_set_dlg.h"
#include "korvane/dialogs/zoom_set_dlg.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/core/paint_bar_tables.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/paint_bar_images.h"
#include "libs/zttip/zt_tooltip.h"

namespace korvane {

// The constructor loops over one of these constants, so a change to the other alone must stop the
// build.
static_assert(kPaintBarButtonCount == kPaintToolBarButtons);

namespace {

// The dialogs have no parent window and run modally.
template <typename Dialog>
int RunDialog() {
    // The dialog lives on the stack and is gone on return; the caller gets nothing but the modal
    // result.
    Dialog dialog(nullptr);
    return dialog.ShowModal();
}

}  // namespace

CPaintToolBar::CPaintToolBar(CMainFrame* frame, wxWindowID id, KeyLetters letters)
    : ZtToolGrid(frame, id, wxSize(kPaintButtonWidth, kPaintButtonHeight)), frame_(frame),
      letters_(std::move(letters)) {
    // Must hold at least kPaintBarButtonCount bitmaps, because the loop indexes it without a
    // check.
    std::vector<wxBitmap> images = PaintBarImages();
    std::vector<Button> buttons;
    for (int i = 0; i < kPaintBarButtonCount; ++i) {
        // Pushed in index order, so that a button's place in the grid is also its index in the
        // tables.
        buttons.push_back({PaintBarCommand(i), images[static_cast<size_t>(i)], std::string(PaintBarStatusText(i))});
    }
    SetButtons(std::move(buttons));
    // The hooks capture this and must not outlive the bar.
    SetHooks({.rightDown = [this](int index) { OnRightPress(index); },
              .rightUp = [this](int index) { OnRightRelease(index); }});
}

int CPaintToolBar::GetToolCommand(int x, int y) const { return PaintBarRightPressCommand(HitTest(wxPoint(x, y))); }

std::string CPaintToolBar::GetTipText(int x, int y) const {
    // Calling an empty std::function would throw, so a bar made without a letters source uses the
    // default keys.
    return PaintBarTipText(HitTest(wxPoint(x, y)), letters_ ? letters_() : kDefaultToolKeys);
}

void CPaintToolBar::RegisterTip(CZTTooltip& tip) {
    // One fixed text serves the whole bar, as the button under the pointer changes without a new
    // registration.
    tip.AddTool(this, kPaintToolBarTipText, 0, nullptr, kPaintToolBarTipId);
}

void CPaintToolBar::OnRightPress(int index) {
    // The tool is selected as by a left click on its button.
    const int command = PaintBarRightPressCommand(index);
    // Null without a frame as well as without an active document; the press then does nothing.
    CKorvaneDocument* document = frame_ != nullptr ? frame_->GetActiveDocument() : nullptr;
    if (command >= 0 && document != nullptr) document->DoToolCommand(command);
}

void CPaintToolBar::OnRightRelease(int index) {
    switch (PaintBarRightRelease(PaintBarRightPressCommand(index))) {
    case PaintRightRelease::kNothing: return;
    case PaintRightRelease::kPointDlg: RunDialog<CPointSetDlg>(); return;
    case PaintRightRelease::kLineDlg: RunDialog<CLineSetDlg>(); return;
    case PaintRightRelease::kRhombusDlg: RunDialog<CRhombusSetDlg>(); return;
    case PaintRightRelease::kFillDlg: RunDialog<CFillSetDlg>(); return;
    case PaintRightRelease::kFillPicDlg: RunDialog<CFillPicSetDlg>(); return;
    case PaintRightRelease::kRotateDlg: RunDialog<CRotateSetDlg>(); return;
    case PaintRightRelease::kCurveDlg: RunDialog<CCurveSetDlg>(); return;
    case PaintRightRelease::kTextFont: {
        // Up the command route to the active pattern view, as from a menu.
        wxCommandEvent event(wxEVT_MENU, kTextFontCommand);
        // Handlers further up see the bar as the sender. ProcessWindowEvent runs them before it
        // returns.
        event.SetEventObject(this);
        ProcessWindowEvent(event);
        return;
    }
    case PaintRightRelease::kZoom: RunZoomDialog(); return;
    }
}

void CPaintToolBar::RunZoomDialog() {
    if (frame_ == nullptr) return;
    // The dialog opens on the selection's size, 0 x 0 without a box.
    const wxSize size = frame_->GetSelSize();
    // Both fields are set before RunDialog, which constructs and shows the dialog in one call.
    TheToolSettings().g_nZoomWidth = static_cast<uint16_t>(size.x);
    TheToolSettings().g_nZoomHeight = static_cast<uint16_t>(size.y);
    // Any result but wxID_OK sends nothing, though the two size fields keep what was written
    // above.
    if (RunDialog<CZoomSetDlg>() == wxID_OK) frame_->Send(zt::WM_USER + 109, 0, 0);
}

}  // namespace korvane
