#pragma once
// The window layer's document of a design: a zt::ui::ZtDocument that owns the
// design's core document and leaves the modified flag, reading and writing to it.

#include <string>

#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_document.h"

namespace korvane {

class CKorvaneDocument : public zt::ui::ZtDocument {
public:
    CKorvaneDocument() = default;

    CKorvaneDoc& Doc() { return doc_; }
    const CKorvaneDoc& Doc() const { return doc_; }

    // The core's flag is the design's only modified flag.
    bool IsModified() const override { return doc_.IsModified(); }
    void SetModifiedFlag(bool modified = true) override { doc_.SetModifiedFlag(modified); }

    // A new design: its size from [NewDocument] or else the canvas-size dialog; false
    // (no document) when the dialog is cancelled.
    bool OnNewDocument() override;
    // Reads the project (or the companion pictures of another path); a file that cannot
    // be read shows the reader's message and leaves the document empty.
    bool OnOpenDocument(const std::string& path) override;
    void SetPathName(const std::string& path, bool addToRecentFiles = true) override;

    // Save and Save As (57603, 57604). Save As asks for the path with the file dialog;
    // a path without an extension gets ".sch". True when the design was written.
    bool OnFileSave();
    bool OnFileSaveAs();

protected:
    bool DoFileSave() override { return OnFileSave(); }
    std::string AskToSaveText() const override;

private:
    // After a save the core's save path may be new (Save As): the title follows it.
    void TakeSavePath();

    CKorvaneDoc doc_;
};

}  // namespace korvane
