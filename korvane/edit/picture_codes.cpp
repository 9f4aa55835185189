/*
 * Turns one picture pixel into a colour code. PixelToCode unpacks the channels, lets PosterizeRGB
 * reduce them, and only then looks for the nearest code, so the reduced colour is what gets
 * matched.
 */
#include "korvane/edit/picture_codes.h"

#include "korvane/document/app_helpers.h"

namespace korvane {
namespace {

// The split is at 127: 126 gives 64 and 127 gives 191.
uint8_t TwoLevel(uint8_t v) { return v < 127 ? 64 : 191; }

uint8_t ThreeLevel(uint8_t v) {
    if (v < 85) return 42;
    return v < 170 ? 128 : 212;
}

}  // namespace

// Modes 1 to 7 leave 2 to 8 different colours, one more than the mode number. Channels that a mode
// ignores are set to a middle value, so they cannot tell pixels apart.
void PosterizeRGB(uint8_t& red, uint8_t& green, uint8_t& blue, int mode) {
    switch (mode) {
    case 1:
        red = green = 127;
        blue = TwoLevel(blue);
        break;
    case 2:
        red = green = 127;
        blue = ThreeLevel(blue);
        break;
    case 3:
        red = TwoLevel(red);
        green = TwoLevel(green);
        blue = 127;
        break;
    case 4:
        // Dark blue values share one colour and the rest split into four by red and green, five in
        // all: red 200, green 30, blue 90 becomes 191, 64, 102.
        if (blue < 51) {
            red = green = 127;
            blue = 25;
        } else {
            red = TwoLevel(red);
            green = TwoLevel(green);
            blue = 102;
        }
        break;
    case 5:
        red = TwoLevel(red);
        green = ThreeLevel(green);
        blue = 127;
        break;
    case 6:
        if (blue < 51) {
            red = green = 127;
            blue = 25;
        } else {
            red = TwoLevel(red);
            green = ThreeLevel(green);
            blue = 153;
        }
        break;
    case 7:
        red = TwoLevel(red);
        green = TwoLevel(green);
        blue = TwoLevel(blue);
        break;
    default:
        break;
    }
}

uint8_t PixelToCode(const uint8_t* pixel, uint16_t bytesPerPixel, int posterizeMode, bool full) {
    uint8_t red = 0, green = 0, blue = 0;
    if (bytesPerPixel == 1 || bytesPerPixel == 2) {
        // A 1-byte pixel is only the word's low byte: reading a second byte would run past
        // the pixel (and past the end of the last pixel's buffer).
        const unsigned word = bytesPerPixel == 2 ? pixel[0] | (pixel[1] << 8) : pixel[0];
        // Five bits times 8 reach 248 at most, so the word 0x7FFF reads as (248, 248, 248), not
        // full white.
        red = static_cast<uint8_t>(((word >> 10) & 0x1F) * 8);
        green = static_cast<uint8_t>(((word >> 5) & 0x1F) * 8);
        blue = static_cast<uint8_t>((word & 0x1F) * 8);
    } else if (bytesPerPixel == 3 || bytesPerPixel == 4) {
        blue = pixel[0];
        green = pixel[1];
        red = pixel[2];
    }
    PosterizeRGB(red, green, blue, posterizeMode);
    return GetNearestCode(red, green, blue, full);
}

}  // namespace korvane
