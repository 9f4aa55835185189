#include "korvane/frame/core/upgrade_records.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/win/ascii_case.h"
#include "platform/win/gbk.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// The sort key of a GBK text: single-byte ASCII letters folded to lower case. The
// second byte of a double-byte character stays as it is, since it can fall in the
// ASCII letter range without being a letter.
std::string SortKey(const std::string& gbk) {
    std::string key = gbk;
    for (size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<uint8_t>(key[i]);
        if (byte >= 0x81 && byte <= 0xFE) {
            ++i;
        } else {
            key[i] = zt::ToLowerAscii(key[i]);
        }
    }
    return key;
}

// A generous bound on the list of updates: a larger file is no list and is not read.
constexpr size_t kUpgradeRecordsLargestFile = size_t{4} << 20;

}  // namespace

std::optional<std::vector<std::string>> ReadUpgradeRecords(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path, kUpgradeRecordsLargestFile);
    if (!file) return std::nullopt;
    const std::vector<uint8_t>& bytes = *file;

    // (sort key, UTF-8 line) in file order.
    std::vector<std::pair<std::string, std::string>> lines;
    size_t offset = 0;
    while (offset < bytes.size()) {
        if (bytes.size() - offset < 4) break;
        // The length is the first byte read as signed: 0 to 127.
        const auto length = static_cast<int8_t>(bytes[offset]);
        if (length < 0) break;
        const size_t textStart = offset + 4;
        const size_t textEnd = textStart + static_cast<size_t>(length);
        if (textEnd > bytes.size()) break;
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(textStart);
        const auto last = std::find(first, bytes.begin() + static_cast<std::ptrdiff_t>(textEnd), uint8_t{0});
        std::string gbk(first, last);
        if (std::optional<std::string> utf8 = zt::GbkToUtf8(gbk)) {
            lines.emplace_back(SortKey(gbk), std::move(*utf8));
        }
        offset = textEnd;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                            [](char x, char y) {
                                                return static_cast<uint8_t>(x) < static_cast<uint8_t>(y);
                                            });
    });
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (auto& line : lines) result.push_back(std::move(line.second));
    return result;
}

}  // namespace korvane
