/*
 * Runs New and Open on one reused document. SaveModified can refuse before anything is touched;
 * then Reset empties the document, the new contents are made or read, and the views start over,
 * also after a failure.
 */
#include "platform/ui/mfc/zt_single_doc.h"

#include "platform/ui/mfc/zt_view.h"

namespace zt::ui {

ZtSingleDoc::ZtSingleDoc(ZtDocument& document, std::string untitled)
    : document_(document), untitled_(std::move(untitled)) {}

void ZtSingleDoc::Reset() {
    document_.DeleteContents();
    document_.SetPathName("", false);
    document_.SetTitle(untitled_);
    document_.SetModifiedFlag(false);
}

void ZtSingleDoc::InitialUpdateViews() {
    // A copy, so that a change to the document's list during an update does not disturb the loop.
    const std::vector<ZtView*> views = document_.GetViews();
    for (ZtView* view : views) view->OnInitialUpdate();
}

bool ZtSingleDoc::NewDocument() {
    if (!document_.SaveModified()) return false;
    Reset();
    const bool made = document_.OnNewDocument();
    InitialUpdateViews();
    return made;
}

bool ZtSingleDoc::OpenDocumentFile(const std::string& path) {
    if (!document_.SaveModified()) return false;
    Reset();
    const bool read = document_.OnOpenDocument(path);
    if (read) {
        document_.SetPathName(path);
    } else {
        // Drops whatever the failed read left behind.
        Reset();
    }
    document_.SetModifiedFlag(false);
    InitialUpdateViews();
    return read;
}

}  // namespace zt::ui
