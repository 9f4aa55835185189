/*
 * Holds the one settings object that its callers share, built on first use, and wraps its byte
 * reads and its saving.
 */
#include "korvane/settings/zt_settings.h"

#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

zt::Settings& TheSettings() {
    static zt::Settings settings(SettingsTable(), [] { return zt::ProgramPath("zt.ini"); });
    return settings;
}

// A stored 300 comes back as 44.
uint8_t SettingByte(zt::SettingKey key) { return static_cast<uint8_t>(TheSettings().Int(key) & 0xFF); }

bool SaveSettings() {
    if (TheSettings().Save()) return true;
    zt::MessageBox("保存文件失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
    return false;
}

}  // namespace korvane
