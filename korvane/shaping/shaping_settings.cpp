#include "korvane/shaping/shaping_settings.h"

#include "korvane/settings/zt_settings.h"

namespace korvane {

ShapingSettings CurrentShapingSettings() {
    const zt::Settings& s = TheSettings();
    ShapingSettings v;
    v.gauze1 = s.Int(setting::kInitDataGauze1);
    v.gauze2 = s.Int(setting::kInitDataGauze2);
    v.secondYarn = s.Int(setting::kInitDataSecondYarn);
    v.drawoutLine = s.Int(setting::kInitDataDrawoutLine);
    v.newSink = s.Flag(setting::kInitDataNewSink);
    v.gauzeLock = s.Flag(setting::kMachineTypeGauzeLock);
    return v;
}

}  // namespace korvane
