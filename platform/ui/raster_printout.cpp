#include "platform/ui/raster_printout.h"

#include <wx/printdlg.h>
#include <wx/print.h>

#include <utility>

#include "platform/ui/present_raster.h"

namespace zt::ui {

RasterPrintout::RasterPrintout(PrintPicture picture)
    : wxPrintout(wxString::FromUTF8(picture.title)), picture_(std::move(picture)) {}

void RasterPrintout::OnPreparePrinting() {
    // The page's printable part in screen pixels decides how much of the picture fits.
    MapScreenSizeToPage();
    const wxRect page = GetLogicalPageRect();
    pages_ = draw::SplitIntoPages(picture_.width, picture_.height, picture_.cell, page.width, page.height);
}

void RasterPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = static_cast<int>(pages_.size());
}

bool RasterPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(pages_.size()); }

bool RasterPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(page) || !picture_.render) return false;
    const draw::PageTile& part = pages_[static_cast<size_t>(page - 1)];
    draw::Raster raster(part.width, part.height);
    picture_.render(raster, part);
    MapScreenSizeToPage();
    const wxRect area = GetLogicalPageRect();
    PresentRaster(*dc, raster, wxRect(0, 0, part.width, part.height), area.GetTopLeft());
    return true;
}

wxPrintData& SharedPrintData() {
    static wxPrintData data;
    return data;
}

void PrintPictureWithDialog(wxWindow* parent, const PrintPicture& picture) {
    wxPrintDialogData dialogData(SharedPrintData());
    wxPrinter printer(&dialogData);
    RasterPrintout printout(picture);
    if (printer.Print(parent, &printout, true)) SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
}

void ShowPrintPreview(wxWindow* parent, const PrintPicture& picture) {
    wxPrintDialogData dialogData(SharedPrintData());
    // The preview owns both printouts: one to show, one to print from the preview.
    auto* preview = new wxPrintPreview(new RasterPrintout(picture), new RasterPrintout(picture), &dialogData);
    if (!preview->IsOk()) {
        delete preview;
        return;
    }
    auto* frame = new wxPreviewFrame(preview, parent, wxString::FromUTF8(picture.title));
    frame->Initialize();
    frame->Show();
}

void BindPrintCommands(wxWindow* view, std::function<PrintPicture()> picture) {
    const auto print = [view, picture](wxCommandEvent&) { PrintPictureWithDialog(view, picture()); };
    view->Bind(wxEVT_MENU, print, kIdFilePrint);
    view->Bind(wxEVT_MENU, print, kIdFilePrintDirect);
    view->Bind(wxEVT_MENU, [view, picture](wxCommandEvent&) { ShowPrintPreview(view, picture()); },
               kIdFilePrintPreview);
}

void ShowPrintSetup(wxWindow* parent) {
    wxPageSetupDialogData setup(SharedPrintData());
    wxPageSetupDialog dialog(parent, &setup);
    if (dialog.ShowModal() == wxID_OK) SharedPrintData() = dialog.GetPageSetupData().GetPrintData();
}

}  // namespace zt::ui
