#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

using namespace setting;
using zt::FlagSetting;
using zt::IntSetting;
using zt::ListSetting;
using zt::StoredForm;
using zt::TextSetting;

// The defaults are what the program takes when a key is missing; the shipped zt.ini and
// the factory reset give other values for some of them. The keys nothing reads yet are
// declared with their shipped values.
constexpr zt::SettingDef kTable[] = {
    // [MachineType]
    // The machine kind of a new design: 2 "2 口", 1 "1+1 口", 3 "3 口", 4 "4 口", 0 "2+2 口"
    IntSetting(kMachineTypeMachineType, 1, 0, 4),
    // Bits 0, 2 and 3: systems closed
    IntSetting(kMachineTypeSingleLock, 0),
    FlagSetting(kMachineTypeRdf, 0),
    // The machine length in inches
    IntSetting(kMachineTypeMLen, 52, 0, 255),
    // The gauge
    IntSetting(kMachineTypeStitchNum, 12, 0, 255),
    FlagSetting(kMachineTypeGauzeLock, 0),
    FlagSetting(kMachineTypeOptmize, 1),
    FlagSetting(kMachineTypeHidewnd, 1),
    FlagSetting(kMachineTypeKangt, 0),
    // [Compile]
    // The controller of a new design: 0 "ZT", 5 "ZT 新一代", 1 "tarvel1.0", 2 "Tarvel2.06", 3
    // "Tarvel5.01"
    IntSetting(kCompileTovarn, 0, 0, 5),
    IntSetting(kCompileMaxRange, 3),
    IntSetting(kCompileTuckInterval, 6, 0, 255),
    IntSetting(kCompileFlwLen, 3),
    ListSetting(kCompileSpeed, 0, 33, StoredForm::kIndex),
    ListSetting(kCompileKnitplus, 0, 33, StoredForm::kIndex),
    ListSetting(kCompileTflwtuck, 31, 32, StoredForm::kIndexPlusOne),
    // The carrier avoidance in needles; a design file keeps it in one byte
    IntSetting(kCompileHllwLen, 16, 0, 255),
    IntSetting(kCompileZTMode, 0),
    ListSetting(kCompileYarnknotmode, 0, 3, StoredForm::kIndex),
    ListSetting(kCompileTuckmode, 1, 6, StoredForm::kIndexPlusOne),
    ListSetting(kCompileLaikaTuckMode, 0, 2, StoredForm::kIndex),
    FlagSetting(kCompileMacDrop, 0),
    FlagSetting(kCompile4p2Tran, 0),
    ListSetting(kCompileTranMode, 0, 3, StoredForm::kIndex),
    // "主纱落布", "废纱落布", "平收套针": 0 and 1 compile necks in mode 3, any other value in
    // mode 9
    ListSetting(kCompileNeckMode, 0, 3, StoredForm::kIndex),
    ListSetting(kCompileYarnknotdumu, 21, 32, StoredForm::kIndexPlusOne),
    IntSetting(kCompileTflwyarndelay, 0, 0, 255),
    ListSetting(kCompileTflwspreadtuckcolor, 0, 2, StoredForm::kIndex),
    FlagSetting(kCompile1x1Tuck, 0),
    FlagSetting(kCompileYarndumu, 0),
    ListSetting(kCompileLaikaLine, 1, 2, StoredForm::kIndexPlusOne),
    FlagSetting(kCompileNewJac, 0),
    FlagSetting(kCompileDotTuck, 1),
    FlagSetting(kCompileShoeKnit, 0),
    FlagSetting(kCompileDropForTran, 0),
    FlagSetting(kCompileAutoAddNeedle, 0),
    // [AutoFill]
    FlagSetting(kAutoFillAutoFill, 0),
    IntSetting(kAutoFillDumuBuzheng, 0, 0, 255),
    // [GridColor]
    // A colour 0x00BBGGRR
    IntSetting(kGridColorInGrid, 0),
    // A colour 0x00BBGGRR
    IntSetting(kGridColorOutGrid, 0),
    // [NewDocument]
    // "手动开档", "自动开档"
    ListSetting(kNewDocumentAuto, 0, 2, StoredForm::kIndex),
    IntSetting(kNewDocumentRows, 0, 0, 32767),
    IntSetting(kNewDocumentCols, 0, 0, 2048),
    IntSetting(kNewDocumentColor, 0, 0, 255),
    // [Save]
    FlagSetting(kSaveSpeed, 0),
    FlagSetting(kSaveStp, 0),
    FlagSetting(kSaveYrn, 0),
    // Minutes; 0 turns auto-save off
    IntSetting(kSaveAutoTime, 0, 0, 1440),
    // [StitchSgn]
    IntSetting(kStitchSgnLeftBian, 61, 0, 255),
    IntSetting(kStitchSgnRghtBian, 71, 0, 255),
    IntSetting(kStitchSgnShapeLeft1, 71, 0, 255),
    IntSetting(kStitchSgnShapeLeft2, 72, 0, 255),
    IntSetting(kStitchSgnShapeLeft3, 73, 0, 255),
    IntSetting(kStitchSgnShapeLeft4, 74, 0, 255),
    IntSetting(kStitchSgnShapeLeft5, 75, 0, 255),
    IntSetting(kStitchSgnShapeLeft6, 76, 0, 255),
    IntSetting(kStitchSgnShapeLeft7, 77, 0, 255),
    IntSetting(kStitchSgnShapeRght1, 101, 0, 255),
    IntSetting(kStitchSgnShapeRght2, 102, 0, 255),
    IntSetting(kStitchSgnShapeRght3, 103, 0, 255),
    IntSetting(kStitchSgnShapeRght4, 104, 0, 255),
    IntSetting(kStitchSgnShapeRght5, 65, 0, 255),
    IntSetting(kStitchSgnShapeRght6, 66, 0, 255),
    IntSetting(kStitchSgnShapeRght7, 67, 0, 255),
    IntSetting(kStitchSgnVcllrLeft1, 101, 0, 255),
    IntSetting(kStitchSgnVcllrLeft2, 102, 0, 255),
    IntSetting(kStitchSgnVcllrLeft3, 103, 0, 255),
    IntSetting(kStitchSgnVcllrLeft4, 104, 0, 255),
    IntSetting(kStitchSgnVcllrLeft5, 65, 0, 255),
    IntSetting(kStitchSgnVcllrLeft6, 66, 0, 255),
    IntSetting(kStitchSgnVcllrLeft7, 67, 0, 255),
    IntSetting(kStitchSgnVcllrRght1, 71, 0, 255),
    IntSetting(kStitchSgnVcllrRght2, 72, 0, 255),
    IntSetting(kStitchSgnVcllrRght3, 73, 0, 255),
    IntSetting(kStitchSgnVcllrRght4, 74, 0, 255),
    IntSetting(kStitchSgnVcllrRght5, 75, 0, 255),
    IntSetting(kStitchSgnVcllrRght6, 76, 0, 255),
    IntSetting(kStitchSgnVcllrRght7, 77, 0, 255),
    // "过肩": 0 "吊目", 1 "编织"; not 0 also jogs the edge where a bind-off takes the shoulder
    ListSetting(kStitchSgnGjColor, 0, 2, StoredForm::kIndex),
    // [InitData]
    // Carriers 1-16 (a list of the 16, stored as index + 1, or of "0" and the 16, stored as
    // the index); another value names none
    ListSetting(kInitDataFsyn1, 1, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataFsyn2, 8, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataGauze1, 3, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataGauze2, 0, 17, StoredForm::kIndex),
    ListSetting(kInitDataSecondYarn, 6, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataDumu1, 8, 32, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataDumu2, 23, 32, StoredForm::kIndexPlusOne),
    IntSetting(kInitDataSpeed1, 8),
    IntSetting(kInitDataSpeed2, 23),
    FlagSetting(kInitDataRibsyn, 0),
    FlagSetting(kInitDataExyn, 0),
    // Split-neck rollers "1 转" to "4 转"
    ListSetting(kInitDataRollers, 2, 4, StoredForm::kIndexPlusOne),
    FlagSetting(kInitDataDrawout, 0),
    // Rows above the bind-off where edge pulling starts
    IntSetting(kInitDataDrawoutLine, 3),
    FlagSetting(kInitDataDblmiss, 0),
    // Main speed sections; 0 turns them off
    ListSetting(kInitDataKnitSpeed, 0, 33, StoredForm::kIndex),
    ListSetting(kInitDataStartSpeed, 0, 33, StoredForm::kIndex),
    FlagSetting(kInitDataRibwarn, 1),
    // [InitData], the carriers of the shaping generators; 0 switches a function off
    ListSetting(kInitDataFsyn3, 12, 17, StoredForm::kIndex),
    ListSetting(kInitDataFsyn4, 15, 17, StoredForm::kIndex),
    ListSetting(kInitDataYarn1Pair, 0, 17, StoredForm::kIndex),
    ListSetting(kInitDataYarn2Pair, 0, 17, StoredForm::kIndex),
    ListSetting(kInitDataRibLycraYarn, 2, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataPpYarn, 0, 17, StoredForm::kIndex),
    // [PType]
    // The bind-off method "1P(1)", "2P(1)", "1P(2)" .. "2P(4)"
    ListSetting(kPTypePType, 1, 8, StoredForm::kIndexPlusOne),
    ListSetting(kPTypeDumu, 9, 32, StoredForm::kIndexPlusOne),
    ListSetting(kPTypeDumu2, 20, 32, StoredForm::kIndexPlusOne),
    FlagSetting(kPTypeRule, 1),
    // [LType]
    ListSetting(kLTypeLDumu, 18, 32, StoredForm::kIndexPlusOne),
    // [VType]
    ListSetting(kVTypeVDumu, 16, 32, StoredForm::kIndexPlusOne),
    // [TFLW]
    ListSetting(kTflwDumu, 11, 32, StoredForm::kIndexPlusOne),
    // [Density]: density sections 1-32
    ListSetting(kDensityWysp, 1, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityFssp, 2, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityCaix, 3, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityZsqd, 4, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityQdkz, 5, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityLwbz, 6, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityGdh, 7, 32, StoredForm::kIndexPlusOne),
    // [TAIL]
    TextSetting(kTailTail, "STD"),
    // [AutoTakeGauze]
    FlagSetting(kAutoTakeGauzeAutoTakeGauze, 0),
    IntSetting(kAutoTakeGauzeOutnum1, 10),
    IntSetting(kAutoTakeGauzeOutnum2, 2),
    IntSetting(kAutoTakeGauzeOutnum3, 50),
    // [CanvasSize]
    ListSetting(kCanvasSizeIndex, 0, 5, StoredForm::kIndex),
    IntSetting(kCanvasSizeRow, 512),
    IntSetting(kCanvasSizeCol, 512),
    // [FileDialog]
    // The folder of the last design opened or saved, where the file dialogs start
    TextSetting(kFileDialogFolder, ""),
    // [ClearEdge]
    IntSetting(kClearEdgeRange, 3),
    IntSetting(kClearEdgeYrange, 1),
    IntSetting(kClearEdgeDesColor, 1, 0, 255),
    IntSetting(kClearEdgeAct1, 1),
    IntSetting(kClearEdgeAct2, 1),
    IntSetting(kClearEdgeAct4, 1),
    IntSetting(kClearEdgeAct5, 1),
    IntSetting(kClearEdgeAct17, 1),
    IntSetting(kClearEdgeAct0, 1),
    IntSetting(kClearEdgeAct187, 187),
    // [Tip]
    // The display flags
    IntSetting(kTipShow, 1),
    // [Module]
    FlagSetting(kModuleWriteOpt, 0),
    // [BMP]
    IntSetting(kBmpDeswidth, 300, 1, 32767),
    IntSetting(kBmpDesheight, 300, 1, 32767),
    // [InsertDelSet]
    IntSetting(kInsertDelSetInsertRowNum, 1, 0, 65535),
    IntSetting(kInsertDelSetDelRowNum, 1, 0, 65535),
    IntSetting(kInsertDelSetInsertColNum, 1, 0, 65535),
    IntSetting(kInsertDelSetDelColNum, 1, 0, 65535),
    IntSetting(kInsertDelSetInsertRowInter, 1, 0, 65535),
    IntSetting(kInsertDelSetDelRowInter, 1, 0, 65535),
    IntSetting(kInsertDelSetInsertColInter, 1, 0, 65535),
    IntSetting(kInsertDelSetDelColInter, 1, 0, 65535),
    FlagSetting(kInsertDelSetDelRowAll, 1),
    FlagSetting(kInsertDelSetDelColAll, 1),
    // [WriteToUdisk]
    FlagSetting(kWriteToUdiskSpeed, 0),
    FlagSetting(kWriteToUdiskDumu, 0),
    FlagSetting(kWriteToUdiskYarnStop, 0),
    // [LINESET]
    // 7 "自定义"
    ListSetting(kLinesetStyle, 0, 8, StoredForm::kIndex),
    IntSetting(kLinesetNum, 0, 0, 65535),
    IntSetting(kLinesetInter, 0, 0, 65535),
    // [POINTSET]
    IntSetting(kPointsetWidth, 0, 0, 65535),
    IntSetting(kPointsetHeight, 0, 0, 65535),
    // [RHOMBUSSET]
    ListSetting(kRhombussetBase, 0, 4, StoredForm::kIndex),
    ListSetting(kRhombussetPriority, 0, 2, StoredForm::kIndex),
    FlagSetting(kRhombussetSize, 0),
    IntSetting(kRhombussetWidth, 0, 0, 65535),
    IntSetting(kRhombussetHeight, 0, 0, 65535),
    IntSetting(kRhombussetDeltax, 0, 0, 65535),
    IntSetting(kRhombussetDeltay, 0, 0, 65535),
    // [ROTATE]
    FlagSetting(kRotateClear, 1),
    // 1: the angle is set by hand
    FlagSetting(kRotateAutomatism, 0),
    IntSetting(kRotateAngle, 0, 0, 65535),
    // 1: counter-clockwise
    FlagSetting(kRotateDirection, 0),
    // [ZOOM]
    IntSetting(kZoomWidth, 100, 0, 65535),
    IntSetting(kZoomHeight, 100, 0, 65535),
    // [FILLSET]
    ListSetting(kFillsetStyle, 0, 3, StoredForm::kIndex),
    IntSetting(kFillsetCode, 16, -32768, 32767),
    // [FILLPICSET]
    ListSetting(kFillpicsetStyle, 0, 2, StoredForm::kIndex),
    ListSetting(kFillpicsetStandard, 1, 4, StoredForm::kIndex),
    // [CURVESET]
    ListSetting(kCurvesetModel, 0, 2, StoredForm::kIndex),
    // The process and density-section pages' own keys
    // [InitData]
    FlagSetting(kInitDataMushu, 0),
    FlagSetting(kInitDataAutoNeck, 0),
    FlagSetting(kInitDataDecMiss, 0),
    FlagSetting(kInitDataNeckSprt, 0),
    // The largest racking "1" to "15"
    ListSetting(kInitDataMaxRock, 7, 15, StoredForm::kIndexPlusOne),
    // The waste-yarn start "普通编织", "四平编织"
    ListSetting(kInitDataFsStart, 0, 2, StoredForm::kIndex),
    FlagSetting(kInitDataNewSink, 1),
    // [Density]
    ListSetting(kDensitySlowTran, 20, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityHighRoll, 21, 32, StoredForm::kIndexPlusOne),
    ListSetting(kDensityTailDumu, 11, 32, StoredForm::kIndexPlusOne),
    // [VType]
    ListSetting(kVTypeLali, 0, 33, StoredForm::kIndex),
};

}  // namespace

std::span<const zt::SettingDef> SettingsTable() { return kTable; }

}  // namespace korvane
