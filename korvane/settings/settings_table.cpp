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
    IntSetting(kCompileHllwLen, 16),
    IntSetting(kCompileZTMode, 0),
    ListSetting(kCompileYarnknotmode, 0, 3, StoredForm::kIndex),
    ListSetting(kCompileTuckmode, 1, 6, StoredForm::kIndexPlusOne),
    ListSetting(kCompileLaikaTuckMode, 0, 2, StoredForm::kIndex),
    FlagSetting(kCompileMacDrop, 0),
    FlagSetting(kCompile4p2Tran, 0),
    ListSetting(kCompileTranMode, 0, 3, StoredForm::kIndex),
    // 0 and 1 compile necks in mode 3, any other value in mode 9
    IntSetting(kCompileNeckMode, 0),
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
    // [InitData]
    // Carriers 1-16 (a list of the 16, stored as index + 1, or of "0" and the 16, stored as
    // the index); another value names none
    ListSetting(kInitDataFsyn1, 1, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataFsyn2, 8, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataGauze1, 3, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataGauze2, 0, 17, StoredForm::kIndex),
    ListSetting(kInitDataSecondYarn, 6, 16, StoredForm::kIndexPlusOne),
    IntSetting(kInitDataDumu1, 8),
    IntSetting(kInitDataDumu2, 23),
    IntSetting(kInitDataSpeed1, 8),
    IntSetting(kInitDataSpeed2, 23),
    FlagSetting(kInitDataRibsyn, 0),
    FlagSetting(kInitDataExyn, 0),
    IntSetting(kInitDataRollers, 2),
    IntSetting(kInitDataDrawout, 0),
    IntSetting(kInitDataDrawoutLine, 3),
    IntSetting(kInitDataDblmiss, 0),
    IntSetting(kInitDataKnitSpeed, 0),
    IntSetting(kInitDataStartSpeed, 0),
    IntSetting(kInitDataRibwarn, 1),
    // [InitData], the carriers of the shaping generators; 0 switches a function off
    ListSetting(kInitDataFsyn3, 12, 17, StoredForm::kIndex),
    ListSetting(kInitDataFsyn4, 15, 17, StoredForm::kIndex),
    ListSetting(kInitDataYarn1Pair, 0, 17, StoredForm::kIndex),
    ListSetting(kInitDataYarn2Pair, 0, 17, StoredForm::kIndex),
    ListSetting(kInitDataRibLycraYarn, 2, 16, StoredForm::kIndexPlusOne),
    ListSetting(kInitDataPpYarn, 0, 17, StoredForm::kIndex),
    // [PType]
    IntSetting(kPTypePType, 1),
    IntSetting(kPTypeDumu, 9),
    IntSetting(kPTypeDumu2, 20),
    IntSetting(kPTypeRule, 0),
    // [LType]
    IntSetting(kLTypeLDumu, 18),
    // [VType]
    IntSetting(kVTypeVDumu, 16),
    // [TFLW]
    IntSetting(kTflwDumu, 11),
    // [Density]
    IntSetting(kDensityWysp, 1),
    IntSetting(kDensityFssp, 2),
    IntSetting(kDensityCaix, 3),
    IntSetting(kDensityZsqd, 4),
    IntSetting(kDensityQdkz, 5),
    IntSetting(kDensityLwbz, 6),
    IntSetting(kDensityGdh, 7),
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
};

}  // namespace

std::span<const zt::SettingDef> SettingsTable() { return kTable; }

}  // namespace korvane
