// The design's compile command and its small-figure commands, around the compile dialog
// the design keeps.

#include <wx/utils.h>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/run_compile.h"
#include "korvane/compile/small_pic_command.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/document_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kCompile = 32780;
constexpr int kSmallPicExpand = 32895;
constexpr int kSmallPicRestore = 32920;
// Section 215, the carriers, where the compile's carrier directions show.
constexpr int kCarrierSection = 14;

}  // namespace

void CKorvaneDocument::BindCompileCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCompile(); }, kCompile);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        OnSmallPicExpand(doc_, CompileHost());
        UpdateAllViews(nullptr);
    }, kSmallPicExpand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        OnSmallPicRestore(doc_);
        UpdateAllViews(nullptr);
    }, kSmallPicRestore);
    for (int id : {kCompile, kSmallPicExpand, kSmallPicRestore})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

CCompileHostDlg& CKorvaneDocument::CompileHost() {
    if (compileHost_ == nullptr) {
        compileHost_ = new CCompileHostDlg();
        compileHost_->SetDocument(this);
    }
    return *compileHost_;
}

void CKorvaneDocument::OnCompile() {
    if (compileHost_ != nullptr)
        compileHost_->RefreshOptions();
    else
        CompileHost();
    compileHost_->ShowMode(1);
}

bool CKorvaneDocument::RunCompile(CCompileHost& host) {
    // The compile saves the design under its path first, as Ctrl+S does.
    if (RefuseOwnFileHeldElsewhere()) return false;
    // The compile is started from its dialog's button, not from a frame command.
    wxBusyCursor busy;
    const bool placed = AnyPlaced(doc_.Pieces());
    CommitPendingStripAction();
    // The compile's save names the design and its window as Ctrl+S does, maybe under a
    // path it asked for.
    const auto saved = [this] {
        TakeSavePath();
        if (CMainFrame* frame = GetMainFrame()) frame->OnDocumentRenamed();
    };
    const bool compiled =
        korvane::RunCompile(doc_, host, GetTitle(), FreeSavePathAsk(), HasMainFrame(), placed, saved);
    if (compiled) {
        if (auto* strip = StripViewOf(*this))
            strip->ScrollToSect(kCarrierSection);
    }
    UpdateAllViews(nullptr);
    return compiled;
}

}  // namespace korvane
