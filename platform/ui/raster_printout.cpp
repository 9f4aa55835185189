#include "platform/ui/raster_printout.h"

#include <wx/printdlg.h>
#include <wx/print.h>

#include <string>
#include <utility>

#include "platform/ui/present_raster.h"
#include "platform/ui/print_dialog_preview.h"

namespace zt::ui {

RasterPrintout::RasterPrintout(PrintPicture picture)
    : wxPrintout(wxString::FromUTF8(picture.title)), picture_(std::move(picture)) {}

namespace {

// The part of the page inside the margins, in screen pixels, with the DC mapped to it.
wxRect MapInsideMargins(wxPrintout& printout) {
    printout.MapScreenSizeToPageMargins(SharedPageSetup());
    return printout.GetLogicalPageMarginsRect(SharedPageSetup());
}

}  // namespace

void RasterPrintout::OnPreparePrinting() {
    // The part of the page inside the margins, less the title line, decides how much of
    // the picture fits.
    const wxRect page = MapInsideMargins(*this);
    pages_ = draw::SplitIntoPages(picture_.width, picture_.height, picture_.cell, page.width,
                                  page.height - kTitleHeight);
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
    const wxRect area = MapInsideMargins(*this);
    std::string title = picture_.title;
    if (pages_.size() > 1) title += "  " + std::to_string(page) + "/" + std::to_string(pages_.size());
    dc->SetFont(wxFont(wxFontInfo(9)));
    dc->SetTextForeground(*wxBLACK);
    const wxString text = wxString::FromUTF8(title);
    dc->DrawText(text, area.x, area.y + (kTitleHeight - dc->GetTextExtent(text).y) / 2);
    PresentRaster(*dc, raster, wxRect(0, 0, part.width, part.height), wxPoint(area.x, area.y + kTitleHeight));
    return true;
}

wxPrintData& SharedPrintData() {
    static wxPrintData data;
    return data;
}

wxPageSetupDialogData& SharedPageSetup() {
    static wxPageSetupDialogData setup = [] {
        wxPageSetupDialogData data;
        data.SetMarginTopLeft(wxPoint(kPageMarginMm, kPageMarginMm));
        data.SetMarginBottomRight(wxPoint(kPageMarginMm, kPageMarginMm));
        return data;
    }();
    setup.SetPrintData(SharedPrintData());
    return setup;
}

namespace {

// A view without a design has no page to print or preview.
bool HasPages(const PrintPicture& picture) { return picture.width > 0 && picture.height > 0; }

}  // namespace

void PrintPictureWithDialog(wxWindow* parent, const PrintPicture& picture) {
    if (!HasPages(picture)) return;
    wxPrintDialogData dialogData(SharedPrintData());
    wxPrinter printer(&dialogData);
    RasterPrintout printout(picture);
    PrintDialogPreviewWatch preview;
    const bool printed = printer.Print(parent, &printout, true);
    // The dialog's Preview button printed nothing: the framework's preview shows instead.
    if (preview.Asked()) {
        ShowPrintPreview(parent, picture);
        return;
    }
    if (printed) SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
}

void ShowPrintPreview(wxWindow* parent, const PrintPicture& picture) {
    if (!HasPages(picture)) return;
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
    wxPageSetupDialog dialog(parent, &SharedPageSetup());
    if (dialog.ShowModal() != wxID_OK) return;
    SharedPrintData() = dialog.GetPageSetupData().GetPrintData();
    // The margins stay those of the program's pages unless the dialog set its own.
    const wxPageSetupDialogData& chosen = dialog.GetPageSetupData();
    if (chosen.GetMarginTopLeft() != wxPoint(0, 0) || chosen.GetMarginBottomRight() != wxPoint(0, 0)) {
        SharedPageSetup().SetMarginTopLeft(chosen.GetMarginTopLeft());
        SharedPageSetup().SetMarginBottomRight(chosen.GetMarginBottomRight());
    }
}

}  // namespace zt::ui
