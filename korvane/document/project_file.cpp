#include "korvane/document/project_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "korvane/document/companion_bmp.h"
#include "korvane/document/companion_strip.h"
#include "korvane/document/japanese_files.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file_format.h"
#include "korvane/document/project_set.h"
#include "korvane/document/side_files.h"
#include "korvane/document/side_files_io.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/ascii_case.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace korvane {
namespace {

constexpr std::string_view kTablesFailed = "读纱嘴起始位置和提花数据失败";

void ShowOpenError(std::string_view text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR);
}

// "<path>: 打开文件失败": the file named apart from the text.
void ShowFileError(const std::string& path) {
    ShowOpenError(zt::OpenFailedText(path));
}

// Reads one companion picture; one that cannot be read is named in a message.
bool ReadCompanion(CKorvaneDoc& doc, const std::string& path, int target) {
    if (ReadPlaneBmp(doc, path, target)) return true;
    ShowFileError(path);
    return false;
}

// A companion after plane 0: one that is missing is named and the design keeps its
// default there; one that is there but cannot be read or does not fit the design
// refuses the open, so that a save never writes defaults over it.
bool ReadPresentCompanion(CKorvaneDoc& doc, const std::string& path, int target) {
    return ReadCompanion(doc, path, target) || !zt::FindPathNoCase(path);
}

// The extension of the file name in path, without its dot; empty when there is none.
std::string_view Extension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return std::string_view(path).substr(dot + 1);
}

void ApplySchTables(CKorvaneDoc& doc, const SchProject& sch) {
    doc.SetMachineFlags(OptionWordFromSch(doc.GetMachineFlags(), sch));
    doc.MultiKnit() = sch.multiKnit;
    TakeGauzeStartSides(doc, sch.startSides);
    if (!sch.tflwCells.empty()) {
        doc.SetBackJqdSize(sch.tflwWidth, sch.tflwHeight);
        doc.BackJqd() = sch.tflwCells;
    }
    doc.SetNoteBytes(sch.note);
    doc.GauzePairTable() = sch.gauzePairs;
    doc.GauzeLockTable() = sch.gauzeLocks;
}

// The companion pictures of a project; false when plane 0 cannot be read or does not
// have the header's size, or a companion there cannot be read.
bool ReadProjectCompanions(CKorvaneDoc& doc, const std::string& base, const SchProject& sch) {
    const std::string bmp = base + ".bmp";
    if (!ReadCompanion(doc, bmp, kBmpTargetPlane0)) return false;
    if (doc.GetWidth() != sch.width || doc.GetHeight() != sch.height) {
        ShowFileError(bmp);
        return false;
    }
    const int type = doc.GetControllerType();
    if (UsesFlwFamily(type)) {
        if (!ReadPresentCompanion(doc, base + ".flw", kBmpTargetPlane1) ||
            !ReadPresentCompanion(doc, base + ".tlz", kBmpTargetPlane2) ||
            !ReadPresentCompanion(doc, base + ".lst", kBmpTargetStrip)) {
            return false;
        }
        LstCarriersToShown(doc.GetOptData(), doc.GetHeight());
        return true;
    }
    if (!ReadPresentCompanion(doc, base + ".INA", kBmpTargetPlane1)) return false;
    // Every save writes plane 2 to the .JQD, so it is read back whenever it is there;
    // only controller type 3 counts it missing.
    const std::string jqd = base + ".JQD";
    if ((type == 3 || zt::FindPathNoCase(jqd)) &&
        !ReadPresentCompanion(doc, jqd, kBmpTargetPlane2)) {
        return false;
    }
    return ReadPresentCompanion(doc, base + ".OPT", kBmpTargetStrip);
}

