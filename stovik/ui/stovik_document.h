#pragma once
// The program's one document in the window layer: the open project's machine files
// (CStovikDoc) and the document's commands.

#include <wx/event.h>

#include "platform/ui/mfc/zt_document.h"
#include "stovik/core/stovik_doc.h"

namespace stovik {

class StovikDocument : public zt::ui::ZtDocument {
public:
    StovikDocument();

    CStovikDoc& Core() { return core_; }
    const CStovikDoc& Core() const { return core_; }

protected:
    bool DoFileSave() override;

private:
    // Open: a project chosen in the file dialog.
    void OnFileOpen(wxCommandEvent& event);
    // Save: the view's cells and the panel's control lines into the project's files.
    void OnFileSave(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnDensity(wxCommandEvent& event);
    // The view's tool, colour and zoom commands and their update-UI reach the view
    // whichever pane was pressed last.
    void ForwardToView(wxCommandEvent& event);

    CStovikDoc core_;
};

}  // namespace stovik
