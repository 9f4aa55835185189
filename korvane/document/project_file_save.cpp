#include <string>
#include <vector>

#include "korvane/document/companion_bmp.h"
#include "korvane/document/companion_strip.h"
#include "korvane/document/japanese_files.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/document/project_file_format.h"
#include "korvane/document/side_files.h"
#include "korvane/document/side_files_io.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

SchProject MakeSchProject(const CKorvaneDoc& doc) {
    const zt::Settings& settings = TheSettings();
    SchProject sch;
    SetSchOptionBytes(sch, doc.GetMachineFlags());
    sch.width = static_cast<uint16_t>(doc.GetWidth());
    sch.height = static_cast<uint16_t>(doc.GetHeight());
    sch.hllwLen = static_cast<uint8_t>(settings.Int(setting::kCompileHllwLen));
    sch.ztModePlusOne = static_cast<uint8_t>(settings.Int(setting::kCompileZTMode) + 1);
    sch.stitchNum = static_cast<uint8_t>(settings.Int(setting::kMachineTypeStitchNum));
    sch.multiKnit = doc.MultiKnit();
    sch.startSides = doc.GauzeStartSides();
    sch.tflwWidth = doc.GetBackJqdWidth();
    sch.tflwHeight = doc.GetBackJqdHeight();
    sch.tflwCells = doc.GetBackJqd();
    sch.note = doc.GetNoteBytes();
    sch.gauzePairs = doc.GauzePairTable();
    sch.gauzeLocks = doc.GauzeLockTable();
    return sch;
}

std::span<const uint8_t> Plane(const CKorvaneDoc& doc, int n) {
    return {doc.GetPlane(n), doc.GetPlaneSize()};
}

bool WritePlanes(const CKorvaneDoc& doc, const std::string& base, const char* ext1,
                 const char* ext2) {
    const int32_t w = doc.GetWidth();
    const int32_t h = doc.GetHeight();
    return WriteBmp(base + ".bmp", Plane(doc, 0), w, h) &&
           WriteBmp(base + ext1, Plane(doc, 1), w, h) && WriteBmp(base + ext2, Plane(doc, 2), w, h);
}

bool SaveAtSavePath(CKorvaneDoc& doc, std::span<const uint8_t> fillBlock) {
    if (WriteSchFile(doc, zt::StripExtension(doc.GetSavePath()), fillBlock)) {
        doc.SetModifiedFlag(false);
        return true;
    }
    zt::MessageBox("保存文件失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
    return false;
}

}  // namespace

int WriteSchFile(CKorvaneDoc& doc, const std::string& base, std::span<const uint8_t> fillBlock) {
    if (!doc.HasCanvas()) return 0;
    const int32_t h = doc.GetHeight();
    ClearSectionMarkers(doc.GetOptData(), h);
    if (!zt::WriteFileAtomic(base + ".sch", EncodeSchFile(MakeSchProject(doc)))) return 0;

    const int type = doc.GetControllerType();
    if (UsesFlwFamily(type)) {
        if (!WritePlanes(doc, base, ".flw", ".tlz")) return 0;
        const std::vector<uint8_t> lst = MakeLstRows(doc.GetOptData(), h);
        if (!WriteBmp(base + ".lst", lst, kStripWidth, h)) return 0;
        WriteSideFiles(doc, base, fillBlock);
        return 1;
    }
    if (!WritePlanes(doc, base, ".INA", ".JQD")) return 0;
    const int32_t width = OptFileWidth(type);
    const std::vector<uint8_t> opt =
        EncodeCompanionBmp(MakeOptFileRows(doc.GetOptData(), h, width), width, h);
    if (opt.empty() || !zt::WriteFileAtomic(base + ".OPT", opt) ||
        !zt::WriteFileAtomic(base + ".PXP", opt)) {
        return 0;
    }
    WriteVarnFiles(doc, base);
    return 1;
}

bool OnFileSave(CKorvaneDoc& doc, const std::string& title, const SavePathAsk& ask,
                std::span<const uint8_t> fillBlock) {
    if (doc.GetSavePath().empty()) return OnFileSaveAs(doc, title, ask, fillBlock);
    return SaveAtSavePath(doc, fillBlock);
}

bool OnFileSaveAs(CKorvaneDoc& doc, const std::string& title, const SavePathAsk& ask,
                  std::span<const uint8_t> fillBlock) {
    const size_t slash = title.rfind('/');
    const std::string proposed =
        zt::StripExtension(slash == std::string::npos ? title : title.substr(slash + 1));
    std::string path;
    if (!ask || !ask(proposed, path) || path.empty()) return false;
    doc.SetSavePath(path);
    return SaveAtSavePath(doc, fillBlock);
}

}  // namespace korvane
