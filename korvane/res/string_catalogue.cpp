#include "korvane/res/string_catalogue.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace korvane {
namespace {

struct StringEntry {
    uint32_t id;
    std::string_view text;
};

// Sorted by id, each id once: LoadString searches it by halves.
constexpr StringEntry kStrings[] = {
#define ZT_STR(name, id, text) {name, text},
#define ZT_CODE_NAME(code, text) {IDS_CODE_NAME_BASE + (code), text},
#include "korvane/res/strings.inc"
#undef ZT_STR
#undef ZT_CODE_NAME
};

constexpr bool IdsStrictlyAscending() {
    for (size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) return false;
    }
    return true;
}
static_assert(IdsStrictlyAscending(), "string ids must be sorted and unique");

// With the ids sorted and unique, 256 of them in the code-name range means every
// colour code has its name.
constexpr size_t CodeNameCount() {
    size_t count = 0;
    for (const StringEntry& entry : kStrings) {
        if (entry.id >= IDS_CODE_NAME_BASE && entry.id < IDS_CODE_NAME_BASE + 256) ++count;
    }
    return count;
}
static_assert(CodeNameCount() == 256, "every colour code needs a name");

}  // namespace

std::string_view LoadString(uint32_t id) {
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const StringEntry& e, uint32_t key) { return e.id < key; });
    if (it == std::end(kStrings) || it->id != id) return {};
    return it->text;
}

}  // namespace korvane
