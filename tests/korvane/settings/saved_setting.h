#pragma once
// What the program's readers take for a setting from a settings file on disk, whatever
// the program keeps in memory.

#include <string>

#include "korvane/settings/zt_settings.h"

namespace korvane_test {

inline int32_t SavedInt(const std::string& path, zt::SettingKey key) {
    const zt::Settings saved(korvane::SettingsTable(), [&path] { return path; });
    return saved.Int(key);
}

}  // namespace korvane_test
