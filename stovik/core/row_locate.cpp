#include "stovik/core/row_locate.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace stovik {
namespace {

// The leading integer of the text as the dialog always read it: optional blanks, an
// optional sign, digits; 0 when there is none. Limited to the range of int.
int64_t LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{INT_MAX} + 1);
    }
    return negative ? -value : std::min<int64_t>(value, INT_MAX);
}

}  // namespace

std::string LocateDigit(std::string_view field, int digit) {
    if (field.empty()) return std::to_string(digit);
    const int64_t value = LeadingNumber(field) * 10 + digit;
    return std::to_string(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

int LocateTarget(std::string_view field, int lineCount) {
    const int64_t row = LeadingNumber(field);
    return row >= 1 && row <= lineCount ? static_cast<int>(row) : 0;
}

}  // namespace stovik
