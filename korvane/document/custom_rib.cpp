/*
 * Fits a rib module to a requested width and height by repeating its marked part. FindRibMarks
 * reads the marks kept in the last column and top row and excludes them from the rib's size.
 * SourceRows and SourceColumns then list, for each output row and column, the source index it
 * comes from, and StretchCustomRib copies pattern codes and strip rows through those lists.
 * MakeCustomRib wraps this between reading a module by name and writing the result to the fixed
 * UserRib path.
 */
#include "korvane/document/custom_rib.h"

#include <algorithm>
#include <optional>

#include "korvane/document/module_library.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Bounds the repeat, both in the mark column and in the top row.
constexpr uint8_t kRepeatMark = 0xFF;
// Bounds the rows that the requested height replaces; looked for in the mark column only.
constexpr uint8_t kSpanMark = 0xFE;
constexpr int kMaxSize = 0x7FFF;  // sizes are read back as signed 16-bit

// Source columns for `width` needles: a plain cut when the rib is wide enough, else
// the columns left of the repeat kept at the left, those right of it kept at the
// right end and the repeat filling the needles between.
std::vector<int> SourceColumns(const RibMarks& marks, int width) {
    std::vector<int> columns(static_cast<size_t>(width));
    if (width <= marks.ribWidth) {
        for (int x = 0; x < width; ++x) columns[x] = x;
        return columns;
    }
    // With a rib 6 wide, repeat columns 2 to 3 and 9 needles, left and right are 2 each and the
    // sources are 0 1, 2 3 2 3 2, 4 5. The repeat may break off partway, as here.
    const int left = marks.firstRepeatCol;
    const int right = marks.ribWidth - 1 - marks.lastRepeatCol;
    const int repeat = marks.lastRepeatCol - marks.firstRepeatCol + 1;
    for (int x = 0; x < width; ++x) {
        if (x < left)
            columns[x] = x;
        else if (x >= width - right)
            columns[x] = marks.ribWidth - (width - x);
        else
            columns[x] = marks.firstRepeatCol + (x - left) % repeat;
    }
    return columns;
}

// Source rows for the output rows, lowest first; empty when the request cannot be met.
std::vector<int> SourceRows(const RibMarks& marks, int height) {
    // Without row marks the requested height has no effect and the rib keeps its own.
    if (!marks.repeatRows) {
        std::vector<int> rows(static_cast<size_t>(marks.ribHeight));
        for (int y = 0; y < marks.ribHeight; ++y) rows[y] = y;
        return rows;
    }
    const int repeat = marks.lastRepeatRow - marks.firstRepeatRow + 1;
    const int below = marks.firstRepeatRow;
    const int above = marks.ribHeight - 1 - marks.lastRepeatRow;
    // The height stands for the span alone; rows outside it are added. For 10 rib rows, span 2 to
    // 7, repeat 3 to 4 and height 12 this gives 10 + 12 - 6 = 16 rows: 3 below, 5 above and the
    // repeat filling 8.
    const int rows = marks.ribHeight + height - (marks.lastSpanRow - marks.firstSpanRow + 1);
    const int middle = rows - below - above;
    // The middle is negative when the height is too small for the fixed rows. The repeat is empty
    // when the only repeat mark sits in a top row that is itself dropped as the mark row.
    if (repeat < 1 || middle < 0 || rows > kMaxSize) return {};
    std::vector<int> source(static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        if (y < below)
            source[y] = y;
        else if (y >= rows - above)
            source[y] = marks.lastRepeatRow + 1 + (y - (rows - above));
        else
            source[y] = marks.firstRepeatRow + (y - below) % repeat;
    }
    return source;
}

}  // namespace