bool OpenProject(CKorvaneDoc& doc, const std::string& path, const std::string& base) {
    // The open goes on: what is there is read and checked as always.
    if (const std::string problem = RecoverProjectSet(base); !problem.empty()) {
        ShowOpenError(problem);
    }
    // A file larger than a project can hold is refused unread.
    const std::optional<zt::FoundFile> file = zt::ReadFoundFile(path, kSchLargestFile);
    SchProject sch;
    const SchReadStatus status = file ? DecodeSchFile(file->bytes, sch) : SchReadStatus::BadHeader;
    if (status == SchReadStatus::BadHeader) {
        ShowFileError(path);
        return false;
    }
    if (status == SchReadStatus::ShortTables) ShowOpenError(kTablesFailed);
    ApplySchTables(doc, sch);
    if (!ReadProjectCompanions(doc, base, sch)) return false;

    // Nothing can fail from here on: the program-wide state changes only now.
    LoadTemplates(doc);
    if (UsesFlwFamily(doc.GetControllerType())) {
        // A side file cut short keeps the template's values: named, as a missing plane is.
        for (const std::string& unread : ReadSideFiles(doc, base)) ShowFileError(unread);
    } else {
        ReadVarnFiles(doc, base);
    }
    if (sch.version == kSchVersionOldStrip) ConvertVersion1Strip(doc.GetOptData(), doc.GetHeight());
    // The program-wide gauge follows the opened project; a settings file that cannot be
    // written is left as it is, without a message.
    TheSettings().SetInt(setting::kMachineTypeStitchNum, sch.stitchNum);
    TheSettings().Save();
    return true;
}

// A design from its companion pictures alone, the option word from zt.ini.
bool OpenCompanions(CKorvaneDoc& doc, const std::string& base) {
    doc.SetMachineFlags(ReadMachineFlagsFromIni());
    if (!ReadCompanion(doc, base + ".bmp", kBmpTargetPlane0)) return false;
    if (!ReadPlaneBmp(doc, base + ".flw", kBmpTargetPlane1)) {
        ReadPlaneBmp(doc, base + ".INA", kBmpTargetPlane1);
    }
    if (!ReadPlaneBmp(doc, base + ".tlz", kBmpTargetPlane2)) {
        ReadPlaneBmp(doc, base + ".JQD", kBmpTargetPlane2);
    }
    if (ReadPlaneBmp(doc, base + ".lst", kBmpTargetStrip)) {
        LstCarriersToShown(doc.GetOptData(), doc.GetHeight());
    } else {
        ReadPlaneBmp(doc, base + ".OPT", kBmpTargetStrip);
        ClearStripColumn(doc.GetOptData(), doc.GetHeight(), ZT_OPT::kKnotGauze);
    }
    LoadTemplates(doc);
    ReadOtherDesignSideFiles(doc, base);
    return true;
}

}  // namespace

bool UsesFlwFamily(int controllerType) { return controllerType == 0 || controllerType == 5; }

int ReadPlaneBmp(CKorvaneDoc& doc, const std::string& path, int target) {
    int32_t width = 0, height = 0;
    if (target == kBmpTargetPlane0 && ReadBmpPlaneSize(path, width, height)) {
        // The picture's rows go straight into the new canvas's plane 0.
        return doc.CreateCanvas(width, height, 0) && ReadBmpPlane(path, doc.GetPlane(0), width, height) ? 1 : 0;
    }
    if (target == kBmpTargetPlane1 || target == kBmpTargetPlane2) {
        if (!doc.HasCanvas()) return 0;
        return ReadBmpPlane(path, doc.GetPlane(target == kBmpTargetPlane1 ? 1 : 2), doc.GetWidth(),
                            doc.GetHeight());
    }
    if (target == kBmpTargetStrip) {
        if (!doc.HasCanvas()) return 0;
        return ReadBmpColumns(path, doc.GetOptData(), kStripStride, kStripWidth, doc.GetHeight());
    }
    BmpCodes picture;
    if (target != kBmpTargetPlane0 || !ReadBmpFile(path, picture)) return 0;
    if (!doc.CreateCanvas(picture.width, picture.height, 0)) return 0;
    CopyBmpCodes(picture, doc.GetPlane(0), picture.width, picture.height);
    return 1;
}

bool OnOpenDocument(CKorvaneDoc& doc, const std::string& path) {
    CKorvaneDoc opened;
    opened.SetSavePath(path);
    const std::string base = zt::StripExtension(path);
    const bool ok = zt::EqualsNoCase(Extension(path), "sch") ? OpenProject(opened, path, base)
                                                             : OpenCompanions(opened, base);
    if (!ok) return false;
    doc = std::move(opened);
    return true;
}

}  // namespace korvane
