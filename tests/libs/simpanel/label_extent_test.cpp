#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include "libs/simpanel/label_extent.h"

namespace label_extent_test {

// The kept sizes belong to a font: the same text in a font twice as high, measured after
// the small one, is measured anew.
TEST(LabelExtent, IsTheTextsSizeInTheFontOfTheDc) {
    wxBitmap bitmap(64, 64);
    wxMemoryDC dc(bitmap);
    const wxString text = wxString::FromUTF8("度目12");
    for (int height : {10, 20, 10}) {
        dc.SetFont(wxFont(wxFontInfo(wxSize(0, height))));
        EXPECT_EQ(simpanel::LabelExtent(dc, text), dc.GetTextExtent(text)) << height;
    }
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 10))));
    const wxSize small = simpanel::LabelExtent(dc, text);
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 20))));
    EXPECT_GT(simpanel::LabelExtent(dc, text).y, small.y);
    // A scaled DC measures in its own units.
    dc.SetUserScale(2, 2);
    EXPECT_EQ(simpanel::LabelExtent(dc, text), dc.GetTextExtent(text));
}

}  // namespace label_extent_test
