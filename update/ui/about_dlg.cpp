/*
 * Fills the about box through the shared layout function and draws the program's icon in memory,
 * without loading an image.
 */
#include "update/ui/about_dlg.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "platform/ui/program_icon.h"

namespace update {

CAboutDlg::CAboutDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("关于 Update")) {
    zt::ui::LayOutAboutBox(this, kProgramVersion);
}

wxIcon ProgramIcon() {
    constexpr int kSize = 32;
    wxBitmap art(kSize, kSize);
    {
        // The block ends the drawing context, which frees the bitmap for the mask and the icon
        // below.
        wxMemoryDC dc(art);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(0, 128, 0)));
        dc.DrawRectangle(13, 2, 6, 12);
        const wxPoint head[] = {{7, 14}, {25, 14}, {16, 23}};
        dc.DrawPolygon(3, head);
        dc.SetBrush(wxBrush(wxColour(0, 0, 128)));
        dc.DrawRectangle(3, 25, 26, 5);
    }
    // White turns transparent, so the shapes must not use it. The bitmap owns the mask.
    art.SetMask(new wxMask(art, *wxWHITE));
    wxIcon icon;
    icon.CopyFromBitmap(art);
    return icon;
}

}  // namespace update
