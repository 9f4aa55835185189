#pragma once
// The theme's attributes (font and colours) of one kind of control, kept once read.
// wxGTK reads them from GTK's style each time a control without a font or colour of its
// own is asked for one, and each paint asks: with panels of a hundred controls that
// reading was most of a program's start.

#include <functional>
#include <optional>

#include <wx/window.h>

namespace zt::ui {

class ThemeAttributes {
public:
    // The kept attributes; `read` gives them when none are kept.
    const wxVisualAttributes& Get(const std::function<wxVisualAttributes()>& read);
    // A change of the system's colours seen by `window` makes the next Get read anew.
    void ForgetOnThemeChange(wxWindow* window);

private:
    std::optional<wxVisualAttributes> kept_;
};

}  // namespace zt::ui
