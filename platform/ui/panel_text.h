#pragma once
// A static text for panels of many texts. wxStaticText asks GTK for the theme's
// attributes through a label made for the purpose each time its font is asked for before
// it has one, and a text that inherits its panel's font asks twice as it is made: with a
// panel of a hundred texts that was a good part of a program's start. This text reads
// them once for all.

#include <wx/stattext.h>

namespace zt::ui {

class ZtPanelText : public wxStaticText {
public:
    ZtPanelText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    wxVisualAttributes GetDefaultAttributes() const override;
};

}  // namespace zt::ui
