/*
 * Repeats a module's pattern up a grid plane in bands, inserting rows for each band and optionally
 * copying the module's strip rows beside them. OnPackageTile reads the module by name and hands it
 * to TilePackage, which writes inside one DocEdit and commits only if at least one band was
 * placed. Bands are laid from the bottom up: each insertion moves the rows above it, so the gap
 * between two bands is made of rows the plane already had.
 */
#include "korvane/document/package_tile.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_library.h"

namespace korvane {
namespace {

// The module's strip row i over strip row `row` (1-based), when the module has one.
void WriteStripRow(CKorvaneDoc& doc, const ModuleFile& module, int32_t i, int32_t row) {
    const MdlOptData& strip = module.options;
    if (i >= strip.height || row < 1 || row > doc.GetHeight()) return;
    // Source rows lie strip.width bytes apart and target rows kStripStride apart, so the copy is
    // capped at the strip's own width to stay inside one row.
    const size_t bytes = std::min<size_t>(strip.width, kStripWidth);
    std::memcpy(doc.GetOptData() + static_cast<size_t>(row - 1) * kStripStride,
                strip.bytes.data() + static_cast<size_t>(i) * strip.width, bytes);
}

}  // namespace

bool TilePackage(CKorvaneDoc& doc, int layer, const DocRect& box, const ModuleFile& module,
                 const PackageTileSettings& settings) {
    uint8_t* plane = doc.GetPlane(layer);
    const int32_t w = module.pattern.width, h = module.pattern.height;
    // Checked before the edit opens. The size test is what lets cell() index codes without a
    // bounds check.
    if (plane == nullptr || w < 1 || h < 1 || module.pattern.codes.size() < static_cast<size_t>(w) * h) return false;
    const int32_t width = doc.GetWidth(), height = doc.GetHeight();
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    // A negative gap would let the bands never climb; past the height no band fits
    // whatever the gap, and the row sums stay small.
    const int32_t gap = std::clamp(settings.gap, 0, height);
    const auto cell = [&](int32_t i, int32_t j) { return module.pattern.codes[static_cast<size_t>(i) * w + j]; };
    DocEdit edit(doc, static_cast<uint8_t>(UndoFlagOf(layer) | (settings.writeOptions ? kUndoFlagStrip : 0)));
    int32_t bands = 0;
    if (cell_blocks::HasCells(box)) {
        const zt::POINT origin{box.col + 1, box.row + 1};
        const int32_t bw = box.cols;
        // A box of 20 rows with gap 3 gets at most 20 / 3 = 6 bands; gap 0 divides by 1 instead
        // and allows 20. With box.row 10 and a module 4 rows high, the bands start at rows 14, 21,
        // 28 and so on.
        const int32_t copies = box.rows / std::max(gap, 1);
        for (int32_t y = origin.y + gap; bands < copies && y <= height - h + 1; y += h + gap, ++bands) {
            cell_blocks::InsertRowsAt(box, y, h, width, height, plane, 0);
            for (int32_t i = 0; i < h; ++i) {
                uint8_t* line = plane + static_cast<size_t>(y + i - 1) * stride;
                for (int32_t e = 0; e < bw; ++e) {
                    // Mirroring reverses both the target column and the module column, so the
                    // picture itself is not flipped; it is only aligned to the right edge. For bw
                    // 5 and w 3, the columns from right to left take module columns 2, 1, 0, 2, 1.
                    const int32_t col = settings.mirrored ? origin.x + bw - 1 - e : origin.x + e;
                    // A box may reach past the last column; those cells are skipped so that they
                    // do not land outside the row.
                    if (col <= width) line[col - 1] = cell(i, settings.mirrored ? w - 1 - e % w : e % w);
                }
                if (settings.writeOptions) WriteStripRow(doc, module, i, y + i);
            }
        }
    } else {
        for (int32_t y = gap + 1; y <= height - h + 1; y += h + gap, ++bands) {
            if (y + h <= height) {
                InsertGridRows(y, h, width, height, plane, 0);
            } else {
                // The band reaches the top row: everything from y up is pushed out.
                for (int32_t r = y; r <= height; ++r)
                    std::memset(plane + static_cast<size_t>(r - 1) * stride, 0, static_cast<size_t>(width));
            }
            for (int32_t i = 0; i < h; ++i) {
                uint8_t* line = plane + static_cast<size_t>(y + i - 1) * stride;
                // With width 10 and w 4, l runs from 0 to 6: columns 1 to 7 are written, or
                // columns 10 down to 4 when mirrored.
                for (int32_t l = 0; l <= width - w; ++l) {
                    if (settings.mirrored) {
                        line[width - l - 1] = cell(i, w - 1 - l % w);
                    } else {
                        line[l] = cell(i, l % w);
                    }
                }
                if (settings.writeOptions) WriteStripRow(doc, module, i, y + i);
            }
        }
    }
    if (bands == 0) return false;  // the edit cancels itself
    edit.Commit();
    return true;
}

bool OnPackageTile(CKorvaneDoc& doc, int layer, const DocRect& box,
                   const PackageTileSettings& settings) {
    const std::optional<std::string> path = ModuleFilePath(ModuleFolderPath(kPackageCategory), settings.name);
    if (!path) return false;
    const std::optional<ModuleFile> module = ReadModuleFile(*path);
    return module && TilePackage(doc, layer, box, *module, settings);
}

}  // namespace korvane
