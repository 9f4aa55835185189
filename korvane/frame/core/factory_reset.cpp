/*
 * Holds a constant table of setting keys with their values as text, and copies it row by row into
 * a settings object that is then saved once. The same table is handed out read-only, so a caller
 * can see exactly what a restore writes. Only the settings object changes: state that was loaded
 * from it earlier, such as the display flags, keeps its old value until it is loaded again.
 */
#include "korvane/frame/core/factory_reset.h"

#include <array>

#include "korvane/settings/setting_keys.h"

namespace korvane {
namespace {

using namespace setting;

// Values differ from what the readers assume for a missing key in several rows
// (Compile FlwLen, NewDocument Rows/Cols, LType LDumu, CanvasSize, Tip Show, ...):
// these are the shipped values, not the readers' defaults.
constexpr std::array<FactorySetting, 107> kSettings{{
    {kMachineTypeMachineType, "1"},
    {kMachineTypeSingleLock, "0"},
    {kMachineTypeRdf, "0"},
    {kMachineTypeMLen, "52"},
    {kMachineTypeStitchNum, "12"},
    {kMachineTypeGauzeLock, "0"},
    {kCompileTovarn, "0"},
    {kCompileMaxRange, "3"},
    {kCompileTuckInterval, "6"},
    {kCompileFlwLen, "10"},
    {kCompileSpeed, "0"},
    {kCompileKnitplus, "0"},
    {kCompileTflwtuck, "31"},
    {kCompileHllwLen, "16"},
    {kAutoFillAutoFill, "1"},
    {kAutoFillDumuBuzheng, "1"},
    // COLORREF 0x006400 (green 100) and 0x000064 (red 100).
    {kGridColorInGrid, "25600"},
    {kGridColorOutGrid, "100"},
    {kNewDocumentAuto, "0"},
    {kNewDocumentRows, "1024"},
    {kNewDocumentCols, "728"},
    {kNewDocumentColor, "1"},
    {kSaveSpeed, "0"},
    {kSaveStp, "0"},
    {kSaveYrn, "0"},
    {kSaveAutoTime, "0"},
    {kStitchSgnShapeLeft1, "71"},
    {kStitchSgnShapeLeft2, "72"},
    {kStitchSgnShapeLeft3, "73"},
    {kStitchSgnShapeLeft4, "74"},
    {kStitchSgnShapeLeft5, "75"},
    {kStitchSgnShapeLeft6, "76"},
    {kStitchSgnShapeLeft7, "77"},
    {kStitchSgnShapeRght1, "101"},
    {kStitchSgnShapeRght2, "102"},
    {kStitchSgnShapeRght3, "103"},
    {kStitchSgnShapeRght4, "104"},
    {kStitchSgnShapeRght5, "65"},
    {kStitchSgnShapeRght6, "66"},
    {kStitchSgnShapeRght7, "67"},
    {kStitchSgnVcllrLeft1, "101"},
    {kStitchSgnVcllrLeft2, "102"},
    {kStitchSgnVcllrLeft3, "103"},
    {kStitchSgnVcllrLeft4, "104"},
    {kStitchSgnVcllrLeft5, "65"},
    {kStitchSgnVcllrLeft6, "66"},
    {kStitchSgnVcllrLeft7, "67"},
    {kStitchSgnVcllrRght1, "71"},
    {kStitchSgnVcllrRght2, "72"},
    {kStitchSgnVcllrRght3, "73"},
    {kStitchSgnVcllrRght4, "74"},
    {kStitchSgnVcllrRght5, "75"},
    {kStitchSgnVcllrRght6, "76"},
    {kStitchSgnVcllrRght7, "77"},
    {kStitchSgnLeftBian, "61"},
    {kStitchSgnRghtBian, "71"},
    {kInitDataDumu1, "8"},
    {kInitDataDumu2, "23"},
    {kInitDataSpeed1, "8"},
    {kInitDataSpeed2, "23"},
    {kInitDataGauze1, "5"},
    {kInitDataGauze2, "6"},
    {kInitDataRibsyn, "0"},
    {kInitDataExyn, "0"},
    {kInitDataSecondYarn, "6"},
    {kInitDataRollers, "2"},
    {kInitDataDrawout, "0"},
    {kInitDataDrawoutLine, "3"},
    {kInitDataDblmiss, "0"},
    {kInitDataKnitSpeed, "0"},
    {kInitDataStartSpeed, "0"},
    {kInitDataFsyn1, "1"},
    {kInitDataFsyn2, "8"},
    {kInitDataRibwarn, "1"},
    {kPTypePType, "1"},
    {kPTypeDumu, "9"},
    {kPTypeDumu2, "23"},
    {kPTypeRule, "0"},
    {kLTypeLDumu, "12"},
    {kVTypeVDumu, "14"},
    {kAutoTakeGauzeAutoTakeGauze, "0"},
    {kAutoTakeGauzeOutnum1, "10"},
    {kAutoTakeGauzeOutnum2, "2"},
    {kAutoTakeGauzeOutnum3, "30"},
    {kCanvasSizeIndex, "2"},
    {kCanvasSizeRow, "2000"},
    {kCanvasSizeCol, "800"},
    {kClearEdgeRange, "3"},
    {kClearEdgeYrange, "1"},
    {kClearEdgeAct1, "1"},
    {kClearEdgeAct2, "1"},
    {kClearEdgeAct4, "1"},
    {kClearEdgeAct5, "1"},
    {kClearEdgeAct17, "1"},
    {kClearEdgeAct0, "1"},
    {kClearEdgeAct187, "187"},
    {kClearEdgeDesColor, "1"},
    // Display flags 0xC00000E3: tips, grid, the three bars, right-drag panning and
    // mirror pairs on, the overview off.
    {kTipShow, "-1073741597"},
    {kModuleWriteOpt, "0"},
    {kDensityWysp, "1"},
    {kDensityFssp, "2"},
    {kDensityCaix, "3"},
    {kDensityZsqd, "4"},
    {kDensityQdkz, "5"},
    {kDensityLwbz, "6"},
    {kDensityGdh, "7"},
    {kTailTail, "STD"},
}};

}  // namespace

// The span points at the constant table itself, so it stays valid for the whole run and nobody has
// to free it. Its length follows the array size, which must be changed together with the rows.
std::span<const FactorySetting> FactorySettings() { return kSettings; }

// Keys outside the table keep their values. SaveMachineTypeSettings, for example, also writes
// kMachineTypeKangt and kCompileShoeKnit, which have no row here and so survive a restore. Rows
// set before a failure are not rolled back in settings.
bool RestoreFactorySettings(zt::Settings& settings) {
    // Starts true and can only fall to false, so one failed row decides the result however many
    // later rows succeed.
    bool allSet = true;
    for (const FactorySetting& setting : kSettings) {
        // The &= always evaluates its right side, so SetText runs for every row. Writing allSet =
        // allSet && SetText(...) would skip all rows after the first failure.
        allSet &= settings.SetText(setting.key, setting.value);
    }
    // Save stands first so that it runs even when a row failed; with the operands swapped, one bad
    // row would keep the others out of the file. If one row fails and the save works, the result
    // is false although the other 106 values were saved.
    return settings.Save() && allSet;
}

}  // namespace korvane
