/*
 * Turns mark-up text into a stream of items, one for each successful call of Next. Next looks at
 * the byte under m_pos and hands text to ReadRun and tags to ReadTag, which takes name, value and
 * attributes in that order and then skips the rest of the tag. They all share m_pos, which moves
 * forward except where ReadValue finds no value and puts it back. Malformed input raises no error.
 */
#include "libs/zttip/core/markup_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/win/ascii_case.h"

namespace zttip {
namespace {

constexpr uint32_t kNoMask = 0xFF00FF;

struct TagName {
    std::string_view name;
    MarkupTag tag;
};

constexpr std::array kTagNames = {
    TagName{"b", MarkupTag::Bold},
    TagName{"i", MarkupTag::Italic},
    TagName{"u", MarkupTag::Underline},
    TagName{"s", MarkupTag::StrikeOut},
    TagName{"br", MarkupTag::Break},
    TagName{"t", MarkupTag::Tab},
    TagName{"ct", MarkupTag::TextColour},
    TagName{"cti", MarkupTag::TextColourIndex},
    TagName{"cb", MarkupTag::BackColour},
    TagName{"cbi", MarkupTag::BackColourIndex},
    TagName{"al", MarkupTag::AlignLeft},
    TagName{"al_l", MarkupTag::AlignLeft},
    TagName{"al_c", MarkupTag::AlignCentre},
    TagName{"al_r", MarkupTag::AlignRight},
    TagName{"hr", MarkupTag::Rule},
    TagName{"img", MarkupTag::Image},
    TagName{"ilst", MarkupTag::ImageList},
    TagName{"icon", MarkupTag::Icon},
    TagName{"bmp", MarkupTag::Bitmap},
};

bool IsLineByte(char c) { return c == '\t' || c == '\n' || c == '\r'; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The clamp runs after every digit, so the 64-bit product cannot overflow: it is at most
// 0xFFFFFFFF * 16 + 15. "0x1F" gives 31 and "010" gives 8; "08" stops at the 8 and gives 0, as do
// an empty value and a bare "0x".
uint32_t ReadMarkupNumber(std::string_view value) {
    size_t i = 0;
    uint32_t base = 10;
    if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        base = 16;
        i = 2;
    } else if (!value.empty() && value[0] == '0') {
        base = 8;
    }
    uint64_t number = 0;
    for (; i < value.size(); ++i) {
        const int digit = DigitValue(value[i]);
        if (digit < 0 || static_cast<uint32_t>(digit) >= base) break;
        number = std::min<uint64_t>(number * base + static_cast<uint32_t>(digit), 0xFFFFFFFFu);
    }
    return static_cast<uint32_t>(number);
}

bool MarkupReader::Next(MarkupItem& item) {
    for (;;) {
        // Starting afresh on each pass keeps the closing flag, value or sizes of a skipped tag out
        // of the next item.
        item = MarkupItem{};
        if (AtEnd()) {
            if (std::exchange(m_endRead, true)) return false;
            item.tag = MarkupTag::Break;
            return true;
        }
        const char c = Peek();
        if (c == '\t' || c == '\n') {
            ++m_pos;
            item.tag = c == '\t' ? MarkupTag::Tab : MarkupTag::Break;
            return true;
        }
        // "<<" and a "<" as the last byte are text; any other "<" opens a tag.
        if (c == '<' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] != '<') {
            if (ReadTag(item)) return true;
            continue;
        }
        // A run of nothing but carriage returns comes back empty; its bytes are consumed, so the
        // loop goes on to what follows.
        if (ReadRun(item)) return true;
    }
}

bool MarkupReader::ReadRun(MarkupItem& item) {
    item.tag = MarkupTag::Text;
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '\t' || c == '\n') break;
        if (c == '<') {
            if (m_pos + 1 == m_text.size()) {
                item.text += '<';
                ++m_pos;
            } else if (m_text[m_pos + 1] == '<') {
                item.text += '<';
                m_pos += 2;
            } else {
                break;
            }
            continue;
        }
        ++m_pos;
        if (c != '\r') item.text += c;
    }
    return !item.text.empty();
}

bool MarkupReader::ReadTag(MarkupItem& item) {
    ++m_pos;  // the "<"
    std::string name = ReadName();
    if (!name.empty() && name.front() == '/') {
        item.closing = true;
        name.erase(0, 1);
    }
    bool known = false;
    for (const TagName& entry : kTagNames) {
        if (zt::EqualsNoCase(name, entry.name)) {
            item.tag = entry.tag;
            known = true;
        }
    }
    item.text = ReadValue().value_or(std::string());
    if (known && (item.tag == MarkupTag::Image || item.tag == MarkupTag::Icon))
        ReadAttributes(item, 2);
    if (known && item.tag == MarkupTag::Bitmap) ReadAttributes(item, 3);
    SkipToTagEnd();
    return known;
}

std::string MarkupReader::ReadName() {
    while (Peek() == ' ' && !AtEnd()) ++m_pos;
    std::string name;
    while (!AtEnd()) {
        const char c = Peek();
        if (c == ' ') {
            ++m_pos;
            break;
        }
        if (c == '=' || c == '>') break;
        ++m_pos;
        if (!IsLineByte(c)) name += c;
    }
    return name;
}

// Blanks on either side of the equals sign are skipped, so "ct = 5" reads like "ct=5". A space
// ends the value and quotes have no special meaning, so a value cannot contain a space.
std::optional<std::string> MarkupReader::ReadValue() {
    const size_t start = m_pos;
    while (!AtEnd() && (IsLineByte(Peek()) || Peek() == ' ')) ++m_pos;
    if (AtEnd() || Peek() != '=') {
        m_pos = start;  // no value: nothing is consumed
        return std::nullopt;
    }
    ++m_pos;
    while (!AtEnd() && (IsLineByte(Peek()) || Peek() == ' ')) ++m_pos;
    std::string value;
    while (!AtEnd()) {
        const char c = Peek();
        if (c == ' ') {
            ++m_pos;
            break;
        }
        if (c == '>') break;
        ++m_pos;
        if (!IsLineByte(c)) value += c;
    }
    return value;
}

// Takes up to count attributes in whatever order they come: "img=logo cx=16 cy=0x10" sets both
// sizes to 16. The first name that is not an attribute of the tag ends the reading, and
// SkipToTagEnd then drops the rest.
void MarkupReader::ReadAttributes(MarkupItem& item, int count) {
    const bool hasMask = item.tag == MarkupTag::Bitmap;
    for (int n = 0; n < count; ++n) {
        const std::string name = ReadName();
        std::optional<uint32_t>* target = nullptr;
        if (zt::EqualsNoCase(name, "cx")) target = &item.cx;
        if (zt::EqualsNoCase(name, "cy")) target = &item.cy;
        if (hasMask && zt::EqualsNoCase(name, "mask")) target = &item.mask;
        if (!target) return;
        const std::string value = ReadValue().value_or(std::string());
        // An attribute named without a value is still set, to kNoMask for the mask and 0 for a
        // size; one that is not named stays absent, so the two cases can be told apart.
        const uint32_t fallback = target == &item.mask ? kNoMask : 0;
        *target = value.empty() ? fallback : ReadMarkupNumber(value);
    }
}

// A tab or line feed met here ends the tag as the closing bracket does and is consumed, so it
// yields no Tab or Break item; inside names and values those bytes are dropped instead.
void MarkupReader::SkipToTagEnd() {
    while (!AtEnd()) {
        const char c = m_text[m_pos++];
        if (c == '>' || c == '\t' || c == '\n') return;
    }
}

}  // namespace zttip
