#pragma once
// A scroll view that holds one form: a window whose controls sit at fixed places, as a
// dialog template puts them. The form covers the client area and is never laid out
// smaller than its controls need; where the client area is smaller, the view scrolls
// over it, with scroll bars only then.

#include "platform/ui/mfc/zt_scroll_view.h"

namespace zt::ui {

class ZtFormView : public ZtScrollView {
public:
    ZtFormView(wxWindow* parent, wxWindowID id, ZtDocument* document);

    // Hosts `form`, a child of this view, at the size it needs (its best size).
    void SetForm(wxWindow* form);
    wxWindow* GetForm() const { return form_; }

protected:
    void OnScrollPositionSet() override;

private:
    wxWindow* form_ = nullptr;
};

}  // namespace zt::ui
