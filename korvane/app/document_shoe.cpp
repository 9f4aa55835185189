// Command 33008 "导入鞋样(&H)": a scanned shoe outline, cropped and scaled to the machine
// gauge, becomes the outline in plane 0 and turns shoe knitting on.

#include <vector>
#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/shoe_dlg.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/document/shoe_import.h"
#include "korvane/edit/bitmap_to_codes.h"
#include "korvane/edit/bmp_picture.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kImportShoe = 33008;
// Outline pixels of the picture come out as code 3 in this colour mode.
constexpr int kOutlineColourMode = 1;

}  // namespace

void CKorvaneDocument::BindShoeImportCommand() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CShoeDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return;
        PictureBits picture;
        if (!ReadBmpPicture(dialog.GetPicturePath(), picture)) {
            zt::MessageBox("打开鞋样失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
            return;
        }
        const ShoeCells size = ShoeOutlineSize(ShoeGauge{dialog.GetNeedleDensity(), dialog.GetRowDensity(),
                                                         dialog.GetShoeLength(), dialog.GetShoeWidth()});
        const ShoeCrop crop = WholeWhereUnset(
            ShoeCrop{dialog.GetCropLeft(), dialog.GetCropRight(), dialog.GetCropTop(), dialog.GetCropBottom()});
        int32_t gridWidth = 0, gridHeight = 0;
        const std::vector<uint8_t> grid = BitmapToCodes(picture, gridWidth, gridHeight, crop.left, crop.right,
                                                        crop.top, crop.bottom, kOutlineColourMode);
        // The views rebuild their buffers before they see the grown canvas drawn on.
        const ShoeImport result = ImportShoeOutline(doc_, grid, gridWidth, gridHeight, size, [this] {
            UpdateAllViews(nullptr, kHintCanvasResized);
        });
        if (result == ShoeImport::kTooLarge) {
            zt::MessageBox(LoadString(IDS_STRING40642), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONERROR);
            return;
        }
        if (result != ShoeImport::kDrawn) return;
        // Shoe knitting renames codes: the colour bar shows the new names.
        if (CMainFrame* frame = GetMainFrame()) {
            frame->ViewFlags() |= kViewShoeKnit;
            if (CColorToolBar* colours = frame->GetColorToolBar()) colours->Refresh(false);
        }
        UpdateAllViews(nullptr);
    }, kImportShoe);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kImportShoe);
}

}  // namespace korvane
