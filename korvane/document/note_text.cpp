/*
 * Converts note text between GBK and UTF-8, first as a whole and, when that fails, one character
 * at a time. In the second pass each character is converted on its own, so a bad one costs a '?'
 * and leaves its neighbours intact.
 */
#include "korvane/document/note_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/win/gbk.h"

namespace korvane {
namespace {

constexpr char kReplacement = '?';

// Length of the UTF-8 sequence a lead byte starts; 1 for a byte that starts none.
size_t Utf8SequenceLength(uint8_t lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    // 0xC0 and 0xC1 could only start overlong forms, so they count as 1, like stray continuation
    // bytes.
    if (lead >= 0xC2) return 2;
    return 1;
}

}  // namespace

std::string NoteTextFromBytes(std::string_view bytes) {
    if (std::optional<std::string> whole = zt::GbkToUtf8(bytes)) return *whole;
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        if (lead < 0x80) {
            out += bytes[i++];
            continue;
        }
        std::optional<std::string> pair;
        if (i + 1 < bytes.size()) pair = zt::GbkToUtf8(bytes.substr(i, 2));
        if (pair) {
            out += *pair;
            i += 2;
        } else {
            // Only the first byte is given up, since the next may start a character: 0xFF 0x41
            // gives "?A".
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

std::string NoteBytesFromText(std::string_view text) {
    if (std::optional<std::string> whole = zt::Utf8ToGbk(text)) return *whole;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // A sequence cut off by the end of the text is taken as the bytes that are left.
        const size_t n = std::min(Utf8SequenceLength(static_cast<uint8_t>(text[i])),
                                  text.size() - i);
        const std::optional<std::string> one = zt::Utf8ToGbk(text.substr(i, n));
        out += one ? *one : std::string(1, kReplacement);
        i += n;
    }
    return out;
}

}  // namespace korvane
