#include "ztd/core/param_pages.h"

#include <algorithm>
#include <charconv>

namespace ztd {
namespace {

// A whole decimal number, surrounding blanks allowed; none for anything else.
std::optional<long> ParseNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> InRange(std::string_view text, int max) {
    const std::optional<long> value = ParseNumber(text);
    if (!value || *value < 0 || *value > max) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

int CheckTypedValue(std::string_view text, int previous, int max) {
    return InRange(text, max).value_or(previous);
}

// The interior spans width - 2 pixels. A drag left of it gives 0, and one far right of
// it max rather than a value wrapped round through a byte.
int BarValueAt(int x, int width, int max) {
    const int inner = width - 2;
    if (inner <= 0 || x <= 0) return 0;
    return static_cast<int>(std::min<long long>(static_cast<long long>(x) * max / inner, max));
}

int BarFillWidth(int width, int value, int max) {
    if (max <= 0 || width <= 2) return 0;
    return (width - 2) * std::clamp(value, 0, max) / max;
}

std::optional<int> AcceptInput(std::string_view text, int max) { return InRange(text, max); }

std::string InputRangeMessage(int max) { return "输入值超出范围(0-" + std::to_string(max) + ")"; }

}  // namespace ztd
