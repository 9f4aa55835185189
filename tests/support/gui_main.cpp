// main() of a window-test executable: starts wx once (on X11), activates an event
// loop that the tests pump, runs every test, and shuts wx down.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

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

namespace {

// The display ctest gave this test ("id:x<number>,slots:1" for display :<number>), when
// window tests run side by side, each on a virtual display of its own (scripts/test.sh);
// empty otherwise.
std::string AllottedDisplay() {
    const char* allotted = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (allotted == nullptr) return {};
    const std::string text = allotted;
    if (text.rfind("id:x", 0) != 0) return {};
    return ":" + text.substr(4, text.find(',') - 4);
}

// A test running beside others gets a home and runtime folder of its own, so that
// no two tests share a mailbox, a lock or a settings file.
class PrivateUserFolders {
public:
    PrivateUserFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zt-gui-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        const std::filesystem::path runtime = root_ / "run";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("HOME", root_.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) unsetenv(name);
    }
    ~PrivateUserFolders() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};

// Without a display of its own, a window test waits until no other window test runs
// on the same display: they would take each other's input and pixels.
void WaitForTheDisplay() {
    const char* display = std::getenv("DISPLAY");
    std::string name = "zt-gui-test-display";
    for (const char* c = display ? display : ""; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    const int fd = open((std::filesystem::temp_directory_path() / (name + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) flock(fd, LOCK_EX);  // held until the process ends
}

}  // namespace

int main(int argc, char** argv) {
    // Screen capture, pointer warping and XTest need X11; no overlay scroll bars,
    // so that scroll bars take their place in the layout as on Windows.
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    setenv("NO_AT_BRIDGE", "1", 0);

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    std::optional<PrivateUserFolders> ownFolders;
    if (const std::string display = AllottedDisplay(); !display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
        ownFolders.emplace();
    } else {
        WaitForTheDisplay();
    }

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
