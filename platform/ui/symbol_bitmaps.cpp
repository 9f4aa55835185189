#include "platform/ui/symbol_bitmaps.h"

#include <wx/image.h>

#include "libs/draw/mem_dc_cache.h"

namespace zt::ui {

wxBitmap MakeMaskedBitmap(const draw::Raster& raster) {
    if (raster.width() <= 0 || raster.height() <= 0) return wxBitmap();
    wxImage image(raster.width(), raster.height(), false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < raster.height(); ++y) {
        const uint32_t* row = raster.Row(y);
        for (int x = 0; x < raster.width(); ++x) {
            *rgb++ = static_cast<unsigned char>(row[x] >> 16);
            *rgb++ = static_cast<unsigned char>(row[x] >> 8);
            *rgb++ = static_cast<unsigned char>(row[x]);
        }
    }
    wxBitmap bitmap(image, 24);
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

const wxBitmap& SymbolSheetBitmap(int entry) {
    // Never destroyed: the bitmaps hold GTK objects that must not be released
    // after wx has shut down, which static destructors would do.
    static wxBitmap* const bitmaps = new wxBitmap[draw::CMemDCCache::kEntryCount];
    static const wxBitmap invalid;
    if (entry < 0 || entry >= draw::CMemDCCache::kEntryCount) return invalid;
    wxBitmap& bitmap = bitmaps[entry];
    if (!bitmap.IsOk()) bitmap = MakeMaskedBitmap(draw::GetMemDCCache().Sheet(entry));
    return bitmap;
}

}  // namespace zt::ui
