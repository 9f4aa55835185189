#pragma once
// Test helper for printing: the open preview, its page painted as the preview paints
// it, where colours of a picture lie on that page, and a print to a PostScript file.

#include <wx/dcmemory.h>
#include <wx/generic/printps.h>
#include <wx/image.h>
#include <wx/prntbase.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "platform/ui/raster_printout.h"
#include "tests/support/gui_harness.h"

namespace zt_test {

inline wxPreviewFrame* FindPreviewFrame() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window)) return preview;
    return nullptr;
}

// The current page of the preview at zoom 100 (a preview pixel for a screen pixel or so),
// painted over black; nothing when the preview cannot paint it.
inline std::optional<wxImage> PreviewPage(wxPreviewFrame* frame) {
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    preview->SetZoom(100);
    wxPreviewCanvas* canvas = preview->GetCanvas();
    wxBitmap bitmap(canvas->GetVirtualSize(), 24);
    bool painted = false;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        // The preview paints once its window is laid out.
        painted = PumpUntil([&] { return preview->PaintPage(canvas, dc); });
    }
    if (!painted) return std::nullopt;
    return bitmap.ConvertToImage();
}

// Whether the image's pixel is the 0x00RRGGBB colour, each channel within tolerance.
inline bool PixelNear(const wxImage& image, int x, int y, uint32_t colour, int tolerance) {
    return std::abs(image.GetRed(x, y) - static_cast<int>(colour >> 16 & 0xFF)) <= tolerance &&
           std::abs(image.GetGreen(x, y) - static_cast<int>(colour >> 8 & 0xFF)) <= tolerance &&
           std::abs(image.GetBlue(x, y) - static_cast<int>(colour & 0xFF)) <= tolerance;
}

// The box of the pixels that have one of the colours exactly; empty when none has.
inline wxRect BoxOfColours(const wxImage& image, std::span<const uint32_t> colours) {
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::any_of(colours.begin(), colours.end(), [&](uint32_t c) { return PixelNear(image, x, y, c, 0); })) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < left ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

// Prints every page of `printout` on A4 to the PostScript file `path`, as the print
// dialog's "all" and "print to file" would; the number of pages the file holds, or
// nothing when the print failed.
inline std::optional<int> PrintToPostScript(wxWindow* parent, wxPrintout& printout, const std::string& path) {
    wxPrintData data;
    data.SetPaperId(wxPAPER_A4);
    data.SetOrientation(wxPORTRAIT);
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(path);
    wxPrintDialogData dialogData(data);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(1000);
    wxPostScriptPrinter printer(&dialogData);
    if (!printer.Print(parent, &printout, false)) return std::nullopt;
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = text.find("%%Page:"); at != std::string::npos; at = text.find("%%Page:", at + 1)) ++pages;
    return pages;
}

// How many pages of A4 a picture of width x height cells of `cell` screen pixels
// needs, in whole cells each way, at the screen resolution the printout reports: inside
// the page's margins, below its title line.
inline int PagesOnA4(wxPrintout& printout, int width, int height, int cell) {
    int ppiX = 0, ppiY = 0;
    printout.GetPPIScreen(&ppiX, &ppiY);
    constexpr double margins = 2 * zt::ui::kPageMarginMm;
    const int across = static_cast<int>((210 - margins) / 25.4 * ppiX) / cell;
    const int down = (static_cast<int>((297 - margins) / 25.4 * ppiY) - zt::ui::kTitleHeight) / cell;
    return (width + across - 1) / across * ((height + down - 1) / down);
}

}  // namespace zt_test
