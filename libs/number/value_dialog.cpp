/*
 * Builds the button row and does the positioning for the value dialogs. The caller must add the
 * returned row to its own sizer, which then owns it.
 */
#include "libs/number/value_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"

namespace number {

wxSizer* CreateOkCancel(wxWindow* dialog) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, zt::ui::ToWxId(zt::IDOK), wxString::FromUTF8("确定"));
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 4);
    row->Add(new wxButton(dialog, zt::ui::ToWxId(zt::IDCANCEL), wxString::FromUTF8("取消")), 0, wxALL, 4);
    return row;
}

void PlaceDialog(wxWindow* dialog, int x, int y) {
    // The dialogs' default of -1, -1 fails this test, and so does a point on a screen edge such as
    // (0, 200).
    if (x > 0 && y > 0) dialog->Move(x, y, wxSIZE_USE_EXISTING);
}

}  // namespace number
