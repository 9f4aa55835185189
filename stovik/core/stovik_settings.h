#pragma once
// The knitting simulation's settings: its keys of zt.ini in the program folder (the
// file the design program keeps), each declared once in stovik_settings.cpp.

#include <span>

#include "platform/win/settings.h"

namespace stovik {

namespace setting {
// [PARAMETERSET], also spelled [ParameterSet]: names match case-insensitively.
inline constexpr zt::SettingKey kParameterSetMacLength{"PARAMETERSET", "MACLENGTH"};
inline constexpr zt::SettingKey kParameterSetRockType{"PARAMETERSET", "ROCKTYPE"};
inline constexpr zt::SettingKey kParameterSetRockCompress{"PARAMETERSET", "ROCKCOMPRESS"};
// [MachineType], written by the design program.
inline constexpr zt::SettingKey kMachineTypeStitchNum{"MachineType", "StitchNum"};
}  // namespace setting

// Every declared setting of the simulation.
std::span<const zt::SettingDef> SettingsTable();

// The simulation's settings, in zt.ini of the program folder as it is now.
zt::Settings& TheSettings();

}  // namespace stovik
