/*
 * Gathers one flat settings record from three sources: the settings file, tables owned by the
 * program or the document, and the caller's shoe-knitting switch. Plain numbers are copied at the
 * time of the call, but tables are passed as bare pointers, so the document must outlive the
 * record.
 */
#include "korvane/compile/library_settings.h"

#include <cstdint>
#include <string>

#include "korvane/compile/yarn_dumu.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {

LibrarySettings MakeLibrarySettings(const CKorvaneDoc& doc, bool shoeKnitting) {
    using namespace setting;
    const zt::Settings& settings = TheSettings();
    // Keeps only the low byte of a setting, so 300 would arrive as 44.
    const auto value = [&](const zt::SettingKey& key) {
        return static_cast<uint8_t>(settings.Int(key));
    };
    LibrarySettings s;
    s.dropDumu = value(kLTypeLDumu);
    s.neckDumu = value(kVTypeVDumu);
    s.pingShouDumu = value(kPTypeDumu);
    s.trocarTranDumu = value(kPTypeDumu2);
    s.trocarMode = value(kPTypePType);
    // Read as a full int because it is mapped, not copied: 0 and 1 give 3, and every other value,
    // negative ones included, gives 9.
    const int neck = settings.Int(kCompileNeckMode);
    s.neckMode = neck == 0 || neck == 1 ? 3 : 9;
    s.digDumu = value(kDensityZsqd);
    s.fullDumu = value(kDensityFssp);
    s.tflwTransitDumu = value(kTflwDumu);
    s.yarnKnotDumu = value(kCompileYarnknotdumu);
    s.tflwYarnDelay = value(kCompileTflwyarndelay);
    s.tflwTuckMode = value(kCompileTflwspreadtuckcolor);
    s.yarnDumu = GetYarnDumu().data();
    s.tuck1x1 = value(kCompile1x1Tuck);
    s.enableYarnDumu = value(kCompileYarndumu);
    s.gauzePair = doc.GauzePairTable().data();
    s.gauzeLock = doc.GauzeLockTable().data();
    s.tflwTuckDumu = value(kCompileTflwtuck);
    s.laikaLine = value(kCompileLaikaLine);
    s.tuckLength = value(kCompileTuckInterval);
    s.newTflwMode = value(kCompileNewJac);
    s.shoeKnit = shoeKnitting ? 1 : 0;
    s.shoeModules = &GetShoeModules();
    s.intasiaDotTuck = value(kCompileDotTuck);
    s.intasiaSafe = value(kCompileMaxRange);
    s.tflwOptimise = value(kMachineTypeOptmize);
    return s;
}

}  // namespace korvane
