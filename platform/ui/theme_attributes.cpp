/*
 * Holds a lazily filled cache that a bound colour-change handler empties.
 */
#include "platform/ui/theme_attributes.h"

namespace zt::ui {

const wxVisualAttributes& ThemeAttributes::Get(const std::function<wxVisualAttributes()>& read) {
    if (!kept_) kept_ = read();
    return *kept_;
}

void ThemeAttributes::ForgetOnThemeChange(wxWindow* window) {
    // The handler captures this, so the object must outlive the binding.
    window->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        kept_.reset();
        event.Skip();
    });
}

}  // namespace zt::ui
