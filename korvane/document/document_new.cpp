/*
 * Sets up a new design from the program's settings. The templates and machine flags are loaded
 * first, then the size is settled, the canvas created and, if the settings ask for it, the strip
 * filled. A refused size or a failed canvas ends this with false after the templates and flags
 * have been loaded.
 */
#include <string>

#include "korvane/document/auto_fill.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {

uint32_t ReadMachineFlagsFromIni() {
    using namespace setting;
    auto read = [](const zt::SettingKey& key) {
        return static_cast<uint32_t>(TheSettings().Int(key));
    };
    const uint32_t singleLock = read(kMachineTypeSingleLock);
    uint32_t flags = 0;
    // The mask keeps each value in its own four bits: a setting of 18 would give 2 and not spill
    // into its neighbours.
    flags |= (read(kCompileTovarn) & 0xF) << kControllerShift;
    flags |= (read(kMachineTypeMachineType) & 0xF) << kMachineKindShift;
    if (read(kCompileDropForTran) & 1) flags |= kOptDropForTran;
    if (read(kMachineTypeKangt) & 1) flags |= kOptKangt;
    if (read(kMachineTypeRdf) & 1) flags |= kOptRdf;
    // One setting feeds three flags: a value of 5 sets kOptSingleLock2 and kOptSingleLock0.
    if (singleLock & 8) flags |= kOptSingleLock3;
    if (singleLock & 4) flags |= kOptSingleLock2;
    if (read(kMachineTypeGauzeLock) & 1) flags |= kOptGauzeLock;
    if (singleLock & 1) flags |= kOptSingleLock0;
    if (read(kCompileAutoAddNeedle) & 1) flags |= kOptAutoAddNeedle;
    return flags;
}

bool CKorvaneDoc::OnNewDocument(const CanvasSizeAsk& askSize) {
    const zt::Settings& settings = TheSettings();
    LoadTemplates(*this);
    m_dwMachineFlags = ReadMachineFlagsFromIni();

    int32_t rows = 0;
    int32_t cols = 0;
    const bool fixed = settings.Int(setting::kNewDocumentAuto) != 0;
    if (fixed) {
        rows = settings.Int(setting::kNewDocumentRows);
        cols = settings.Int(setting::kNewDocumentCols);
    }
    // A fixed size the editor cannot hold is asked for like no fixed size at all.
    if (!fixed || rows <= 0 || cols <= 0 || rows > kMaxCanvasHeight || cols > kMaxCanvasWidth) {
        // An empty askSize is tested first, as calling it would throw.
        if (!askSize || !askSize(rows, cols)) return false;
    }
    const auto color = static_cast<uint8_t>(settings.Int(setting::kNewDocumentColor));
    if (!CreateCanvas(cols, rows, color)) return false;

    if (settings.Int(setting::kAutoFillAutoFill) != 0) {
        // Needs the strip and height that CreateCanvas has just set up.
        AutoFillOptRows(GetOptData(), 1, m_nHeight);
    }
    return true;
}

}  // namespace korvane
