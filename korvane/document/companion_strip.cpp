/*
 * Converts the function strip between its form in memory and the rows its companion files hold.
 * The Make functions leave the strip alone and return new rows for saving; the others change the
 * strip in place. The in-place conversions do not recognise rows already converted, so each must
 * run once per load.
 */
#include "korvane/document/companion_strip.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/korvane_doc.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace korvane {
namespace {

// A group ends where the next begins, so section 201 spans columns 0 to 7. The last three entries,
// 121, 124 and 127, are the groups without a marker.
constexpr std::array<uint8_t, kOptGroupCount> kOptSectStarts = {
    0,  8,  11, 14, 17, 20, 23, 27,  34,  38,  42,  46,  50,  53,  58,
    66, 74, 78, 90, 94, 97, 100, 103, 107, 111, 114, 118, 121, 124, 127};

// Shown carriers 11-18 are stored as 9-16.
constexpr int kCarrierShift = 2;

uint8_t* Row(uint8_t* strip, int32_t row) {
    return strip + static_cast<size_t>(row) * kStripStride;
}

}  // namespace

int GetOptSectCount() { return kOptSectCount; }

const std::array<uint8_t, kOptGroupCount>& GetOptSectStarts() { return kOptSectStarts; }

void ClearSectionMarkers(uint8_t* strip, int32_t height) {
    for (int32_t r = 0; r < height; ++r) {
        for (int i = 0; i < kOptSectCount; ++i) Row(strip, r)[kOptSectStarts[i]] = 0;
    }
}

std::vector<uint8_t> MakeLstRows(const uint8_t* strip, int32_t height) {
    std::vector<uint8_t> rows(strip, strip + static_cast<size_t>(height) * kStripStride);
    for (int32_t r = 0; r < height; ++r) {
        for (const int column : kCarrierColumns) {
            uint8_t& v = Row(rows.data(), r)[column];
            // 11 becomes 9 and 18 becomes 16; values outside the range are stored as they are.
            if (v >= 11 && v <= 18) v = static_cast<uint8_t>(v - kCarrierShift);
        }
    }
    return rows;
}

void LstCarriersToShown(uint8_t* strip, int32_t height) {
    for (int32_t r = 0; r < height; ++r) {
        for (const int column : kCarrierColumns) {
            uint8_t& v = Row(strip, r)[column];
            // A second run would shift again, 9 to 11 and then to 13.
            if (v >= 9 && v <= 16) v = static_cast<uint8_t>(v + kCarrierShift);
        }
    }
}

int32_t OptFileWidth(int controllerType) {
    return controllerType == 1 ? kOptColumnsType1 : kStripWidth;
}

std::vector<uint8_t> MakeOptFileRows(const uint8_t* strip, int32_t height, int32_t width) {
    const size_t stride = static_cast<size_t>(RowStride(width));
    // Limits the copy to the strip's own row; columns of a wider file stay 0. A width of 106
    // copies 106 bytes into rows of 108.
    const size_t columns = static_cast<size_t>(std::clamp(width, 0, kStripStride));
    std::vector<uint8_t> rows(stride * static_cast<size_t>(height), 0);
    for (int32_t r = 0; r < height; ++r) {
        std::memcpy(rows.data() + stride * static_cast<size_t>(r),
                    strip + static_cast<size_t>(r) * kStripStride, columns);
    }
    return rows;
}

void ClearStripColumn(uint8_t* strip, int32_t height, int column) {
    for (int32_t r = 0; r < height; ++r) Row(strip, r)[column] = 0;
}

void ConvertVersion1Strip(uint8_t* strip, int32_t height) {
    for (int32_t r = 0; r < height; ++r) {
        uint8_t* row = Row(strip, r);
        row[82] = 0;
        // The three sources lie inside the range cleared below, so they are copied out first. A
        // second run would overwrite columns 75 to 77 with zeros.
        row[75] = row[122];
        row[76] = row[125];
        row[77] = row[119];
        std::fill(row + 119, row + 130, 0);
    }
}

}  // namespace korvane
