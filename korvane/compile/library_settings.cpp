#include "korvane/compile/library_settings.h"

#include <cstdint>
#include <string>

#include "korvane/compile/yarn_dumu.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace korvane {

LibrarySettings MakeLibrarySettings(const CKorvaneDoc& doc, bool shoeKnitting) {
    const std::string ini = zt::ProgramPath("zt.ini");
    const auto value = [&](const char* section, const char* key, int def) {
        return static_cast<uint8_t>(zt::GetPrivateProfileInt(section, key, def, ini));
    };
    LibrarySettings s;
    s.dropDumu = value("LType", "LDumu", 18);
    s.neckDumu = value("VType", "VDumu", 16);
    s.pingShouDumu = value("PType", "Dumu", 9);
    s.trocarTranDumu = value("PType", "Dumu2", 20);
    s.trocarMode = value("PType", "PType", 1);
    const int neck = zt::GetPrivateProfileInt("Compile", "NECK_MODE", 0, ini);
    s.neckMode = neck == 0 || neck == 1 ? 3 : 9;
    s.digDumu = value("Density", "ZSQD", 4);
    s.fullDumu = value("Density", "FSSP", 2);
    s.tflwTransitDumu = value("TFLW", "DUMU", 11);
    s.yarnKnotDumu = value("Compile", "YARNKNOTDUMU", 21);
    s.tflwYarnDelay = value("Compile", "TFLWYARNDELAY", 0);
    s.tflwTuckMode = value("Compile", "TFLWSPREADTUCKCOLOR", 0);
    s.yarnDumu = GetYarnDumu().data();
    s.tuck1x1 = value("Compile", "1X1_TUCK", 0);
    s.enableYarnDumu = value("Compile", "YARNDUMU", 0);
    s.gauzePair = doc.GauzePairTable().data();
    s.gauzeLock = doc.GauzeLockTable().data();
    s.tflwTuckDumu = value("Compile", "TFLWTUCk", 31);
    s.laikaLine = value("Compile", "LAIKA_LINE", 1);
    s.tuckLength = value("Compile", "TuckInterval", 6);
    s.newTflwMode = value("Compile", "NEW_JAC", 0);
    s.shoeKnit = shoeKnitting ? 1 : 0;
    s.shoeModules = &GetShoeModules();
    s.intasiaDotTuck = value("Compile", "DOT_TUCK", 1);
    s.intasiaSafe = value("Compile", "MaxRange", 3);
    s.tflwOptimise = value("MachineType", "OPTMIZE", 1);
    return s;
}

}  // namespace korvane
