/*
 * Lays out the about box from a shared helper and the version text, and paints the program's icon
 * in memory, as a raster that becomes a masked bitmap.
 */
#include "dezad/ui/about_dlg.h"

#include "dezad/core/buildup_pens.h"
#include "libs/draw/primitives.h"
#include "platform/ui/program_icon.h"
#include "platform/ui/symbol_bitmaps.h"

namespace dezad {

CAboutDlg::CAboutDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("关于控制模拟")) {
    zt::ui::LayOutAboutBox(this, kProgramVersion);
}

wxIcon ProgramIcon() {
    constexpr int kSize = 32;
    draw::Raster art(kSize, kSize, draw::kBlack);
    // Two rows of loops joined by their yarn, in the first carriers' colours.
    for (int row = 0; row < 2; ++row) {
        const draw::Pen pen{.color = BuildupPens().CarrierColour(1 + row), .width = 2};
        // Row 0 has its loops at y = 10 and its yarn at 15, row 1 at 24 and 29.
        const int y = 10 + 14 * row;
        for (int x = 6; x < kSize; x += 10) draw::DrawEllipse(art, x, y, 4, 5, pen);
        draw::DrawLine(art, 0, y + 5, kSize, y + 5, pen);
    }
    wxIcon icon;
    icon.CopyFromBitmap(zt::ui::MakeMaskedBitmap(art));
    return icon;
}

}  // namespace dezad
