/*
 * Clamps page numbers and converts expansion commands between combo index and stored code, with 0
 * for whatever lies outside either range.
 */
#include "ztd/core/param_tables.h"

#include <algorithm>

namespace ztd {
namespace {

constexpr uint8_t kFirstExpandCode = 19;
constexpr int kExpandCommands = 4;

}  // namespace

uint8_t StepPageNumber(uint8_t page, int delta, int pages) {
    return static_cast<uint8_t>(std::clamp(page + delta, 1, pages));
}

uint8_t ExpandCodeFromIndex(int index) {
    if (index < 1 || index > kExpandCommands) return 0;
    return static_cast<uint8_t>(kFirstExpandCode + index - 1);
}

int ExpandIndexFromCode(uint8_t code) {
    if (code < kFirstExpandCode || code >= kFirstExpandCode + kExpandCommands) return 0;
    return code - kFirstExpandCode + 1;
}

uint8_t ExpandCodeToStore(int index, uint8_t stored) {
    // A stored 7 shows as index 0 and stays 7 while 0 is shown; choosing index 2 stores 20.
    return index == ExpandIndexFromCode(stored) ? stored : ExpandCodeFromIndex(index);
}

}  // namespace ztd
