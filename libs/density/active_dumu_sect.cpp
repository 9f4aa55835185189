/*
 * Finds runs of equal codes in a density row and appends one entry per run to the node. The
 * overload that takes the whole plane finds the density row and needle row of each system slot and
 * passes over slots without usable data. The overload for one slot derives the scan's bounds from
 * both rows and walks between them in the given direction. The two run finders supply each next
 * step, and their result 0 ends the walk.
 */
#include "libs/density/active_dumu.h"

#include "platform/outside/plane.h"
#include "platform/win/byte_order.h"
#include "platform/win/byte_runs.h"

namespace {

// Commands of a bed block that work with a density of their own.
bool CommandUsesDumu(uint8_t command) {
    switch (command) {
    case 7: case 8: case 10: case 11: case 12: case 13: case 16: case 22: case 24: case 25:
        return true;
    default:
        return false;
    }
}

// The record begins with six 10-byte slots, each with its 16-bit line number at byte 0 and its
// command at byte 2.
constexpr size_t kSlotCount = 6;
constexpr size_t kSlotSize = 10;
constexpr size_t kSlotCommand = 2;

// `length` bytes from `offset` lie inside a buffer of `size` bytes.
bool Fits(size_t offset, size_t length, size_t size) {
    // Subtracting avoids a sum that could wrap, and the first test keeps the subtraction from
    // going below 0.
    return offset <= size && length <= size - offset;
}

}  // namespace

uint16_t CActiveDumu::GetThisDumuStart(const uint8_t* row, uint16_t pos, uint16_t lower) {
    // pos is tested before the row is read, so pos 0 never reads the byte before it.
    if (pos < 1 || pos < lower || row[pos - 1] == 0) return 0;
    // Back from needle pos, through needle 1 and the lower bound at the most.
    const uint8_t* first = row + (lower > 1 ? lower - 1 : 0);
    return static_cast<uint16_t>(zt::RunBegin(first, row + pos - 1, row[pos - 1]) - row + 1);
}

uint16_t CActiveDumu::GetThisDumuEnd(const uint8_t* row, uint16_t pos, uint16_t upper) {
    if (pos < 1 || upper < pos || row[pos - 1] == 0) return 0;
    // The offset just past the run equals its last 1-based needle: codes 3 3 5 5 with pos 1 and
    // upper 4 give 2.
    return static_cast<uint16_t>(zt::RunEnd(row + pos, row + upper, row[pos - 1]) - row);
}

void CActiveDumu::GetDumuSect(tagCNTLIST* node, const uint8_t* dumuRow, uint16_t needleCount,
                              uint8_t direction, uint8_t slot, const uint8_t* needleRow) {
    if (node == nullptr || dumuRow == nullptr || needleRow == nullptr) return;
    const int count = needleCount;
    const int dumuLeft = CPlane::GetMostLeftPos(dumuRow, count);
    const int needleLeft = CPlane::GetMostLeftPos(needleRow, count);
    const int left = (needleLeft < count + 1 && needleLeft > dumuLeft) ? needleLeft : dumuLeft;

    const int dumuRight = CPlane::GetMostRghtPos(dumuRow, count);
    const int needleRight = CPlane::GetMostRghtPos(needleRow, count);
    int right = dumuRight;
    if (direction != 0) {
        if (needleRight > 0 && needleRight < dumuRight) right = needleRight;
    } else if (dumuRight > 0 && needleRight < dumuRight) {
        // An empty needle row leaves 0 here: nothing to scan.
        right = needleRight;
    }

    auto append = [&](int needle) {
        // The second field must be 0, because ReadDstFile refuses an entry whose bytes 2-3 are
        // not.
        node->vDumu.push_back(tagDUMUENTRY{static_cast<uint16_t>(needle), 0, slot,
                                           dumuRow[needle - 1]});
    };
    if (direction == 0) {
        // p is an int because end + 1 can be 65536, which would wrap to 0 in 16 bits.
        int p = left;
        while (p <= 0xFFFF) {
            const uint16_t end = GetThisDumuEnd(dumuRow, static_cast<uint16_t>(p),
                                                static_cast<uint16_t>(right));
            if (end == 0) break;
            append(p);
            p = end + 1;
        }
    } else {
        // An entry holds the needle where the scan meets the run. Codes 4 4 7 7 within bounds 1
        // and 4 give needles 4 and 2 here, but 1 and 3 from left to right.
        int p = right;
        while (p >= 1) {
            const uint16_t start = GetThisDumuStart(dumuRow, static_cast<uint16_t>(p),
                                                    static_cast<uint16_t>(left));
            if (start == 0) break;
            append(p);
            p = start - 1;
        }
    }
}

void CActiveDumu::GetDumuSect(tagCNTLIST* node, std::span<const uint8_t> plane, int width,
                              uint16_t row1, uint16_t row2, uint16_t row3,
                              uint16_t needleCount, uint8_t direction,
                              std::span<const uint8_t> needleRows) {
    if (node == nullptr || width < 0) return;
    // Width 13 gives a stride of 16, and width 16 stays 16.
    const size_t stride = (static_cast<size_t>(width) + 3) & ~static_cast<size_t>(3);
    const uint16_t rows[3] = {row1, row2, row3};
    for (size_t k = 0; k < kSlotCount; ++k) {
        const uint8_t* slotBytes = node->bRecord + k * kSlotSize;
        if (!CommandUsesDumu(slotBytes[kSlotCommand])) continue;
        const size_t dumuOffset = rows[k / 2] * stride;
        if (!Fits(dumuOffset, needleCount, plane.size())) continue;
        const uint8_t* dumuRow = plane.data() + dumuOffset;
        if (CPlane::IsNull(dumuRow, needleCount, 1)) continue;
        const uint16_t line = zt::GetU16LE(slotBytes);
        // Lines count from 1, so 0 names no needle row.
        if (line == 0) continue;
        const size_t needleOffset = static_cast<size_t>(line - 1) * needleCount;
        if (!Fits(needleOffset, needleCount, needleRows.size())) continue;
        GetDumuSect(node, dumuRow, needleCount, direction, static_cast<uint8_t>(k),
                    needleRows.data() + needleOffset);
    }
}
