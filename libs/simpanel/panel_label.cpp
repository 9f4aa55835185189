/*
 * Converts a UTF-8 text to a wxString and sets it only where the item's label differs.
 */
#include "libs/simpanel/panel_label.h"

#include <wx/window.h>

namespace simpanel {

void ShowLabel(wxWindow* item, std::string_view text) {
    if (item == nullptr) return;
    const wxString label = wxString::FromUTF8(text.data(), text.size());
    if (item->GetLabel() != label) item->SetLabel(label);
}

}  // namespace simpanel
