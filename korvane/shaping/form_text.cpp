/*
 * Text is read in two stages: a shared helper strips blanks and one sign, then each reader parses
 * the unsigned rest and puts the sign back at the end. Neither reader reports a failure, so a
 * caller cannot tell unreadable text from a typed 0. The row product and the real writer keep no
 * state.
 */
#include "korvane/shaping/form_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace korvane {

namespace {

// The text after its leading blanks and an optional sign; negative tells the sign.
std::string_view FormNumberStart(std::string_view text, bool& negative) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    negative = false;
    // Only one sign is taken: "--5" leaves "-5", which both readers turn into 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    return text.substr(i);
}

}  // namespace

int FormLeadingInt(std::string_view text) {
    bool negative = false;
    const std::string_view digits = FormNumberStart(text, negative);
    int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') break;
        // Long digit runs stop growing instead of overflowing.
        if (value < INT_MAX) value = value * 10 + (c - '0');
    }
    // The last digit accepted may pass INT_MAX, which 64 bits still hold: "9999999999" ends here
    // as 2147483647, and with a minus as -2147483647.
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

float FormLeadingReal(std::string_view text) {
    bool negative = false;
    const std::string_view number = FormNumberStart(text, negative);
    // A sign must be followed by the number itself.
    if (number.empty() || number[0] == '-' || number[0] == '+') return 0.0F;
    float value = 0.0F;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return 0.0F;
    // from_chars also accepts "inf" and "nan"; neither may reach the row arithmetic.
    if (end == number.data() || !std::isfinite(value)) return 0.0F;
    return negative ? -value : value;
}

int FormRows(float rowsPerTurn, float turns) {
    const float rows = rowsPerTurn * turns;
    if (std::isnan(rows)) return 0;
    // The limits are tested before the cast, because converting a float outside int's range is
    // undefined. Within them 3 × 1.5 = 4.5 gives 4, and -4.5 gives -4.
    if (rows >= 32767.0F) return 32767;
    if (rows <= -32768.0F) return -32768;
    return static_cast<int>(rows);
}

std::string FormReal(double value) {
    std::array<char, 32> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 6);
    // On an error both ends are the buffer's start, which makes an empty string.
    return std::string(buffer.data(), error == std::errc{} ? end : buffer.data());
}

}  // namespace korvane
