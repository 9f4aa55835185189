#include "platform/ui/panel_text.h"

#include <optional>

namespace zt::ui {
namespace {

// Read anew after the theme changed.
std::optional<wxVisualAttributes> g_themeAttributes;

}  // namespace

ZtPanelText::ZtPanelText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style) {
    // Made here rather than by the base's constructor, so that the attributes the making
    // asks for are this class's.
    Create(parent, id, label, pos, size, style);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& event) {
        g_themeAttributes.reset();
        event.Skip();
    });
}

wxVisualAttributes ZtPanelText::GetDefaultAttributes() const {
    if (!g_themeAttributes) g_themeAttributes = wxStaticText::GetClassDefaultAttributes();
    return *g_themeAttributes;
}

}  // namespace zt::ui
