/*
 * Turns launch requests into message boxes when they fail. Both commands settle the path first,
 * then map the launch result to a text, so callers get no result back.
 */
#include "korvane/frame/desktop_commands.h"

#include <filesystem>
#include <optional>

#include "platform/win/launch.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

void Say(const std::string& text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
}

void SayMissingProgram(const std::string& program) { Say("找不到程序: " + program); }

}  // namespace

void StartProgramOrSay(std::string_view file) {
    const std::string wanted = zt::ProgramPath(file);
    const std::optional<std::string> path = zt::FindPathNoCase(wanted);
    // An unresolved name skips the launch and counts as NotFound; the message then shows the path
    // that was looked for.
    const zt::LaunchResult started = path ? zt::LaunchProgram(*path, {}) : zt::LaunchResult::NotFound;
    if (started == zt::LaunchResult::NotFound) SayMissingProgram(path.value_or(wanted));
    if (started == zt::LaunchResult::Failed) Say("无法启动程序: " + path.value_or(wanted));
}

void OpenOnDesktopOrSay(const std::string& target, bool mustExist) {
    std::error_code ec;
    // With an error code, exists() returns false instead of throwing, so a path that cannot be
    // checked gets the same message as an absent one.
    if (mustExist && !std::filesystem::exists(target, ec)) {
        Say("找不到文件: " + target);
        return;
    }
    switch (zt::OpenWithDesktop(target)) {
    case zt::LaunchResult::Started:
        return;
    case zt::LaunchResult::NotFound:
        SayMissingProgram("xdg-open");
        return;
    case zt::LaunchResult::Failed:
        Say("无法打开: " + target);
        return;
    }
}

}  // namespace korvane
