/*
 * Answers position questions about one row: where its first stitch or loop lies, whether a section
 * sits at the right edge, which needle a transfer starts from and which colours occur. The helpers
 * read arrays passed in by the caller and change no engine state; only the comb test also uses a
 * member, the row count. Some positions are zero-based and others one-based with 0 for none, so
 * check the base before combining them.
 */
#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace {

bool IsStitch(uint8_t code) { return code != 0 && code != 16 && code != 186; }

bool HasLoop(const tagKNITINFO& k) { return k.bFront != 0 || k.bBack != 0; }

// Walks outwards from the section: a hit on the right first means the section is not
// at the right edge; the left side running out first means it is not either.
template <typename Hit>
int RightEdge(int width, int left, int right, Hit hit) {
    // At equal distance the right side is tested first, so a tie gives 0. A section ending at
    // width - 1 skips the loop and gives 1.
    for (int i = 1; i < width && right + i < width; ++i) {
        if (hit(right + i)) return 0;
        if (left - i < 0) return 0;
        if (left - i < width && hit(left - i)) return 1;
    }
    return 1;
}

constexpr int kCombByte = 112;

}  // namespace

// Zero-based, so 0 means either needle 0 or an empty row.
uint16_t CCompile::GetStartPos(const uint8_t* row, int width, uint8_t fromRight) const {
    if (row == nullptr) return 0;
    if (fromRight) {
        for (int i = width - 1; i >= 0; --i) {
            if (row[i] != 0) return static_cast<uint16_t>(i);
        }
    } else {
        for (int i = 0; i < width; ++i) {
            if (row[i] != 0) return static_cast<uint16_t>(i);
        }
    }
    return 0;
}

int CCompile::IsRghtEdge(const uint8_t* row, int width, int left, int right) {
    if (row == nullptr) return 1;
    return RightEdge(width, left, right, [row](int i) { return i >= 0 && IsStitch(row[i]); });
}

int CCompile::IsRightEdge(const tagKNITINFO* loops, int width, int left, int right) {
    if (loops == nullptr) return 1;
    return RightEdge(width, left, right,
                     [loops](int i) { return i >= 0 && HasLoop(loops[i]); });
}

int CCompile::GetTransferFirst(const tagTRANSFER& section, const uint8_t* row, int width,
                               uint8_t direction) {
    // With width 10, section 3-5 and a lone stitch at 2, the edge test gives 1 and needle is 5:
    // direction 2 returns 5, the others 6.
    const int needle =
        IsRghtEdge(row, width, section.nFirst, section.nLast) ? section.nLast : section.nFirst;
    return direction == 2 ? needle : needle + 1;
}

// Takes and returns one-based positions; 0 means no loop from there on.
int CCompile::GetStartCoilPos(const tagKNITINFO* loops, int from, int width) {
    if (loops == nullptr) return 0;
    for (int i = std::max(from, 1); i <= width; ++i) {
        if (HasLoop(loops[i - 1])) return i;
    }
    return 0;
}

int CCompile::IsInMid(const uint16_t* values, int count, int position, int leftwards) {
    if (values == nullptr) return 1;
    // Looks at up to ten one-based neighbours on one side. Position 4 leftwards checks 1 to 3; an
    // empty range counts as clear.
    const int from = leftwards ? std::max(position - 10, 1) : position + 1;
    const int to = leftwards ? position - 1 : std::min(position + 10, count);
    for (int i = std::max(from, 1); i <= std::min(to, count); ++i) {
        if (values[i - 1] != 0) return 0;
    }
    return 1;
}

int CCompile::IsDiffPos(const int16_t* values, int count) {
    if (values == nullptr) return 0;
    int16_t first = 0;
    for (int i = 0; i < count; ++i) {
        // Zeros are unset and never differ: 5, 0, 5 gives 0, while 5, 0, 7 gives 1.
        if (values[i] == 0) continue;
        if (first == 0) first = values[i];
        else if (values[i] != first) return 1;
    }
    return 0;
}

// Colours keep the order of first appearance; the result only tells whether a 0 was met.
int CCompile::GetColorVct(const uint8_t* row, int width, std::vector<uint8_t>& colors) {
    colors.clear();
    if (row == nullptr) return 0;
    int empty = 0;
    for (int i = 0; i < width; ++i) {
        if (row[i] == 0) {
            empty = 1;
        } else if (std::find(colors.begin(), colors.end(), row[i]) == colors.end()) {
            colors.push_back(row[i]);
        }
    }
    return empty;
}

int CCompile::HasQidi(const uint8_t* opt, int rowLen, int) const {
    // A shorter row does not contain the comb byte, so reading it would hit padding or the next
    // row.
    if (opt == nullptr || rowLen <= kCombByte) return 0;
    const size_t stride = static_cast<size_t>(RowStride(rowLen));
    for (int r = 0; r < m_nHeight; ++r) {
        if (opt[r * stride + kCombByte] == 1) return 1;
    }
    return 0;
}
