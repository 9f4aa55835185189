// main() of a window-test executable: starts wx once (on X11), activates an event
// loop that the tests pump, runs every test, and shuts wx down.

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/evtloop.h>
#include <wx/init.h>

// No windows of its own: each test builds and destroys its own.
class GuiTestApp : public wxApp {
public:
    bool OnInit() override {
        SetExitOnFrameDelete(false);
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv) {
    // Screen capture, pointer warping and XTest need X11; no overlay scroll bars,
    // so that scroll bars take their place in the layout as on Windows.
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    setenv("NO_AT_BRIDGE", "1", 0);

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wxWidgets (is DISPLAY set? run under xvfb-run)\n");
        return 1;
    }
    int result = 1;
    // A failed wx assertion fails the running test instead of opening a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE_AT(file.utf8_str(), line)
            << "wx assertion \"" << cond.utf8_str() << "\" failed in " << func.utf8_str() << ": " << msg.utf8_str();
    });

    if (wxTheApp->CallOnInit()) {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        result = RUN_ALL_TESTS();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}
