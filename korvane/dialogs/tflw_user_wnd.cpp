/*
 * Paints the active design's back-jacquard table and lets the mouse change it. The window keeps no
 * reference to a design: each action asks TableDoc again, so it follows a change of the active
 * design. Clicks and the size command change the design first and then repaint from it, so the
 * picture is never a second copy of the data.
 */
#include "korvane/dialogs/tflw_user_wnd.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <algorithm>

#include "korvane/dialogs/tflw_size_dlg.h"
#include "korvane/document/back_jqd_table.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/ui/menus.h"
#include "korvane/view/core/back_jqd_grid.h"
#include "libs/draw/raster.h"
#include "platform/ui/present_raster.h"
#include "platform/ui/res_tables.h"

namespace korvane {
namespace {

// The active design when it has a table.
CKorvaneDoc* TableDoc() {
    // A design with an empty table is treated like no design, so the callers need only one null
    // test.
    CKorvaneDoc* doc = GetActiveDoc();
    return doc != nullptr && !doc->GetBackJqd().empty() ? doc : nullptr;
}

}  // namespace

CTflwUserWnd::CTflwUserWnd(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("背面提花"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      menu_(zt::ui::BuildMenu(BackJqdMenu393())) {
    // The whole client area is painted from the picture.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CTflwUserWnd::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CTflwUserWnd::OnLeftDown, this);
    Bind(wxEVT_RIGHT_UP, &CTflwUserWnd::OnRightUp, this);
    // The pop-up is opened on this window, so its command arrives here as a menu event.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnChangeSize(); }, ID_CHANGE_SIZE);
}

int CTflwUserWnd::GetCaptionHeight() const {
    // wxWidgets reports -1 for a metric the platform lacks; the lower bound turns that into 0 so
    // it cannot shrink the window.
    return std::max(0, wxSystemSettings::GetMetric(wxSYS_CAPTION_Y, this));
}

void CTflwUserWnd::FitToTable() {
    if (const CKorvaneDoc* doc = TableDoc()) {
        const BackJqdWindowSize size = GetBackJqdWindowSize(
            doc->GetBackJqdWidth(), doc->GetBackJqdHeight(), GetCaptionHeight());
        // The window keeps this size: the user cannot drag it to another.
        SetSizeHints(size.width, size.height, size.width, size.height);
        // Follows the new limits, because the old ones would hold the window at its former size.
        SetSize(size.width, size.height);
    }
    Show();
}

void CTflwUserWnd::OnPaint(wxPaintEvent&) {
    // A paint handler must create this object even when there is no table to draw.
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    const CKorvaneDoc* doc = TableDoc();
    const wxColour background = GetBackgroundColour();
    const uint32_t fill = draw::Xrgb(background.Red(), background.Green(), background.Blue());
    // The raster covers the whole client area in both cases, since the background style leaves
    // nothing erased beforehand. The fill is the window's own background colour.
    const draw::Raster picture =
        doc != nullptr ? RenderBackJqd(doc->GetBackJqd(), doc->GetBackJqdWidth(),
                                       doc->GetBackJqdHeight(), client.x, client.y, fill)
                       : draw::Raster(client.x, client.y, fill);
    zt::ui::PresentRaster(dc, picture, wxRect(client), wxPoint(0, 0));
}

void CTflwUserWnd::OnLeftDown(wxMouseEvent& event) {
    CKorvaneDoc* doc = TableDoc();
    if (doc == nullptr) return;
    const auto cell =
        BackJqdCellAt(event.GetX(), event.GetY(), doc->GetBackJqdWidth(), doc->GetBackJqdHeight());
    // A click outside the cells gives no cell, and a toggle that reports no change skips the
    // repaint. Refresh without erasing followed by Update shows the new cell at once.
    if (cell && ToggleBackJqdCell(*doc, cell->row, cell->column)) {
        Refresh(false);
        Update();
    }
}

void CTflwUserWnd::OnRightUp(wxMouseEvent& event) { PopupMenu(menu_.get(), event.GetPosition()); }

void CTflwUserWnd::OnChangeSize() {
    CKorvaneDoc* doc = TableDoc();
    if (doc == nullptr) return;
    CTflwSizeDlg dialog(this);
    dialog.m_nWidth = doc->GetBackJqdWidth();
    dialog.m_nHeight = doc->GetBackJqdHeight();
    if (dialog.ShowModal() != wxID_OK) return;
    // Runs after every OK, even with the size unchanged. The repaint below is asked for explicitly
    // because an equal window size would not cause one.
    ResizeBackJqd(*doc, dialog.m_nWidth, dialog.m_nHeight);
    FitToTable();
    Refresh(false);
    Update();
}

}  // namespace korvane
