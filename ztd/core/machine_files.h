#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ztd/core/control_files.h"
#include "ztd/core/needle_files.h"

// Which machine files of a project the viewer reads, and reading them as one program.
namespace ztd {

enum class NeedleLayout { Bytes, Packed, Pat };
enum class ControlLayout { Long, Records, Cnt };

struct MachineFileChoice {
    const char* needleExtension;
    NeedleLayout needle;
    const char* controlExtension;
    ControlLayout control;
};

// By the machine word, as the compile left the files: controller type 0 on machine
// kind 1 keeps the one-byte-per-needle ".dat" and the 182-byte ".con"; controller
// type 0 on any other kind and type 5 have the packed ".dat" and the 128-byte ".con";
// every other type has ".pat" and ".cnt".
MachineFileChoice ChooseMachineFiles(uint32_t machineWord);

struct MachineProgram {
    NeedleRows rows;
    ControlRecords records;
};

// Reads the needle file, then (only when that succeeded) the control file, each named
// base + extension. nullopt when either is missing, short or malformed; `unread` (when
// given) then names the file that could not be read.
std::optional<MachineProgram> ReadMachineFiles(const std::string& base, uint32_t machineWord,
                                               std::string* unread = nullptr);

}  // namespace ztd
