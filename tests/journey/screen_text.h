#pragma once
// Finding a text on the screen by its letters: another program's labels and lists
// cannot be read through the X server, but their pixels can.

#include <string>

class wxImage;

namespace journey {

// Whether the screen rectangle (x, y, width, height) shows `text` in dark letters of
// the default window font on a light ground, anywhere inside it.
bool ScreenShowsText(int x, int y, int width, int height, const std::string& text);

// The same for a picture of the screen.
bool ImageShowsText(const wxImage& image, const std::string& text);

// The screen rectangle as a picture; not ok when the display cannot be read.
wxImage ScreenImage(int x, int y, int width, int height);

}  // namespace journey
