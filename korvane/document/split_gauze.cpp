/*
 * Collects the carriers a strip uses, parses the wide carrier typed for one, and writes wide
 * carriers back into the strip. ListSplitCarriers and SplitGauze share the IsCarrier test, so a
 * list from the first is accepted by the second. The two lists given to SplitGauze belong together
 * index by index.
 */
#include "korvane/document/split_gauze.h"

#include <algorithm>
#include <cctype>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

constexpr uint8_t kMaxCarrier = 16;

bool IsCarrier(uint8_t value) { return value >= 1 && value <= kMaxCarrier; }

}  // namespace

std::vector<uint8_t> ListSplitCarriers(const CKorvaneDoc& doc) {
    const uint8_t* strip = doc.GetOptData();
    if (strip == nullptr) return {};
    bool listed[kMaxCarrier + 1] = {};
    // Steps by whole rows; a remainder shorter than a row is not read.
    for (size_t at = 0; at + kStripStride <= doc.GetOptSize(); at += kStripStride) {
        for (const int column : {ZT_OPT::kGauze1, ZT_OPT::kGauze2}) {
            const uint8_t value = strip[at + column];
            if (IsCarrier(value)) listed[value] = true;
        }
    }
    std::vector<uint8_t> carriers;
    // Reading the flags in index order gives the ascending, duplicate-free list without a sort.
    for (uint8_t k = 1; k <= kMaxCarrier; ++k) {
        if (listed[k]) carriers.push_back(k);
    }
    return carriers;
}

std::optional<uint8_t> ReadWideCarrier(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // The cap also keeps long digit strings from overflowing: 300 goes 3, then 17, then 17
        // again, and is refused.
        value = std::min(value * 10 + (text[at] - '0'), kMaxCarrier + 1);  // past 16 is refused
    }
    // "-0" passes as 0, whereas "-3" is refused.
    if (negative && value != 0) return std::nullopt;
    if (value > kMaxCarrier) return std::nullopt;
    return static_cast<uint8_t>(value);
}

bool SplitGauze(CKorvaneDoc& doc, std::span<const uint8_t> carriers,
                std::span<const uint8_t> wide) {
    uint8_t* strip = doc.GetOptData();
    if (strip == nullptr || carriers.size() != wide.size()) return false;
    // All checks come before the edit is opened, so a refused call leaves no undo step.
    if (!std::all_of(carriers.begin(), carriers.end(), IsCarrier) ||
        std::any_of(wide.begin(), wide.end(), [](uint8_t w) { return w > kMaxCarrier; })) {
        return false;
    }
    DocEdit edit(doc, kUndoFlagStrip);
    for (size_t at = 0; at + kStripStride <= doc.GetOptSize(); at += kStripStride) {
        uint8_t* row = strip + at;
        for (size_t i = 0; i < carriers.size(); ++i) {
            // The compared columns are never written, so one pair cannot trigger another; if a
            // carrier is listed twice, its last entry wins.
            if (row[ZT_OPT::kGauze1] == carriers[i]) row[ZT_OPT::kWideGauze1] = wide[i];
            if (row[ZT_OPT::kGauze2] == carriers[i]) row[ZT_OPT::kWideGauze2] = wide[i];
        }
    }
    edit.Commit();
    return true;
}

}  // namespace korvane
