#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an .ini file held in memory, with Win32 profile semantics: sections and
// keys case-insensitive, the first occurrence of a key wins, a value in double quotes
// reads without them, and a change keeps every other line (comments, unknown sections
// and keys, line endings) as it was.
namespace zt {

class ProfileText {
public:
    ProfileText() = default;
    // The lines of content; a file without line breaks of its own takes "\r\n" for
    // the lines a change adds.
    explicit ProfileText(std::string_view content);
    // The same over a file's bytes as read.
    explicit ProfileText(const std::vector<uint8_t>& bytes)
        : ProfileText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    }

    // The value of key in section, or nullopt when the section or key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // Sets key in section, adding the section and key as needed. False, and nothing
    // changed, when a name or the value would break the file's lines (a line break
    // anywhere, ']' in the section, '=' in the key, a key starting with ';' or '[').
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Content() const;

    struct Line {
        std::string text;
        std::string eol;  // "\r\n", "\n", or "" for a last line without an ending
    };

private:
    std::vector<Line> lines_;
    std::string eol_ = "\r\n";
};

// The leading optionally signed decimal number of value, clamped to 32 bits; def when
// there is none. What GetPrivateProfileInt makes of a stored text.
int32_t ProfileInt(std::string_view value, int32_t def);

}  // namespace zt
