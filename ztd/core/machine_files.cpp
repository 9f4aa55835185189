/*
 * Picks the pair of file layouts that a machine word calls for and reads both files as one
 * program. The choice carries an extension and a layout for each file, and two dispatchers turn
 * the layout into the matching reader. The controller type is also handed to the control reader,
 * because the .cnt corrections depend on it.
 */
#include "ztd/core/machine_files.h"

#include "libs/machine_records/machine_set.h"
#include "ztd/core/machine_word.h"

namespace ztd {
namespace {

std::optional<NeedleRows> ReadNeedles(NeedleLayout layout, const std::string& path) {
    switch (layout) {
    case NeedleLayout::Bytes:
        return ReadDatBytes(path);
    case NeedleLayout::Packed:
        return ReadDatPacked(path);
    case NeedleLayout::Pat:
        return ReadPatFile(path);
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

std::optional<ControlRecords> ReadControl(ControlLayout layout, const std::string& path,
                                          int controllerType) {
    switch (layout) {
    case ControlLayout::Long:
        return ReadConLong(path);
    case ControlLayout::Records:
        return ReadConFile(path);
    case ControlLayout::Cnt:
        return ReadCntFile(path, controllerType);
    }
    return std::nullopt;
}

}  // namespace

MachineFileChoice ChooseMachineFiles(uint32_t machineWord) {
    const int type = ControllerType(machineWord);
    // Must come before the next test, which accepts type 0 with any kind. The word 0x01000000
    // (type 0, kind 1) stops here; 0x50000000 (type 5) goes on to the packed pair.
    if (type == 0 && MachineKind(machineWord) == 1)
        return {".dat", NeedleLayout::Bytes, ".con", ControlLayout::Long};
    if (type == 0 || type == 5) return {".dat", NeedleLayout::Packed, ".con", ControlLayout::Records};
    return {".pat", NeedleLayout::Pat, ".cnt", ControlLayout::Cnt};
}

std::optional<MachineProgram> ReadMachineFiles(const std::string& base, uint32_t machineWord,
                                               std::string* unread) {
    const MachineFileChoice choice = ChooseMachineFiles(machineWord);
    // Writes the caller's string on failure alone; after a successful read it still holds its
    // earlier text.
    const auto failed = [unread](const std::string& path) {
        if (unread != nullptr) *unread = path;
        return std::nullopt;
    };
    // A journal path reported for this base ends the read before either machine file is opened,
    // and that path becomes the one named in unread.
    if (const std::string journal = MachineJournalLeft(base); !journal.empty()) return failed(journal);
    const std::string needlePath = base + choice.needleExtension;
    std::optional<NeedleRows> rows = ReadNeedles(choice.needle, needlePath);
    if (!rows) return failed(needlePath);
    const std::string controlPath = base + choice.controlExtension;
    std::optional<ControlRecords> records =
        ReadControl(choice.control, controlPath, ControllerType(machineWord));
    if (!records) return failed(controlPath);
    return MachineProgram{std::move(*rows), std::move(*records)};
}

}  // namespace ztd
