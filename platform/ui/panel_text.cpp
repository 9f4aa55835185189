#include "platform/ui/panel_text.h"

#include "platform/ui/theme_attributes.h"

namespace zt::ui {
namespace {

ThemeAttributes g_themeAttributes;

}  // namespace

ZtPanelText::ZtPanelText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style) {
    // Made here rather than by the base's constructor, so that the attributes the making
    // asks for are this class's.
    Create(parent, id, label, pos, size, style);
    g_themeAttributes.ForgetOnThemeChange(this);
}

wxVisualAttributes ZtPanelText::GetDefaultAttributes() const {
    return g_themeAttributes.Get([] { return wxStaticText::GetClassDefaultAttributes(); });
}

}  // namespace zt::ui
