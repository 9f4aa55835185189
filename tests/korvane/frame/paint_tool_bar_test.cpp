// The paint bar in the main frame under Xvfb: left clicks select tools and show them
// checked, right clicks select a tool and open its options (the dialogs driven from
// inside their modal loops), and the tips name the button under the real pointer in a
// plain rectangle.

#include "korvane/frame/paint_tool_bar.h"

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/curve_set_dlg.h"
#include "korvane/dialogs/fill_set_dlg.h"
#include "korvane/dialogs/rotate_set_dlg.h"
#include "korvane/dialogs/zoom_set_dlg.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/core/paint_bar_tables.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace paint_tool_bar_test {

using zt_test::PumpFor;
using zt_test::PumpUntil;

class PaintBarInFrame : public korvane_test::FrameWithDesign {
protected:
    explicit PaintBarInFrame(korvane_test::FrameOptions options = {}) : FrameWithDesign(options) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        document_ = frame_->GetActiveDocument();
        pattern_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        bar_ = frame_->GetPaintToolBar();
        ASSERT_NE(document_, nullptr);
        ASSERT_NE(pattern_, nullptr);
        wxCommandEvent show(wxEVT_MENU, kIdPaintBar);
        show.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(show);
        ASSERT_TRUE(PumpUntil([&] { return bar_->IsShownOnScreen(); }));
    }

    CKorvaneDoc& Doc() { return document_->Doc(); }
    wxPoint Centre(int index) const {
        const wxRect rect = bar_->GetItemRect(index);
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    // A right click on button `index`; a dialog it opens is handed to `inspect` and then
    // cancelled. The type of that dialog, null when none opened.
    const std::type_info* RightClick(int index, const std::function<void(wxDialog&)>& inspect = {}) {
        const std::type_info* opened = nullptr;
        bool looked = false;
        wxTimer guard;  // ends a dialog the script could not drive
        guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal()) dialog->EndModal(wxID_ABORT);
        });
        guard.StartOnce(zt_test::kHangLimitMs);
        zt_test::SendMouse(bar_, wxEVT_RIGHT_DOWN, Centre(index));
        wxTheApp->CallAfter([&] {
            looked = true;
            for (wxWindow* top : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(top);
                if (dialog == nullptr || !dialog->IsModal()) continue;
                opened = &typeid(*dialog);
                if (inspect) inspect(*dialog);
                number_test::Press(dialog, zt::IDCANCEL);
            }
        });
        zt_test::SendMouse(bar_, wxEVT_RIGHT_UP, Centre(index));
        EXPECT_TRUE(PumpUntil([&] { return looked; }));
        guard.Stop();
        return opened;
    }

    CKorvaneDocument* document_ = nullptr;
    CKorvaneView* pattern_ = nullptr;
    CPaintToolBar* bar_ = nullptr;
};

TEST_F(PaintBarInFrame, ALeftClickSelectsTheToolAndItsButtonShowsChecked) {
    ASSERT_EQ(Doc().GetCurTool(), 0);
    EXPECT_TRUE(PumpUntil([&] { return bar_->IsButtonChecked(12); }));  // "无操作"
    zt_test::SendClick(bar_, Centre(35));
    EXPECT_EQ(Doc().GetCurTool(), 35);
    EXPECT_TRUE(PumpUntil([&] { return bar_->IsButtonChecked(35) && !bar_->IsButtonChecked(12); }));
}

TEST_F(PaintBarInFrame, ARightClickSelectsTheToolAndOpensItsOptions) {
    // A box over a coloured cell: no right click erases it.
    uint8_t& cell = Doc().GetPlane(0)[(3 - 1) * Doc().GetRowStride() + 3 - 1];
    cell = 7;
    pattern_->GetSelectBox().SetStartPoint(2, 2);
    pattern_->GetSelectBox().SetEndPoint(4, 4);
    int fontCommands = 0;
    pattern_->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++fontCommands; }, kTextFontCommand);

    struct Case {
        int index;
        int tool;  // after the click
        const std::type_info* dialog;
        int fontCommands;
    };
    const Case cases[] = {
        {35, 35, &typeid(CRotateSetDlg), 0},  // "旋转"
        {10, 11, &typeid(CFillSetDlg), 0},    // "填充"
        {11, 14, nullptr, 1},                 // "文字": tool 14, then the text font
        {18, 14, nullptr, 1},                 // "圈内擦除": nothing
        {34, 14, nullptr, 1},                 // "提花修边": nothing
        {3, 34, &typeid(CCurveSetDlg), 1},    // "曲线"
    };
    for (const Case& c : cases) {
        const std::type_info* opened = RightClick(c.index);
        EXPECT_EQ(Doc().GetCurTool(), c.tool) << c.index;
        EXPECT_TRUE(opened == c.dialog || (opened && c.dialog && *opened == *c.dialog))
            << c.index << " opened " << (opened ? opened->name() : "nothing");
        EXPECT_EQ(fontCommands, c.fontCommands) << c.index;
        EXPECT_EQ(cell, 7) << c.index;
    }
}

