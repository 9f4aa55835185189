#include "korvane/shaping/shaping_settings.h"

#include "korvane/settings/zt_settings.h"

namespace korvane {

ShapingSettings CurrentShapingSettings() {
    using namespace setting;
    const zt::Settings& s = TheSettings();
    ShapingSettings v;
    v.gauze1 = s.Int(kInitDataGauze1);
    v.gauze2 = s.Int(kInitDataGauze2);
    v.secondYarn = s.Int(kInitDataSecondYarn);
    v.drawoutLine = s.Int(kInitDataDrawoutLine);
    v.newSink = s.Flag(kInitDataNewSink);
    v.gauzeLock = s.Flag(kMachineTypeGauzeLock);

    v.dumu1 = s.Int(kInitDataDumu1);
    v.dumu2 = s.Int(kInitDataDumu2);
    v.knitSpeed = s.Int(kInitDataKnitSpeed);
    v.startSpeed = s.Int(kInitDataStartSpeed);
    v.exyn = s.Flag(kInitDataExyn);
    v.maxRock = s.Int(kInitDataMaxRock);
    v.fsyn1 = s.Int(kInitDataFsyn1);
    v.fsyn2 = s.Int(kInitDataFsyn2);
    v.fsyn3 = s.Int(kInitDataFsyn3);
    v.fsyn4 = s.Int(kInitDataFsyn4);
    v.neckSprt = s.Flag(kInitDataNeckSprt);
    v.rollers = s.Int(kInitDataRollers);
    v.yarn1Pair = s.Int(kInitDataYarn1Pair);
    v.yarn2Pair = s.Int(kInitDataYarn2Pair);
    v.pType = s.Int(kPTypePType);
    v.rule = s.Int(kPTypeRule);
    v.bodyDumu = s.Int(kPTypeDumu);
    v.bodyDumu2 = s.Int(kPTypeDumu2);
    v.finalBindOffDumu = s.Int(kLTypeLDumu);
    v.vNeckDumu = s.Int(kVTypeVDumu);
    v.vNeckLali = s.Int(kVTypeLali);
    v.wysp = s.Int(kDensityWysp);
    v.fssp = s.Int(kDensityFssp);
    v.caix = s.Int(kDensityCaix);
    v.zsqd = s.Int(kDensityZsqd);
    v.highRoll = s.Int(kDensityHighRoll);
    v.slowTran = s.Int(kDensitySlowTran);
    v.tailDumu = s.Int(kDensityTailDumu);
    v.dumuBuzheng = s.Int(kAutoFillDumuBuzheng);
    v.outnum1 = s.Int(kAutoTakeGauzeOutnum1);
    v.neckSide = s.Int(kCompileNeckMode);
    v.hollowLength = s.Int(kCompileHllwLen);
    return v;
}

}  // namespace korvane
