#include "korvane/frame/core/color_bar_model.h"

#include <algorithm>
#include <ctime>

namespace korvane {
namespace {

bool InKeptPage(int code) {
    return (code >= 121 && code <= 136) || (code >= 141 && code <= 156) ||
           (code >= 161 && code <= 176);
}

bool InRect(int x, int y, int left, int top, int width, int height) {
    return x >= left && x < left + width && y >= top && y < top + height;
}

}  // namespace

ColorBarModel::ColorBarModel(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return int64_t(std::time(nullptr)); })),
      lastDigitTime_(clock_()) {}

int ColorBarModel::CodesPerRowForScreen(int screenWidth) {
    const int n = (screenWidth - 150) / 30 / 5 * 5;
    return std::clamp(n, 5, 40);
}

int ColorBarModel::PageStart(int code, int codesPerRow) {
    if (InKeptPage(code)) return 120;
    return code / (2 * codesPerRow) * (2 * codesPerRow);
}

void ColorBarModel::SetCodesPerRow(int n) { codesPerRow_ = std::clamp(n, 1, 40); }

int ColorBarModel::ShownCount() const {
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
    firstCode_ = uint8_t(std::min((firstCode_ + page) % 256, 256 - page));
}

uint8_t ColorBarModel::PickCell(int i) {
    if (i < 0 || i >= ShownCount()) return curCode_;
    curCode_ = uint8_t(firstCode_ + i);
    if (InKeptPage(curCode_)) firstCode_ = 120;
    return curCode_;
}

ColorBarModel::Hit ColorBarModel::HitTest(int x, int y) const {
    const int n = codesPerRow_;
    if (InRect(x, y, 15, 10, 50, 50)) return {Hit::kSwatch};
    const int rightButtons = 110 + n * 30 + 10;
    for (int left : {85, rightButtons}) {
        if (InRect(x, y, left, 3, 15, 30)) return {Hit::kPageUp};
        if (InRect(x, y, left, 35, 15, 30)) return {Hit::kPageDown};
    }
    for (int i = 0; i < ShownCount(); ++i) {
        // Number half and symbol half together: 30 x 32 from the number's top.
        if (InRect(x, y, 110 + (i % n) * 30, i < n ? 3 : 35, 30, 32)) return {Hit::kCell, i};
    }
    return {};
}

}  // namespace korvane
