/*
 * Drives a CZTTooltip with pointer moves, clicks and keys on a wxWidgets window and judges it by
 * the popup's geometry, by screen pixels and by the texts its hooks are asked for. The fixture
 * puts a green tool window at screen (200, 200) with a spare window below it, so a point in the
 * tool plus 200 is the expected screen point. Events reach the tip through a program-wide filter
 * that must go before the tip does. A typical test adds a tool, rests the pointer on it, waits
 * until the popup is painted and then samples. The last test needs no pointer: a mailbox peer
 * sends to a tip that is not created yet.
 */
#include "libs/zttip/zt_tooltip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/popupwin.h>

#include "tests/support/gui_harness.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/temp_folder.h"

namespace zt_tooltip_test {

using namespace zttip;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kGreen = 0x00FF00;         // the tool window, as the screen shows it
constexpr zt::COLORREF kBack = 0xDFFFFF;      // colour 18 for these tests
constexpr uint32_t kBackOnScreen = 0xFFFFDF;  // the same as 0x00RRGGBB

// A COLORREF keeps red in its low byte, a screen sample keeps it in bits 16 to 23. kBack 0xDFFFFF
// has red FF, green FF and blue DF, so it becomes 0xFFFFDF.
uint32_t OnScreen(zt::COLORREF c) {
    return (zt::GetRValue(c) << 16) | (zt::GetGValue(c) << 8) | zt::GetBValue(c);
}

// Feeds every event of the program to the tip, as the program's FilterEvent does.
class RelayFilter : public wxEventFilter {
public:
    explicit RelayFilter(CZTTooltip& tip) : tip_(tip) { wxEvtHandler::AddFilter(this); }
    // wx keeps a bare pointer to the filter, so it must be taken off the list before this object
    // is gone.
    ~RelayFilter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        tip_.RelayEvent(event);
        // Event_Skip lets the event go on to its normal handlers; the tip only listens.
        return Event_Skip;
    }

private:
    // Not owned: the tip has to outlive the filter.
    CZTTooltip& tip_;
};

class ZtTooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a border the client area starts at the frame's own corner, which the screen
        // positions in the tests count on.
        frame = new wxFrame(nullptr, wxID_ANY, "tools", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        tool = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 300));
        tool->SetBackgroundColour(wxColour(0, 255, 0));
        spare = new wxWindow(frame, wxID_ANY, wxPoint(0, 300), wxSize(600, 100));
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(200, 200, 600, 400)));
        tip = std::make_unique<CZTTooltip>();
        ASSERT_TRUE(tip->Create(frame, true));
        filter = std::make_unique<RelayFilter>(*tip);
        // No window manager gives the test window the focus.
        hooks.hasActiveWindow = [] { return true; };
        // Notes what the tip asked for and hands the text back unchanged. A test that wants
        // another answer changes `hooks` and calls SetHooks again.
        hooks.tipText = [this](const tagToolInfo& t, TipPoint client) {
            asked.push_back(t.text);
            askedAt = client;
            return t.text;
        };
        tip->SetHooks(hooks);
        tip->SetColor(18, kBack);
    }
    void TearDown() override {
        // The filter refers to the tip, and the tip was created on the frame, so they go in this
        // order. Destroy on a top-level window is deferred by wx; the pumping lets it happen
        // before the next test.
        filter.reset();
        tip.reset();
        frame->Destroy();
        zt_test::PumpFor(50);
    }

    wxPopupWindow* Popup() { return tip->GetTipWindow(); }
    bool Shown() { return Popup()->IsShown(); }
    // Rests the pointer on the tool and waits for the tip; the time it took until it
    // showed. Then waits until it is painted (left margin, half way down).
    Clock::duration RestUntilShown(const wxPoint& at) {
        // The clock starts before the move, so the time includes the move and can only come out
        // longer than the tip's own delay.
        const auto start = Clock::now();
        EXPECT_TRUE(zt_test::MovePointerTo(tool, at));
        EXPECT_TRUE(zt_test::PumpUntil([&] { return Shown(); }, 3000));
        const auto took = Clock::now() - start;
        const wxRect r = Popup()->GetScreenRect();
        // A popup can count as shown before its pixels are on the screen. After this wait the
        // tests can take single samples without polling.
        EXPECT_TRUE(ScreenShows(r.x + 1, r.y + (r.height - 2) / 2, kBackOnScreen));
        return took;
    }
    // Moves the pointer onto a window without a tool, which forgets the shown tool.
    void Leave() {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(zt_test::MovePointerTo(spare, wxPoint(50, 50)));
        zt_test::PumpFor(50);
    }
    // Polls for the exact colour and gives false if it has not appeared within 2 seconds.
    bool ScreenShows(int x, int y, uint32_t colour) {
        return zt_test::PumpUntil([&] { return zt_test::SampleScreen(x, y) == colour; }, 2000);
    }

    wxFrame* frame = nullptr;
    wxWindow* tool = nullptr;
    wxWindow* spare = nullptr;
    std::unique_ptr<CZTTooltip> tip;
    std::unique_ptr<RelayFilter> filter;
    TipHooks hooks;
    std::vector<std::string> asked;
    TipPoint askedAt;
};

