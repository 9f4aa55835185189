#include "korvane/controls/stitch_preview.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "tests/support/gui_harness.h"

namespace stitch_preview_test {

struct Host {
    Host() {
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        panel = new wxPanel(frame);
        preview = new korvane::CStitchPreview(panel, 1315, wxPoint(0, 0), wxSize(430, 360));
    }
    ~Host() { frame->Destroy(); }
    // The screen pixel at pixel (dx, dy) of the cell at `column` and `row`, rows
    // counted from the bottom of the shown window.
    uint32_t CellPixel(int column, int row, int dx = 1, int dy = 1) const {
        const wxPoint at =
            zt_test::ScreenPoint(preview, wxPoint(column * 14 + dx, (24 - row) * 14 + dy));
        return zt_test::SampleScreen(at.x, at.y);
    }
    wxFrame* frame;
    wxPanel* panel;
    korvane::CStitchPreview* preview;
};

uint32_t CodeColour(uint8_t code) { return draw::XrgbFromColorRef(korvane::GetColorTable()[code]); }

TEST(StitchPreviewTest, BlockShowsCentredInItsColours) {
    Host host;
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(100, 100, 500, 420)));
    // The sample first: its rows 5-19 hold front knitting somewhere, rows 0-4 nothing.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return host.CellPixel(0, 2) == CodeColour(0); }));

    const std::vector<uint8_t> block(10 * 8, 3);
    host.preview->SetModule(block.data(), 10, 8);
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        return host.CellPixel(10, 8) == CodeColour(3) && host.CellPixel(19, 15) == CodeColour(3);
    }));
    // Around the block the grid is empty: the sample is gone.
    for (const auto& [column, row] :
         std::vector<std::pair<int, int>>{{9, 8}, {20, 15}, {10, 7}, {19, 16}, {0, 12}})
        EXPECT_EQ(host.CellPixel(column, row), CodeColour(0)) << column << "," << row;
    // The picture on the screen is the control's own rendering.
    const draw::Raster picture = host.preview->Render();
    EXPECT_EQ(host.CellPixel(12, 10, 6, 6), picture.At(12 * 14 + 6, 14 * 14 + 6));
}

TEST(StitchPreviewTest, WideBlockScrollsThroughTheGrownBuffer) {
    Host host;
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(100, 100, 500, 420)));
    std::vector<uint8_t> block(40 * 10, 3);
    for (int r = 0; r < 10; ++r) block[r * 40 + 39] = 4;  // the last column
    host.preview->SetModule(block.data(), 40, 10);
    EXPECT_EQ(host.preview->GetBufferWidth(), 40);
    EXPECT_EQ(host.preview->GetBufferHeight(), 25);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return host.CellPixel(29, 7) == CodeColour(3); }));
    EXPECT_EQ(host.CellPixel(29, 6), CodeColour(0));

    host.preview->SetFirstColumn(host.preview->GetBufferWidth() - 30);
    host.preview->Refresh();
    EXPECT_TRUE(zt_test::PumpUntil([&] { return host.CellPixel(29, 16) == CodeColour(4); }));

    host.preview->ResetSample();
    EXPECT_EQ(host.preview->GetBufferWidth(), 30);
    EXPECT_EQ(host.preview->GetFirstColumn(), 0);
}

}  // namespace stitch_preview_test
