/*
 * Exercises the coloured list box through its return values and through the pixels it puts on
 * screen. One test shows a frame, waits with PumpUntil for painting, and counts exact colours in
 * line rectangles before and after a selection. The other never shows its frame and checks counts,
 * text, item data and selection while lines are deleted. Item colours are given as 0x00BBGGRR,
 * whereas sampled pixels are 0xRRGGBB.
 */
#include "korvane/controls/color_list_box.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include "tests/support/gui_harness.h"

namespace color_list_box_test {

// Solid squares: their middle pixels take the text colour exactly.
const wxString kSquares = wxString::FromUTF8("■■■■");

uint32_t Pixel(const wxColour& c) {
    return (static_cast<uint32_t>(c.Red()) << 16) | (c.Green() << 8) | c.Blue();
}

// How many screen pixels of the line's rectangle have exactly `colour`.
int CountInLine(const korvane::CColorListBox* list, int line, uint32_t colour) {
    const wxRect rect = list->GetItemRect(line);
    int count = 0;
    // GetBottom() is the last pixel row inside the rectangle, so the comparison leaves that row
    // out: a line of height h yields at most (h - 1) * 48 matches.
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.x + 48; ++x) {
            const wxPoint at = zt_test::ScreenPoint(list, wxPoint(x, y));
            count += zt_test::SampleScreen(at.x, at.y) == colour;
        }
    return count;
}

TEST(ColorListBoxTest, EveryLineInItsColourAndTheSelectionOnWhite) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* panel = new wxPanel(frame);
    auto* list = new korvane::CColorListBox(panel, 1412, wxPoint(0, 0), wxSize(300, 200));
    EXPECT_EQ(list->AddString(kSquares), 0);
    EXPECT_EQ(list->AddString(kSquares, 0x0000FF), 1);
    EXPECT_EQ(list->AddString(kSquares, 0xFF0000), 2);
    EXPECT_EQ(list->AddString(wxString::FromUTF8("编译开始..."), 0), 3);
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetItemData(0), 0u);
    EXPECT_EQ(list->GetItemData(1), 0x0000FFu);
    EXPECT_EQ(list->GetText(3), wxString::FromUTF8("编译开始..."));
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 320, 220)));

    const uint32_t windowText = Pixel(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const uint32_t red = 0xFF0000, blue = 0x0000FF;
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        return CountInLine(list, 0, windowText) > 10 && CountInLine(list, 1, red) > 10 &&
               CountInLine(list, 2, blue) > 10;
    }));
    EXPECT_EQ(CountInLine(list, 0, red), 0);
    EXPECT_EQ(CountInLine(list, 1, windowText), 0);

    // Selected: white behind the line, not the highlight, and the text stays red.
    const uint32_t highlight = Pixel(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    // If the highlight were white, the zero count of highlight pixels below would contradict the
    // white background expected for the selected line.
    ASSERT_NE(highlight, 0xFFFFFFu);
    list->SetSelection(1);
    const wxRect line = list->GetItemRect(1);
    const wxPoint blank = zt_test::ScreenPoint(list, wxPoint(line.x + 200, line.y + 1));
    const int rowPixels = line.height * 48;
    EXPECT_TRUE(zt_test::PumpUntil([&] {
        return CountInLine(list, 1, red) > 10 &&
               zt_test::SampleScreen(blank.x, blank.y) == 0xFFFFFF;
    }));
    EXPECT_EQ(CountInLine(list, 1, highlight), 0);
    EXPECT_GT(CountInLine(list, 1, red) + CountInLine(list, 1, 0xFFFFFF), rowPixels / 2);
    frame->Destroy();
}

TEST(ColorListBoxTest, DeletingALineKeepsTheSelectionOnItsLine) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* list = new korvane::CColorListBox(frame, 1412);
    for (const char* text : {"a", "b", "c"}) list->AddString(text, 0x0000FF);
    list->SetSelection(2);
    // The return value is the number of lines left: 3 - 1 = 2. Line "c" moves from index 2 to 1,
    // and the selection has to move with it.
    EXPECT_EQ(list->DeleteString(1), 2);
    EXPECT_EQ(list->GetText(1), "c");
    EXPECT_EQ(list->GetItemData(1), 0x0000FFu);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(list->DeleteString(1), 1);  // the selected line
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    // Index 0 is the one line left, so 1 and -1 are both out of range: the call gives -1 and
    // removes nothing.
    EXPECT_EQ(list->DeleteString(1), -1);
    EXPECT_EQ(list->DeleteString(-1), -1);
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetText(0), "a");
    frame->Destroy();
}

}  // namespace color_list_box_test
