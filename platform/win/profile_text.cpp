/*
 * Holds a settings file as a list of lines, each with its own ending, so that lines an edit does
 * not touch come back from Content as they were. Find and Set both go through Locate, which walks
 * the lines with SectionName and ParseKeyValue and gives the key's line or the place for a new
 * one. ProfileInt works apart from the lines, on a value already found.
 */
#include "platform/win/profile_text.h"

#include <limits>

#include "platform/win/ascii_case.h"

namespace zt {
namespace {

using Line = ProfileText::Line;

struct KeyValue {
    std::string_view key;
    size_t valueStart;  // offset of the value (after '=' and blanks) in the line
};

// '\r' counts as blank because one that is not part of a line's ending stays in its text.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// A last line without a line break gets an empty eol: "a\r\nb" gives "a" with "\r\n" and "b" with
// "". Content that ends in a line break adds no empty line after it.
std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        const size_t newline = content.find('\n', start);
        if (newline == std::string_view::npos) {
            lines.push_back({std::string(content.substr(start)), ""});
            break;
        }
        const bool crlf = newline > start && content[newline - 1] == '\r';
        const size_t end = crlf ? newline - 1 : newline;
        lines.push_back({std::string(content.substr(start, end - start)), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

// The name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view text) {
    const std::string_view line = Trim(text);
    if (line.empty() || line.front() != '[') return std::nullopt;
    // A header without ']' still counts; its name then runs to the end of the line.
    const size_t close = line.find(']');
    return Trim(
        line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// The key of a "key=value" line; comments (';') and lines without '=' have none.
std::optional<KeyValue> ParseKeyValue(std::string_view text) {
    const std::string_view line = Trim(text);
    if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
    // Searched in the untrimmed text, because Find and Set cut the stored line at this offset: "
    // a = 5" gives key "a" and valueStart 6.
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    size_t valueStart = equals + 1;
    while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t')) {
        ++valueStart;
    }
    return KeyValue{Trim(text.substr(0, equals)), valueStart};
}

bool IsContent(const Line& line) {
    const std::string_view text = Trim(line.text);
    return !text.empty() && text.front() != ';';
}

struct Position {
    std::optional<size_t> keyLine;      // the key's line
    std::optional<size_t> sectionLine;  // the first header of the section
    size_t insertAt = 0;                // where a new key of that section goes
};

// Finds key in section: its first line in file order under any header of that
// section. A new key goes into the section's first header.
Position Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Position pos;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i].text)) {
            inSection = EqualsNoCase(*name, section);
            // A repeated header of the section is still searched for the key, but only the first
            // one moves insertAt.
            inFirstSection = inSection && !pos.sectionLine;
            if (inFirstSection) {
                pos.sectionLine = i;
                pos.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        if (auto kv = ParseKeyValue(lines[i].text); kv && EqualsNoCase(kv->key, key)) {
            pos.keyLine = i;
            return pos;
        }
        // New keys go after the section's last entry, before the blank lines and
        // comments that lead into the next section.
        if (inFirstSection && IsContent(lines[i])) pos.insertAt = i + 1;
    }
    return pos;
}

// Expects section and key already trimmed, as Set passes them: a ';' behind a blank would slip
// past the test of the key's first character.
bool BreaksLines(std::string_view section, std::string_view key, std::string_view value) {
    constexpr std::string_view kLineBreaks = "\r\n";
    if (section.find_first_of(kLineBreaks) != std::string_view::npos ||
        key.find_first_of(kLineBreaks) != std::string_view::npos ||
        value.find_first_of(kLineBreaks) != std::string_view::npos) {
        return true;
    }
    return section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
           (!key.empty() && (key.front() == ';' || key.front() == '['));
}

}  // namespace

ProfileText::ProfileText(std::string_view content) : lines_(SplitLines(content)) {
    // The first line break alone decides the ending of added lines, even when the file mixes both
    // kinds.
    const size_t newline = content.find('\n');
    if (newline != std::string_view::npos && (newline == 0 || content[newline - 1] != '\r'))
        eol_ = "\n";
}

std::optional<std::string> ProfileText::Find(std::string_view section, std::string_view key) const {
    const Position pos = Locate(lines_, Trim(section), Trim(key));
    if (!pos.keyLine) return std::nullopt;
    const std::string& text = lines_[*pos.keyLine].text;
    // Locate sets keyLine only for a line ParseKeyValue accepted, so the result here is never
    // empty.
    std::string_view value = Trim(std::string_view(text).substr(ParseKeyValue(text)->valueStart));
    // Quotes go after the trimming, so blanks inside them survive; a lone quote fails the size
    // test and stays.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

bool ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    if (BreaksLines(section, key, value)) return false;

    const std::string entry = std::string(key) + "=" + std::string(value);
    const Position pos = Locate(lines_, section, key);
    const auto insert = [&](size_t at, std::string text) {
        // Without this, a last line that has no ending would run together with the inserted one.
        if (at > 0 && lines_[at - 1].eol.empty()) lines_[at - 1].eol = eol_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                      Line{std::move(text), eol_});
    };
    if (pos.keyLine) {
        Line& line = lines_[*pos.keyLine];
        // Everything before the value stays, so "Key = 1" set to 2 becomes "Key = 2"; whatever
        // followed on the line is replaced.
        line.text = line.text.substr(0, ParseKeyValue(line.text)->valueStart) + std::string(value);
    } else if (pos.sectionLine) {
        insert(pos.insertAt, entry);
    } else {
        insert(lines_.size(), "[" + std::string(section) + "]");
        insert(lines_.size(), entry);
    }
    return true;
}

std::string ProfileText::Content() const {
    std::string content;
    for (const Line& line : lines_) content += line.text + line.eol;
    return content;
}

int32_t ProfileInt(std::string_view value, int32_t def) {
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    if (i >= value.size() || value[i] < '0' || value[i] > '9') return def;
    // Accumulated as a negative number so that INT32_MIN fits; beyond the range clamps.
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    int64_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 - (value[i] - '0');
        // Holding n one below the limit keeps further digits from overflowing int64_t and still
        // marks it as out of range.
        if (n < kMin) n = kMin - 1;
    }
    // "-2147483648" fits exactly, "2147483648" clamps to 2147483647, and "12abc" gives 12.
    if (negative) return static_cast<int32_t>(n < kMin ? kMin : n);
    return static_cast<int32_t>(
        -n > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : -n);
}

}  // namespace zt
