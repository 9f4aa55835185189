/*
 * Carries out parameter and carrier-fill commands on the document and works out the file path and
 * start row their dialogs need.
 */
#include "korvane/document/param_commands.h"

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/program_folder.h"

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
    // With 12 rib rows and origin row 5, the rib takes rows 5 to 16 and the fill starts at 17.
    return piece ? piece->info.ribRows + piece->originRow : 1;
}

void ApplyGauzeFill(CKorvaneDoc& doc, const GauzeFillTables& tables,
                    const std::array<int32_t, kFillPieces>& startRows, std::optional<int> onlyPiece) {
    // The tables go with the strip they filled: one step undoes both.
    DocEdit edit(doc, kUndoFlagStrip | kUndoFlagPieces);
    // Stored before the loop, which reads the tables back from the document. Both pieces' tables
    // are replaced even when onlyPiece limits the filling to one.
    doc.GauzeFill() = tables;
    for (int piece = 0; piece < kFillPieces; ++piece) {
        if (onlyPiece && *onlyPiece != piece) continue;
        FillStrip(doc.GetOptData(), doc.GetHeight(), doc.GauzeFill()->pieces[piece], startRows[piece]);
    }
    edit.Commit();
}

}  // namespace korvane