TEST_F(ZtTooltipTest, RestingShowsAShapedBalloonAboveRightOfTheCursor) {
    tip->AddTool(tool, "Tip text");
    ASSERT_FALSE(Shown());
    const auto took = RestUntilShown(wxPoint(100, 200));
    // A lower bound only, as a busy machine may show the tip later.
    EXPECT_GE(took, std::chrono::milliseconds(90));
    // The hook gets the point relative to the tool, not the screen point (300, 400).
    EXPECT_EQ(askedAt, (TipPoint{100, 200}));

    // The cursor is at (300, 400) on the screen: the body opens above, the anchor's side
    // 16 pixels left of the cursor; the window is 2 pixels larger than the tip.
    const wxRect r = Popup()->GetScreenRect();
    const int w = r.width - 2;
    const int h = r.height - 2;
    EXPECT_EQ(r.x, 300 - 16);
    EXPECT_EQ(r.y + h, 400);
    const TipSize text = tip->MeasureText("Tip text");
    // 12 pixels of margin on either side of the text, and 4 of shadow on the right. The height
    // below has the same margins and shadow plus 16 for the anchor.
    EXPECT_EQ(w, text.cx + 24 + 4);
    EXPECT_EQ(h, text.cy + 16 + 24 + 4);

    const int bodyBottom = h - 4 - 16;  // shadow, anchor
    EXPECT_TRUE(ScreenShows(r.x + 4, r.y + bodyBottom / 2, kBackOnScreen));   // body, left margin
    // Five rows below bodyBottom, which is h - 20, so this pixel can belong to the anchor alone.
    EXPECT_TRUE(ScreenShows(r.x + 17, r.y + h - 15, kBackOnScreen));         // anchor
    // The popup lies wholly over the tool window, so green means that the popup's shape leaves
    // this pixel out.
    EXPECT_EQ(zt_test::SampleScreen(r.x, r.y), kGreen);                     // rounded corner
    EXPECT_EQ(zt_test::SampleScreen(r.x + 40, r.y + h - 8), kGreen);        // beside the anchor
    EXPECT_EQ(zt_test::SampleScreen(r.x + w - 1, r.y + bodyBottom / 2),     // the shadow, solid
              OnScreen(tip->Tools().Colours()[kTipColourShadow]));
}

TEST_F(ZtTooltipTest, TheMarkupIsDrawnInsideTheMarginsBesideTheAnchorInBlack) {
    // A 40-pixel rule half a line down the text block, in the starting text colour.
    tip->AddTool(tool, "<hr=40>");
    const TipSize text = tip->MeasureText("<hr=40>");
    ASSERT_EQ(text.cx, 40);
    // Direction 1 opens above the cursor, 3 below it.
    for (const uint32_t direction : {1u, 3u}) {
        SCOPED_TRACE(direction);
        tip->SetDirection(direction);
        // The pointer must leave first, or the second round would still have the tip of the first
        // one.
        Leave();
        RestUntilShown(wxPoint(100, 150));
        const wxRect r = Popup()->GetScreenRect();
        EXPECT_EQ(r.y, direction == 1 ? 350 - (r.height - 2) : 350);
        // Below the cursor the anchor sits on top of the body and pushes the text down, from 12 to
        // 28.
        const int top = 12 + (direction == 3 ? 16 : 0);
        const int y = r.y + top + text.cy / 2;
        // The rule fills 40 columns from offset 12, so 51 is its last one; 11 and 52 must still be
        // background.
        EXPECT_EQ(zt_test::SampleScreen(r.x + 12, y), 0x000000u);
        EXPECT_EQ(zt_test::SampleScreen(r.x + 51, y), 0x000000u);
        EXPECT_EQ(zt_test::SampleScreen(r.x + 11, y), kBackOnScreen);
        EXPECT_EQ(zt_test::SampleScreen(r.x + 52, y), kBackOnScreen);
    }
}

