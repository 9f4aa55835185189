#pragma once
// A static text for panels of many texts, reading the theme's attributes once
// (ThemeAttributes): wxStaticText reads them through a label made for the purpose each
// time its font is asked for before it has one, and a text that inherits its panel's
// font asks twice as it is made.

#include <wx/stattext.h>

namespace zt::ui {

class ZtPanelText : public wxStaticText {
public:
    ZtPanelText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    wxVisualAttributes GetDefaultAttributes() const override;
};

}  // namespace zt::ui
