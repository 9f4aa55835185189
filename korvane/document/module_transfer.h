#pragma once

#include <string>

#include "korvane/document/doc_change.h"
#include "korvane/document/module_file.h"
#include "korvane/document/module_placement.h"

// Moving blocks between the design and the module libraries: what the export writes
// and what the import hands to the pattern view's module tool.
namespace korvane {

class CKorvaneDoc;

inline constexpr int kModuleTool = 27;

// The boxed cells of plane `layer` and columns 1-130 of the strip rows between the
// box's rows, each lowest row first. The box must hold cells.
ModuleFile BoxModule(const CKorvaneDoc& doc, const DocRect& box, int layer);

// Writes BoxModule to `path` whole (an old file stays as it was when that fails) and
// says so: "导出模块成功" or "导出模块失败". Returns whether it was written.
bool ExportBoxModule(const CKorvaneDoc& doc, const DocRect& box, int layer,
                     const std::string& path);

// The import of module `name` of `category`, repeated to width × height. The rib
// category stretches the module to that size first (MakeCustomRib) and hands on
// UserRib.mdl at the stretched height. A height of 0 hands on nothing.
ModulePlacement ResolveModuleImport(int category, const std::string& name, int width, int height);

// The import dialog ended with OK: the module tool becomes current and the tool before
// it the previous tool; a placement of some height is kept for the tool.
void AcceptModuleImport(CKorvaneDoc& doc, const ModulePlacement& placement);

}  // namespace korvane
