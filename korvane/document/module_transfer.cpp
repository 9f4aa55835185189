/*
 * Copies a boxed part of the design into a module file, and turns a module chosen from the
 * libraries into the placement the module tool works from. Export builds both blocks in memory
 * before writing and reporting. Import takes two calls: ResolveModuleImport makes the placement
 * without touching the document, then AcceptModuleImport switches the tool and stores it.
 */
#include "korvane/document/module_transfer.h"

#include "korvane/document/cell_blocks.h"
#include "korvane/document/custom_rib.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_library.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"

namespace korvane {

ModuleFile BoxModule(const CKorvaneDoc& doc, const DocRect& box, int layer) {
    ModuleFile module;
    module.pattern.width = static_cast<uint16_t>(box.cols);
    module.pattern.height = static_cast<uint16_t>(box.rows);
    module.pattern.codes =
        cell_blocks::CopyBlock(box, doc.GetWidth(), doc.GetHeight(), doc.GetPlane(layer));
    module.options.width = kModuleStripWidth;
    // The strip block takes as many rows as the pattern block. Its row bounds are inclusive: a box
    // with row 4 and 3 rows asks for rows 5 to 7.
    module.options.height = module.pattern.height;
    // The strip's rows are padded to 132 bytes, as the box's grids are for 130 columns.
    module.options.bytes =
        cell_blocks::CopyRectBlock(1, box.row + 1, kModuleStripWidth, box.row + box.rows,
                                   kModuleStripWidth, doc.GetHeight(), doc.GetOptData());
    // Without a plane or strip the copies are empty; the blocks keep their sizes.
    module.pattern.codes.resize(size_t{module.pattern.width} * module.pattern.height);
    module.options.bytes.resize(size_t{kModuleStripWidth} * module.options.height);
    return module;
}

bool ExportBoxModule(const CKorvaneDoc& doc, const DocRect& box, int layer,
                     const std::string& path) {
    if (!WriteModuleFile(path, BoxModule(doc, box, layer))) {
        zt::MessageBox("导出模块失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
        return false;
    }
    zt::MessageBox(LoadString(IDS_STRING40668), LoadString(IDS_STRING40006), zt::MB_OK | zt::MB_ICONINFORMATION);
    return true;
}

ModulePlacement ResolveModuleImport(int category, const std::string& name, int width, int height) {
    // The height handed on is whatever MakeCustomRib returns, not the one asked for, so a 0 from
    // it reaches AcceptModuleImport as "no placement".
    if (category == kRibCategory) return {UserRibPath(), width, MakeCustomRib(name, width, height)};
    const std::optional<std::string> path = ModuleFilePath(ModuleFolderPath(category), name);
    // A name that is not plain gives the default placement, whose height of 0 AcceptModuleImport
    // does not store.
    if (!path) return {};
    return {*path, width, height};
}

void AcceptModuleImport(CKorvaneDoc& doc, const ModulePlacement& placement) {
    // The current tool must be saved before it is replaced, or the previous tool would also become
    // the module tool.
    doc.SetPrevTool(doc.GetCurTool());
    doc.SetCurTool(kModuleTool);
    // With a height of 0 the tool still changes, but this call leaves the document's stored
    // placement alone.
    if (placement.height > 0) doc.SetModulePlacement(placement);
}

}  // namespace korvane
