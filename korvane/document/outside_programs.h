#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/win/launch.h"

// Programs of other makers that the design program only starts: from its own folder
// (found case-insensitively), with no arguments, never through a shell, without waiting
// for them. A program that is not there shows "找不到指定模组".
namespace korvane {

class CKorvaneDoc;

// Starts `file` of the program folder; when it is not there, says so.
zt::LaunchResult StartFromProgramFolder(std::string_view file);

// The pause after starting the Japanese-style program; tests give one that only records.
using StartPause = std::function<void(std::chrono::milliseconds)>;
inline constexpr std::chrono::milliseconds kVarnStartPause{800};
void SleepFor(std::chrono::milliseconds duration);

// Command 36001 "启动日系参数和主程式": Varn_Pell.exe for controller type 1, Varn.exe for
// any other, then kVarnStartPause through pause whether it started or not.
void OnVarnProgram(const CKorvaneDoc& doc, const StartPause& pause = SleepFor);

// Command 33009 "外厂转换": ForeignToZT.exe.
void OnForeignConvert();

}  // namespace korvane
