// The colour-code bar as a window: paging by its buttons, codes set and typed, the
// swatch's keypad, the painted cells and the cells' tip texts.

#include "korvane/frame/color_tool_bar.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/timer.h>

#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/document/app_helpers.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/win/types.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/korvane/dialogs/keypad_script.h"

namespace korvane {
namespace color_tool_bar_test {

using zt_test::PumpUntil;
using zt_test::SampleScreen;
using zt_test::ScreenPoint;
using zt_test::SendClick;

class ColorToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "colour bar", wxDefaultPosition, wxDefaultSize,
                             wxBORDER_NONE);
        bar_ = new CColorToolBar(frame_, wxID_ANY, [this] { return now_; });
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(0, 200, 1400, 70)));
    }
    void TearDown() override { frame_->Destroy(); }

    // A click in the middle of a model rectangle.
    void ClickIn(const ColorBarModel::Rect& r) { SendClick(bar_, wxPoint(r.left + r.width / 2, r.top + r.height / 2)); }
    uint32_t Pixel(int x, int y) const {
        const wxPoint p = ScreenPoint(bar_, wxPoint(x, y));
        return SampleScreen(p.x, p.y);
    }

    int64_t now_ = 1000;
    wxFrame* frame_ = nullptr;
    CColorToolBar* bar_ = nullptr;
};

TEST_F(ColorToolBarTest, PageButtonsOfFortyCodesPerRow) {
    bar_->SetCodesPerRow(40);
    const ColorBarModel& model = bar_->Model();
    std::vector<int> starts{model.FirstCode()};
    for (int i = 0; i < 4; ++i) {
        ClickIn(model.PageButtonRect(false, i % 2));  // "∨", left and right in turn
        starts.push_back(model.FirstCode());
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 80, 160, 176, 0}));
    ClickIn(model.PageButtonRect(true, 1));  // "∧" on the first page: to the last
    EXPECT_EQ(model.FirstCode(), 176);
    ClickIn(model.PageButtonRect(true, 0));
    EXPECT_EQ(model.FirstCode(), 96);

    // A pressed button is drawn sunk (dark top-left) until the mouse button comes up.
    const ColorBarModel::Rect down = model.PageButtonRect(false, 0);
    const wxPoint inside(down.left + 5, down.top + 5);
    EXPECT_TRUE(PumpUntil([&] { return Pixel(down.left, down.top) == 0xFFFFFFu; }));
    zt_test::SendMouse(bar_, wxEVT_LEFT_DOWN, inside);
    EXPECT_TRUE(PumpUntil([&] { return Pixel(down.left, down.top) == 0x7F7F7Fu; }));
    zt_test::SendMouse(bar_, wxEVT_LEFT_UP, inside);
    EXPECT_TRUE(PumpUntil([&] { return Pixel(down.left, down.top) == 0xFFFFFFu; }));
}

TEST_F(ColorToolBarTest, ACodeShowsItsPage) {
    struct Case { int code, first; };
    for (const Case& c : std::vector<Case>{{37, 30}, {130, 120}}) {
        bar_->SetCurCode(uint8_t(c.code));
        EXPECT_EQ(bar_->GetCurCode(), c.code);
        EXPECT_EQ(bar_->Model().FirstCode(), c.first) << c.code;
    }
}

TEST_F(ColorToolBarTest, TypedDigitsFollowTheClock) {
    struct Key { int digit; int64_t after; int code; };
    for (const Key& k : std::vector<Key>{{9, 0, 9}, {9, 0, 99}, {9, 1, 9}, {2, 5, 2}, {5, 0, 25}, {5, 1, 255},
                                         {2, 5, 2}, {5, 3, 5}}) {
        now_ += k.after;
        bar_->TypeCodeDigit(k.digit);
        EXPECT_EQ(bar_->GetCurCode(), k.code) << "digit " << k.digit << " at " << now_;
    }
    EXPECT_EQ(bar_->Model().FirstCode(), 0);  // 5 is on the first page again
}

