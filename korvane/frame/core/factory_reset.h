#pragma once

#include <span>

#include "platform/win/settings.h"

// The design program's "restore factory settings": a fixed list of zt.ini keys is put
// back to the values the system ships with. Every other key is left alone.
namespace korvane {

struct FactorySetting {
    zt::SettingKey key;
    const char* value;
};

// The 107 keys in 18 sections, in the order they are written.
std::span<const FactorySetting> FactorySettings();

// Sets every key of FactorySettings() in settings and saves them at once, creating a
// missing file, section or key (in the list's order). A row that cannot be set does not
// stop the others; false when any failed or the file cannot be written.
bool RestoreFactorySettings(zt::Settings& settings);

}  // namespace korvane
