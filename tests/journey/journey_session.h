#pragma once
// The journey's surroundings: one temporary program folder holding a copy of every
// program of build/bin and its data defaults, with a home, a runtime folder and a
// project folder of its own; the programs run as separate processes and are driven
// only through the X server (XTest input, windows found by title), as a person would.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/hang_limit.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace journey {

using zt_test::ShownWindow;

// A point of the screen.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The point `dx`, `dy` inside a window.
inline ScreenPoint At(const ShownWindow& window, int dx, int dy) { return {window.x + dx, window.y + dy}; }

// The middle of a window.
inline ScreenPoint Middle(const ShownWindow& window) { return At(window, window.width / 2, window.height / 2); }

class JourneySession {
public:
    JourneySession();
    // Ends every program of the folder still running, so a failed step leaves nothing.
    ~JourneySession();
    JourneySession(const JourneySession&) = delete;
    JourneySession& operator=(const JourneySession&) = delete;

    std::string folder() const { return root_ / "program"; }
    std::string home() const { return root_ / "home"; }
    std::string runtime() const { return root_ / "run"; }
    // Where the person keeps the projects; the programs start in it.
    std::string projects() const { return root_ / "projects"; }
    std::string program(const std::string& name) const { return folder() + "/" + name; }

    // --- Programs

    // Starts the program `name` of the folder with `args` in projects(); whether it started.
    bool Start(const std::string& name, const std::vector<std::string>& args = {});
    // Processes running a program of the folder (also those another program started), by
    // program name ("Korvane", "Stovik", ...); every one when `name` is empty.
    std::vector<pid_t> Running(const std::string& name = {}) const;
    // Kills the processes running `name` and waits until none is left.
    bool Kill(const std::string& name, std::chrono::milliseconds timeout = zt_test::kHangLimit);
    // Waits until no program of the folder runs; whether none does.
    bool WaitNoneRunning(std::chrono::milliseconds timeout) const;

    // --- Windows

    // The topmost shown window titled `title` once there is one.
    std::optional<ShownWindow> WaitForWindow(
        const std::string& title, std::chrono::milliseconds timeout = zt_test::kHangLimit) const;
    // The same for a title starting with `prefix` ("PLAIVO - [" ...).
    std::optional<ShownWindow> WaitForWindowStarting(
        const std::string& prefix, std::chrono::milliseconds timeout = zt_test::kHangLimit) const;
    // The topmost shown window for which `wanted` holds, once there is one (the save
    // dialog has no title).
    std::optional<ShownWindow> WaitForWindowWhere(
        const std::function<bool(const ShownWindow&)>& wanted,
        std::chrono::milliseconds timeout = zt_test::kHangLimit) const;
    // Waits until no window titled `title` is shown.
    bool WaitWindowGone(const std::string& title,
                        std::chrono::milliseconds timeout = zt_test::kHangLimit) const;

    // --- Input through the X server (XTest). There is no window manager: the keyboard
    // follows the pointer, so put the pointer on a window before typing into it.

    // Moves the pointer and waits until the server reports it there.
    bool MoveTo(ScreenPoint point);
    void Click(ScreenPoint point);
    void RightClick(ScreenPoint point);
    void DoubleClick(ScreenPoint point);
    // Presses the left button at `from`, moves to `to` in steps, releases.
    void Drag(ScreenPoint from, ScreenPoint to);
    // A key (wx key code: 'A', WXK_RETURN, ...) with wxMOD_* modifiers held.
    void Key(int keyCode, int modifiers = 0);
    // Types ASCII text on the US keyboard layout of the server.
    void Type(const std::string& text);
    // Moves the pointer to the middle of `window`, then presses the key there.
    bool KeyOn(const ShownWindow& window, int keyCode, int modifiers = 0);
    // Enters `text` into a file dialog: Ctrl+`fieldKey` (the name field's select-all or
    // the location field), the text, Return; again while the dialog stays up, since GTK
    // takes keys only once the dialog has come up whole. Whether the dialog went.
    bool EnterInFileDialog(const ShownWindow& dialog, int fieldKey, const std::string& text);

    // --- Screen

    // Saves the whole screen as build/journey/NN-what.png (NN: the step, two digits).
    bool Screenshot(int step, const std::string& what) const;
    // The pixel at a point as 0x00RRGGBB; zt_test::kNoPixel outside the screen.
    static uint32_t Pixel(ScreenPoint point);
    // Whether `window` shows `text` in dark letters of the default window font, as a
    // label, list line or edit field draws it (the other programs' texts cannot be
    // asked for through the X server, so their letters are looked for on the screen).
    static bool ShowsText(const ShownWindow& window, const std::string& text);
    // Waits until `window` shows `text`, looking every few hundred milliseconds: each
    // look reads the window's pixels, which slows the program's own painting.
    static bool WaitForText(const ShownWindow& window, const std::string& text,
                            std::chrono::milliseconds timeout = zt_test::kHangLimit);

private:
    zt_test::TempFolder root_;
    std::vector<std::unique_ptr<zt_test::ProgramRun>> runs_;
};

// build/journey, where the screenshots go.
std::string ScreenshotFolder();

}  // namespace journey
