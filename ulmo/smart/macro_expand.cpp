/*
 * Replaces the macro colours of one design row by rows read from macro modules. SelectMacroVariant
 * picks a variant from the modules' cursors and moves them on. ExpandMacroRow works in two stages:
 * it finds the runs, matches them to modules, plans each drawing and checks the space, all without
 * touching the design; then it inserts and paints module by module. The variant it expands is the
 * one in the row's kSmallPicCount byte, so that byte must be set before the call.
 */
#include "ulmo/smart/macro_expand.h"

#include <algorithm>
#include <array>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/macro_block.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsMacroColor;
using ulmo::RowStride;

namespace {

constexpr size_t kMaxSegments = 64;  // what the variant byte can name
constexpr uint8_t kAnyKnitType = 0;  // carrier colours count as macro colours too

// Moves a module's cursor on by one over its segments.
void Advance(tagSMALLPIC& module, size_t segments) {
    // With 3 segments the cursor goes 0, 1, 2 and back to 0; the test for no segments avoids a
    // modulo by zero.
    module.bVariant = static_cast<uint8_t>(segments == 0 ? 0 : (module.bVariant + 1u) % segments);
}

bool HasVariant(const MacroSource& src, const tagSMALLPIC& module, uint8_t v) {
    return FindMacroSegment(src, module, v).first != 0;
}

}  // namespace

int SelectMacroVariant(const MacroSource& src, const uint8_t* row, std::vector<tagSMALLPIC>& modules) {
    const uint8_t m = CCPL::HasMacroColor(row, 1, src.width, kAnyKnitType);
    if (m == 0) return 0;
    std::array<bool, 256> inRow{};
    // A lookup by code, so that shares needs a single pass over a module's colour row whatever
    // number of macro colours the row holds.
    for (int n = 0; n < src.width; ++n) inRow[row[n]] = IsMacroColor(row[n]);
    const auto shares = [&](const tagSMALLPIC& module) {
        if (!MacroModuleFits(src, module)) return false;
        for (int n = 1; n <= src.width; ++n) {
            if (inRow[src.Code(module.nFirstRow, n)]) return true;
        }
        return false;
    };

    // Every module the row moves is read before any cursor moves, so a module too long
    // to name leaves the cursors as they were.
    std::vector<std::vector<uint8_t>> segments(modules.size());
    std::vector<bool> moves(modules.size(), false);
    int first = -1;
    for (size_t i = 0; i < modules.size(); ++i) {
        if (first < 0 && MacroModuleHoldsColor(src, modules[i], m)) first = static_cast<int>(i);
        // The module that supplies the variant moves in any case; the others move when their
        // colour row has a macro colour in common with the row.
        moves[i] = static_cast<int>(i) == first || shares(modules[i]);
        if (!moves[i]) continue;
        segments[i] = MacroSegments(src, modules[i]);
        if (segments[i].size() > kMaxSegments) return kMacroOutOfRange;
    }
    int variant = 0;
    for (size_t i = 0; i < modules.size(); ++i) {
        // A cursor past the end of the list yields variant 0, and the modulo in Advance brings it
        // back into range for the next row.
        if (static_cast<int>(i) == first && modules[i].bVariant < segments[i].size()) {
            variant = segments[i][modules[i].bVariant];
        }
        if (moves[i]) Advance(modules[i], segments[i].size());
    }
    return variant;
}

std::vector<MacroRun> FindMacroRuns(const uint8_t* row, int width) {
    std::vector<MacroRun> runs;
    bool open = false;
    for (int n = 1; n <= width; ++n) {
        const uint8_t code = row[n - 1];
        // Closing comes before opening, so two macro colours side by side make two runs: codes 0,
        // 120, 120, 121 give 120 on needles 2 to 3 and 121 on needle 4. A run still open at the
        // end keeps the width it was given as its last needle.
        if (open && code != runs.back().code) {
            runs.back().last = n - 1;
            open = false;
        }
        if (!open && IsMacroColor(code)) {
            runs.push_back(MacroRun{code, n, width});
            open = true;
        }
    }
    return runs;
}

