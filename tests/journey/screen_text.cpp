#include "tests/journey/screen_text.h"

#include <algorithm>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace journey {
namespace {

// Ink: a pixel darker than half grey. The text's edges are smoothed differently by
// the program's window and by a memory picture, so the match allows some edge pixels.
bool IsInk(unsigned r, unsigned g, unsigned b) { return r * 299 + g * 587 + b * 114 < 128 * 1000; }

struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    bool At(int x, int y) const { return ink[static_cast<size_t>(y) * width + x]; }
};

// The text as the window font draws it, black on white, cut to its ink.
InkMask TextMask(const std::string& text) {
    const wxString label = wxString::FromUTF8(text);
    wxMemoryDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxSize size = dc.GetTextExtent(label);
    wxBitmap bitmap(size.x + 2, size.y + 2, 24);
    dc.SelectObject(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(label, 1, 1);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!IsInk(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) continue;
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
            mask.ink[static_cast<size_t>(y) * mask.width + x] =
                IsInk(image.GetRed(left + x, top + y), image.GetGreen(left + x, top + y),
                      image.GetBlue(left + x, top + y));
    }
    return mask;
}

InkMask ScreenMask(int x, int y, int width, int height) {
    InkMask mask;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return mask;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot != nullptr) {
        mask.width = width;
        mask.height = height;
        mask.ink.resize(static_cast<size_t>(width) * height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // A 24-bit TrueColor screen: the pixel is 0x00RRGGBB.
                const unsigned long pixel = XGetPixel(shot, column, row);
                mask.ink[static_cast<size_t>(row) * width + column] =
                    IsInk((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return mask;
}

// Whether the text's ink lies at (x, y) of the screen, with no more than `allowed`
// pixels different, and no ink in the two columns either side: "14" is not found in
// "140".
bool MatchesAt(const InkMask& screen, const InkMask& text, int x, int y, int allowed) {
    for (int ty = 0; ty < text.height; ++ty) {
        for (int side : {x - 2, x - 1, x + text.width, x + text.width + 1}) {
            if (side >= 0 && side < screen.width && screen.At(side, y + ty)) return false;
        }
    }
    int wrong = 0;
    for (int ty = 0; ty < text.height; ++ty) {
        for (int tx = 0; tx < text.width; ++tx) {
            if (screen.At(x + tx, y + ty) != text.At(tx, ty) && ++wrong > allowed) return false;
        }
    }
    return true;
}

}  // namespace

bool ScreenShowsText(int x, int y, int width, int height, const std::string& text) {
    const InkMask letters = TextMask(text);
    if (letters.width == 0) return false;
    const InkMask screen = ScreenMask(x, y, width, height);
    int inkCount = 0;
    for (bool ink : letters.ink) inkCount += ink ? 1 : 0;
    const int allowed = inkCount / 10;
    for (int sy = 0; sy + letters.height <= screen.height; ++sy) {
        for (int sx = 0; sx + letters.width <= screen.width; ++sx) {
            if (MatchesAt(screen, letters, sx, sy, allowed)) return true;
        }
    }
    return false;
}

}  // namespace journey
