/*
 * Starts helper programs from the program folder and tells the user when one is missing. Both
 * commands go through StartFromProgramFolder and ignore its result.
 */
#include "korvane/document/outside_programs.h"

#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

zt::LaunchResult StartFromProgramFolder(std::string_view file) {
    const std::optional<std::string> path = zt::FindPathNoCase(zt::ProgramPath(file));
    // A path that is not found and a launch that reports NotFound end in the same message; other
    // results are only returned.
    const zt::LaunchResult started =
        path ? zt::LaunchProgram(*path, {}) : zt::LaunchResult::NotFound;
    if (started == zt::LaunchResult::NotFound) {
        zt::MessageBox("找不到指定模组", "信息", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
    }
    return started;
}

void SleepFor(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

void OnVarnProgram(const CKorvaneDoc& doc, const StartPause& pause) {
    StartFromProgramFolder(doc.GetControllerType() == 1 ? "Varn_Pell.exe" : "Varn.exe");
    // Calling an empty std::function throws, so an empty pause is skipped.
    if (pause) pause(kVarnStartPause);
}

void OnForeignConvert() { StartFromProgramFolder("ForeignToZT.exe"); }

}  // namespace korvane
