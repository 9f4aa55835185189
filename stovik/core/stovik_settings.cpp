#include "stovik/core/stovik_settings.h"

#include "platform/win/program_folder.h"

namespace stovik {
namespace {

using namespace setting;

constexpr zt::SettingDef kTable[] = {
    // The distance from selector 1 to 4 in centimetres, as typed; its first 7 characters
    // are read as a number.
    zt::TextSetting(kParameterSetMacLength, "27.5"),
    // The racking: "后板摇床", "前板摇床", "前后板摇床".
    zt::ListSetting(kParameterSetRockType, 0, 3, zt::StoredForm::kIndex),
    // 0 merges the transfer passes of a racking ("摇床合并使能" checked).
    zt::FlagSetting(kParameterSetRockCompress, 0),
    // The gauge of the piece-time estimate.
    zt::IntSetting(kMachineTypeStitchNum, 12, 0, 255),
};

}  // namespace

std::span<const zt::SettingDef> SettingsTable() { return kTable; }

zt::Settings& TheSettings() {
    static zt::Settings settings(kTable, [] { return zt::ProgramPath("zt.ini"); });
    return settings;
}

}  // namespace stovik
