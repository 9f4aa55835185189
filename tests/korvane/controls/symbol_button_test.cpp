#include "korvane/controls/symbol_button.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <string>
#include <vector>

#include "tests/support/gui_harness.h"

namespace symbol_button_test {

// The button's pixels from the screen, one text row per pixel row: '#' where the
// outline is drawn (dark), '.' for the face.
std::vector<std::string> Picture(const wxWindow* button) {
    std::vector<std::string> picture;
    const wxSize size = button->GetClientSize();
    for (int y = 0; y < size.y; ++y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            const wxPoint at = zt_test::ScreenPoint(button, wxPoint(x, y));
            const uint32_t px = zt_test::SampleScreen(at.x, at.y);
            const int grey = ((px >> 16 & 0xFF) + (px >> 8 & 0xFF) + (px & 0xFF)) / 3;
            row += grey < 100 ? '#' : '.';
        }
        picture.push_back(row);
    }
    return picture;
}

std::string Joined(const std::vector<std::string>& picture) {
    std::string text;
    for (const std::string& row : picture) text += row + "\n";
    return text;
}

// The straight edges of the arrows; the slanted edges of the head are left to
// the line drawing. 9 × 6: the shaft along rows 2 and 4 up to the head's back at
// column 5, the tip in the last column's middle row.
void ExpectRightArrow(const std::vector<std::string>& p) {
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[2].substr(0, 6), "######");
    EXPECT_EQ(p[3].substr(0, 6), "#.....");
    EXPECT_EQ(p[4].substr(0, 6), "######");
    for (int y : {0, 1, 5}) EXPECT_EQ(p[y][5], '#') << y;
    for (int y : {0, 1, 5}) EXPECT_EQ(p[y].substr(0, 5), ".....") << y;
    EXPECT_EQ(p[3][8], '#');
}

// 6 × 10: the shaft down columns 1 and 4 to the head's back at row 6, the tip in
// the middle of the last row.
void ExpectDownArrow(const std::vector<std::string>& p) {
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0], ".####.");
    for (int y = 1; y < 6; ++y) EXPECT_EQ(p[y], ".#..#.") << y;
    EXPECT_EQ(p[6].substr(0, 2), "##");
    EXPECT_EQ(p[6].substr(4, 2), "##");
    EXPECT_EQ(p[9].substr(0, 2), "..");
    EXPECT_EQ(p[9][3], '#');
}

TEST(SymbolButtonTest, ArrowFitsTheButtonAndIgnoresThePress) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* panel = new wxPanel(frame);
    auto* right = new korvane::CSymbolButton(panel, 1001, wxPoint(10, 10), wxSize(9, 6));
    auto* down = new korvane::CSymbolButton(panel, 1002, wxPoint(30, 10), wxSize(6, 10));
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(200, 200, 100, 80)));
    // The face shows in the top-left corner of both once they have painted.
    std::vector<std::string> rightPicture, downPicture;
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        rightPicture = Picture(right);
        downPicture = Picture(down);
        return rightPicture[0][0] == '.' && downPicture[0][0] == '.';
    }));
    ExpectRightArrow(rightPicture);
    ExpectDownArrow(downPicture);

    // Held down, each looks the same.
    for (auto [button, picture] : {std::pair{right, rightPicture}, std::pair{down, downPicture}}) {
        zt_test::SendMouse(button, wxEVT_LEFT_DOWN, wxPoint(3, 3));
        ASSERT_TRUE(button->IsPressed());
        zt_test::PumpFor(200);
        EXPECT_EQ(Joined(Picture(button)), Joined(picture));
        zt_test::SendMouse(button, wxEVT_LEFT_UP, wxPoint(3, 3));
    }
    frame->Destroy();
}

}  // namespace symbol_button_test
