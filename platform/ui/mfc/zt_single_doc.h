#pragma once
// The single-document programs: one document object, emptied and reused for
// every New and Open, as MFC's single-document template does.

#include <string>

#include "platform/ui/mfc/zt_document.h"

namespace zt::ui {

class ZtSingleDoc {
public:
    // `document` lives as long as this; `untitled` is the title of a new document.
    ZtSingleDoc(ZtDocument& document, std::string untitled);

    ZtDocument& GetDocument() { return document_; }

    // File New: after SaveModified, empties the document and starts it anew.
    // False when the user kept the old one or the new one could not be made.
    bool NewDocument();
    // File Open: after SaveModified, empties the document and reads the file.
    // A failed read leaves an empty untitled document.
    bool OpenDocumentFile(const std::string& path);

private:
    void Reset();
    // The views start over with the new contents.
    void InitialUpdateViews();

    ZtDocument& document_;
    std::string untitled_;
};

}  // namespace zt::ui
