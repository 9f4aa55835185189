/*
 * Shares one static table by reference; later callers see earlier writes.
 */
#include "korvane/document/tflw_trim_table.h"

namespace korvane {

std::array<uint8_t, 4>& GetTflwTrimTable() {
    static std::array<uint8_t, 4> table{};
    return table;
}

}  // namespace korvane
