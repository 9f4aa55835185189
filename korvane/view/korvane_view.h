#pragma once
// The pattern view. Its painting and tools come later; until then the pane
// stands empty in its place. The row ruler follows its vertical scroll position.
// It owns the colour stack.

#include "platform/ui/mfc/zt_scroll_view.h"

namespace korvane {

class CColorStackDlg;

class CKorvaneView : public zt::ui::ZtScrollView {
public:
    CKorvaneView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);
    ~CKorvaneView() override;

    void OnDraw(wxDC& dc) override;

    // The colour stack, made on the first call (without a parent window), shown and
    // brought to the front.
    void ShowColorStackDlg();
    // Null until ShowColorStackDlg made it.
    CColorStackDlg* GetColorStackDlg() const { return colorStackDlg_; }

private:
    CColorStackDlg* colorStackDlg_ = nullptr;
};

}  // namespace korvane
