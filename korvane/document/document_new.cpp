#include <string>

#include "korvane/document/auto_fill.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace korvane {

uint32_t ReadMachineFlagsFromIni() {
    const std::string ini = zt::ProgramPath("zt.ini");
    auto read = [&ini](const char* section, const char* key, int32_t def) {
        return static_cast<uint32_t>(zt::GetPrivateProfileInt(section, key, def, ini));
    };
    const uint32_t singleLock = read("MachineType", "SingleLock", 0);
    uint32_t flags = 0;
    flags |= (read("Compile", "Tovarn", 0) & 0xF) << kControllerShift;
    flags |= (read("MachineType", "MachineType", 1) & 0xF) << kMachineKindShift;
    if (read("Compile", "DROP_FOR_TRAN", 0) & 1) flags |= kOptDropForTran;
    if (read("MachineType", "KANGT", 0) & 1) flags |= kOptKangt;
    if (read("MachineType", "RDF", 0) & 1) flags |= kOptRdf;
    if (singleLock & 8) flags |= kOptSingleLock3;
    if (singleLock & 4) flags |= kOptSingleLock2;
    if (read("MachineType", "GauzeLock", 0) & 1) flags |= kOptGauzeLock;
    if (singleLock & 1) flags |= kOptSingleLock0;
    if (read("Compile", "AUTO_ADD_NEEDLE", 0) & 1) flags |= kOptAutoAddNeedle;
    return flags;
}

bool CKorvaneDoc::OnNewDocument(const CanvasSizeAsk& askSize) {
    const std::string ini = zt::ProgramPath("zt.ini");
    LoadTemplates(*this);
    m_dwMachineFlags = ReadMachineFlagsFromIni();

    int32_t rows = 0;
    int32_t cols = 0;
    const bool fixed = zt::GetPrivateProfileInt("NewDocument", "Auto", 0, ini) != 0;
    if (fixed) {
        rows = zt::GetPrivateProfileInt("NewDocument", "Rows", 0, ini);
        cols = zt::GetPrivateProfileInt("NewDocument", "Cols", 0, ini);
    }
    // A fixed size the editor cannot hold is asked for like no fixed size at all.
    if (!fixed || rows <= 0 || cols <= 0 || rows > kMaxCanvasHeight || cols > kMaxCanvasWidth) {
        if (!askSize || !askSize(rows, cols)) return false;
    }
    const auto color =
        static_cast<uint8_t>(zt::GetPrivateProfileInt("NewDocument", "Color", 0, ini));
    if (!CreateCanvas(cols, rows, color)) return false;

    if (zt::GetPrivateProfileInt("AutoFill", "AutoFill", 0, ini) != 0) {
        AutoFillOptRows(m_strip.data(), 1, m_nHeight);
    }
    return true;
}

}  // namespace korvane
