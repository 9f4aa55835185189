#include "libs/machine_records/machine_set.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// The needle, control and parameter files of both controller families.
constexpr std::array<std::string_view, 7> kMachineExtensions = {".dat", ".dst", ".con", ".CNT",
                                                                ".PAT", ".PRM", ".SET"};
// The project's placement, which a compile writes with them; a save of the project
// writes it too, so a temporary of it may be the save's.
constexpr std::string_view kPlacement = ".spr";

// The machine files a compile's set writes or removes, of any controller type.
std::vector<std::string> MachineSetTargets(const std::string& base) {
    std::vector<std::string> targets;
    for (const std::string_view ext : kMachineExtensions) targets.push_back(base + std::string(ext));
    return targets;
}

}  // namespace

std::string MachineJournalPath(const std::string& base) { return base + ".machinejournal"; }

zt::FileSetRecovery RecoverMachineSet(const std::string& base, zt::Sweep sweep) {
    const std::string placement[] = {base + std::string(kPlacement)};
    return zt::RecoverFileSet(MachineJournalPath(base), MachineSetTargets(base), true, placement, sweep);
}

std::string MachineJournalLeft(const std::string& base) {
    return RecoverMachineSet(base).state == zt::FileSetRecovery::State::Whole ? std::string()
                                                                               : MachineJournalPath(base);
}
