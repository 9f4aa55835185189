#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads the tip's mark-up byte by byte into text runs and tags. Multi-byte characters
// pass through the runs unchanged.
namespace zttip {

enum class MarkupTag {
    Text,  // a text run
    Bold,
    Italic,
    Underline,
    StrikeOut,
    Break,
    Tab,
    TextColour,
    TextColourIndex,
    BackColour,
    BackColourIndex,
    AlignLeft,
    AlignCentre,
    AlignRight,
    Rule,
    Image,
    ImageList,
    Icon,
    Bitmap,
};

struct MarkupItem {
    MarkupTag tag = MarkupTag::Text;
    bool closing = false;
    std::string text;  // the run of a Text item, else the tag's value (empty: the default)
    // Attributes of img, icon and bmp; absent when not given.
    std::optional<uint32_t> cx;
    std::optional<uint32_t> cy;
    std::optional<uint32_t> mask;
};

class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : m_text(text) {}

    // The next run or known tag; unknown tags are skipped. The end of the text reads
    // once as a break of count 1, so the last line is always closed; after it, false.
    bool Next(MarkupItem& item);

private:
    bool ReadRun(MarkupItem& item);
    bool ReadTag(MarkupItem& item);  // false for a tag the language does not have
    std::string ReadName();
    std::optional<std::string> ReadValue();
    void ReadAttributes(MarkupItem& item, int count);
    void SkipToTagEnd();

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek(size_t ahead = 0) const {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
    }

    std::string_view m_text;
    size_t m_pos = 0;
    bool m_endRead = false;
};

// A tag value as an unsigned number: "0x" reads hexadecimal, a leading zero octal,
// anything else decimal; reading stops at the first byte that is not a digit of the
// base, and numbers beyond 32 bits stay at 0xFFFFFFFF.
uint32_t ReadMarkupNumber(std::string_view value);

}  // namespace zttip
