/*
 * Answers the strip view's questions about scroll targets, cell values, tooltip words and V-neck
 * runs without changing the strip. Cell reads go through GetOptCellValue, whose 0 for a null strip
 * or an outside position spares the other queries their own checks before reading.
 */
#include "korvane/view/core/strip_queries.h"

#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/core/strip_vocabulary.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

// The ZT_OPT constants are byte offsets from 0, while columns count from 1.
constexpr int kKnitTypeColumn = ZT_OPT::kKnitType + 1;
constexpr int kStyleColumn = ZT_OPT::kStyle + 1;

}  // namespace

std::optional<int> SectScrollX(int section, int cellSize) {
    // 257 becomes 1, while -1 becomes 255 and is refused below.
    const int index = section & 0xFF;
    if (index >= kOptGroupCount) return std::nullopt;
    return cellSize * GetOptSectStarts()[index];
}

int PageSectScrollX(bool pageUp, int cellSize, int scrollX) {
    if (cellSize < 1) return scrollX;
    const auto& starts = GetOptSectStarts();
    // For scrollX 25 and cell size 10 this is 35 / 10 - 1 = 2, the column cut by the left edge.
    const int firstByte = (cellSize + scrollX) / cellSize - 1;
    int i = 0;
    while (i + 1 < kOptSectCount && starts[i + 1] <= firstByte) ++i;
    const int target = pageUp ? (i > 0 ? i - 1 : 0) : (i + 1 < kOptSectCount ? i + 1 : i);
    return cellSize * starts[target];
}

uint8_t GetOptCellValue(const uint8_t* strip, int height, int column, int row) {
    if (strip == nullptr || column < 1 || column > kStripWidth || row < 1 || row > height) return 0;
    return strip[static_cast<size_t>(row - 1) * kStripStride + static_cast<size_t>(column - 1)];
}

std::string GetOptCellText(const uint8_t* strip, int height, int column, int row) {
    const uint8_t value = GetOptCellValue(strip, height, column, row);
    if (value != 0) {
        std::string_view words;
        if (column == kKnitTypeColumn) words = GetKnitTypeText(value);
        if (column == kStyleColumn) {
            words = GetKnitStyleText(GetOptCellValue(strip, height, kKnitTypeColumn, row), value);
        }
        if (!words.empty()) return std::string(words);
    }
    // Reached for a value of 0, for other columns and for values without words.
    return GetOptColName(column);
}

uint16_t GetVNeckRun(const uint8_t* strip, int height, uint16_t& start, uint16_t row) {
    if (row < 1 || row > height) return 0;
    const auto isVNeck = [&](int r) {
        return GetOptCellValue(strip, height, kKnitTypeColumn, r) == ZtKnit::kVNeck;
    };
    uint16_t count = 0;
    int r = row;
    for (; r >= 1 && isVNeck(r); --r) ++count;
    // With V-neck rows 5 to 8 and row 6, the first loop counts 6 and 5 and start becomes 4; the
    // next adds 7 and 8, so 4 is returned. If row itself is no V-neck row, start becomes row, and
    // rows directly above it can still count.
    if (r >= 1) start = static_cast<uint16_t>(r);
    for (r = row + 1; r <= height && isVNeck(r); ++r) ++count;
    return count;
}

}  // namespace korvane
