#include "ulmo/engine/ccompile.h"
#include "ulmo/model/macro_block.h"

using ulmo::IsMacroColor;
using ulmo::MacroColumn;
using ulmo::MacroField;
using ulmo::kMacroEndField;

// User-macro lines: a row holding macro colours is compiled once per macro line, with
// the colours replaced by the codes of that line. Macros and lines are 0-63; 64 is
// "none" and never indexes the blocks.

namespace {

bool IsUnionCode(uint8_t code) { return code >= 120 && code <= 183; }

// Whether the row holds a union code, 32 needles at a time without a branch between
// them so that the compiler tests them together: most rows hold none.
bool AnyUnionCode(const uint8_t* row, int width) {
    constexpr int kBlock = 32;
    int i = 0;
    for (; i + kBlock <= width; i += kBlock) {
        uint8_t any = 0;
        for (int k = 0; k < kBlock; ++k) any |= static_cast<uint8_t>(row[i + k] - 120) < 64 ? 1 : 0;
        if (any) return true;
    }
    for (; i < width; ++i) {
        if (IsUnionCode(row[i])) return true;
    }
    return false;
}

// The 64 line bytes of a macro colour, or null for a macro outside the block.
const uint8_t* LineColumn(const uint8_t* block, uint8_t macro, uint8_t code) {
    if (macro >= CCPL::kMacroCount) return nullptr;
    return MacroColumn(block, macro, code);
}

}  // namespace

int CCompile::HasUnion(const uint8_t* row, int width) {
    return row != nullptr && AnyUnionCode(row, width) ? 1 : 0;
}

void CCompile::GetCurLineColor(const uint8_t* src, uint8_t* des, int width, uint8_t macro,
                               uint8_t line) const {
    if (src == nullptr || des == nullptr || line >= CCPL::kMacroSteps) return;
    const uint8_t* block = UnionData();
    for (int i = 0; i < width; ++i) {
        if (!IsUnionCode(src[i])) continue;
        const uint8_t* column = LineColumn(block, macro, src[i]);
        if (column == nullptr) return;
        des[i] = column[line];
    }
}

uint8_t CCompile::GetNxtLineColor(uint8_t* row, int width, uint8_t macro) const {
    // Macro colours are union codes: a row without any has no line to take.
    if (row == nullptr || !AnyUnionCode(row, width)) return kNoLine;
    const uint8_t* block = UnionData();
    uint8_t first = kNoLine;
    for (int i = 0; i < width; ++i) {
        if (!IsMacroColor(row[i])) continue;
        const uint8_t* column = LineColumn(block, macro, row[i]);
        if (column == nullptr) return kNoLine;
        for (uint8_t line = 0; line < first; ++line) {
            if (column[line] != 0) {
                first = line;
                break;
            }
        }
    }
    // No colour with a defined line: there is no line whose codes could be taken.
    if (first == kNoLine) return kNoLine;
    for (int i = 0; i < width; ++i) {
        if (IsMacroColor(row[i])) row[i] = LineColumn(block, macro, row[i])[first];
    }
    return first;
}

uint8_t CCompile::GetUnionNxtPos(const uint8_t* row, int width, uint8_t macro,
                                 uint8_t line) const {
    if (row == nullptr) return kNoLine;
    const uint8_t* block = UnionData();
    uint8_t next = kNoLine;
    for (int i = 0; i < width; ++i) {
        if (!IsUnionCode(row[i])) continue;
        const uint8_t* column = LineColumn(block, macro, row[i]);
        if (column == nullptr) return kNoLine;
        for (int l = line + 1; l < next; ++l) {
            if (column[l] != 0) {
                next = static_cast<uint8_t>(l);
                break;
            }
        }
    }
    return next;
}

uint8_t CCompile::GetUnionEndPos(uint8_t macro) const {
    if (macro >= CCPL::kMacroCount) return kNoLine;
    const uint8_t* end = MacroField(UnionOpt(), macro, kMacroEndField);
    for (uint8_t line = 0; line < CCPL::kMacroSteps; ++line) {
        if (end[line] != 0) return line;
    }
    return kNoLine;
}
