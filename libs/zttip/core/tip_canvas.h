#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/logfont.h"
#include "platform/win/types.h"

// What the tip's layout and painting need of a device context. The window side draws
// into a wxDC; tests measure and record with a fake.
namespace zttip {

using zt::COLORREF;

struct TipSize {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const TipSize&) const = default;
};

struct TipRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const TipRect&) const = default;
};

// A named image the img tag shows: kind 0 icon, 1 bitmap, 2 bitmap drawn with a
// transparent colour. Names compare without regard to case.
struct tagTipImage {
    std::string name;
    uint32_t id = 0;
    uint8_t kind = 0;
    COLORREF transparent = 0;
};

// One picture from the program's resources, at the size cx × cy (0 takes the
// resource's own width or height).
struct TipPicture {
    bool icon = false;  // an icon resource, drawn with its own mask
    uint32_t id = 0;
    int32_t cx = 0;
    int32_t cy = 0;
    bool transparent = false;  // bitmap drawn without the pixels of transparentColour
    COLORREF transparentColour = 0xFF00FF;
};

class ITipCanvas {
public:
    virtual ~ITipCanvas() = default;

    // The selected font; every extent and metric below is in it.
    virtual void SelectFont(const zt::LOGFONT& font) = 0;
    virtual TipSize TextExtent(std::string_view utf8) = 0;
    virtual int32_t CharHeight() = 0;
    virtual int32_t AverageCharWidth() = 0;

    virtual void SetTextColor(COLORREF colour) = 0;
    virtual COLORREF GetTextColor() const = 0;
    virtual void SetBkColor(COLORREF colour) = 0;
    virtual void SetBkOpaque(bool opaque) = 0;
    virtual void TextOut(int32_t x, int32_t y, std::string_view utf8) = 0;

    virtual void FillSolidRect(const TipRect& rect, COLORREF colour) = 0;

    // (0, 0) for a picture the program does not have.
    virtual TipSize PictureSize(const TipPicture& picture) = 0;
    virtual void DrawPicture(const TipPicture& picture, int32_t x, int32_t y) = 0;
};

}  // namespace zttip
