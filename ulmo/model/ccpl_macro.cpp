/*
 * Expands rows that hold user-macro colours into one row per macro step. SpreadUnion asks
 * HasMacroColor how many steps a row needs, builds them in buffers of its own, with stitch codes
 * from macro block 1 and option bytes from block 2, and copies the result over the caller's rows
 * at the end. Without block 1 no row is expanded; without block 2 the steps keep the copied option
 * bytes and no end field shortens the macro.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/macro_block.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsMacroColor;
using ulmo::MacroColumn;
using ulmo::MacroField;
using ulmo::MacroIndex;
using ulmo::RowStride;
using ulmo::kMacroEndField;

// User-macro colours: finding them, and spreading whole patterns into macro steps.

namespace {

// Option fields of macro block 2 and the option bytes they set.
struct MacroFieldByte {
    int field;
    int byte;
    bool alwaysOnLaterSteps;  // else written only when non-zero
};

// With true, a zero field overwrites the byte on steps after the first, so the source row's value
// does not carry over; with false, zero leaves the byte as copied. On step 0 a zero changes
// nothing for either kind.
constexpr MacroFieldByte kFieldBytes[] = {
    {0, 12, true},   {1, 15, true},   {2, 18, true},   {3, 21, true},   {4, 24, false},
    {5, 25, false},  {6, 28, true},   {7, 29, true},   {8, 30, true},   {9, 31, true},
    {10, 32, true},  {11, 35, false}, {12, 36, false}, {13, 39, false}, {14, 40, false},
    {15, 43, false}, {16, 44, false}, {17, 47, false}, {18, 48, false}, {19, 51, false},
    {20, 54, true},  {21, 55, true},  {22, 59, true},  {23, 60, true},  {28, 67, true},
    {29, 68, true},  {46, 95, true},  {47, 98, true},
};

// Length of a macro in steps: up to the first step whose end field holds 1.
int MacroLength(const uint8_t* macro2, int index) {
    if (macro2 == nullptr) return CCPL::kMacroSteps;
    const uint8_t* end = MacroField(macro2, index, kMacroEndField);
    for (int step = 0; step < CCPL::kMacroSteps; ++step) {
        if (end[step] == 1) return step + 1;
    }
    return CCPL::kMacroSteps;
}

// The option record of step `step` of a macro row.
void WriteStepOpt(uint8_t* des, const uint8_t* src, int stride, const uint8_t* macro2, int index,
                  int step) {
    // The first step stands for the source row and keeps its work bytes except the macro number;
    // later steps are inserted rows and lose them through CopyOpt.
    if (step == 0) {
        std::memcpy(des, src, static_cast<size_t>(stride));
        des[ZT_OPT::kMacro] = 0;
    } else {
        CCPL::CopyOpt(des, src, stride);
    }
    // Applied after the copy, so that a field can set a byte again that CopyOpt has just cleared,
    // such as 54 or 95.
    if (macro2 != nullptr) {
        for (const MacroFieldByte& f : kFieldBytes) {
            const uint8_t value = MacroField(macro2, index, f.field)[step];
            if (value != 0 || (step > 0 && f.alwaysOnLaterSteps)) des[f.byte] = value;
        }
    }
    // If kept, the source row's mark would end the pattern at its first step; SpreadUnion marks
    // the last row itself.
    des[ZT_OPT::kEndMark] = 0;
}

}  // namespace

// Needles count from 1, and the caller must keep the end of the range inside the row, as it is not
// checked here.
uint8_t CCPL::HasMacroColor(const uint8_t* row, int from, int to, uint8_t knitType) {
    if (row == nullptr) return 0;
    const bool carriersAreCarriers =
        knitType == ZtKnit::kAutoInlay || knitType == ZtKnit::kHangInlay;
    for (int i = std::max(from, 1); i <= to; ++i) {
        const uint8_t code = row[i - 1];
        if (!IsMacroColor(code)) continue;
        if (carriersAreCarriers && GetKnitFromYarnColor(code) != 0) continue;
        return code;
    }
    return 0;
}

int CCPL::HasMacroColor(const uint8_t* row, int width, int macro, const uint8_t* macro1,
                        const uint8_t* macro2) {
    if (row == nullptr || macro1 == nullptr) return 0;
    const int index = MacroIndex(macro);
    int steps = 0;
    for (int i = 0; i < width; ++i) {
        if (!IsMacroColor(row[i])) continue;
        const uint8_t* column = MacroColumn(macro1, index, row[i]);
        // Searches back from the last step and stops at the best so far, so a shorter column
        // cannot lower the result. Columns last used at steps 3 and 5 give 5, which a macro length
        // of 4 then cuts to 4.
        for (int step = kMacroSteps; step > steps; --step) {
            if (column[step - 1] != 0) {
                steps = step;
                break;
            }
        }
    }
    return std::min(steps, MacroLength(macro2, index));
}

int CCPL::SpreadUnion(uint8_t* const* planes, int width, int capacity, uint8_t* opt, int optWidth,
                      int rows, const uint8_t* macro1, const uint8_t* macro2) {
    constexpr int kNoRoom = -110;
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || planes[2] == nullptr ||
        opt == nullptr || width <= 0 || rows < 0 || rows > capacity) {
        return kNoRoom;
    }
    const size_t stride = static_cast<size_t>(RowStride(width));
    const size_t optStride = static_cast<size_t>(RowStride(optWidth));
    if (optStride < static_cast<size_t>(ZT_OPT::kSize)) return kNoRoom;

    // Filled from the top down, so that a failure leaves the caller's rows alone.
    std::vector<uint8_t> out[3];
    for (auto& plane : out) plane.assign(capacity * stride, 0);
    std::vector<uint8_t> outOpt(capacity * optStride, 0);

    // The first output row in use. With a capacity of 10, a last row of three steps fills rows 7
    // to 9 and leaves top at 7.
    int top = capacity;
    for (int r = rows - 1; r >= 0; --r) {
        const uint8_t* srcOpt = opt + r * optStride;
        const uint8_t* src0 = planes[0] + r * stride;
        const int macro = srcOpt[ZT_OPT::kMacro];
        const int steps = HasMacroColor(src0, width, macro, macro1, macro2);
        // A row whose macro columns are all empty stays as it is rather than vanish.
        const int need = std::max(steps, 1);
        if (top < need) return kNoRoom;
        top -= need;
        if (steps == 0) {
            for (int p = 0; p < 3; ++p) {
                std::memcpy(&out[p][top * stride], planes[p] + r * stride, stride);
            }
            std::memcpy(&outOpt[top * optStride], srcOpt, optStride);
            outOpt[top * optStride + ZT_OPT::kMacro] = 0;
            continue;
        }
        const int index = MacroIndex(macro);
        for (int step = 0; step < steps; ++step) {
            const size_t des = static_cast<size_t>(top + step);
            uint8_t* line = &out[0][des * stride];
            for (int i = 0; i < width; ++i) {
                const uint8_t code = src0[i];
                // Macro colours give a code for each step, while other codes are knitted once, on
                // step 0, and stay 0 on later steps.
                if (IsMacroColor(code))
                    line[i] = MacroColumn(macro1, index, code)[step];
                else if (step == 0)
                    line[i] = code;
            }
            if (step == 0) {
                for (int p = 1; p < 3; ++p) {
                    std::memcpy(&out[p][des * stride], planes[p] + r * stride, stride);
                }
            }
            WriteStepOpt(&outOpt[des * optStride], srcOpt, static_cast<int>(optStride), macro2,
                         index, step);
        }
    }

    const size_t filled = static_cast<size_t>(capacity - top);
    if (filled == 0) return 0;
    outOpt[(capacity - 1) * optStride + ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
    // The rows sit at the end of the buffers and go to the start of the caller's planes; rows past
    // the filled ones keep their old contents.
    for (int p = 0; p < 3; ++p) {
        std::memcpy(planes[p], &out[p][top * stride], filled * stride);
    }
    std::memcpy(opt, &outOpt[top * optStride], filled * optStride);
    return 0;
}
