#pragma once
// CSplashWindow: the start picture shown over the main frame while it is built. It goes
// after 800 ms, at a click on it, or at the first key or mouse press anywhere, which it
// swallows. At most one exists.

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

namespace korvane {

class CSplashWindow : public wxFrame {
public:
    static constexpr int kTimerId = 1;
    static constexpr int kShowMs = 800;

    // The splash switch, set by the application before the main frame is built.
    static void EnableSplash(bool enable);
    // Shows the splash window centred on the screen, owned by `frame`, unless the
    // switch is off or one is shown already. The picture is the program's Src/top,
    // else one drawn here.
    static void ShowSplash(wxWindow* frame);
    // For the application's event filter: when a splash window is up and `event` is a
    // key or mouse-button press, hides it and returns true (the event is then
    // dropped); otherwise false.
    static bool HideOnInput(const wxEvent& event);
    // The splash window shown, or nullptr.
    static CSplashWindow* Current();

    ~CSplashWindow() override;

private:
    CSplashWindow(wxWindow* frame, const wxBitmap& picture);
    void HideSplash();

    wxBitmap picture_;
    wxTimer timer_;
};

}  // namespace korvane
