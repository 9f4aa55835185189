#pragma once
// A design's child frame in a plain top-level window of a given client size, over
// a small test document.

#include <memory>

#include <wx/frame.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/frame/child_frame.h"
#include "platform/ui/mfc/zt_document.h"
#include "tests/support/gui_harness.h"

namespace korvane_test {

class PaneDocument : public zt::ui::ZtDocument {
protected:
    bool DoFileSave() override { return true; }
};

struct DesignPage {
    // A design of 50 columns x `height` rows drawn with cells of `cellSize`
    // pixels, in a window whose client area is `client` at (100, 100). The child
    // frame's panes are made once the window shows; the child frame is laid out
    // (sized to the client area) only when `layOut` is set.
    explicit DesignPage(wxSize client, int cellSize = 20, int height = 300, bool layOut = true) {
        doc.CreateCanvas(50, height);
        doc.SetCellSize(static_cast<uint8_t>(cellSize));
        frame = new wxFrame(nullptr, wxID_ANY, "design", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        shown = zt_test::ShowAt(frame, wxRect(wxPoint(100, 100), client));
        child = new korvane::CChildFrame(frame, document, doc);
        created = child->CreateClient();
        if (layOut) {
            frame->SendSizeEvent();
            zt_test::PumpUntil([&] { return child->GetSize() == frame->GetClientSize(); });
        }
    }
    // The page goes at once, before the documents it shows; the frame's own destruction
    // waits for the event loop.
    ~DesignPage() {
        child->Destroy();
        frame->Destroy();
    }

    PaneDocument document;
    korvane::CKorvaneDoc doc;
    wxFrame* frame = nullptr;
    korvane::CChildFrame* child = nullptr;
    bool shown = false;
    bool created = false;
};

}  // namespace korvane_test
