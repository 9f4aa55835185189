/*
 * Holds the state a document shares with its views and decides whether a changed document may be
 * closed. The view list does not own its views: they enter and leave it themselves, and the
 * destructor detaches those still there. Setting a path also sets the title and can pass the path
 * on to the manager's recent-file list.
 */
#include "platform/ui/mfc/zt_document.h"

#include <algorithm>

#include "platform/ui/mfc/zt_doc_manager.h"
#include "platform/ui/mfc/zt_view.h"
#include "platform/ui/project_folder.h"
#include "platform/win/message_box.h"

namespace zt::ui {

ZtDocument::~ZtDocument() {
    // Views outlive their document only while windows are torn down; they must
    // not reach back into it.
    for (ZtView* view : views_) view->DetachDocument();
}

void ZtDocument::SetPathName(const std::string& path, bool addToRecentFiles) {
    pathName_ = path;
    RememberProjectPath(path);
    const size_t slash = path.find_last_of('/');
    // "/d/a.x" gives the title "a.x"; a path without a slash is the title as it stands.
    SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
    if (addToRecentFiles && manager_ != nullptr) manager_->AddToRecentFileList(path);
}

void ZtDocument::SetTitle(const std::string& title) { title_ = title; }

void ZtDocument::AddView(ZtView* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void ZtDocument::RemoveView(ZtView* view) { std::erase(views_, view); }

void ZtDocument::UpdateAllViews(ZtView* sender, intptr_t hint, wxObject* hintObject) {
    // A view's OnUpdate may create or drop views: walk a copy.
    const std::vector<ZtView*> views = views_;
    for (ZtView* view : views) {
        if (view != sender) view->OnUpdate(sender, hint, hintObject);
    }
}

std::string AskToSaveText(const std::string& name) {
    std::string text = kAskToSaveFormat;
    // The marker must be found: a kAskToSaveFormat without "%1" would make replace throw
    // std::out_of_range.
    text.replace(text.find("%1"), 2, name);
    return text;
}

std::string ZtDocument::AskToSaveText() const { return zt::ui::AskToSaveText(pathName_.empty() ? title_ : pathName_); }

bool ZtDocument::SaveModified() {
    if (!IsModified()) return true;
    switch (zt::MessageBox(AskToSaveText(), kAskToSaveCaption, zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION)) {
    case zt::IDCANCEL:
        return false;
    case zt::IDYES:
        return DoFileSave();
    // No lets the document close but leaves the modified flag set, so a second call asks again.
    default:
        return true;
    }
}

}  // namespace zt::ui
