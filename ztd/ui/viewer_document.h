#pragma once
// The viewer's one document in the window layer: the save path and the project opening
// of the core (CStovikDoc), and the document's Open, Save and Save As commands. It counts
// as modified while the parameter pages hold edits not saved: closing, New, Open and a
// project sent by another program ask first whether to save them.

#include <optional>
#include <string>

#include <wx/event.h>

#include "platform/ui/mfc/zt_document.h"
#include "ztd/core/viewer_doc.h"

namespace ztd {

// The framework's report of a command-line file that cannot be opened.
inline constexpr const char* kOpenDocumentFailedText = "打开文档失败。";

class ViewerDocument : public zt::ui::ZtDocument {
public:
    explicit ViewerDocument(ViewerDocSink* sink);

    CStovikDoc& Core() { return core_; }

    // The flag follows the parameter pages: edits not saved since the last load or save.
    bool IsModified() const override { return core_.IsModified(); }
    void SetModifiedFlag(bool) override {}
    // New: the save path is cleared and the pages take the templates.
    bool OnNewDocument() override;
    // The framework's opening of a command-line file: the document keeps no data, so
    // the file is only opened; one that cannot be is reported and refused.
    bool OnOpenDocument(const std::string& path) override;

protected:
    // Save: Save As while no save path is known.
    bool DoFileSave() override;
    // Names the path the parameters are saved under, or the untitled document.
    std::string AskToSaveText() const override;

private:
    void OnFileOpen(wxCommandEvent& event);
    void OnFileSave(wxCommandEvent& event);
    void OnFileSaveAs(wxCommandEvent& event);
    // The file dialog of Save As: the chosen path, ".SCH" added when it has no
    // extension; nullopt when cancelled.
    static std::optional<std::string> AskSavePath();

    CStovikDoc core_;
};

}  // namespace ztd