TEST_F(PaintBarInFrame, TheZoomDialogOpensOnTheBoxSizeAndCancelKeepsIt) {
    struct Case {
        int boxWidth;  // 0: no box
        int boxHeight;
        std::string width;
        std::string height;
    };
    const Case cases[] = {{0, 0, "0", "0"}, {7, 5, "7", "5"}};
    for (const Case& c : cases) {
        pattern_->GetSelectBox().Reset();
        if (c.boxWidth > 0) {
            pattern_->GetSelectBox().SetStartPoint(3, 2);
            pattern_->GetSelectBox().SetEndPoint(3 + c.boxWidth - 1, 2 + c.boxHeight - 1);
        }
        TheToolSettings().g_nZoomWidth = 100;
        TheToolSettings().g_nZoomHeight = 100;
        std::string width, height;
        const std::type_info* opened = RightClick(36, [&](wxDialog& dialog) {
            width = zt::ui::GetDlgItemText(&dialog, CZoomSetDlg::IDC_WIDTH);
            height = zt::ui::GetDlgItemText(&dialog, CZoomSetDlg::IDC_HEIGHT);
        });
        ASSERT_TRUE(opened && *opened == typeid(CZoomSetDlg));
        EXPECT_EQ(Doc().GetCurTool(), 36);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(TheToolSettings().g_nZoomWidth, c.boxWidth);
        EXPECT_EQ(TheToolSettings().g_nZoomHeight, c.boxHeight);
    }
}

TEST_F(PaintBarInFrame, AConfirmedZoomScalesTheBoxedBlockToTheZoomSize) {
    pattern_->GetSelectBox().SetStartPoint(3, 2);
    pattern_->GetSelectBox().SetEndPoint(9, 6);  // 7 x 5
    TheToolSettings().g_nZoomWidth = 3;
    TheToolSettings().g_nZoomHeight = 2;
    frame_->Send(zt::WM_USER + 109, 0, 0);
    EXPECT_EQ(pattern_->GetBlockBufferSize().cx, 3);
    EXPECT_EQ(pattern_->GetBlockBufferSize().cy, 2);
    EXPECT_EQ(Doc().GetCurTool(), 27);  // placing the scaled block
}

class PaintBarTips : public PaintBarInFrame {
protected:
    PaintBarTips() : PaintBarInFrame({.withTip = true}) {}

    wxWindow* TipWindow() const { return tip_.GetTipWindow(); }
    bool TipShown() const { return TipWindow() != nullptr && TipWindow()->IsShown(); }

    const zttip::tagToolInfo* BarTool() const {
        const auto& tools = tip_.Tools().Tools();
        const auto tool = std::find_if(tools.begin(), tools.end(), [&](const zttip::tagToolInfo& t) {
            return t.window == reinterpret_cast<zttip::TipWindowId>(bar_);
        });
        return tool == tools.end() ? nullptr : &*tool;
    }

    // Rests the pointer on button `index` and waits for its tip; the tip's text, read
    // before the tip shows (it then covers the pointer).
    std::string TipOver(int index) {
        EXPECT_TRUE(zt_test::MovePointerTo(frame_->GetStatusBar(), wxPoint(5, 5)));
        EXPECT_TRUE(PumpUntil([&] { return !TipShown(); }));
        EXPECT_TRUE(zt_test::MovePointerTo(bar_, Centre(index)));
        zttip::tagToolInfo record;
        const bool early = TipShown();
        tip_.GetToolText(static_cast<int>(BarTool() - tip_.Tools().Tools().data()), record);
        EXPECT_TRUE(PumpUntil([&] { return TipShown(); }, 2000));
        return early ? "read too late" : record.text;
    }
};

// COLORREF (0x00BBGGRR) as a screen pixel (0x00RRGGBB).
uint32_t Pixel(zt::COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

TEST_F(PaintBarTips, TipsNameTheButtonAndItsKeyInAPlainRectangle) {
    const zttip::tagToolInfo* tool = BarTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->text, kPaintToolBarTipText);
    EXPECT_EQ(tool->id, 0xFFFFu);

    EXPECT_EQ(TipOver(10), "填充: F");
    EXPECT_EQ(TipOver(12), "无操作");
    // Without anchor or shadow: the text with margins 3 and 1 (the pop-up is two pixels
    // larger than the tip it shapes), its left side at the pointer, and square corners:
    // the pixels just inside them are the tip's ground.
    const wxRect rect = TipWindow()->GetScreenRect();
    const zttip::TipSize text = tip_.MeasureText("无操作");
    const int w = text.cx + 2 * 3;
    const int h = text.cy + 2 * 1;
    EXPECT_EQ(rect.GetSize(), wxSize(w + 2, h + 2));
    EXPECT_EQ(rect.x, zt_test::ScreenPoint(bar_, Centre(12)).x);
    const uint32_t border = Pixel(tip_.Tools().Colours()[zttip::kTipColourBorder]);
    const uint32_t ground = Pixel(tip_.Tools().Colours()[zttip::kTipColourBack1]);
    ASSERT_TRUE(PumpUntil([&] { return zt_test::SampleScreen(rect.x + 1, rect.y + 1) == ground; }, 1000));
    EXPECT_EQ(zt_test::SampleScreen(rect.x, rect.y), border);
    for (const wxPoint inside : {wxPoint(rect.x + w - 2, rect.y + 1), wxPoint(rect.x + 1, rect.y + h - 2),
                                 wxPoint(rect.x + w - 2, rect.y + h - 2)})
        EXPECT_EQ(zt_test::SampleScreen(inside.x, inside.y), ground) << inside.x - rect.x << "," << inside.y - rect.y;

    // Another letter for the pen: its tip shows it at once.
    ToolKeyLetters letters = kDefaultToolKeys;
    letters[0] = 'Q';
    frame_->SetToolKeys(letters);
    EXPECT_EQ(TipOver(0), "画笔(Q)");
    EXPECT_EQ(bar_->GetTipText(Centre(0).x, Centre(0).y), "画笔(Q)");
}

}  // namespace paint_tool_bar_test
}  // namespace korvane
