#include "korvane/document/param_commands.h"

#include <vector>

#include "korvane/compile/gauze_preview.h"
#include "korvane/document/auto_take_gauze.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

void OnGauzeDrt(CKorvaneDoc& doc) {
    if (!doc.HasCanvas()) return;
    const int32_t height = doc.GetHeight();
    uint8_t* strip = doc.GetOptData();
    for (int32_t r = 0; r < height; ++r)
        strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt] = 0;
    const int endRow = CCPL::GetHeight(strip, kStripStride, height);
    if (endRow <= 0) {
        zt::MessageBox("结束点未设", "信息", zt::MB_OK | zt::MB_ICONERROR);
    } else {
        std::vector<uint8_t>& rows = MakeOptRows(doc);
        uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
        if (!rows.empty() && MakeGauzeInfo(doc, planes, doc.GetWidth(), rows.data(), ZT_OPT::kSize,
                                           endRow) == kGauzePreviewDone) {
            for (int r = 0; r < endRow; ++r) {
                const size_t at = static_cast<size_t>(r) * kStripStride + ZT_OPT::kGauzeDrt;
                strip[at] = rows[static_cast<size_t>(r) * ZT_OPT::kSize + ZT_OPT::kGauzeDrt];
            }
        }
    }
    doc.NotifyChanged(WholeChange(doc, kUndoFlagStrip));
}

void OnAutoTakeGauze(CKorvaneDoc& doc) {
    if (!doc.HasCanvas()) return;
    std::vector<uint8_t>& rows = MakeOptRows(doc);
    DocEdit edit(doc, kUndoFlagPlane0);
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    AutoTakeGauze(doc, planes, doc.GetWidth(), doc.GetHeight(), rows.data());
    edit.Commit();
}

void EnsureBackJqdTable(CKorvaneDoc& doc) {
    if (doc.GetBackJqd().empty()) doc.SetBackJqdSize(16, 16);
}

std::string GetMouldArtPath(const CKorvaneDoc& doc) {
    const std::string& savePath = doc.GetSavePath();
    if (savePath.empty()) return zt::ProgramPath("Src/zt.art");
    return zt::StripExtension(savePath) + ".art";
}

int32_t GetGauzeFillStartRow(const std::optional<PlacedPiece>& piece) {
    return piece ? piece->info.ribRows + piece->originRow : 1;
}

}  // namespace korvane
