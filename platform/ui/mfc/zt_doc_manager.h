#pragma once
// The multiple-document template and manager: creates documents with their
// frames, names untitled ones, activates a design that is already open, and keeps
// the recent-file list.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/filehistory.h>

#include "platform/ui/mfc/zt_document.h"

namespace zt::ui {

// The first recent-file command: the list's entries are 57616-57619.
inline constexpr int kRecentFileFirstId = 57616;
inline constexpr int kRecentFileCount = 4;

// Whether two paths name the same design file: the same file through a link or by
// another spelling ("." and ".." resolved, relative to the working folder), or the same
// path in another letter case (the companion files are found in any letter case).
bool IsSameFile(const std::string& a, const std::string& b);

class ZtDocManager {
public:
    struct Template {
        // A new, empty document of the program's class.
        std::function<std::unique_ptr<ZtDocument>()> createDocument;
        // Creates the frame and the views of a document; false fails the open.
        std::function<bool(ZtDocument&)> createFrame;
        // Brings the frame of an open document to the front.
        std::function<void(ZtDocument&)> activateFrame;
        // Untitled documents are named this plus 1, 2, 3, ...
        std::string untitledBase = "Draw";
    };

    explicit ZtDocManager(Template docTemplate);
    ~ZtDocManager();
    ZtDocManager(const ZtDocManager&) = delete;
    ZtDocManager& operator=(const ZtDocManager&) = delete;

    // File New: a document titled untitledBase + n. Null when the document or
    // its frame could not be made (the number is then not used up).
    ZtDocument* OpenNewDocument();
    // File Open: an open document with this path (IsSameFile) is activated and
    // returned; otherwise a new document reads the file. Null on failure.
    ZtDocument* OpenDocumentFile(const std::string& path, bool addToRecentFiles = true);
    // The open document other than `except` whose path names the same file as `path`;
    // null when none. A save onto that path would write over the other design.
    ZtDocument* FindOpenDocument(const std::string& path, const ZtDocument* except = nullptr) const;

    // Forgets and deletes a document; its frame has been closed by the caller.
    void RemoveDocument(ZtDocument* document);
    // SaveModified on every document; false as soon as one must stay open.
    bool SaveAllModified();

    const std::vector<std::unique_ptr<ZtDocument>>& GetDocuments() const { return documents_; }

    void AddToRecentFileList(const std::string& path);
    wxFileHistory& GetRecentFileList() { return recentFiles_; }
    // The recent-file list as the framework keeps it between runs: values "File1"
    // (newest) to "File4" of the registry key keyPath.
    void LoadRecentFileList(std::string_view keyPath);
    bool SaveRecentFileList(std::string_view keyPath) const;

private:
    ZtDocument* Adopt(std::unique_ptr<ZtDocument> document);

    Template template_;
    int untitledCount_ = 0;
    std::vector<std::unique_ptr<ZtDocument>> documents_;
    wxFileHistory recentFiles_{kRecentFileCount, kRecentFileFirstId};
};

}  // namespace zt::ui
