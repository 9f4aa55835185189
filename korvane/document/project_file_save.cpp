/*
 * Saves a design in two stages: preparing builds the images of the files in memory, committing
 * hands them over as one set. Picture rows are not copied into the images but borrowed from the
 * document's planes or the save's own strip buffer, so neither may change in between. The base
 * name is filled in last and marks a save as prepared; committing one without it fails. Save and
 * Save As both end in SavePrepared, which clears the modified flag or shows the failure.
 */
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/companion_bmp.h"
#include "korvane/document/companion_strip.h"
#include "korvane/document/japanese_files.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/document/project_file_format.h"
#include "korvane/document/project_set.h"
#include "korvane/document/side_files.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

SchProject MakeSchProject(const CKorvaneDoc& doc) {
    // These three header values come from the program-wide settings, not from the document.
    const zt::Settings& settings = TheSettings();
    SchProject sch;
    SetSchOptionBytes(sch, doc.GetMachineFlags());
    sch.width = static_cast<uint16_t>(doc.GetWidth());
    sch.height = static_cast<uint16_t>(doc.GetHeight());
    sch.hllwLen = static_cast<uint8_t>(settings.Int(setting::kCompileHllwLen));
    // Stored one higher than the setting: mode 0 becomes 1.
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

// Adds a picture to the set, its rows borrowed from rows, which must stay as they are
// until the set is written; false when the picture cannot be encoded.
bool AddPicture(std::vector<SideFileImage>& files, const std::string& path,
                std::span<const uint8_t> rows, int32_t width, int32_t height) {
    std::vector<uint8_t> head = CompanionBmpHead(rows, width, height);
    if (head.empty()) return false;
    files.push_back({path, std::move(head), {}, rows.first(CompanionBmpRowBytes(width, height))});
    return true;
}

// The planes' pictures are written straight from the planes, not from copies.
bool AddPlanes(std::vector<SideFileImage>& files, const CKorvaneDoc& doc, const std::string& base,
               const char* ext1, const char* ext2) {
    const int32_t w = doc.GetWidth();
    const int32_t h = doc.GetHeight();
    // The array index is the plane number, so the order here decides which extension gets which
    // plane.
    const std::string paths[kPlaneCount] = {base + ".bmp", base + ext1, base + ext2};
    for (int p = 0; p < kPlaneCount; ++p) {
        const std::span<const uint8_t> rows = Plane(doc, p);
        std::vector<uint8_t> head = CompanionBmpHead(rows, w, h);
        if (head.empty()) return false;
        files.push_back({paths[p], std::move(head), {}, rows.first(CompanionBmpRowBytes(w, h))});
    }
    return true;
}

void Append(std::vector<SideFileImage>& files, std::vector<SideFileImage> more) {
    for (SideFileImage& f : more) files.push_back(std::move(f));
}

void ShowSaveFailure(const std::string& reason) {
    const std::string text = reason.empty() ? "保存文件失败" : "保存文件失败\n" + reason;
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR);
}

bool SaveAtSavePath(CKorvaneDoc& doc) {
    PreparedSave save;
    // The result can be ignored: a failed preparation leaves the base empty, so SavePrepared fails
    // in turn and shows the message without a reason.
    PrepareSchFiles(doc, zt::StripExtension(doc.GetSavePath()), save);
    return SavePrepared(doc, save);
}

}  // namespace

bool PrepareSchFiles(CKorvaneDoc& doc, const std::string& base, PreparedSave& save) {
    // Starts from an empty save, so a base left from earlier use cannot make a failed preparation
    // look complete.
    save = PreparedSave{};
    if (!doc.HasCanvas()) return false;
    const int32_t h = doc.GetHeight();
    // Must come before the strip rows are made below, since they are built from this strip. The
    // document keeps the change even if the save then fails.
    ClearSectionMarkers(doc.GetOptData(), h);
    std::vector<SideFileImage>& files = save.files;
    files.push_back({base + ".sch", EncodeSchFile(MakeSchProject(doc)), {}});

    const int type = doc.GetControllerType();
    if (UsesFlwFamily(type)) {
        // Kept in save rather than in a local, because the picture added below only borrows these
        // rows and is written after this function returns.
        save.stripRows = MakeLstRows(doc.GetOptData(), h);
        if (!AddPlanes(files, doc, base, ".flw", ".tlz") ||
            !AddPicture(files, base + ".lst", save.stripRows, kStripWidth, h)) {
            return false;
        }
        Append(files, SideFileImages(doc, base));
    } else {
        if (!AddPlanes(files, doc, base, ".INA", ".JQD")) return false;
        const int32_t width = OptFileWidth(type);
        save.stripRows = MakeOptFileRows(doc.GetOptData(), h, width);
        if (!AddPicture(files, base + ".OPT", save.stripRows, width, h)) return false;
        // Repeats the ".OPT" picture under a second name, sharing its borrowed rows. It relies on
        // that picture being the last one added, so nothing may be pushed in between.
        files.push_back({base + ".PXP", files.back().bytes, {}, files.back().body});
        Append(files, VarnFileImages(doc, base, save.warning));
    }
    save.base = base;
    return true;
}

int CommitSchFiles(PreparedSave& save, std::string* reason) {
    if (save.base.empty()) return 0;
    std::string why;
    // The images are moved out here, so a prepared save can be committed only once; another try
    // has to prepare again.
    if (!CommitProjectSet(save.base, std::move(save.files), why)) {
        if (reason) *reason = why;
        return 0;
    }
    // Reached only after the set was written, so a failed save does not also show this warning.
    ShowUnfitWarning(save.warning);
    return 1;
}

bool SavePrepared(CKorvaneDoc& doc, PreparedSave& save) {
    std::string reason;
    if (CommitSchFiles(save, &reason)) {
        doc.SetModifiedFlag(false);
        return true;
    }
    ShowSaveFailure(reason);
    return false;
}

int WriteSchFile(CKorvaneDoc& doc, const std::string& base, std::string* reason) {
    PreparedSave save;
    // When preparation fails, reason is left untouched.
    return PrepareSchFiles(doc, base, save) ? CommitSchFiles(save, reason) : 0;
}

bool OnFileSave(CKorvaneDoc& doc, const std::string& title, const SavePathAsk& ask) {
    if (doc.GetSavePath().empty()) return OnFileSaveAs(doc, title, ask);
    return SaveAtSavePath(doc);
}

bool AskSaveAsPath(const std::string& title, const SavePathAsk& ask, std::string& path) {
    const size_t slash = title.rfind('/');
    // A title of "knit/front.sch" proposes "front".
    const std::string proposed =
        zt::StripExtension(slash == std::string::npos ? title : title.substr(slash + 1));
    // A missing dialog function or an empty path counts as cancelled.
    return ask && ask(proposed, path) && !path.empty();
}

bool OnFileSaveAs(CKorvaneDoc& doc, const std::string& title, const SavePathAsk& ask) {
    std::string path;
    if (!AskSaveAsPath(title, ask, path)) return false;
    // A copy that cannot be written leaves the document on the project its window names.
    std::string previous = doc.GetSavePath();
    // Set before writing because SaveAtSavePath takes the base name from the document.
    doc.SetSavePath(path);
    if (SaveAtSavePath(doc)) return true;
    doc.SetSavePath(std::move(previous));
    return false;
}

}  // namespace korvane
