/*
 * Paints seven small icons in code and gathers them in one image list. MakePieceTreeImages runs a
 * table of painters, giving each one a raster of its own, and adds the result as a masked bitmap,
 * so a painter's place in the table becomes its image index. The painters share only the colours
 * and Box, and they work back to front, with later shapes covering earlier ones.
 */
#include "korvane/dialogs/piece_tree_images.h"

#include <array>
#include <functional>

#include <wx/imaglist.h>

#include "korvane/frame/core/piece_tree.h"
#include "libs/draw/primitives.h"
#include "platform/ui/symbol_bitmaps.h"

namespace korvane {
namespace {

constexpr int kSize = 16;
constexpr uint32_t kOutline = draw::Xrgb(64, 64, 64);
constexpr uint32_t kYellow = draw::Xrgb(240, 200, 80);
constexpr uint32_t kLightYellow = draw::Xrgb(255, 232, 150);
constexpr uint32_t kGrey = draw::Xrgb(192, 192, 192);
constexpr uint32_t kBlue = draw::Xrgb(60, 120, 220);
constexpr uint32_t kGreen = draw::Xrgb(40, 170, 60);

// A box filled with `fill` inside a dark outline.
void Box(draw::Raster& r, int x, int y, int w, int h, uint32_t fill) {
    draw::FillRect(r, x, y, w, h, fill);
    draw::DrawRect(r, x, y, w, h, draw::Pen{kOutline});
}

void Folder(draw::Raster& r) {
    Box(r, 1, 2, 6, 3, kYellow);
    // The tab fills rows 2 to 4 and the body starts at row 4, so their outlines overlap there and
    // the two join without a gap.
    Box(r, 1, 4, 14, 10, kYellow);
}

void OpenFolder(draw::Raster& r) {
    Folder(r);
    Box(r, 3, 7, 12, 7, kLightYellow);
}

void OpticalDrive(draw::Raster& r) {
    draw::FillEllipse(r, 7, 7, 6, 6, kGrey);
    draw::DrawEllipse(r, 7, 7, 6, 6, draw::Pen{kOutline});
    draw::FillEllipse(r, 7, 7, 1, 1, kOutline);
}

void FixedDrive(draw::Raster& r) {
    Box(r, 1, 5, 14, 7, kGrey);
    draw::FillRect(r, 11, 9, 2, 1, kGreen);
}

void RemovableDrive(draw::Raster& r) {
    Box(r, 4, 1, 8, 14, kGrey);
    Box(r, 6, 1, 4, 3, draw::Xrgb(96, 96, 96));
}

void Computer(draw::Raster& r) {
    Box(r, 1, 1, 14, 10, kGrey);
    draw::FillRect(r, 3, 3, 10, 6, kBlue);
    draw::FillRect(r, 7, 11, 2, 2, kOutline);
    Box(r, 3, 13, 10, 2, kGrey);
}

void Picture(draw::Raster& r) {
    Box(r, 1, 2, 14, 12, draw::Xrgb(150, 200, 250));
    draw::FillRect(r, 2, 9, 12, 4, kGreen);
    draw::FillEllipse(r, 11, 5, 1, 1, kYellow);
}

}  // namespace

wxImageList* MakePieceTreeImages() {
    // In the order of PieceTreeImage.
    const std::array<std::function<void(draw::Raster&)>, 7> images = {
        OpticalDrive, Folder, FixedDrive, RemovableDrive, Computer, OpenFolder, Picture,
    };
    // This pins only the last index. Exchanging two of the other painters still compiles, so the
    // table has to be compared with the enum by hand after a change to either.
    static_assert(kPictureImage == 6);
    auto* list = new wxImageList(kSize, kSize, true, static_cast<int>(images.size()));
    for (const auto& paint : images) {
        draw::Raster raster(kSize, kSize);
        paint(raster);
        // The list keeps its own copy of the pixels, so the raster and the bitmap may go at the
        // end of each round.
        list->Add(zt::ui::MakeMaskedBitmap(raster));
    }
    return list;
}

}  // namespace korvane
