#pragma once
// The section pane above the function-strip view: it hosts the section selector,
// which always covers its whole client area, and draws nothing itself.

#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class COptSectDlg;

class CVtView : public zt::ui::ZtView {
public:
    CVtView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    // Shows a function-strip section in the selector; 27-29 (the trailing groups)
    // show none.
    void SetCurSect(int section);
    COptSectDlg* GetSelector() const { return selector_; }

    void OnDraw(wxDC& dc) override;

private:
    void OnSize(wxSizeEvent& event);

    COptSectDlg* selector_ = nullptr;
};

}  // namespace korvane
