/*
 * Copies the built programs into a temporary folder, starts them there and drives them through the
 * X server. The copy's path ties processes to a session: executables found in /proc are matched
 * against it, so programs started by other programs count too. Input puts the pointer in place
 * first, then sends the button or key and pauses briefly. The waits poll and report a timeout as
 * false or an empty optional, so the caller has to check the result. A window value is a snapshot;
 * the text wait and the file dialog entry look the window up again by its id.
 */
#include "tests/journey/journey_session.h"

#include <signal.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <thread>

#include <X11/Xlib.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "tests/journey/screen_text.h"
#include "tests/support/build_paths.h"
#include "tests/support/gui_harness.h"
#include "tests/support/hang_limit.h"

namespace journey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Keys of the US layout that type their character only with Shift held.
bool NeedsShift(char c) {
    // The cast keeps isupper defined for bytes above 127 where char is signed. In "a_B" both '_'
    // and 'B' need Shift.
    return std::isupper(static_cast<unsigned char>(c)) != 0 || std::strchr("~!@#$%^&*()_+{}|:\"<>?", c) != nullptr;
}

// Where a process runs from; empty once it ended (a zombie has no executable).
std::string ExecutableOf(pid_t pid) {
    std::error_code ec;
    // The error_code overload matters: a process can end between the /proc listing and this read,
    // and the throwing form would then abort the whole scan.
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::string() : exe.string();
}

// Every input action waits a moment, so that the programs see the events apart (as a
// person's input would come) and GTK has drawn what the last one changed.
void Settle() { std::this_thread::sleep_for(30ms); }

}  // namespace

std::string ScreenshotFolder() { return (fs::path(zt_test::ProgramDir()).parent_path() / "journey").string(); }

JourneySession::JourneySession() {
    for (const std::string& folderName : {home(), runtime(), projects()}) fs::create_directories(folderName);
    // Only the owner may enter the runtime folder, whatever the umask gave it when it was created.
    chmod(runtime().c_str(), 0700);
    // The programs and what they look for beside them: zt.ini and the data folders.
    fs::copy(zt_test::ProgramDir(), folder(), fs::copy_options::recursive);
}

// Kill, wait, then drop the runs: the wait polls the entries of runs_, so clearing them first
// would leave it nothing to reap.
JourneySession::~JourneySession() {
    for (pid_t pid : Running()) kill(pid, SIGKILL);
    WaitNoneRunning(zt_test::kHangLimit);
    runs_.clear();
}

bool JourneySession::Start(const std::string& name, const std::vector<std::string>& args) {
    // The entry stays in runs_ even when the start fails, so the reaping loops go over it as well.
    runs_.push_back(std::make_unique<zt_test::ProgramRun>(program(name), home(), runtime(), args, projects(), true));
    return runs_.back()->Started();
}

std::vector<pid_t> JourneySession::Running(const std::string& name) const {
    std::vector<pid_t> pids;
    // The trailing slash keeps a sibling folder out: with folder() "/tmp/x/program", the path
    // "/tmp/x/program2/Stovik" does not match.
    const std::string prefix = folder() + "/";
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string pidText = entry.path().filename().string();
        // Only all-digit names in /proc are processes; this also keeps stol from throwing on names
        // such as "meminfo".
        if (pidText.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(pidText));
        const std::string exe = ExecutableOf(pid);
        if (exe.rfind(prefix, 0) != 0) continue;
        if (name.empty() || exe == prefix + name) pids.push_back(pid);
    }
    return pids;
}

bool JourneySession::Kill(const std::string& name, std::chrono::milliseconds timeout) {
    // The signal goes out once. A process of that name started afterwards is not killed and makes
    // the wait below run into its timeout.
    for (pid_t pid : Running(name)) kill(pid, SIGKILL);
    // Reap the ones this process started; those another program started are reaped by it.
    for (auto& run : runs_) run->WaitExit(0ms);
    return zt_test::WaitFor([&] {
        for (auto& run : runs_) run->WaitExit(0ms);
        return Running(name).empty();
    }, timeout);
}

bool JourneySession::WaitNoneRunning(std::chrono::milliseconds timeout) const {
    return zt_test::WaitFor([&] {
        for (auto& run : runs_) run->WaitExit(0ms);
        return Running().empty();
    }, timeout);
}

std::optional<ShownWindow> JourneySession::WaitForWindowWhere(const std::function<bool(const ShownWindow&)>& wanted,
                                                              std::chrono::milliseconds timeout) const {
    std::optional<ShownWindow> found;
    zt_test::WaitFor([&] {
        for (const ShownWindow& window : zt_test::ShownWindows()) {
            // No break here: the last match in the list wins, which is how the topmost window is
            // chosen when several fit.
            if (wanted(window)) found = window;
        }
        return found.has_value();
    }, timeout);
    return found;
}

std::optional<ShownWindow> JourneySession::WaitForWindow(const std::string& title,
                                                         std::chrono::milliseconds timeout) const {
    return WaitForWindowWhere([&](const ShownWindow& window) { return window.title == title; }, timeout);
}

std::optional<ShownWindow> JourneySession::WaitForWindowStarting(const std::string& prefix,
                                                                 std::chrono::milliseconds timeout) const {
    return WaitForWindowWhere([&](const ShownWindow& window) { return window.title.rfind(prefix, 0) == 0; },
                              timeout);
}

