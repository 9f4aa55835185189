/*
 * Carries the process page's choices between the settings store and a plain struct. Opening only
 * reads, and settles two of the values on entries their lists can show. Saving puts the fields
 * back in a fixed order.
 */
#include "korvane/document/process_settings.h"

#include "korvane/settings/page_values.h"
#include "korvane/settings/setting_keys.h"

namespace korvane {

ProcessSettings OpenProcessSettings(zt::Settings& ini) {
    using namespace setting;
    ProcessSettings s;
    s.bindOff = ini.Index(kPTypePType);
    s.drawout = ini.Flag(kInitDataDrawout);
    s.drawoutLine = ini.Int(kInitDataDrawoutLine);
    s.doubleMiss = ini.Flag(kInitDataDblmiss);
    s.selvedgeCount = ini.Flag(kInitDataMushu);
    s.autoNeck = ini.Flag(kInitDataAutoNeck);
    s.decMiss = ini.Flag(kInitDataDecMiss);
    s.neckSplit = ini.Flag(kInitDataNeckSprt);
    s.rollers = ini.Index(kInitDataRollers);
    s.neckMode = ini.Index(kCompileNeckMode);
    const int rock = ini.Index(kInitDataMaxRock);
    // A negative index becomes entry 6, shown as "7" because the items start at "1". As it is no
    // longer -1, a later save puts 6 instead of keeping the stored value.
    s.maxRock = rock >= 0 ? rock : 6;
    s.wasteStart = ini.Int(kInitDataFsStart) == 1 ? 1 : 0;
    s.newSinker = ini.Flag(kInitDataNewSink);
    return s;
}

void SaveProcessSettings(const ProcessSettings& s, zt::Settings& ini) {
    using namespace setting;
    PutChoice(ini, kPTypePType, s.bindOff);
    // No field holds this key, so a confirmed page sets it to 0 whatever was stored.
    PutNumber(ini, kPTypeRule, 0);
    PutSwitch(ini, kInitDataDrawout, s.drawout);
    PutNumber(ini, kInitDataDrawoutLine, s.drawoutLine);
    PutSwitch(ini, kInitDataDblmiss, s.doubleMiss);
    PutNumber(ini, kInitDataRibwarn, 0);
    PutSwitch(ini, kInitDataMushu, s.selvedgeCount);
    PutSwitch(ini, kInitDataAutoNeck, s.autoNeck);
    PutSwitch(ini, kInitDataDecMiss, s.decMiss);
    PutSwitch(ini, kInitDataNeckSprt, s.neckSplit);
    PutChoice(ini, kInitDataRollers, s.rollers);
    PutChoice(ini, kCompileNeckMode, s.neckMode);
    PutChoice(ini, kInitDataMaxRock, s.maxRock);
    PutChoice(ini, kInitDataFsStart, s.wasteStart);
    PutSwitch(ini, kInitDataNewSink, s.newSinker);
}

}  // namespace korvane
