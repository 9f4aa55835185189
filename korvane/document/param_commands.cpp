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
