#include "korvane/dialogs/splash_window.h"

#include <memory>
#include <optional>
#include <string>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "korvane/edit/bmp_picture.h"
#include "platform/ui/picture_file.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

bool g_splashEnabled = false;
CSplashWindow* g_splash = nullptr;

// The program's own start picture: the program name on a dark blue ground.
wxBitmap DrawnPicture() {
    wxBitmap picture(480, 270, 24);
    wxMemoryDC dc(picture);
    dc.GradientFillLinear(wxRect(0, 0, 480, 270), wxColour(16, 40, 96), wxColour(64, 112, 192), wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(36).Bold()));
    const wxString name = "PLAIVO";
    const wxSize extent = dc.GetTextExtent(name);
    dc.DrawText(name, (480 - extent.x) / 2, (270 - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

wxBitmap LoadPicture() {
    // An unreadable file falls back to the drawn picture.
    if (const std::optional<std::string> top = zt::FindPathNoCase(zt::ProgramPath("Src/top"))) {
        wxImage image;
        if (zt::ui::LoadPictureFile(*top, kPictureLargestFile, image, wxBITMAP_TYPE_BMP)) return wxBitmap(image);
    }
    return DrawnPicture();
}

}  // namespace

void CSplashWindow::EnableSplash(bool enable) { g_splashEnabled = enable; }

void CSplashWindow::ShowSplash(wxWindow* frame) {
    if (!g_splashEnabled || g_splash != nullptr) return;
    const wxBitmap picture = LoadPicture();
    if (!picture.IsOk()) return;
    g_splash = new CSplashWindow(frame, picture);
}

CSplashWindow* CSplashWindow::Current() { return g_splash; }

bool CSplashWindow::HideOnInput(const wxEvent& event) {
    if (g_splash == nullptr) return false;
    const wxEventType type = event.GetEventType();
    // The char hook is the first a key press sends: dropping it keeps the key down
    // and the character from being sent at all.
    if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
        type == wxEVT_MIDDLE_DOWN) {
        g_splash->HideSplash();
        return true;
    }
    return false;
}

CSplashWindow::CSplashWindow(wxWindow* frame, const wxBitmap& picture)
    : wxFrame(frame, wxID_ANY, wxString(), wxDefaultPosition, picture.GetSize(),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxFRAME_FLOAT_ON_PARENT),
      picture_(picture),
      timer_(this, kTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        dc.DrawBitmap(picture_, 0, 0);
    });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { HideSplash(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { HideSplash(); }, kTimerId);
    Show();
    // GTK drops the size given to a window without children before it is shown.
    SetClientSize(picture_.GetSize());
    CentreOnScreen();
    // GTK maps and paints a window from its event loop, and the program blocks right
    // after showing the picture: the window is put on the screen here (input waits).
    // Before the main loop runs (the program's start) a loop of its own does it.
    std::unique_ptr<wxEventLoopBase> own;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr && wxTheApp != nullptr) {
        own.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = own.get();
    }
    for (int i = 0; i < 20 && loop != nullptr && !IsShownOnScreen(); ++i) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        wxMilliSleep(10);
    }
    if (loop != nullptr) loop->YieldFor(wxEVT_CATEGORY_UI);  // the first paint
    Update();
    timer_.StartOnce(kShowMs);
}

CSplashWindow::~CSplashWindow() {
    if (g_splash == this) g_splash = nullptr;
}

void CSplashWindow::HideSplash() {
    if (g_splash != this) return;  // hidden already, waiting to be deleted
    g_splash = nullptr;
    timer_.Stop();
    Hide();
    wxWindow* frame = GetParent();
    Destroy();
    if (frame != nullptr) frame->Update();
}

}  // namespace korvane
