#pragma once
// The design program's settings: zt.ini in the program folder, every key declared once
// in the table (settings_table.cpp) under the names of setting_keys.h. Everyone reads
// and changes them through TheSettings(); dialogs exchange their fields with it.

#include <cstdint>
#include <span>

#include "korvane/settings/setting_keys.h"
#include "platform/win/settings.h"

namespace korvane {

// Every declared setting of zt.ini.
std::span<const zt::SettingDef> SettingsTable();

// The program's settings, in zt.ini of the program folder as it is now.
zt::Settings& TheSettings();

// A setting of TheSettings() as one byte: its low eight bits, as the strip stores a value.
uint8_t SettingByte(zt::SettingKey key);

// Saves the changes of TheSettings(); when the file cannot be written, says so
// ("保存文件失败") and keeps the old file. True when saved.
bool SaveSettings();

}  // namespace korvane
