/*
 * Fills the about box through the shared layout helper and draws the program's icon in code from
 * the view's palette.
 */
#include "stovik/ui/res_about.h"

#include "libs/draw/primitives.h"
#include "platform/ui/program_icon.h"
#include "platform/ui/symbol_bitmaps.h"
#include "stovik/core/view_symbols.h"

namespace stovik {

CAboutDlg::CAboutDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("关于 Stovik")) {
    zt::ui::LayOutAboutBox(this, kProgramVersion);
}

wxIcon ProgramIcon() {
    constexpr int kSize = 32;
    constexpr int kCell = 8;
    draw::Raster art(kSize, kSize, draw::kBlack);
    // A 4 × 4 patch of cells, colour indexes 1-15 and 0 in a diagonal pattern.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const auto index = static_cast<uint8_t>((r * 5 + c * 3 + 1) % 16);
            // Each cell fills 7 of its 8 pixels, which leaves a black line at its left and top.
            // Row 3, column 3 takes colour (15 + 9 + 1) % 16 = 9.
            draw::FillRect(art, c * kCell + 1, r * kCell + 1, kCell - 1, kCell - 1, ViewPalette()[index]);
        }
    }
    wxIcon icon;
    icon.CopyFromBitmap(zt::ui::MakeMaskedBitmap(art));
    return icon;
}

}  // namespace stovik
