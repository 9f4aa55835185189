#include "libs/simpanel/label_extent.h"

#include <map>
#include <utility>

#include <wx/font.h>

namespace simpanel {
namespace {

// The texts a panel shows are few (labels and the values of its rows); the bound only
// keeps a long session of ever new values from growing the table.
constexpr size_t kMostKept = 4096;

}  // namespace

wxSize LabelExtent(wxDC& dc, const wxString& text) {
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const wxFont& font = dc.GetFont();
    if (!font.IsOk() || scaleX != 1 || scaleY != 1) return dc.GetTextExtent(text);
    using Key = std::pair<wxString, wxString>;
    // Kept to the end of the process, like the fonts it names.
    static auto* extents = new std::map<Key, wxSize>;
    Key key{font.GetNativeFontInfoDesc(), text};
    if (const auto found = extents->find(key); found != extents->end()) return found->second;
    if (extents->size() >= kMostKept) extents->clear();
    const wxSize extent = dc.GetTextExtent(text);
    extents->emplace(std::move(key), extent);
    return extent;
}

}  // namespace simpanel
