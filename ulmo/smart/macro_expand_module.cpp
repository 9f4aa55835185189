/*
 * Reads macro modules out of the source pattern, which it leaves unchanged. Code and OptByte check
 * their bounds on each read, while MacroModuleHoldsColor takes a raw row pointer and depends on
 * MacroModuleFits having passed. The segment functions make the same check first and give an empty
 * result for a module that does not fit.
 */
#include "ulmo/smart/macro_expand_module.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace {

constexpr uint8_t kNoSegmentYet = 65;  // the value "below" the first content row

}  // namespace

uint8_t MacroSource::Code(int row, int column) const {
    if (plane == nullptr || row < 1 || row > rows || column < 1 || column > width) return 0;
    return plane[static_cast<size_t>(row - 1) * RowStride(width) + (column - 1)];
}

uint8_t MacroSource::OptByte(int row, int byte) const {
    if (opt == nullptr || row < 1 || row > rows || byte < 0 || byte >= optWidth) return 0;
    return opt[static_cast<size_t>(row - 1) * RowStride(optWidth) + byte];
}

bool MacroModuleFits(const MacroSource& src, const tagSMALLPIC& module) {
    // The increment row is the topmost one read, so testing it covers the rows below. The content
    // test needs the count row at least 6 above the colour row: with a colour row of 1 that is row
    // 7, and the source must have 9 rows.
    return src.plane != nullptr && src.opt != nullptr && module.nFirstRow >= 1 &&
           MacroFirstContentRow(module) <= MacroLastContentRow(module) &&
           MacroIncrementRow(module) <= src.rows;
}

bool MacroModuleHoldsColor(const MacroSource& src, const tagSMALLPIC& module, uint8_t code) {
    if (!MacroModuleFits(src, module)) return false;
    const uint8_t* row = src.plane + static_cast<size_t>(module.nFirstRow - 1) * RowStride(src.width);
    return CCPL::LineHasThisColor(row, 1, src.width, code, 0) != 0;
}

std::vector<uint8_t> MacroSegments(const MacroSource& src, const tagSMALLPIC& module) {
    std::vector<uint8_t> list;
    if (!MacroModuleFits(src, module)) return list;
    uint8_t previous = kNoSegmentYet;
    for (int r = MacroFirstContentRow(module); r <= MacroLastContentRow(module); ++r) {
        const uint8_t value = src.OptByte(r, ZT_OPT::kSmallPicCount);
        // Neighbouring rows alone are compared, so bytes 1, 1, 2, 1 give the list 1, 2, 1.
        // FindMacroSegment returns the lower run for both entries of 1.
        if (value != previous) list.push_back(value);
        previous = value;
    }
    return list;
}

MacroSegment FindMacroSegment(const MacroSource& src, const tagSMALLPIC& module, uint8_t v) {
    MacroSegment seg;
    if (!MacroModuleFits(src, module)) return seg;
    const int top = MacroLastContentRow(module);
    int r = MacroFirstContentRow(module);
    while (r <= top && src.OptByte(r, ZT_OPT::kSmallPicCount) != v) ++r;
    if (r > top) return seg;
    seg.first = r;
    while (r + 1 <= top && src.OptByte(r + 1, ZT_OPT::kSmallPicCount) == v) ++r;
    seg.last = r;
    for (int s = seg.first; s <= seg.last; ++s) {
        const uint8_t z = src.OptByte(s, ZT_OPT::kSmallPicShift);
        // The topmost valid mode wins: bytes 3, 0, 12 give 12, and values outside 1-19 are passed
        // over.
        if (IsSegmentMode(z)) seg.mode = z;
    }
    return seg;
}
