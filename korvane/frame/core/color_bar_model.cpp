/*
 * Keeps the shown page and the current code and computes the bar's geometry, with no drawing of
 * its own. Setting or typing a code moves the page to that code's page start, while paging leaves
 * the current code alone. Hit-testing uses the same rectangle methods that painting calls.
 */
#include "korvane/frame/core/color_bar_model.h"

#include <algorithm>
#include <ctime>

namespace korvane {
namespace {

bool InKeptPage(int code) {
    return (code >= 121 && code <= 136) || (code >= 141 && code <= 156) ||
           (code >= 161 && code <= 176);
}

}  // namespace

ColorBarModel::ColorBarModel(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return int64_t(std::time(nullptr)); })),
      lastDigitTime_(clock_()) {}

int ColorBarModel::CodesPerRowForScreen(int screenWidth) {
    // The divisions truncate to a multiple of 5: a width of 1024 gives 874 / 30 = 29, then 25.
    const int n = (screenWidth - 150) / 30 / 5 * 5;
    return std::clamp(n, 5, 40);
}

int ColorBarModel::PageStart(int code, int codesPerRow) {
    if (InKeptPage(code)) return 120;
    return code / (2 * codesPerRow) * (2 * codesPerRow);
}

void ColorBarModel::SetCodesPerRow(int n) { codesPerRow_ = std::clamp(n, 1, 40); }

int ColorBarModel::ShownCount() const {
    // The last page can be short: with 40 per row, the page starting at 240 has only 16 codes.
    return std::min(2 * codesPerRow_, 256 - firstCode_);
}

void ColorBarModel::SetCurCode(uint8_t code) {
    curCode_ = code;
    firstCode_ = uint8_t(PageStart(code, codesPerRow_));
}

void ColorBarModel::TypeCodeDigit(int digit) {
    if (digit < 0 || digit > 9) return;
    const int64_t now = clock_();
    const int c = curCode_;
    // Tested before appending, so the result fits a byte: 25 then 5 gives 255, but 25 then 6
    // starts over at 6.
    if (c > 25 || (c == 25 && digit > 5) || now - lastDigitTime_ >= 2)
        SetCurCode(uint8_t(digit));
    else
        SetCurCode(uint8_t(c * 10 + digit));
    lastDigitTime_ = now;
}

void ColorBarModel::PageUp() {
    const int page = 2 * codesPerRow_;
    if (firstCode_ == 0)
        firstCode_ = uint8_t(256 - page);
    else if (firstCode_ < page)
        firstCode_ = 0;
    else
        firstCode_ = uint8_t(firstCode_ - page);
}

void ColorBarModel::PageDown() {
    const int page = 2 * codesPerRow_;
    // With pages of 10, 240 goes on to 246 and not 250, which keeps the page full; 246 then wraps
    // to 0.
    firstCode_ = uint8_t(std::min((firstCode_ + page) % 256, 256 - page));
}

uint8_t ColorBarModel::PickCell(int i) {
    if (i < 0 || i >= ShownCount()) return curCode_;
    curCode_ = uint8_t(firstCode_ + i);
    // Any other pick leaves the page where it is, unlike SetCurCode.
    if (InKeptPage(curCode_)) firstCode_ = 120;
    return curCode_;
}

ColorBarModel::Hit ColorBarModel::HitTest(int x, int y) const {
    if (SwatchRect().Contains(x, y)) return {Hit::kSwatch};
    for (int side : {0, 1}) {
        if (PageButtonRect(true, side).Contains(x, y)) return {Hit::kPageUp, -1, side};
        if (PageButtonRect(false, side).Contains(x, y)) return {Hit::kPageDown, -1, side};
    }
    for (int i = 0; i < ShownCount(); ++i) {
        if (NumberHalf(i).Contains(x, y) || SymbolHalf(i).Contains(x, y)) return {Hit::kCell, i};
    }
    return {};
}

ColorBarModel::Rect ColorBarModel::PageButtonRect(bool up, int side) const {
    // The right buttons stand 10 pixels right of the last cell of a row.
    const int left = side == 0 ? 85 : 110 + codesPerRow_ * 30 + 10;
    return {left, up ? 3 : 35, 15, 30};
}

ColorBarModel::Rect ColorBarModel::NumberHalf(int cell) const {
    const int n = codesPerRow_;
    return {110 + (cell % n) * 30, cell < n ? 3 : 35, 30, 16};
}

ColorBarModel::Rect ColorBarModel::SymbolHalf(int cell) const {
    Rect half = NumberHalf(cell);
    half.top += 16;
    return half;
}

bool ColorBarModel::NumberInWhite(uint8_t r, uint8_t g, uint8_t b) {
    const int64_t s = int64_t(r) * r + int64_t(g) * g + int64_t(b) * b;
    // Compares s with its distance from 195075: grey 128 gives 49152 and white digits, grey 200
    // gives 120000 and black ones.
    return s < 3 * 255 * 255 - s;
}

}  // namespace korvane