TEST_F(ZtTooltipTest, AKeyOrAClickHidesTheTipAndAReleaseDoesNot) {
    tip->AddTool(tool, "Tip");
    RestUntilShown(wxPoint(100, 200));
    zt_test::SendMouse(tool, wxEVT_LEFT_UP, wxPoint(100, 200));
    zt_test::SendMouse(tool, wxEVT_RIGHT_UP, wxPoint(100, 200));
    EXPECT_TRUE(Shown());
    zt_test::SendKey(tool, 'A');
    EXPECT_FALSE(Shown());

    // Hidden, the tip comes back only after the cursor has left the tool.
    ASSERT_TRUE(zt_test::MovePointerTo(tool, wxPoint(105, 200)));
    zt_test::PumpFor(300);
    EXPECT_FALSE(Shown());
    Leave();
    RestUntilShown(wxPoint(120, 200));
    zt_test::SendMouse(tool, wxEVT_LEFT_DOWN, wxPoint(120, 200));
    EXPECT_FALSE(Shown());
    Leave();
    RestUntilShown(wxPoint(100, 200));
    // wx reports the second press of a double click as an event type of its own, so it is tried
    // apart from the plain press.
    zt_test::SendMouse(tool, wxEVT_RIGHT_DCLICK, wxPoint(100, 200));
    EXPECT_FALSE(Shown());
}

TEST_F(ZtTooltipTest, TheTipHidesItselfAfterFiveSeconds) {
    tip->AddTool(tool, "Tip");
    RestUntilShown(wxPoint(100, 200));
    // Taken after the wait for the paint, so a little of the five seconds is already gone; the
    // 4900 below allows for that.
    const auto shown = Clock::now();
    zt_test::PumpFor(4500);
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !Shown(); }, 2000));
    EXPECT_GE(Clock::now() - shown, std::chrono::milliseconds(4900));
}

TEST_F(ZtTooltipTest, ASecondToolForTheSameWindowAndRectangleReplacesTheFirst) {
    tip->AddTool(tool, "first");
    tip->AddTool(tool, "second");
    EXPECT_EQ(tip->Tools().Tools().size(), 1u);
    RestUntilShown(wxPoint(100, 200));
    // Comparing the whole list also proves that one showing asks for the text once.
    EXPECT_EQ(asked, std::vector<std::string>{"second"});
}

TEST_F(ZtTooltipTest, PlainToolsShowAPlainRectangleWithoutAnchorOrShadow) {
    tip->AddTool(tool, "Plain", 0, nullptr, kTipPlainId);
    RestUntilShown(wxPoint(100, 200));
    const wxRect r = Popup()->GetScreenRect();
    const TipSize text = tip->MeasureText("Plain");
    EXPECT_EQ(r.width - 2, text.cx + 2 * 3);
    EXPECT_EQ(r.height - 2, text.cy + 2 * 1);
    EXPECT_EQ(r.x, 300);               // no anchor offset
    EXPECT_EQ(r.y + r.height - 2, 400);
    const uint32_t border = OnScreen(tip->Tools().Colours()[kTipColourBorder]);
    EXPECT_TRUE(ScreenShows(r.x, r.y, border));  // square corner, 1-pixel frame
    EXPECT_EQ(zt_test::SampleScreen(r.x + 1, r.y + 1), kBackOnScreen);
    // The frame's right column is at offset r.width - 2. For a text 30 pixels wide the window has
    // 38 columns, 0 to 37: the border is at 36, and 37 stays uncovered.
    EXPECT_EQ(zt_test::SampleScreen(r.x + r.width - 2, r.y + 1), border);
    EXPECT_EQ(zt_test::SampleScreen(r.x + r.width - 1, r.y + 1), kGreen);  // no shadow

    // The next balloon tool has its preset back.
    tip->AddTool(tool, "Balloon", 0, nullptr, 0);
    Leave();
    RestUntilShown(wxPoint(100, 200));
    EXPECT_EQ(tip->Tools().Sizes(), TipSizePreset(true));
}

TEST_F(ZtTooltipTest, AnEmptyTextShowsNothing) {
    hooks.tipText = [this](const tagToolInfo& t, TipPoint) {
        asked.push_back(t.text);
        return std::string();
    };
    tip->SetHooks(hooks);
    tip->AddTool(tool, "KEY");
    ASSERT_TRUE(zt_test::MovePointerTo(tool, wxPoint(100, 200)));
    // Waiting for the question proves that the rest delay ran out. Without it the test could pass
    // merely because the tip was not due yet.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !asked.empty(); }));
    zt_test::PumpFor(400);
    EXPECT_FALSE(Shown());
}

