#pragma once
// A design's child frame: a page of the main frame that divides itself into nine
// panes. An outer splitter holds, at 0.8 of the width, the left part (rulers,
// pattern view, corner cells and layer pane, 3 x 2) and the right part (section
// pane, function-strip view and a cell, 3 x 1).

#include <wx/splitter.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/view/own_splitter.h"
#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_document.h"

namespace korvane {

class CChildFrame : public zt::ui::ZtChildFrame {
public:
    CChildFrame(wxWindow* parent, zt::ui::ZtDocument& document, CKorvaneDoc& doc);

    // Builds the splitters and the nine views, sized for the parent's client area.
    // The views join the document's view list in this order: 1 cell, 2 column
    // ruler, 3 row ruler, 4 pattern view, 5 cell, 6 layer pane, 7 section pane,
    // 8 function-strip view, 9 cell. False when the panes exist already.
    bool CreateClient();

    // The frame becomes the active page (true) or stops being it (false).
    void OnMDIActivate(bool activate);

    // Shows a function-strip section in the section pane, when there is one.
    void SetCurOptSect(int section);

    // The document's n-th view (n from 1) in creation order; null beyond.
    zt::ui::ZtView* GetView(int n) const;
    const zt::ui::ZtDocument& Document() const { return document_; }

    wxSplitterWindow* GetOuterSplitter() const { return outer_; }
    COwnSplitter* GetLeftSplitter() const { return left_; }
    COwnSplitter* GetRightSplitter() const { return right_; }

private:
    void OnSize(wxSizeEvent& event);
    // Rows of both inner splitters: top, middle, bottom.
    void SetRows(int top, int middle, int bottom);

    zt::ui::ZtDocument& document_;
    CKorvaneDoc& doc_;
    wxSplitterWindow* outer_ = nullptr;
    COwnSplitter* left_ = nullptr;
    COwnSplitter* right_ = nullptr;
    bool created_ = false;
};

}  // namespace korvane
