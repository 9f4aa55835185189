/*
 * Builds the icon, content and OK button layout of small dialogs, with LayOutAboutBox combining
 * the other two functions.
 */
#include "platform/ui/program_icon.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"

namespace zt::ui {

void AddProgramIcon(wxWindow* dialog, wxSizer* sizer) {
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    // A dialog that is itself the top window has no main window to take an icon from.
    if (top == nullptr || top == dialog || !top->GetIcon().IsOk()) return;
    wxBitmap icon;
    icon.CopyFromIcon(top->GetIcon());
    sizer->Add(new wxStaticBitmap(dialog, wxID_ANY, icon), 0, wxALL, 8);
}

void LayOutOverOkButton(wxWindow* dialog, wxSizer* row) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the row the spare height; the button keeps its own.
    column->Add(row, 1, wxEXPAND);
    auto* ok = new wxButton(dialog, ToWxId(zt::IDOK), wxString::FromUTF8("确定"));
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_CENTER | wxALL, 8);
    // Comes last, since fitting measures what the sizer already holds; the dialog then owns the
    // sizer.
    dialog->SetSizerAndFit(column);
}

void LayOutAboutBox(wxWindow* dialog, const char* text) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddProgramIcon(dialog, row);
    row->Add(new wxStaticText(dialog, wxID_ANY, wxString::FromUTF8(text)), 1, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    LayOutOverOkButton(dialog, row);
}

}  // namespace zt::ui
