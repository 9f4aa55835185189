/*
 * Owns the open documents and takes each one through its making, loading and removal, with the
 * program's own steps supplied as callbacks in template_. A new document goes to Adopt first, so
 * it has its manager while it loads, and a later failure drops it again through RemoveDocument.
 * Opening by path compares files, not spellings, so a design already open is brought forward. The
 * recent-file list is read from and written to the registry by separate calls.
 */
#include "platform/ui/mfc/zt_doc_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/win/ascii_case.h"
#include "platform/win/registry.h"

namespace zt::ui {
namespace {

// Absolute, with the links and "." and ".." of its existing part resolved.
std::string ResolvedPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    // weakly_canonical accepts a path whose last parts do not exist, so a file not yet written can
    // be compared too.
    return error ? absolute.lexically_normal().string() : resolved.string();
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
    // Untitled documents have an empty path and must not match one another.
    if (a.empty() || b.empty()) return false;
    if (EqualsNoCase(ResolvedPath(a), ResolvedPath(b))) return true;
    // Hard links.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

ZtDocManager::ZtDocManager(Template docTemplate) : template_(std::move(docTemplate)) {}

ZtDocManager::~ZtDocManager() = default;

ZtDocument* ZtDocManager::Adopt(std::unique_ptr<ZtDocument> document) {
    document->SetDocManager(this);
    documents_.push_back(std::move(document));
    return documents_.back().get();
}

// The number is taken only on success: with untitledCount_ at 2 the title is "Draw3", and if the
// frame fails the next try is "Draw3" again.
ZtDocument* ZtDocManager::OpenNewDocument() {
    std::unique_ptr<ZtDocument> made = template_.createDocument ? template_.createDocument() : nullptr;
    if (!made) return nullptr;
    ZtDocument* document = Adopt(std::move(made));
    document->SetTitle(template_.untitledBase + std::to_string(untitledCount_ + 1));
    if (!document->OnNewDocument() || !template_.createFrame(*document)) {
        RemoveDocument(document);
        return nullptr;
    }
    ++untitledCount_;
    return document;
}

ZtDocument* ZtDocManager::FindOpenDocument(const std::string& path, const ZtDocument* except) const {
    for (const auto& open : documents_) {
        if (open.get() != except && IsSameFile(open->GetPathName(), path)) return open.get();
    }
    return nullptr;
}

ZtDocument* ZtDocManager::OpenDocumentFile(const std::string& path, bool addToRecentFiles) {
    if (ZtDocument* open = FindOpenDocument(path)) {
        if (template_.activateFrame) template_.activateFrame(*open);
        return open;
    }
    std::unique_ptr<ZtDocument> made = template_.createDocument ? template_.createDocument() : nullptr;
    if (!made) return nullptr;
    ZtDocument* document = Adopt(std::move(made));
    if (!document->OnOpenDocument(path)) {
        RemoveDocument(document);
        return nullptr;
    }
    // The path is recorded only after the file was read, so an unreadable file stays out of the
    // recent list.
    document->SetPathName(path, addToRecentFiles);
    document->SetModifiedFlag(false);
    if (!template_.createFrame(*document)) {
        RemoveDocument(document);
        return nullptr;
    }
    return document;
}

// Destroys the document, so the caller's pointer is dead afterwards; a pointer that is not in the
// list is ignored.
void ZtDocManager::RemoveDocument(ZtDocument* document) {
    std::erase_if(documents_, [&](const std::unique_ptr<ZtDocument>& d) { return d.get() == document; });
}

bool ZtDocManager::SaveAllModified() {
    return std::all_of(documents_.begin(), documents_.end(),
                       [](const std::unique_ptr<ZtDocument>& d) { return d->SaveModified(); });
}

void ZtDocManager::AddToRecentFileList(const std::string& path) { recentFiles_.AddFileToHistory(wxString::FromUTF8(path)); }

namespace {
std::string RecentValueName(int index) { return "File" + std::to_string(index + 1); }
}  // namespace

void ZtDocManager::LoadRecentFileList(std::string_view keyPath) {
    // Oldest first: each entry added goes to the front of the list.
    for (int i = kRecentFileCount - 1; i >= 0; --i) {
        const auto path = RegGetString(keyPath, RecentValueName(i));
        if (path && !path->empty()) AddToRecentFileList(*path);
    }
}

bool ZtDocManager::SaveRecentFileList(std::string_view keyPath) const {
    bool ok = true;
    for (int i = 0; i < kRecentFileCount; ++i) {
        // Unused slots are written as empty, which clears older entries: with two files, "File3"
        // and "File4" become "", and loading skips them.
        const std::string path =
            i < static_cast<int>(recentFiles_.GetCount()) ? recentFiles_.GetHistoryFile(i).utf8_string() : "";
        // The write stands before "&& ok", so one failed value does not stop the others.
        ok = RegSetString(keyPath, RecentValueName(i), path) && ok;
    }
    return ok;
}

}  // namespace zt::ui
