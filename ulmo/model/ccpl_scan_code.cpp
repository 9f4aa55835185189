/*
 * Answers questions about the stitch codes of one pattern row: where a code first or last occurs,
 * where a run ends, how the row splits into sections and which needles a carrier covers. Needle n
 * is read at row[n - 1]. The searches raise a lower bound below 1 to 1 but take the upper bound as
 * given, so the caller must keep it inside the row.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"

using ulmo::RowStride;

// Code and run scans of one row (needles 1-based, ranges inclusive).

namespace {

constexpr int kNeckGap = 4;            // needles without a stitch that make a neck gap

// 0-based index just after the run of `code` that begins at index start, not past to.
int RunEnd(const uint8_t* row, int start, int to, uint8_t code) {
    if (row == nullptr || start < 0) return start;
    int i = start;
    while (i < to && row[i] == code) ++i;
    // The 0-based index after the run is also the 1-based needle that ends it: a run at indices 2
    // to 4 gives 5. If row[start] holds another code, start comes back unchanged.
    return i;
}

}  // namespace

int CCPL::LineHasThisColor(const uint8_t* row, int from, int to, uint8_t code, int flag) {
    if (row == nullptr) return 0;
    if (flag == 0) {
        // The whole byte: the library's search, which the walks ask of every row.
        const int first = std::max(from, 1);
        // An empty range must leave here, since a negative to - first + 1 would become a huge size
        // for memchr.
        if (first > to) return 0;
        const void* at = std::memchr(row + first - 1, code, static_cast<size_t>(to - first + 1));
        return at != nullptr ? static_cast<int>(static_cast<const uint8_t*>(at) - row) + 1 : 0;
    }
    // A non-zero flag compares only the low four bits, so 0x23 matches code 3 and a code above 15
    // is never found.
    for (int i = std::max(from, 1); i <= to; ++i) {
        const uint8_t value = flag != 0 ? (row[i - 1] & 0x0F) : row[i - 1];
        if (value == code) return i;
    }
    return 0;
}

int CCPL::GetEndThisColor(const uint8_t* row, int left, int from, uint8_t code) {
    if (row == nullptr) return 0;
    for (int i = from; i >= std::max(left, 1); --i) {
        if (row[i - 1] == code) return i;
    }
    return 0;
}

int CCPL::GetStartNoThisColor(const uint8_t* row, int from, int to, uint8_t code) {
    if (row == nullptr) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (row[i - 1] != code) return i;
    }
    return 0;
}

int CCPL::GetEndNoThisColor(const uint8_t* row, int left, int from, uint8_t code) {
    if (row == nullptr) return 0;
    for (int i = from; i >= std::max(left, 1); --i) {
        if (row[i - 1] != code) return i;
    }
    return 0;
}

int CCPL::HasTrocarColor(const uint8_t* row, int from, int to) {
    return LineHasThisColor(row, from, to, ZtStitch::kBindOff, 0);
}

// start is a 0-based index, yet a needle found by HasTrocarColor can be passed as it is: the scan
// then begins one needle later and reaches the same end.
int CCPL::GetTrocarEndPos(const uint8_t* row, int start, int to) {
    return RunEnd(row, start, to, ZtStitch::kBindOff);
}

int CCPL::HasMacroDropColor(const uint8_t* row, int from, int to) {
    return LineHasThisColor(row, from, to, ZtStitch::kNeckMarker, 0);
}

int CCPL::GetMacroDropEndPos(const uint8_t* row, int start, int to) {
    return RunEnd(row, start, to, ZtStitch::kNeckMarker);
}

int CCPL::GetNeckMidPos(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (row[i - 1] != 0) continue;
        const int next = CCheck::GetLeftStart0_16(row, i, to);
        // The result is the needle just before the gap: i = 6 and next = 10 make a gap of 4 and
        // give 5. A gap that starts at needle 1 gives 0, like a row without one.
        if (next - i >= kNeckGap) return i - 1;
        i = next;  // no later empty needle of this stretch can begin a longer one
    }
    return 0;
}

int CCPL::GetNeckMidPos(const uint8_t* plane, int width, int from, int to, int row, int) {
    if (plane == nullptr || row < 1) return 0;
    return GetNeckMidPos(plane + static_cast<size_t>(row - 1) * RowStride(width), from, to);
}

int CCPL::GetCodeSection(std::vector<tagSUOGU>& sections, const uint8_t* row, int width) {
    sections.clear();
    if (row == nullptr) return 0;
    for (int i = 1; i <= width; ++i) {
        const uint8_t code = row[i - 1];
        if (code == 0) continue;
        int end = i;
        while (end < width && row[end] == code) ++end;
        sections.push_back({code, static_cast<int16_t>(i), static_cast<int16_t>(end), 0});
        i = end;
    }
    return static_cast<int>(sections.size());
}

uint8_t CCPL::GetAreaForYarnColor(std::vector<tagSUOGU>& sections, const uint8_t* row, int from,
                                  int to) {
    sections.clear();
    const uint8_t first = HasYarnColor(row, from, to);
    if (first < 1 || first > 16) return 0;

    int start[17] = {};
    int end[17] = {};
    const int begin = std::max(from, 1);
    int current = first;
    start[current] = begin;
    // Needles without a carrier colour belong to the last carrier named, and those before the
    // first colour to first. Carriers none, 2, 3, none, 2 on needles 1 to 5 give carrier 2 the
    // span 1 to 5 and carrier 3 the span 3 to 4, so spans may overlap.
    for (int i = begin; i <= to; ++i) {
        if (const uint8_t carrier = GetGauzeFromYarnColor(row[i - 1])) current = carrier;
        if (start[current] == 0) start[current] = i;
        end[current] = i;
    }
    for (int carrier = 1; carrier <= 16; ++carrier) {
        if (start[carrier] == 0) continue;
        sections.push_back({static_cast<uint8_t>(carrier), static_cast<int16_t>(start[carrier]),
                            static_cast<int16_t>(end[carrier]), 0});
    }
    return static_cast<uint8_t>(sections.size());
}

void CCPL::InCplColor(uint8_t* target, const uint8_t* source, int from, int to, uint16_t mask,
                      uint8_t code) {
    if (target == nullptr || source == nullptr) return;
    for (int i = std::max(from, 1); i <= to; ++i) {
        const uint8_t value = source[i - 1];
        // Here bit n stands for code n, not bit n - 1 as in the carrier masks: mask 0x0008 selects
        // code 3. Needles not selected keep their target code.
        if (value >= 1 && value <= 14 && (mask & (1u << value)) != 0) target[i - 1] = code;
    }
}