bool JourneySession::WaitWindowGone(const std::string& title, std::chrono::milliseconds timeout) const {
    // A title that was never shown counts as gone too, so wait for the window first where its
    // appearance matters.
    return zt_test::WaitFor([&] { return !zt_test::FindShownWindow(title).has_value(); }, timeout);
}

bool JourneySession::EnterInFileDialog(const ShownWindow& dialog, int fieldKey, const std::string& text) {
    const auto shown = [&] {
        for (const ShownWindow& now : zt_test::ShownWindows()) {
            if (now.id == dialog.id) return true;
        }
        return false;
    };
    // Three attempts of 0.7 s plus up to 10 s each bound this to a little over 32 s, input time
    // aside. With Ctrl+A as the field key, a retry selects and replaces what the last attempt
    // typed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::this_thread::sleep_for(700ms);
        MoveTo(Middle(dialog));
        // No window manager hands the new dialog the keyboard on these displays, and the
        // program may have set it on its frame: the session gives it, as a click would.
        if (Display* display = XOpenDisplay(nullptr)) {
            // RevertToPointerRoot lets the keyboard follow the pointer again once the dialog is
            // gone, as the other input methods expect. Xlib buffers the request; closing the
            // display sends it.
            XSetInputFocus(display, dialog.id, RevertToPointerRoot, CurrentTime);
            XCloseDisplay(display);
        }
        Key(fieldKey, wxMOD_CONTROL);
        Type(text);
        Key(WXK_RETURN);
        if (zt_test::WaitFor([&] { return !shown(); }, 10s)) return true;
    }
    return false;
}

bool JourneySession::MoveTo(ScreenPoint point) {
    wxUIActionSimulator input;
    input.MouseMove(point.x, point.y);
    // The position is asked over a separate connection, so a match means the server has processed
    // the move. A point off the screen is never reached: the wait runs to its limit and returns
    // false.
    return zt_test::WaitFor(
        [&] {
            Display* display = XOpenDisplay(nullptr);
            if (display == nullptr) return false;
            Window root = 0, child = 0;
            int x = -1, y = -1, wx = 0, wy = 0;
            unsigned mask = 0;
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy,
                          &mask);
            XCloseDisplay(display);
            return x == point.x && y == point.y;
        },
        zt_test::kHangLimit);
}

void JourneySession::Click(ScreenPoint point) {
    MoveTo(point);
    wxUIActionSimulator input;
    input.MouseClick();
    Settle();
}

void JourneySession::RightClick(ScreenPoint point) {
    MoveTo(point);
    wxUIActionSimulator input;
    input.MouseClick(wxMOUSE_BTN_RIGHT);
    Settle();
}

void JourneySession::DoubleClick(ScreenPoint point) {
    MoveTo(point);
    wxUIActionSimulator input;
    input.MouseDblClick();
    Settle();
}

void JourneySession::Drag(ScreenPoint from, ScreenPoint to) {
    MoveTo(from);
    wxUIActionSimulator input;
    input.MouseDown();
    Settle();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target: from 100 to
        // 130 the first stop is 103 and the eighth 130, whereas 30 / 8 taken first would end at
        // 124.
        MoveTo({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
        Settle();
    }
    input.MouseUp();
    Settle();
}

void JourneySession::Key(int keyCode, int modifiers) {
    wxUIActionSimulator input;
    input.Char(keyCode, modifiers);
    Settle();
}

void JourneySession::Type(const std::string& text) {
    wxUIActionSimulator input;
    // The characters go out without a pause between them; only the whole text is followed by one.
    for (char c : text) input.Char(static_cast<unsigned char>(c), NeedsShift(c) ? wxMOD_SHIFT : wxMOD_NONE);
    Settle();
}

bool JourneySession::KeyOn(const ShownWindow& window, int keyCode, int modifiers) {
    // Without the pointer on the window the key would go to whatever lies under it, so none is
    // sent. True means the key was sent, not that the program acted on it.
    if (!MoveTo(Middle(window))) return false;
    Key(keyCode, modifiers);
    return true;
}

bool JourneySession::Screenshot(int step, const std::string& what) const {
    const wxSize screen = wxGetDisplaySize();
    const wxImage image = ScreenImage(0, 0, screen.x, screen.y);
    if (!image.IsOk()) return false;
    // wxImage can save a PNG only with its handler registered; the check avoids adding a second
    // one on later shots, and wxImage owns the handler from then on.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    char number[8];
    // Step 7 gives "07-". A second shot with the same step and name replaces the first.
    std::snprintf(number, sizeof number, "%02d-", step);
    fs::create_directories(ScreenshotFolder());
    return image.SaveFile(ScreenshotFolder() + "/" + number + what + ".png", wxBITMAP_TYPE_PNG);
}

uint32_t JourneySession::Pixel(ScreenPoint point) { return zt_test::SampleScreen(point.x, point.y); }

bool JourneySession::ShowsText(const ShownWindow& window, const std::string& text) {
    // Reads the rectangle stored in the window value, so a window that has since moved or grown is
    // searched in its old place.
    return ScreenShowsText(window.x, window.y, window.width, window.height, text);
}

bool JourneySession::WaitForText(const ShownWindow& window, const std::string& text,
                                 std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Where the window is now: a dialog is mapped before it takes its final size.
        for (const ShownWindow& now : zt_test::ShownWindows()) {
            if (now.id == window.id && ShowsText(now, text)) return true;
        }
        // The clock is checked after the look, so even a zero timeout looks once. A window that
        // has closed is no longer listed, and the loop runs on to the timeout.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(300ms);
    }
}

}  // namespace journey