bool MatchMacroRuns(const MacroSource& src, std::vector<MacroRun>& runs,
                    const std::vector<tagSMALLPIC>& modules, uint8_t v) {
    for (MacroRun& run : runs) {
        for (size_t i = 0; i < modules.size() && run.srcFirst < 0; ++i) {
            // This test also rejects a module that does not fit the source, which keeps the row
            // pointer taken next inside the plane.
            if (!HasVariant(src, modules[i], v)) continue;
            const uint8_t* colours = src.plane + static_cast<size_t>(modules[i].nFirstRow - 1) * RowStride(src.width);
            const int first = CCPL::LineHasThisColor(colours, 1, src.width, run.code, 0);
            if (first == 0) continue;
            const int after = CCPL::GetStartNoThisColor(colours, first, src.width, run.code);
            run.module = static_cast<int>(i);
            run.srcFirst = first;
            // An after of 0 means the colour runs on to the last source column.
            run.srcLast = after == 0 ? src.width : after - 1;
        }
        if (run.srcFirst < 0) return false;
    }
    return true;
}

int GetMacroBlockRows(const std::vector<MacroRun>& runs, const std::vector<MacroPaint>& plans, int m) {
    int rows = 0;
    for (size_t k = 0; k < runs.size() && k < plans.size(); ++k) {
        // Runs of one module share its inserted rows, so the highest counts and not the sum: tops
        // of 2 and 4 need 4 rows.
        if (runs[k].module == m) rows = std::max(rows, plans[k].top);
    }
    return rows;
}

int ExpandMacroRow(uint8_t* const* planes, int width, int rows, int height, uint8_t* opt,
                   int optWidth, const MacroSource& src, const std::vector<tagSMALLPIC>& modules,
                   int row) {
    if (row < 0 || row >= rows) return 0;
    const uint8_t* codes = planes[0] + static_cast<size_t>(row) * RowStride(width);
    std::vector<MacroRun> runs = FindMacroRuns(codes, width);
    if (runs.empty()) return 0;
    uint8_t* record = opt + static_cast<size_t>(row) * RowStride(optWidth);
    const uint8_t v = record[ZT_OPT::kSmallPicCount];
    if (!MatchMacroRuns(src, runs, modules, v)) return kMacroUndefined;

    // Planning every run first lets a failure return while the planes and records are still as
    // they were.
    std::vector<MacroPaint> plans(runs.size());
    for (size_t k = 0; k < runs.size(); ++k) {
        if (const int r = PlanMacroRun(src, runs[k], modules[static_cast<size_t>(runs[k].module)], v, plans[k]); r < 0) {
            return r;
        }
    }
    std::vector<int> inserted(modules.size(), 0);
    // The sum over the modules decides whether the rows fit: with height 10, row 3 and a total of
    // 4, the canvas must have at least 14 rows.
    int total = 0;
    for (size_t m = 0; m < modules.size(); ++m) {
        inserted[m] = GetMacroBlockRows(runs, plans, static_cast<int>(m));
        total += inserted[m];
    }
    // The rows in use must stay on the canvas, and rows are only inserted below one that
    // moves up.
    if (total > 0 && std::max(height, row + 2) + total > rows) return kMacroPastCanvas;

    // Rows inserted so far. For row 5 and modules of 2 and 3 rows, c is 0 and then 2, so the plane
    // rows go in at 1-based row 7 and then 9, each block above the one before.
    int c = 0;
    for (size_t m = 0; m < modules.size(); ++m) {
        const int d = inserted[m];
        if (d > 0) {
            // 1-based: the rows go directly above row + 1 + c, the record below them is
            // copied up with its work bytes cleared and hands its end mark to the top copy.
            const int below = row + 1 + c;
            for (int p = 0; p < 3; ++p) CCompile::InsertRow(below + 1, d, width, rows, planes[p], 0);
            CCompile::InsertRow(below, d, optWidth, rows, opt, 3);
        }
        // Painting must come before c moves on, since c is the offset of this module's own block.
        // Later blocks go in above it, so the cells drawn here stay where they are.
        for (size_t k = 0; k < runs.size(); ++k) {
            if (runs[k].module == static_cast<int>(m)) {
                PaintMacroRun(planes[0], width, opt, optWidth, rows, row, c, src, runs[k], plans[k]);
            }
        }
        c += d;
    }
    return 0;
}
