#include "tests/journey/screen_text.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "tests/support/gui_harness.h"

namespace journey {
namespace {

// Ink: a pixel darker than half grey, or (for red letters, the failure lines, whose
// smoothed edges stay light) with a channel below half.
enum class Ink { kDark, kColoured };
bool IsInk(Ink kind, unsigned r, unsigned g, unsigned b) {
    return kind == Ink::kDark ? r * 299 + g * 587 + b * 114 < 128 * 1000 : std::min({r, g, b}) < 128;
}

struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    bool At(int x, int y) const { return ink[static_cast<size_t>(y) * width + x]; }
};

InkMask ImageMask(const wxImage& image, Ink kind);

// The ink of a picture, cut to the box around it.
InkMask CutToInk(const InkMask& whole) {
    int left = whole.width, top = whole.height, right = -1, bottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (!whole.At(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    InkMask mask;
    if (right < 0) return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    mask.ink.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x)
            mask.ink[static_cast<size_t>(y) * mask.width + x] = whole.At(left + x, top + y);
    }
    return mask;
}

// The font a window shows its text in: the default window font, or the default family
// at `pointSize` points.
wxFont TextFont(int pointSize) {
    if (pointSize == 0) return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return wxFont(pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

// The text as this process's windows show it in that font, cut to its ink: painted on
// a window (as a list draws its lines) and as a label. Windows, not a memory picture:
// only a window's text takes the screen's font smoothing, which the programs' windows
// have. The probe stands in the screen's bottom right corner, away from the programs'
// dialogs, for a moment.
std::vector<wxImage> RenderText(const std::string& text, int pointSize) {
    const wxString label = wxString::FromUTF8(text);
    const wxSize screen = wxGetDisplaySize();
    std::vector<wxImage> pictures;
    for (bool asLabel : {false, true}) {
        auto* probe = new wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        probe->SetFont(TextFont(pointSize));
        const wxSize size = probe->GetTextExtent(label) + wxSize(8, 8);
        probe->SetSize(screen.x - size.x, screen.y - size.y, size.x, size.y);
        // A label draws through GTK, which sends no paint event to wait for.
        bool painted = asLabel;
        if (asLabel) {
            new wxStaticText(probe, wxID_ANY, label, wxPoint(4, 4));
        } else {
            probe->SetBackgroundStyle(wxBG_STYLE_PAINT);
            probe->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
                wxPaintDC dc(probe);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                dc.SetFont(probe->GetFont());
                dc.SetTextForeground(*wxBLACK);
                dc.DrawText(label, 4, 4);
                painted = true;
            });
        }
        probe->Show();
        zt_test::PumpFor(100);
        zt_test::PumpUntil([&] { return painted; });
        zt_test::PumpFor(50);
        pictures.push_back(ScreenImage(screen.x - size.x, screen.y - size.y, size.x, size.y));
        probe->Destroy();
        zt_test::PumpFor(20);
    }
    return pictures;
}

InkMask ImageMask(const wxImage& image, Ink kind) {
    InkMask mask;
    mask.width = image.GetWidth();
    mask.height = image.GetHeight();
    mask.ink.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x)
            mask.ink[static_cast<size_t>(y) * mask.width + x] =
                IsInk(kind, image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    return mask;
}


// How many of the text's pixels differ from the screen's at (x, y), counted up to
// `allowed` + 1; allowed + 1 as well where the two columns either side hold ink: "14"
// is not found in "140".
int DifferingAt(const InkMask& screen, const InkMask& text, int x, int y, int allowed) {
    for (int ty = 0; ty < text.height; ++ty) {
        for (int side : {x - 2, x - 1, x + text.width, x + text.width + 1}) {
            if (side >= 0 && side < screen.width && screen.At(side, y + ty)) return allowed + 1;
        }
    }
    int wrong = 0;
    for (int ty = 0; ty < text.height; ++ty) {
        for (int tx = 0; tx < text.width; ++tx) {
            if (screen.At(x + tx, y + ty) != text.At(tx, ty) && ++wrong > allowed) return wrong;
        }
    }
    return wrong;
}

// Each text is rendered once: the probe windows take a few event rounds.
const std::vector<InkMask>& TextMasks(const std::string& text, int pointSize, Ink ink) {
    static std::map<std::tuple<std::string, int, Ink>, std::vector<InkMask>> masks;
    auto found = masks.find({text, pointSize, ink});
    if (found != masks.end()) return found->second;
    for (const wxImage& picture : RenderText(text, pointSize)) {
        for (Ink kind : {Ink::kDark, Ink::kColoured})
            masks[{text, pointSize, kind}].push_back(CutToInk(ImageMask(picture, kind)));
    }
    return masks[{text, pointSize, ink}];
}

// The fewest pixels in which the picture differs from the text's letters where it
// shows them, pixel for pixel but for a tenth of their ink (edge pixels smoothed on
// another ground); -1 where it does not. `first`: at the first place that shows them.
int Differing(const wxImage& image, const std::string& text, int pointSize, bool first) {
    int fewest = -1;
    if (!image.IsOk()) return fewest;
    for (Ink ink : {Ink::kDark, Ink::kColoured}) {
        const InkMask screen = ImageMask(image, ink);
        for (const InkMask& letters : TextMasks(text, pointSize, ink)) {
            if (letters.width == 0) continue;
            int inkCount = 0;
            for (bool dot : letters.ink) inkCount += dot ? 1 : 0;
            const int allowed = inkCount / 10;
            for (int sy = 0; sy + letters.height <= screen.height; ++sy) {
                for (int sx = 0; sx + letters.width <= screen.width; ++sx) {
                    const int wrong = DifferingAt(screen, letters, sx, sy, allowed);
                    if (wrong > allowed || (fewest >= 0 && wrong >= fewest)) continue;
                    fewest = wrong;
                    if (first) return fewest;
                }
            }
        }
    }
    return fewest;
}

}  // namespace

bool ImageShowsText(const wxImage& image, const std::string& text, int pointSize) {
    return Differing(image, text, pointSize, true) >= 0;
}

int ScreenTextDiffering(int x, int y, int width, int height, const std::string& text, int pointSize) {
    return Differing(ScreenImage(x, y, width, height), text, pointSize, false);
}

wxImage ScreenImage(int x, int y, int width, int height) {
    wxImage image;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return image;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot != nullptr) {
        image.Create(width, height, false);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // A 24-bit TrueColor screen: the pixel is 0x00RRGGBB.
                const unsigned long pixel = XGetPixel(shot, column, row);
                image.SetRGB(column, row, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

bool ScreenShowsText(int x, int y, int width, int height, const std::string& text, int pointSize) {
    return ImageShowsText(ScreenImage(x, y, width, height), text, pointSize);
}

}  // namespace journey
