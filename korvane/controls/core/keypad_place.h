#pragma once
// Where the numeric keypad opens: at the cursor, turned to its left or above it
// where it would come too near the screen's right or bottom edge.

namespace korvane {

struct PadOrigin {
    int x = 0;
    int y = 0;
    bool operator==(const PadOrigin&) const = default;
};

// The top-left corner of a pad of width x height for the cursor at (cursorX, cursorY)
// on a screen of screenWidth x screenHeight: the cursor itself, except that a pad
// reaching past screenWidth - 30 stands 30 pixels left of the cursor (its right edge
// at cursorX - 30), and one reaching past screenHeight - 30 30 pixels above it.
PadOrigin PlaceKeypad(int cursorX, int cursorY, int width, int height, int screenWidth, int screenHeight);

}  // namespace korvane
