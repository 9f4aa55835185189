#pragma once
// Printing what a cell view draws: the picture at the view's zoom, a screen pixel as
// large on paper as on the screen, split over as many pages as it needs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/cmndata.h>
#include <wx/prntbase.h>

#include "libs/draw/page_tiles.h"
#include "libs/draw/raster.h"

namespace zt::ui {

// The picture a view prints: its size in pixels, its cell size (pages hold whole
// cells) and how to draw a part of it. `render` draws the part with its top-left
// corner at the raster's (0, 0); it may make the raster larger than the part.
struct PrintPicture {
    std::string title;
    int32_t width = 0;
    int32_t height = 0;
    int cell = 1;
    std::function<void(draw::Raster& raster, const draw::PageTile& part)> render;
};

// Every page keeps this margin on each side, and the title line above the picture
// this many screen pixels.
inline constexpr int kPageMarginMm = 10;
inline constexpr int kTitleHeight = 24;

// A page: the picture's name (and the page's number when there are several) on the
// first line inside the margins, the part of the picture below it.
class RasterPrintout : public wxPrintout {
public:
    explicit RasterPrintout(PrintPicture picture);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // The parts of the picture, one a page; known once printing was prepared.
    const std::vector<draw::PageTile>& Pages() const { return pages_; }

private:
    PrintPicture picture_;
    std::vector<draw::PageTile> pages_;
};

// The printer and paper every print of the program uses; the print setup changes it.
wxPrintData& SharedPrintData();
// The page setup: the paper of SharedPrintData() and the margins of every page.
wxPageSetupDialogData& SharedPageSetup();

// The framework's print commands a view handles.
inline constexpr int kIdFilePrint = 57607;
inline constexpr int kIdFilePrintDirect = 57608;
inline constexpr int kIdFilePrintPreview = 57609;
inline constexpr int kIdFilePrintSetup = 57606;

// Binds the print commands (57607 and 57608 print, 57609 previews) on `view`, which
// prints the picture `picture` gives at the time of the command.
void BindPrintCommands(wxWindow* view, std::function<PrintPicture()> picture);

// The print command: the print dialog, then the pages. Neither this nor the preview
// shows anything for a picture without pages.
void PrintPictureWithDialog(wxWindow* parent, const PrintPicture& picture);
// The print preview command: a preview window over `parent` (the program's other
// windows wait while it is open); it prints from there too.
void ShowPrintPreview(wxWindow* parent, const PrintPicture& picture);
// The print setup command: the printer's page settings.
void ShowPrintSetup(wxWindow* parent);

}  // namespace zt::ui
