#include "korvane/controls/owner_tab_ctrl.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "tests/support/gui_harness.h"

namespace owner_tab_ctrl_test {

// Solid squares: their inside takes the text colour exactly.
const wxString kText = wxString::FromUTF8("■■");
constexpr uint32_t kRed = 0xFF0000;

// The box around the pixels of a colour, in client coordinates; empty when none.
wxRect FindColour(const wxWindow* window, const wxRect& area, uint32_t colour) {
    wxRect found;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x) {
            const wxPoint at = zt_test::ScreenPoint(window, wxPoint(x, y));
            if (zt_test::SampleScreen(at.x, at.y) != colour) continue;
            found = found.IsEmpty() ? wxRect(x, y, 1, 1) : found.Union(wxRect(x, y, 1, 1));
        }
    return found;
}

// Where the text's ink lies when drawn plainly at (0, 0) in the window's font.
wxRect InkOfPlainText(const wxWindow* window) {
    const wxSize extent = window->GetTextExtent(kText);
    wxBitmap bitmap(extent.x, extent.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(window->GetFont());
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(kText, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    wxRect ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0)
                ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
    return ink;
}

TEST(OwnerTabCtrlTest, SelectedTabTextIsRedThreePixelsDown) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* panel = new wxPanel(frame);
    auto* tabs = new korvane::COwnerTabCtrl(panel, 1001, wxPoint(0, 0), wxSize(300, 40));
    tabs->InsertItem(0, kText);
    tabs->InsertItem(1, kText);
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 320, 80)));

    const wxRect first = tabs->GetItemRect(0), second = tabs->GetItemRect(1);
    const wxRect plain = InkOfPlainText(tabs);
    ASSERT_FALSE(plain.IsEmpty());
    // Until the strip has painted, the screen may still show an earlier window's red.
    wxRect red;
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        red = FindColour(tabs, first, kRed);
        return red.height == plain.height && FindColour(tabs, second, kRed).IsEmpty();
    }));
    EXPECT_EQ(red.y, first.y + 3 + plain.y);
    EXPECT_EQ(red.height, plain.height);
    // Centred: as much room left as right of the text, give or take a pixel.
    const int textLeft = red.x - plain.x, textWidth = tabs->GetTextExtent(kText).x;
    EXPECT_NEAR(textLeft - first.x, first.GetRight() + 1 - (textLeft + textWidth), 1);
    EXPECT_TRUE(FindColour(tabs, second, kRed).IsEmpty());

    // Another tab selected: its text turns red, the first one's not.
    zt_test::SendClick(tabs, wxPoint(second.x + second.width / 2, second.y + 5));
    ASSERT_EQ(tabs->GetCurSel(), 1);
    EXPECT_TRUE(zt_test::PumpUntil([&] {
        return FindColour(tabs, first, kRed).IsEmpty() && !FindColour(tabs, second, kRed).IsEmpty();
    }));
    frame->Destroy();
}

}  // namespace owner_tab_ctrl_test
