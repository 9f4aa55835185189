/*
 * Drives the splash window through its static interface and checks when it appears, what it paints
 * and what ends it. ShowSplash creates the one window that Current() returns, and HideOnInput, fed
 * by an event filter or called directly, takes it down. The fixture supplies the frame the splash
 * is shown over and clears the splash after each test, because Current() is state shared by the
 * whole process. Tests that need a picture save a bitmap as Src/top in a temporary program folder
 * before the splash is shown.
 */
#include "korvane/dialogs/splash_window.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"

namespace splash_window_test {

using korvane::CSplashWindow;

// The application's event filter, as the program installs it.
class SplashFilter : public wxEventFilter {
public:
    // wxWidgets keeps only a pointer to the filter, so the destructor has to unregister it before
    // the object goes away.
    SplashFilter() { wxEvtHandler::AddFilter(this); }
    ~SplashFilter() override { wxEvtHandler::RemoveFilter(this); }
    // Event_Processed stops the event before any handler sees it, which is how a key that ends the
    // splash is swallowed. Event_Skip lets normal handling go on.
    int FilterEvent(wxEvent& event) override { return CSplashWindow::HideOnInput(event) ? Event_Processed : Event_Skip; }
};

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "frame");
        zt_test::ShowAt(frame_, wxRect(0, 0, 400, 300));
    }
    void TearDown() override {
        // Some tests end with the splash still up. Switching it off and pumping until Current() is
        // null keeps that window from reaching the next test.
        CSplashWindow::EnableSplash(false);
        frame_->Destroy();
        zt_test::PumpUntil([] { return CSplashWindow::Current() == nullptr; });
    }
    wxFrame* frame_ = nullptr;
};

TEST_F(SplashTest, SwitchedOffShowsNothing) {
    zt_test::ScopedProgramFolder program;
    CSplashWindow::EnableSplash(false);
    CSplashWindow::ShowSplash(frame_);
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    // With no splash up, input is not claimed, so a filter built on this call lets the key
    // through.
    EXPECT_FALSE(CSplashWindow::HideOnInput(wxKeyEvent(wxEVT_KEY_DOWN)));
}

TEST_F(SplashTest, KeyHidesTheSplashAndIsSwallowed) {
    zt_test::ScopedProgramFolder program;
    auto* edit = new wxTextCtrl(frame_, wxID_ANY);
    int keysDown = 0;
    edit->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        ++keysDown;
        // Skip lets the text control go on with its own key handling; the handler is here only to
        // count.
        event.Skip();
    });
    SplashFilter filter;
    CSplashWindow::EnableSplash(true);
    CSplashWindow::ShowSplash(frame_);
    CSplashWindow* splash = CSplashWindow::Current();
    ASSERT_NE(splash, nullptr);
    // A second call while the splash is up must leave the same window in place, hence the pointer
    // comparison that follows.
    CSplashWindow::ShowSplash(frame_);
    EXPECT_EQ(CSplashWindow::Current(), splash) << "one splash window at a time";
    EXPECT_TRUE(splash->IsShown());
    // Neither a move nor a release ends it.
    EXPECT_FALSE(CSplashWindow::HideOnInput(wxMouseEvent(wxEVT_MOTION)));
    EXPECT_FALSE(CSplashWindow::HideOnInput(wxMouseEvent(wxEVT_LEFT_UP)));

    zt_test::SendKey(edit, 'A');
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    EXPECT_EQ(keysDown, 0);
    // The same control gets a second key, which shows that only the key that ended the splash was
    // withheld: the count goes from 0 to 1.
    zt_test::SendKey(edit, 'B');
    EXPECT_EQ(keysDown, 1) << "the next key reaches the program";
}

