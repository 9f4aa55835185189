/*
 * Shows the item count, a progress bar and the install folder, and starts the update. OnInitDialog
 * counts the items; OnOK hands the folder and file operations to RunUpdate, which calls back into
 * ShowProgress after each item. The counts and their text are kept in members, and
 * UpdateData(false) carries the text to its control through DoDataExchange.
 */
#include "update/ui/update_dlg.h"

#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "libs/number/value_dialog.h"
#include "update/core/install_folder.h"
#include "update/core/update_items.h"
#include "update/core/update_texts.h"
#include "update/ui/about_dlg.h"

namespace update {

// `ops` is kept by reference and must outlive the dialog's use of it; `updater` is the dialog's
// own copy.
CUpdateDlg::CUpdateDlg(wxWindow* parent, UpdaterFolder updater, FileOps& ops)
    : ZtDialog(parent, IDD, wxString::FromUTF8("升级")),
      m_hIcon(ProgramIcon()),
      updater_(std::move(updater)),
      ops_(ops) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, IDC_PROGRESS_TEXT, wxString::FromUTF8(m_strProgress)), 0,
                wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxTOP, 8);
    // The range of 1 is a placeholder until OnInitDialog sets the number of items.
    m_ctrlProgress = new wxGauge(this, IDC_PROGRESS, 1, wxDefaultPosition,
                                 ConvertDialogToPixels(wxSize(271, 14)));
    column->Add(m_ctrlProgress, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // Where 确定 moves the items, so that a person sees it before pressing it.
    column->Add(new wxStaticText(this, IDC_INSTALL_FOLDER, wxString::FromUTF8(InstallFolderLine(ReadInstallFolder()))),
                0, wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(column);
    Bind(wxEVT_CONTEXT_MENU, &CUpdateDlg::OnContextMenu, this);
    Bind(wxEVT_MENU, &CUpdateDlg::OnAbout, this, IDM_ABOUTBOX);
}

bool CUpdateDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    SetIcon(m_hIcon);
    m_nMoved = 0;
    m_nTotal = CountItems(updater_.folder, updater_.selfName);
    m_strProgress = ProgressText(m_nMoved, m_nTotal);
    m_ctrlProgress->SetRange(m_nTotal);
    m_ctrlProgress->SetValue(0);
    UpdateData(false);
    // Comes last, so the count is already filled in when a box opens.
    ReportLeftoversAtStart(updater_);
    return true;
}

void CUpdateDlg::DoDataExchange(zt::ui::CDataExchange* pDX) {
    zt::ui::DDX_Text(pDX, IDC_PROGRESS_TEXT, m_strProgress);
}

void CUpdateDlg::OnOK() {
    // RunUpdate returns only when the update has ended, so the callback cannot outlive the dialog
    // it captures.
    const bool completed =
        RunUpdate(updater_, ops_, [this](int moved, int total) { ShowProgress(moved, total); });
    m_nMoved = 0;
    // After a refusal or failure the dialog stays open, and the user can try again or cancel.
    if (completed) {
        EndWith(wxID_OK);
        return;
    }
    // Nothing moved: the count the user started from.
    m_nTotal = CountItems(updater_.folder, updater_.selfName);
    ShowProgress(0, m_nTotal);
}

void CUpdateDlg::ShowProgress(int moved, int total) {
    m_nMoved = moved;
    m_nTotal = total;
    m_strProgress = ProgressText(m_nMoved, m_nTotal);
    // The range goes first, because a gauge's value must lie within it. For 2 of 5 the text is
    // "2/5" and the bar stands at 2 in a range of 5.
    m_ctrlProgress->SetRange(m_nTotal);
    m_ctrlProgress->SetValue(m_nMoved);
    UpdateData(false);
    // The moves run in this handler: let the window lay out and paint the new count
    // now (a progress bar draws its new length only after a layout), without taking
    // any input.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
}

void CUpdateDlg::OnContextMenu(wxContextMenuEvent&) {
    // A local menu is enough, since PopupMenu returns after the menu has closed. The choice
    // arrives as the menu event that the constructor binds to OnAbout.
    wxMenu menu;
    menu.Append(IDM_ABOUTBOX, wxString::FromUTF8("关于 Update(&A)..."));
    PopupMenu(&menu);
}

void CUpdateDlg::OnAbout(wxCommandEvent&) {
    CAboutDlg about(this);
    about.ShowModal();
}

}  // namespace update
