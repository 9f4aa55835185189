#include "platform/ui/font_from_logfont.h"

#include <cstdlib>
#include <cstring>

#include <wx/settings.h>

#include "platform/win/gbk.h"

namespace zt::ui {

wxFont FontFromLogFont(const zt::LOGFONT& font) {
    wxFont result = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // Negative heights are character heights and positive ones cell heights; both are
    // near enough to the pixel size fontconfig takes.
    if (font.lfHeight != 0) result.SetPixelSize(wxSize(0, std::abs(font.lfHeight)));
    if (font.lfWeight > 0) result.SetNumericWeight(font.lfWeight);
    result.SetStyle(font.lfItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    result.SetUnderlined(font.lfUnderline != 0);
    result.SetStrikethrough(font.lfStrikeOut != 0);
    const size_t length = strnlen(font.lfFaceName, sizeof font.lfFaceName);
    if (length > 0) {
        if (auto face = zt::GbkToUtf8(std::string_view(font.lfFaceName, length)))
            result.SetFaceName(wxString::FromUTF8(*face));
    }
    return result;
}

}  // namespace zt::ui
