#include "korvane/document/param_templates.h"

#include <cstddef>
#include <string>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/document/side_files_io.h"
#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

bool SaveParamTemplate(std::string_view extension, std::span<const uint8_t> block, std::string_view failText) {
    if (OverlayTemplate(extension, block)) return true;
    ShowSideFileError(failText);
    return false;
}

template <typename Block>
std::span<const uint8_t> ParamBlockBytes(const Block& block) {
    return {reinterpret_cast<const uint8_t*>(&block), sizeof block};
}

}  // namespace

bool OverlayTemplate(std::string_view extension, std::span<const uint8_t> block) {
    const std::string path = GetAppDir() + "/template/template" + std::string(extension);
    std::vector<uint8_t> bytes(block.begin(), block.end());
    if (const auto found = zt::FindPathNoCase(path)) {
        const auto old = zt::ReadWholeFile(*found);
        if (!old) return false;
        if (old->size() > bytes.size()) bytes.insert(bytes.end(), old->begin() + static_cast<std::ptrdiff_t>(bytes.size()), old->end());
    }
    return zt::WriteFileAtomic(zt::WritePathNoCase(path), bytes);
}

bool SaveDumuTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".stp", ParamBlockBytes(doc.DumuParam()), "写度目数据失败");
}

bool SaveSpeedTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".spd", ParamBlockBytes(doc.SpeedParam()), "写速度数据失败");
}

bool SaveYarnStopTemplate(const CKorvaneDoc& doc) {
    return SaveParamTemplate(".yrn", YrnBytes(doc), "写纱嘴停放点和回转距数据失败");
}

}  // namespace korvane
