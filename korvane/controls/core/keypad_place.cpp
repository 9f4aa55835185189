/*
 * Decides each axis separately, so near the bottom right corner the pad moves both left of and
 * above the cursor.
 */
#include "korvane/controls/core/keypad_place.h"

namespace korvane {

PadOrigin PlaceKeypad(int cursorX, int cursorY, int width, int height, int screenWidth, int screenHeight) {
    PadOrigin origin{cursorX, cursorY};
    if (origin.x + width > screenWidth - 30) origin.x = cursorX - width - 30;
    if (origin.y + height > screenHeight - 30) origin.y = cursorY - height - 30;
    return origin;
}

}  // namespace korvane
