/*
 * Adds the application's main window icon to a dialog's sizer, or leaves the sizer unchanged when
 * no usable icon exists.
 */
#include "korvane/dialogs/program_icon.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/toplevel.h>

namespace korvane {

void AddProgramIcon(wxWindow* dialog, wxSizer* sizer) {
    const auto* top = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxTopLevelWindow);
    // With no main window set, wx may return the first top-level window, which can be this very
    // dialog.
    if (top == nullptr || top == dialog || !top->GetIcon().IsOk()) return;
    wxBitmap icon;
    icon.CopyFromIcon(top->GetIcon());
    sizer->Add(new wxStaticBitmap(dialog, wxID_ANY, icon), 0, wxALL, 8);
}

}  // namespace korvane