RibMarks FindRibMarks(const MdlData& rib) {
    const int w = rib.width;
    const int h = rib.height;
    auto at = [&](int x, int y) { return rib.codes[static_cast<size_t>(y) * w + x]; };
    RibMarks marks;
    marks.ribWidth = w;
    marks.ribHeight = h;
    for (int y = 0; y < h && !marks.repeatRows; ++y) {
        if (at(w - 1, y) == kRepeatMark) {
            marks.repeatRows = true;
            marks.firstRepeatRow = y;
        }
    }
    // Narrowed before the column search, so that a row mark in the top corner is not taken for a
    // column mark.
    if (marks.repeatRows) marks.ribWidth = w - 1;

    // The top row's column marks, searched left of the mark column.
    marks.lastRepeatCol = marks.ribWidth - 1;
    for (int x = 0; x < marks.ribWidth; ++x) {
        if (at(x, h - 1) != kRepeatMark) continue;
        // An unchanged height means no column mark was seen yet. The first one sets the left edge
        // and drops the top row from the rib; later ones only move the right edge, so a single
        // mark repeats one column.
        if (marks.ribHeight == h) {
            marks.firstRepeatCol = x;
            marks.ribHeight = h - 1;
        }
        marks.lastRepeatCol = x;
    }
    if (!marks.repeatRows) return marks;

    marks.lastRepeatRow = marks.ribHeight - 1;
    for (int y = marks.ribHeight - 1; y >= 0; --y) {
        if (at(w - 1, y) == kRepeatMark) {
            marks.lastRepeatRow = y;
            break;
        }
    }
    // -1 stands for no span mark found, since row 0 is a possible first row.
    marks.firstSpanRow = -1;
    for (int y = 0; y < marks.ribHeight; ++y) {
        if (at(w - 1, y) != kSpanMark) continue;
        if (marks.firstSpanRow < 0) marks.firstSpanRow = y;
        marks.lastSpanRow = y;
    }
    // Without span marks the repeat itself is the span, so the height then counts the repeated
    // rows.
    if (marks.firstSpanRow < 0) {
        marks.firstSpanRow = marks.firstRepeatRow;
        marks.lastSpanRow = marks.lastRepeatRow;
    }
    return marks;
}

std::string UserRibPath() {
    std::string folder = zt::ProgramPath("Rib/Standard");
    if (std::optional<std::string> found = zt::FindPathNoCase(folder)) folder = *found;
    return *ModuleFilePath(folder, "UserRib");
}

std::optional<ModuleFile> StretchCustomRib(const ModuleFile& source, int width, int height) {
    if (width < 1 || width > kMaxSize) return std::nullopt;
    const MdlData& rib = source.pattern;
    const RibMarks marks = FindRibMarks(rib);
    // Happens when the pattern's single column is the mark column.
    if (marks.ribWidth < 1) return std::nullopt;
    const std::vector<int> rows = SourceRows(marks, height);
    if (rows.empty()) return std::nullopt;
    const std::vector<int> columns = SourceColumns(marks, width);

    const MdlOptData& options = source.options;
    // The source strip may be narrower or shorter than the output's; only what it holds is copied
    // and the rest stays 0.
    const int optColumns = std::min<int>(options.width, kModuleStripWidth);
    const int optRows = std::min<int>(rib.height, options.height);
    ModuleFile out;
    out.pattern.width = static_cast<uint16_t>(width);
    out.pattern.height = static_cast<uint16_t>(rows.size());
    out.options.width = kModuleStripWidth;
    out.options.height = out.pattern.height;
    out.pattern.codes.reserve(static_cast<size_t>(width) * rows.size());
    out.options.bytes.assign(static_cast<size_t>(kModuleStripWidth) * rows.size(), 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        const int from = rows[y];
        // Steps by the stored width, mark column included, not by the narrower rib width.
        for (int x : columns) out.pattern.codes.push_back(rib.codes[static_cast<size_t>(from) * rib.width + x]);
        // A strip row travels with its pattern row, so repeated rows repeat their functions too.
        if (from < optRows) {
            const auto row = options.bytes.begin() + static_cast<ptrdiff_t>(from) * options.width;
            std::copy(row, row + optColumns, out.options.bytes.begin() + static_cast<ptrdiff_t>(y) * kModuleStripWidth);
        }
    }
    return out;
}

std::optional<ModuleFile> ReadCustomRib(const std::string& name) {
    const std::optional<std::string> path = ModuleFilePath(ModuleFolderPath(kRibCategory), name);
    if (!path) return std::nullopt;
    return ReadModuleFile(*path);
}

int MakeCustomRib(const std::string& name, int width, int height) {
    const std::optional<ModuleFile> source = ReadCustomRib(name);
    if (!source) return 0;
    const std::optional<ModuleFile> out = StretchCustomRib(*source, width, height);
    if (!out || !WriteModuleFile(UserRibPath(), *out)) return 0;
    // At least 1, because a stretch without rows was refused, so 0 is left to mean failure.
    return out->pattern.height;
}

}  // namespace korvane