// A dialog of the program in front (its drop-down list may lie over the window behind):
// the window behind shows no balloon over it; once that window is active again, it does.
TEST_F(ZtTooltipTest, AToolOfAWindowBehindTheActiveOneShowsNoBalloon) {
    // With no hook the real active window decides.
    hooks.hasActiveWindow = {};
    tip->SetHooks(hooks);
    tip->AddTool(tool, "Behind");
    auto* front = new wxFrame(nullptr, wxID_ANY, "front", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    // The tool's frame ends at x = 800, so this window covers none of it: only its being active
    // can hold the balloon back.
    ASSERT_TRUE(zt_test::ShowAt(front, wxRect(900, 200, 200, 200)));
    front->Raise();
    front->SetFocus();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return front->IsActive(); }, 5000));
    ASSERT_TRUE(zt_test::MovePointerTo(tool, wxPoint(100, 200)));
    zt_test::PumpFor(600);
    EXPECT_FALSE(Shown());

    frame->Raise();
    frame->SetFocus();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame->IsActive(); }, 5000));
    // The pointer already rests on the tool, so it has to leave and come back for a new showing.
    Leave();
    RestUntilShown(wxPoint(120, 180));
    front->Destroy();
}

TEST_F(ZtTooltipTest, AToolLeavesWithItsWindow) {
    auto* child = new wxWindow(tool, wxID_ANY, wxPoint(10, 10), wxSize(50, 50));
    auto* grandchild = new wxWindow(child, wxID_ANY, wxPoint(0, 0), wxSize(10, 10));
    tip->AddTool(tool, "Tool");
    tip->AddTool(child, "Child");
    // The grandchild has no tool; its end must not take those of the windows around it. Destroy on
    // a child window works at once, so no pumping is needed.
    grandchild->Destroy();
    EXPECT_EQ(tip->Tools().Tools().size(), 2u);
    child->Destroy();
    ASSERT_EQ(tip->Tools().Tools().size(), 1u);
    EXPECT_EQ(tip->Tools().Tools()[0].text, "Tool");
}

TEST_F(ZtTooltipTest, SystemTipFontHasAPixelHeightAndNormalWeight) {
    const zt::LOGFONT font = CZTTooltip::GetSystemTipFont();
    // A negative lfHeight gives the character height in pixels, where a positive one would be the
    // cell height.
    EXPECT_LT(font.lfHeight, 0);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(tip->GetFont().lfHeight, font.lfHeight);
}

TEST(ZtTooltipMailbox, MessagesSentBeforeCreateWaitAndReachTheHookOnceItRan) {
    zt_test::TempFolder folder;
    // Keeps the test's mailboxes apart from those of the user's session.
    zt_test::ScopedEnv env{"XDG_RUNTIME_DIR", folder.Path()};
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
    {
        CZTTooltip tip;
        std::vector<std::pair<uint32_t, std::string>> got;
        TipHooks hooks;
        hooks.copyData = [&](uint32_t dwData, std::span<const uint8_t> bytes) {
            // Copies the bytes, so the checks below do not depend on the span after the hook has
            // returned.
            got.emplace_back(dwData, std::string(bytes.begin(), bytes.end()));
        };
        tip.SetHooks(hooks);
        ASSERT_TRUE(tip.RegisterWindowClass("CZTKnitTip"));
        CZTTooltip other;
        // The name is taken as long as `tip` holds it.
        EXPECT_FALSE(other.RegisterWindowClass("CZTKnitTip"));

        zt_test::MailboxPeer peer({"-", "CZTKnitTip", "3", "ab", "4000"});
        ASSERT_TRUE(peer.Started());
        zt_test::PumpFor(300);
        EXPECT_EQ(peer.Output(), "");  // waiting
        EXPECT_TRUE(got.empty());

        ASSERT_TRUE(tip.Create(owner, true));
        // The message is handled in this process, so events must be pumped here before the peer
        // can get its answer.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return peer.Printed("sent 0 0"); }, 5000)) << peer.Output();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, 3u);
        EXPECT_EQ(got[0].second, "ab");
    }
    owner->Destroy();
    zt_test::PumpFor(50);
}

}  // namespace zt_tooltip_test
