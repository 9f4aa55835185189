/*
 * Joins the window layer to the core document doc_, which holds the design and its save path.
 * Saving runs from the two save methods through the core's functions of the same name, which are
 * handed a callback for asking a path; after success TakeSavePath copies the core's path back to
 * the title. Paths held by another open design are refused on the way. The constructor binds the
 * command groups, and the replace-colour dialog is made on demand and reused.
 */
#include "korvane/app/korvane_document.h"

#include "korvane/dialogs/canvas_size_dlg.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/dialogs/gauze_fill_dlg.h"
#include "korvane/dialogs/gauze_group_dlg.h"
#include "korvane/dialogs/mould_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/dialogs/slide_draw_dlg.h"
#include "korvane/dialogs/tflw_user_wnd.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/view/document_view.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_doc_manager.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

// After the path of the open design that a save was refused for.
constexpr const char* kOpenInAnotherWindow = "已在另一个窗口中打开,不能保存到这个文件。";

}  // namespace

bool CKorvaneDocument::AskSavePath(const std::string& proposedName, std::string& path) {
    zt::ui::FileDialogRequest request;
    request.fileName = proposedName;
    request.filter = "sch(*.sch)|*.sch|";
    request.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const std::optional<std::string> chosen = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    if (!chosen) return false;
    path = *chosen;
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts as an extension only after the last slash: "/a.b/vest" becomes "/a.b/vest.sch",
    // while "/a/vest.bmp" stays as it is.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += ".sch";
    return true;
}

CKorvaneDocument::CKorvaneDocument() {
    // Each call binds one group of commands to this document; a group left out here would have no
    // handlers.
    BindToolCommands();
    BindCompileCommands();
    BindSiblingPrograms();
    BindSlideDrawing();
    BindSelectionCommands();
    BindModuleCommands();
    BindPatternOpsCommands();
    BindCarrierCommands();
    BindCarrierDialogs();
    BindShapingCommand();
    BindPieceCommands();
    BindBackJacquard();
    BindParamDialogCommands();
    BindNeedleFileCommands();
    BindMacImportCommand();
    BindShoeImportCommand();
    BindDriveExportCommands();
}

CKorvaneDocument::~CKorvaneDocument() {
    if (replaceColorDlg_ != nullptr) replaceColorDlg_->Destroy();
    // The weak reference reads null if the dialog is gone already, so it is not destroyed twice.
    if (compileHost_ != nullptr) compileHost_->Destroy();
}

bool CKorvaneDocument::OnNewDocument() {
    // The callback fills rows and cols only after OK; on cancel it returns false and leaves both
    // untouched.
    return doc_.OnNewDocument([](int32_t& rows, int32_t& cols) {
        CCanvasSizeDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return false;
        rows = dialog.GetRows();
        cols = dialog.GetCols();
        return true;
    });
}

// The korvane:: prefix is needed: inside the class the plain name finds this method and hides the
// free function. The save methods below do the same.
bool CKorvaneDocument::OnOpenDocument(const std::string& path) { return korvane::OnOpenDocument(doc_, path); }

void CKorvaneDocument::SetPathName(const std::string& path, bool addToRecentFiles) {
    ZtDocument::SetPathName(path, addToRecentFiles);
    // The core keeps its own copy of the path for saving, so title and save path must change
    // together here.
    doc_.SetSavePath(path);
}

void CKorvaneDocument::TakeSavePath() {
    // Also under the name the window carries already: a name given by the shaping form
    // alone was no file until now.
    if (!doc_.GetSavePath().empty()) SetPathName(doc_.GetSavePath());
}

void CKorvaneDocument::CommitPendingStripAction() {
    if (COptView* strip = StripViewOf(*this)) strip->CommitPendingAction();
}

SavePathAsk CKorvaneDocument::FreeSavePathAsk() {
    return [this](const std::string& proposedName, std::string& path) {
        // The dialog runs first, since the check needs its path. A cancelled dialog and a refused
        // path both come back as false. The callback holds this document's pointer and must not
        // outlive it.
        return AskSavePath(proposedName, path) && !RefuseOtherDesignsFile(path);
    };
}

bool CKorvaneDocument::RefuseOtherDesignsFile(const std::string& path) {
    const zt::ui::ZtDocManager* manager = GetDocManager();
    // Passing this leaves the design itself out of the search, so saving onto its own file is not
    // refused. Without a manager no other design is found.
    const zt::ui::ZtDocument* other = manager != nullptr ? manager->FindOpenDocument(path, this) : nullptr;
    if (other == nullptr) return false;
    zt::MessageBox(other->GetPathName() + "\n" + kOpenInAnotherWindow, "信息", zt::MB_OK | zt::MB_ICONERROR);
    return true;
}

bool CKorvaneDocument::RefuseOwnFileHeldElsewhere() {
    return !doc_.GetSavePath().empty() && RefuseOtherDesignsFile(doc_.GetSavePath());
}

bool CKorvaneDocument::OnFileSave() {
    // Checked before the strip's pending shape is committed, so a refused save leaves that shape
    // pending.
    if (RefuseOwnFileHeldElsewhere()) return false;
    CommitPendingStripAction();
    const bool saved = korvane::OnFileSave(doc_, GetTitle(), FreeSavePathAsk());
    if (saved) TakeSavePath();
    return saved;
}

bool CKorvaneDocument::OnFileSaveAs() {
    // No check of the own path is needed first: the path chosen in the dialog is checked by the
    // callback.
    CommitPendingStripAction();
    const bool saved = korvane::OnFileSaveAs(doc_, GetTitle(), FreeSavePathAsk());
    if (saved) TakeSavePath();
    return saved;
}

void CKorvaneDocument::ShowReplaceColorDlg(zt::MessageTarget* owner, const uint8_t* table, int length, int mode,
                                           bool selection) {
    if (replaceColorDlg_ == nullptr) replaceColorDlg_ = new CReplaceColorDlg();
    // Set on every call, because the one dialog is reused and the result must go to the latest
    // caller.
    replaceColorDlg_->SetOwnerWnd(owner);
    if (mode == 1)
        replaceColorDlg_->ShowNoButtons();
    else
        replaceColorDlg_->ShowReplaceButtons();
    replaceColorDlg_->SetHasSelection(selection);
    replaceColorDlg_->SetCodes(table, length);
    replaceColorDlg_->Show();
    replaceColorDlg_->Raise();
}

std::string CKorvaneDocument::AskToSaveText() const {
    std::string text(LoadString(AFX_IDP_ASK_TO_SAVE));
    const size_t at = text.find("%1");
    // An unsaved design has no path and is named by its title. The 2 is the length of "%1"; a text
    // without that mark is returned unchanged.
    if (at != std::string::npos) text.replace(at, 2, GetPathName().empty() ? GetTitle() : GetPathName());
    return text;
}

}  // namespace korvane