TEST_F(SplashTest, MouseButtonsHideIt) {
    zt_test::ScopedProgramFolder program;
    CSplashWindow::EnableSplash(true);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN}) {
        CSplashWindow::ShowSplash(frame_);
        ASSERT_NE(CSplashWindow::Current(), nullptr);
        EXPECT_TRUE(CSplashWindow::HideOnInput(wxMouseEvent(type)));
        // Current() is already null when HideOnInput returns, before the window itself has been
        // deleted.
        EXPECT_EQ(CSplashWindow::Current(), nullptr);
        zt_test::PumpFor(50);  // the hidden window is deleted
    }
}

TEST_F(SplashTest, ShowsTheProgramsPictureCentredAndGoesByItself) {
    zt_test::ScopedProgramFolder program({"Src"});
    wxImage picture(200, 100);
    picture.SetRGB(wxRect(0, 0, 200, 100), 200, 30, 30);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(program / "Src/top"), wxBITMAP_TYPE_BMP));
    CSplashWindow::EnableSplash(true);
    CSplashWindow::ShowSplash(frame_);
    ASSERT_NE(CSplashWindow::Current(), nullptr);
    // Read through Current(): the timer may end the window while the loop runs.
    const wxRect screen = wxDisplay(0u).GetGeometry();
    // On a 1920 x 1080 screen this gives (860, 490) for the 200 x 100 picture.
    const wxPoint centred((screen.width - 200) / 2, (screen.height - 100) / 2);
    wxSize size;
    wxPoint at;
    uint32_t middle = 0;
    zt_test::PumpUntil([&] {
        CSplashWindow* splash = CSplashWindow::Current();
        // Ends the wait if the splash has gone by itself; the values sampled last are then what
        // the expectations below judge.
        if (splash == nullptr) return true;
        size = splash->GetClientSize();
        at = splash->GetScreenPosition();
        middle = zt_test::SampleScreen(at.x + 100, at.y + 50);
        // The fill colour 200, 30, 30 is C8, 1E, 1E in hexadecimal, read as one RRGGBB number.
        return size == wxSize(200, 100) && at == centred && middle == 0xC81E1Eu;
    });
    EXPECT_EQ(size, wxSize(200, 100));
    EXPECT_EQ(at, centred);
    EXPECT_EQ(middle, 0xC81E1Eu);
    EXPECT_TRUE(zt_test::PumpUntil([] { return CSplashWindow::Current() == nullptr; }, 3000));
}

// The program blocks right after showing the picture: it is on the screen by then,
// without the event loop running again.
TEST_F(SplashTest, ThePictureIsOnScreenWhenShowSplashReturns) {
    zt_test::ScopedProgramFolder program({"Src"});
    wxImage picture(200, 100);
    picture.SetRGB(wxRect(0, 0, 200, 100), 30, 200, 30);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(program / "Src/top"), wxBITMAP_TYPE_BMP));
    CSplashWindow::EnableSplash(true);
    CSplashWindow::ShowSplash(frame_);
    ASSERT_NE(CSplashWindow::Current(), nullptr);
    const wxPoint at = CSplashWindow::Current()->GetScreenPosition();
    // Sampled at the picture's middle with no pumping in between; a splash that waited for a later
    // paint event would fail here.
    EXPECT_EQ(zt_test::SampleScreen(at.x + 100, at.y + 50), 0x1EC81Eu);
}

TEST_F(SplashTest, WithoutItsPictureDrawsOne) {
    zt_test::ScopedProgramFolder program;
    CSplashWindow::EnableSplash(true);
    CSplashWindow::ShowSplash(frame_);
    ASSERT_NE(CSplashWindow::Current(), nullptr);
    wxSize size;
    zt_test::PumpUntil([&] {
        if (CSplashWindow::Current() == nullptr) return true;
        size = CSplashWindow::Current()->GetClientSize();
        // Without Src/top in the folder the window takes its own size of 480 x 270 instead of a
        // picture's.
        return size == wxSize(480, 270);
    });
    EXPECT_EQ(size, wxSize(480, 270));
    EXPECT_TRUE(CSplashWindow::HideOnInput(wxKeyEvent(wxEVT_KEY_DOWN)));
}

}  // namespace splash_window_test
