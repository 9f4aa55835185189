#include "platform/ui/font_from_logfont.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <wx/fontenum.h>
#include <wx/settings.h>

#include "platform/win/gbk.h"

namespace zt::ui {
namespace {

// The face itself when installed, else its metric-compatible stand-in (the stored fonts
// name the faces of the system the settings were made on), else empty.
wxString InstalledFace(const wxString& face) {
    static const std::pair<const char*, const char*> kStandIns[] = {
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    if (wxFontEnumerator::IsValidFacename(face)) return face;
    for (const auto& [windowsFace, standIn] : kStandIns) {
        if (face.CmpNoCase(windowsFace) == 0 && wxFontEnumerator::IsValidFacename(standIn)) return standIn;
    }
    return {};
}

}  // namespace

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
        if (auto face = zt::GbkToUtf8(std::string_view(font.lfFaceName, length))) {
            // wx drops a font whose face it does not know, so only a known face is set.
            const wxString known = InstalledFace(wxString::FromUTF8(*face));
            if (!known.empty()) result.SetFaceName(known);
        }
    }
    return result;
}

}  // namespace zt::ui