TEST_F(ColorToolBarTest, TheSwatchRunsTheKeypad) {
    EXPECT_TRUE(korvane_test::AnswerNextKeypad(77, [&] { ClickIn(ColorBarModel::SwatchRect()); }));
    EXPECT_EQ(bar_->GetCurCode(), 77);
    EXPECT_EQ(bar_->Model().FirstCode(), 70);
}

TEST_F(ColorToolBarTest, NumbersAreWhiteOnDarkAndBlackOnLightColours) {
    // Painted when the first cell has its white frame and the swatch the colour of the
    // current code 0, black (an unpainted screen is black too).
    const ColorBarModel& model = bar_->Model();
    const ColorBarModel::Rect first = model.NumberHalf(0);
    const ColorBarModel::Rect swatch = ColorBarModel::SwatchRect();
    ASSERT_EQ(GetColorTable()[0] & 0xFFFFFF, 0u);
    ASSERT_TRUE(PumpUntil([&] {
        return Pixel(first.left, first.top) == 0xFFFFFFu && Pixel(swatch.left + 2, swatch.top + 2) == 0u;
    }));
    const auto near = [](uint32_t pixel, int level) {
        const int channels[] = {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
        for (int c : channels)
            if (std::abs(c - level) > 0x30) return false;
        return true;
    };
    int dark = 0;
    int light = 0;
    for (int i = 0; i < model.ShownCount(); ++i) {
        const zt::COLORREF colour = GetColorTable()[model.FirstCode() + i];
        const bool white = ColorBarModel::NumberInWhite(zt::GetRValue(colour), zt::GetGValue(colour),
                                                        zt::GetBValue(colour));
        (white ? dark : light)++;
        // Inside the cell's frame only the colour and the number are painted; a dark
        // colour is never near white and a light one never near black.
        const ColorBarModel::Rect r = model.NumberHalf(i);
        bool written = false;
        for (int y = r.top + 1; y < r.top + r.height - 1 && !written; ++y)
            for (int x = r.left + 1; x < r.left + r.width - 1 && !written; ++x)
                written = near(Pixel(x, y), white ? 0xFF : 0);
        EXPECT_TRUE(written) << "code " << model.FirstCode() + i << (white ? " in white" : " in black");
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0);
}

TEST_F(ColorToolBarTest, TipTextNamesTheCodeUnderThePoint) {
    bar_->SetCurCode(37);  // the page at 30
    const ColorBarModel& model = bar_->Model();
    const ColorBarModel::Rect number = model.NumberHalf(3);
    const ColorBarModel::Rect symbol = model.SymbolHalf(8);
    EXPECT_EQ(bar_->GetTipText(wxPoint(number.left, number.top)), GetCodeName(33, false));
    EXPECT_EQ(bar_->GetTipText(wxPoint(symbol.left + 29, symbol.top + 15)), GetCodeName(38, false));
    EXPECT_NE(GetCodeName(33, false), GetCodeName(38, false));
    EXPECT_EQ(bar_->GetTipText(wxPoint(20, 20)), "");  // the swatch
    EXPECT_EQ(bar_->GetTipText(wxPoint(105, 20)), "");  // between the buttons and the cells
}

TEST_F(ColorToolBarTest, RegistersWithTheTip) {
    CZTTooltip tip;
    bar_->RegisterTip(tip);
    const zttip::TipTools& tools = tip.Tools();
    ASSERT_EQ(tools.Tools().size(), 1u);
    const zttip::tagToolInfo& tool = tools.Tools()[0];
    EXPECT_EQ(tool.text, kColorToolBarTipText);
    EXPECT_EQ(tool.icon, 0u);
    EXPECT_EQ(tool.id, 0u);
    EXPECT_EQ(tool.rect, zttip::TipRect{});
    EXPECT_EQ(tools.Colours()[18], 0xDFFFFFu);
    EXPECT_EQ(tools.Colours()[19], 0xACC0C0u);
    EXPECT_EQ(tools.Colours()[20], 0x708080u);
    EXPECT_EQ(tools.Defaults().effect, 13u);
    EXPECT_EQ(tools.Defaults().effectStep, 10);
}

}  // namespace color_tool_bar_test
}  // namespace korvane
