#pragma once

#include <cstdint>
#include <string>

#include "korvane/document/doc_change.h"
#include "korvane/document/module_file.h"

namespace korvane {

class CKorvaneDoc;

// The package dialog's choices.
struct PackageTileSettings {
    std::string name;           // module of the package library
    int32_t gap = 1;            // rows between two bands; below 0 counts as 0
    bool mirrored = false;      // "从右到左": columns laid right to left
    bool writeOptions = false;  // "写选项": the module's strip rows overwrite the strip
};

// Tiles the module up plane `layer` as one edit (of the plane, and of the strip with
// writeOptions): bands of the module's height are inserted from the box's bottom row +
// gap (without a box of cells from row gap + 1), gap rows apart, while the band fits under
// the top; each band repeats the module across the box's columns (at most height /
// max(gap, 1) bands), or across columns 1..width - module width + 1 without a box.
// The strip rows do not move; with writeOptions each band's strip rows are overwritten
// by the module's (at most 130 bytes of each; a band row beyond the module's strip
// rows keeps its own). False, nothing changed, when no band fits.
bool TilePackage(CKorvaneDoc& doc, int layer, const DocRect& box, const ModuleFile& module,
                 const PackageTileSettings& settings);

// Command 32894 "Package小图平铺" after the dialog: the named module of the package
// library tiled by TilePackage. False, silently, when the module cannot be read.
bool OnPackageTile(CKorvaneDoc& doc, int layer, const DocRect& box,
                   const PackageTileSettings& settings);

}  // namespace korvane
