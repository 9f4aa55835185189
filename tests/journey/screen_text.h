#pragma once
// Finding a text on the screen by its letters: another program's labels and lists
// cannot be read through the X server, but their pixels can.

#include <string>

class wxImage;

namespace journey {

// Whether the screen rectangle (x, y, width, height) shows `text` in dark letters on a
// light ground, anywhere inside it: in the default window font, or in the default
// family at `pointSize` points where a window sets its own size.
bool ScreenShowsText(int x, int y, int width, int height, const std::string& text, int pointSize = 0);

// The fewest pixels in which the rectangle differs from `text` where it shows it; -1
// where it does not. Of texts that differ in a digit the rectangle may show each, the
// closest being the one it shows.
int ScreenTextDiffering(int x, int y, int width, int height, const std::string& text, int pointSize = 0);

// Whether a picture of the screen shows `text`.
bool ImageShowsText(const wxImage& image, const std::string& text, int pointSize = 0);

// The screen rectangle as a picture; not ok when the display cannot be read.
wxImage ScreenImage(int x, int y, int width, int height);

}  // namespace journey
