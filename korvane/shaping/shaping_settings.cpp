/*
 * Copies the zt.ini values that shaping needs into one plain ShapingSettings value.
 * CurrentShapingSettings takes the shared settings object, holds it while reading key by key, and
 * returns the filled struct by value, so a caller works on a snapshot that later changes to the
 * settings do not reach. Numbers, flags and text come through the typed getters, while the
 * narrowing symbols are fetched as stored text and converted here.
 */
#include "korvane/shaping/shaping_settings.h"

#include "korvane/settings/stitch_sgn_codes.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/profile_text.h"

namespace korvane {

ShapingSettings CurrentShapingSettings() {
    using namespace setting;
    const zt::Settings& s = TheSettings();
    // One state of the file throughout.
    const zt::Settings::Hold hold(s);
    // The hold lasts until the function returns, so a new field has to be read before the return
    // to belong to the same state.
    ShapingSettings v;
    v.gauze1 = s.Int(kInitDataGauze1);
    v.gauze2 = s.Int(kInitDataGauze2);
    v.secondYarn = s.Int(kInitDataSecondYarn);
    v.drawoutLine = s.Int(kInitDataDrawoutLine);
    v.newSink = s.Flag(kInitDataNewSink);
    v.gauzeLock = s.Flag(kMachineTypeGauzeLock);

    v.knitSpeed = s.Int(kInitDataKnitSpeed);
    v.startSpeed = s.Int(kInitDataStartSpeed);
    v.exyn = s.Flag(kInitDataExyn);
    v.maxRock = s.Int(kInitDataMaxRock);
    v.neckSprt = s.Flag(kInitDataNeckSprt);
    v.rollers = s.Int(kInitDataRollers);
    v.pType = s.Int(kPTypePType);
    v.rule = s.Int(kPTypeRule);
    v.bodyDumu = s.Int(kPTypeDumu);
    v.bodyDumu2 = s.Int(kPTypeDumu2);
    v.finalBindOffDumu = s.Int(kLTypeLDumu);
    v.vNeckDumu = s.Int(kVTypeVDumu);
    v.vNeckLali = s.Int(kVTypeLali);
    v.yarn1Pair = s.Int(kInitDataYarn1Pair);
    v.yarn2Pair = s.Int(kInitDataYarn2Pair);
    v.fsyn = {s.Int(kInitDataFsyn1), s.Int(kInitDataFsyn2), s.Int(kInitDataFsyn3), s.Int(kInitDataFsyn4)};
    v.dumu1 = s.Int(kInitDataDumu1);
    v.dumu2 = s.Int(kInitDataDumu2);
    v.doubleMiss = s.Int(kInitDataDblmiss) != 0;
    v.selvedgeCount = s.Flag(kInitDataMushu);
    v.autoNeck = s.Flag(kInitDataAutoNeck);
    v.ppYarn = s.Int(kInitDataPpYarn);
    v.ribLycraYarn = s.Int(kInitDataRibLycraYarn);
    // Only the low byte decides: 256 gives false, 257 gives true.
    v.fsStart = (s.Int(kInitDataFsStart) & 0xFF) != 0;
    v.ribSyn = s.Int(kInitDataRibsyn) != 0;
    v.compileNeckMode = s.Int(kCompileNeckMode);
    v.tailStyle = s.Text(kTailTail);
    v.gjColor = s.Int(kStitchSgnGjColor);
    v.leftSelvedge = s.Int(kStitchSgnLeftBian);
    v.rightSelvedge = s.Int(kStitchSgnRghtBian);
    // The index alone ties a key to its symbol, so StitchSgnFields() must list at least 28 keys in
    // the order of signCodes: entries 0-6 outline left, 7-13 outline right, 14-20 V-neck left,
    // 21-27 V-neck right.
    for (size_t i = 0; i < v.signCodes.size(); ++i) {
        // A missing key means no symbol, whatever the options page shows for it.
        const auto stored = s.Stored(StitchSgnFields()[i].key);
        // The cast keeps the low byte, so a stored 300 becomes 44.
        v.signCodes[i] = stored ? static_cast<uint8_t>(zt::ProfileInt(*stored, 0)) : 0;
    }
    v.wysp = s.Int(kDensityWysp);
    v.fssp = s.Int(kDensityFssp);
    v.caix = s.Int(kDensityCaix);
    v.zsqd = s.Int(kDensityZsqd);
    v.qdkz = s.Int(kDensityQdkz);
    v.lwbz = s.Int(kDensityLwbz);
    v.gdh = s.Int(kDensityGdh);
    v.highRoll = s.Int(kDensityHighRoll);
    v.slowTran = s.Int(kDensitySlowTran);
    v.tailDumu = s.Int(kDensityTailDumu);
    v.dumuBuzheng = s.Int(kAutoFillDumuBuzheng);
    v.outnum1 = s.Int(kAutoTakeGauzeOutnum1);
    v.hollowLength = s.Int(kCompileHllwLen);
    return v;
}

}  // namespace korvane
