/*
 * Fills the about box through the shared layout helper and draws the program icon in memory, so no
 * image file is needed.
 */
#include "ztd/ui/res_about.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "platform/ui/program_icon.h"

namespace ztd {

CAboutDlg::CAboutDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8(kAboutCaption)) {
    zt::ui::LayOutAboutBox(this, kProgramVersion);
}

wxIcon ProgramIcon() {
    constexpr int kSize = 32;
    wxBitmap art(kSize, kSize);
    {
        // The inner scope ends the DC, which releases the bitmap before the icon copies it.
        wxMemoryDC dc(art);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const int fills[3] = {24, 12, 18};
        for (int i = 0; i < 3; ++i) {
            // The bars start at y = 3, 13 and 23; the last ends at 30 of 32 pixels. Their inside
            // is 26 wide, so the longest fill, 24, stays within the outline.
            const wxRect bar(2, 3 + 10 * i, kSize - 4, 7);
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(bar);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(0, 255, 255)));
            dc.DrawRectangle(bar.x + 1, bar.y + 1, fills[i], bar.height - 2);
        }
    }
    wxIcon icon;
    icon.CopyFromBitmap(art);
    return icon;
}

}  // namespace ztd
