/*
 * Writes the document's parameter blocks over the start of their template files. The public
 * functions choose the extension, bytes and failure text, and SaveParamTemplate does the write and
 * shows the error, so a caller that gets false need not report it again.
 */
#include "korvane/document/param_templates.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/document/side_files_io.h"
#include "korvane/res/string_catalogue.h"

namespace korvane {
namespace {

bool SaveParamTemplate(std::string_view extension, std::span<const uint8_t> block, std::string_view failText) {
    if (WriteTemplateStart(extension, block)) return true;
    ShowSideFileError(failText);
    return false;
}

template <typename Block>
std::span<const uint8_t> ParamBlockBytes(const Block& block) {
    // The span points into the block, so the block must outlive it. The file receives the struct's
    // memory layout, so changing a field's size or order changes the template format.
    return {reinterpret_cast<const uint8_t*>(&block), sizeof block};
}

}  // namespace

bool SaveDumuTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".stp", ParamBlockBytes(doc.DumuParam()), "写度目数据失败");
}

bool SaveSpeedTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".spd", ParamBlockBytes(doc.SpeedParam()), "写速度数据失败");
}

bool SaveExpandTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".spr", ParamBlockBytes(doc.ExpandParam()), LoadString(IDS_STRING40488));
}

bool SaveYarnStopTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".yrn", YrnBytes(doc), "写纱嘴停放点和回转距数据失败");
}

}  // namespace korvane
