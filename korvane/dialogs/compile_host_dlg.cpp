/*
 * Holds the option sheet, the progress page and the information window as overlapping children and
 * shows the set that a mode asks for. The constructor makes the last two, and SetDocument adds the
 * sheet. The start button validates and saves the sheet, then passes this dialog to the document's
 * RunCompile as its host. Everything that becomes visible or hidden goes through Show, which also
 * disables and restores the program's other windows.
 */
#include "korvane/dialogs/compile_host_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/compile_option_dlg.h"
#include "korvane/dialogs/info_dlg.h"
#include "korvane/dialogs/progress_dlg.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"

namespace korvane {
namespace {

// The template's size in dialog units.
const wxSize kTemplateSize(228, 249);
// The information window's totals (machine rows, control lines, warnings) and its
// button "..." that opens the warnings.
constexpr int kMachineRows = 1319;
constexpr int kControlLines = 1320;
constexpr int kWarnings = 1344;
constexpr int kWarnDetails = 1501;

// A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 blue. Normal falls out
// of the switch and gives 0, black.
zt::COLORREF InfoColourRef(InfoColour colour) {
    switch (colour) {
    case InfoColour::Red:
        return 0x0000FF;
    case InfoColour::Blue:
        return 0xFF0000;
    case InfoColour::Normal:
        break;
    }
    return 0;
}

}  // namespace

CCompileHostDlg::CCompileHostDlg() : ZtDialog(GetMainFrame(), IDD, wxString::FromUTF8("展开小图")) {
    // Both pages must exist before FitPages runs below, since it uses them without a null check;
    // only sheet_ may still be null there.
    progress_ = new CProgressDlg(this);
    info_ = new CInfoDlg(this);
    progress_->Hide();
    info_->Hide();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消(&C)")));
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("关闭(&O)")));
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, IDC_START, wxString::FromUTF8("开始(&S)")));
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The pages are placed by hand over this area.
    pageArea_ = column->Add(0, 0, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    column->SetMinSize(ConvertDialogToPixels(kTemplateSize));
    SetSizer(column);
    FitPages();
    for (int id : {int{wxID_CANCEL}, int{wxID_OK}, int{IDC_START}}) ShowDlgItem(id, false);
    Centre();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStart(); }, IDC_START);
}

void CCompileHostDlg::SetDocument(CKorvaneDocument* document) {
    document_ = document;
    // The sheet is made once, for the first document that is not null. Later calls change only
    // document_, which is what OnStart compiles.
    if (sheet_ != nullptr || document == nullptr) return;
    sheet_ = new CCompileOptionDlg(this, &document->Doc());
    sheet_->Hide();
    FitPages();
}

// Sizes the page area to the largest page and then places the pages itself, since no sizer manages
// them. It has to run again whenever a page is added, as SetDocument does.
void CCompileHostDlg::FitPages() {
    wxSize area;
    for (wxWindow* page : {static_cast<wxWindow*>(sheet_), static_cast<wxWindow*>(info_)}) {
        if (page != nullptr) area.IncTo(page->GetSize());
    }
    const wxSize progress = progress_->GetSize();
    // The progress page starts 50 pixels down, so one of 200 by 80 needs an area of 200 by 130.
    area.IncTo(wxSize(progress.x, progress.y + kProgressTop));
    pageArea_->SetMinSize(area);
    Fit();
    if (sheet_ != nullptr) sheet_->Move(0, 0);
    info_->Move(0, 0);
    progress_->Move(0, kProgressTop);
}

void CCompileHostDlg::RefreshOptions() {
    if (sheet_ == nullptr) return;
    sheet_->RefreshMultiPiece();
    // The option word may have changed since (a shaped piece sets the machine kind): a
    // choice cancelled before must not be written over it.
    sheet_->RefreshMachineType();
}

// Hides every page and button first, so each case names only what it shows and nothing of the
// previous mode remains.
void CCompileHostDlg::ShowMode(int mode) {
    for (wxWindow* page : {static_cast<wxWindow*>(sheet_), static_cast<wxWindow*>(progress_),
                           static_cast<wxWindow*>(info_)}) {
        if (page != nullptr) page->Hide();
    }
    for (int id : {int{wxID_CANCEL}, int{IDC_START}, int{wxID_OK}}) ShowDlgItem(id, false);
    switch (mode) {
    case 1:
        SetTitle(wxString::FromUTF8("解译"));
        if (sheet_ != nullptr) sheet_->Show();
        ShowDlgItem(wxID_CANCEL, true);
        ShowDlgItem(IDC_START, true);
        break;
    case 2:
        SetTitle(wxString::FromUTF8("展开小图"));
        progress_->Show();
        break;
    case 3:
        SetTitle(wxString::FromUTF8("信息视窗"));
        // The window is reused from run to run, so the totals and the details button of the last
        // run are cleared before it appears.
        for (int id : {kMachineRows, kControlLines, kWarnings})
            info_->SetDlgItemText(id, "0");
        info_->ShowDlgItem(kWarnDetails, false);
        info_->ResetInfo();
        info_->Show();
        break;
    default:
        // Returns before Show, so an unknown mode does not change whether the dialog itself is
        // visible.
        return;
    }
    // The sizer skips hidden buttons, so it must lay them out again once the mode has chosen which
    // are visible.
    Layout();
    Show();
    Raise();
    // On screen before the long work that follows.
    Refresh(false);
    Update();
}

bool CCompileHostDlg::Show(bool show) {
    // Given back before hiding, so that the focus can return to the main window.
    if (!show) othersDisabled_.reset();
    const bool changed = ZtDialog::Show(show);
    // ShowMode calls Show again while the dialog is already up; the test keeps the one disabler
    // that exists. The dialog is passed as the window to leave enabled.
    if (show && !othersDisabled_) othersDisabled_ = std::make_unique<wxWindowDisabler>(this);
    return changed;
}

void CCompileHostDlg::Hide() { Show(false); }

void CCompileHostDlg::StepProgress() {
    progress_->StepIt();
    // Paints the new step at once, as the event loop may not get a turn during the work.
    progressPainter_.Paint(*progress_);
}

void CCompileHostDlg::ShowCloseButton() {
    ShowDlgItem(wxID_OK, true);
    Layout();
    // A dialog that closed itself after the compile keeps its focus where it was.
    if (IsShown()) GetDlgItem(wxID_OK)->SetFocus();
}

void CCompileHostDlg::AddLine(const std::string& text, InfoColour colour) { info_->AddLine(text, InfoColourRef(colour)); }

void CCompileHostDlg::SetWarnCount(int count) {
    info_->SetDlgItemInt(kWarnings, static_cast<uint32_t>(count));
    // This only ever shows the button; ShowMode(3) is what hides it for the next run.
    if (count > 0) info_->ShowDlgItem(kWarnDetails, true);
}

bool CCompileHostDlg::CloseAfterSuccess() const { return sheet_ != nullptr && sheet_->GetCloseAfterSuccess() != 0; }

bool CCompileHostDlg::ShoeKnitting() const {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && (frame->ViewFlags() & kViewShoeKnit) != 0;
}

zt::MessageTarget* CCompileHostDlg::OutputWindow() { return info_; }

void CCompileHostDlg::OnStart() {
    if (sheet_ != nullptr) {
        // A refused sheet ends the start before anything is saved, and saving comes before
        // RunCompile so that the run finds the new values.
        if (!sheet_->Validate()) return;
        sheet_->SaveAll();
    }
    if (document_ != nullptr) document_->RunCompile(*this);
}

}  // namespace korvane
