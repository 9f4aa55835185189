#pragma once

#include <cstdint>
#include <functional>

namespace korvane {

// The colour-code bar without its window: which 2 x n codes are shown, the current code
// and the keyboard's digit entry. n (codes per row) is 5 until the frame sets it from
// the screen width.
class ColorBarModel {
public:
    // Seconds since some fixed moment; the digit entry compares two readings.
    using Clock = std::function<int64_t()>;

    // A rectangle of the bar's client area (origin at its top-left).
    struct Rect {
        int left = 0, top = 0, width = 0, height = 0;
        bool Contains(int x, int y) const {
            return x >= left && x < left + width && y >= top && y < top + height;
        }
    };

    // What a point of the bar's client area falls on.
    struct Hit {
        enum Kind { kNone, kSwatch, kPageUp, kPageDown, kCell } kind = kNone;
        int cell = -1;  // index among the shown cells, for kCell
        int side = 0;   // 0 the left, 1 the right button, for kPageUp and kPageDown
    };

    explicit ColorBarModel(Clock clock = {});

    // min(40, ((screenWidth - 150) / 30) / 5 x 5); never below 5, so a page is never
    // empty on a narrow screen.
    static int CodesPerRowForScreen(int screenWidth);

    // The first code of the page that shows `code`: 120 for 121-136, 141-156 and
    // 161-176 (those runs keep their page together), else `code` rounded down to 2n.
    static int PageStart(int code, int codesPerRow);

    int CodesPerRow() const { return codesPerRow_; }
    void SetCodesPerRow(int n);  // kept within 1-40

    uint8_t FirstCode() const { return firstCode_; }
    uint8_t CurCode() const { return curCode_; }
    int ShownCount() const;  // min(2n, 256 - first code)

    void SetCurCode(uint8_t code);
    // One typed digit 0-9 (others are ignored): appends to the current code within two
    // seconds of the last digit while the result stays at most 255, else starts over.
    void TypeCodeDigit(int digit);

    void PageUp();    // "∧": back 2n codes; from the first page round to the last
    void PageDown();  // "∨": forward 2n codes, at most 256 - 2n; from the last to 0

    // A click on shown cell i: its code becomes current; returns that code.
    uint8_t PickCell(int i);

    Hit HitTest(int x, int y) const;

    // The layout the bar paints and hit-tests by.
    static Rect SwatchRect() { return {15, 10, 50, 50}; }
    Rect PageButtonRect(bool up, int side) const;  // "∧" when up; side 0 left, 1 right
    Rect NumberHalf(int cell) const;  // colour and number of shown cell `cell`
    Rect SymbolHalf(int cell) const;  // its stitch symbol, below the number half

    // Whether a number is written in white on colour (r, g, b) (else in black): when
    // r² + g² + b² lies nearer to black's 0 than to white's 3 x 255².
    static bool NumberInWhite(uint8_t r, uint8_t g, uint8_t b);

private:
    Clock clock_;
    uint8_t firstCode_ = 0;
    uint8_t curCode_ = 0;
    int64_t lastDigitTime_;
    int codesPerRow_ = 5;
};

}  // namespace korvane
