#include "korvane/frame/core/machine_type_settings.h"

#include <algorithm>
#include <iterator>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/settings/setting_keys.h"

namespace korvane {
namespace {

constexpr uint32_t kSinker4 = kOptProjectOnly;

// The index of value in table, or fallback when it is not there.
template <size_t N>
int IndexOf(const std::array<int, N>& table, int value, int fallback) {
    const auto it = std::find(table.begin(), table.end(), value);
    return it == table.end() ? fallback : static_cast<int>(std::distance(table.begin(), it));
}

// The value of entry index, or of the entry `fallback` when index names none.
template <size_t N>
int ValueAt(const std::array<int, N>& table, int index, int fallback) {
    const bool listed = index >= 0 && index < static_cast<int>(N);
    return table[static_cast<size_t>(listed ? index : fallback)];
}

// A key the page takes from elsewhere (the option words, a list entry): set unless it
// reads as that value already.
void Put(zt::Settings& ini, zt::SettingKey key, int value) {
    if (ini.Int(key) != value) ini.SetInt(key, value);
}

// A switch the page shows from its key as "not 0": set only when turned.
void PutSwitch(zt::Settings& ini, zt::SettingKey key, bool on) {
    if (ini.Flag(key) != on) ini.SetInt(key, on ? 1 : 0);
}

}  // namespace

MachineTypeSettings LoadMachineTypeSettings(const CKorvaneDoc* doc, uint32_t globalFlags,
                                            const zt::Settings& ini) {
    using namespace setting;
    const uint32_t word = doc != nullptr ? doc->GetMachineFlags() : 1u << kMachineKindShift;
    MachineTypeSettings s;
    const int controller = static_cast<int>(word >> kControllerShift);
    s.controller = controller == 1 || controller == 2 || controller == 3 || controller == 5 ? controller : 0;
    const int kind = static_cast<int>((word >> kMachineKindShift) & 0xF);
    s.kind = kind >= 1 && kind <= 3 ? kind : 4;  // "2+2 口" is never shown on loading
    s.rdf = (word & kOptRdf) != 0;
    s.closeLeft = (word & kOptSingleLock0) != 0;
    s.closeRight = (word & kOptSingleLock3) != 0;
    s.variablePitch = (word & kOptSingleLock2) != 0;
    s.sinker4 = (word & kSinker4) != 0;

    const int length = ini.Int(kMachineTypeMLen) & 0xFF;
    s.lengthIndex = IndexOf(kMachineLengths, length, kDefaultLengthIndex);
    const int gauge = ini.Int(kMachineTypeStitchNum) & 0xFF;
    s.gaugeIndex = IndexOf(kGauges, gauge, kDefaultGaugeIndex);

    s.optimize = ini.Flag(kMachineTypeOptmize);
    s.closeAfterSuccess = ini.Flag(kMachineTypeHidewnd);
    s.machineDrop = ini.Flag(kCompileMacDrop);
    s.noKnitWithTransfer = (word & kOptKangt) != 0;
    s.fourPlainTransfer = ini.Flag(kCompile4p2Tran);
    s.gauzeLock = (word & kOptGauzeLock) != 0;
    s.shoeKnit = (globalFlags & kViewShoeKnit) != 0;
    s.dropForTransfer = (word & kOptDropForTran) != 0;
    s.autoAddNeedle = (word & kOptAutoAddNeedle) != 0;
    return s;
}

uint32_t SaveMachineTypeSettings(const MachineTypeSettings& s, CKorvaneDoc* doc,
                                 uint32_t* globalFlags, zt::Settings& ini) {
    using namespace setting;
    Put(ini, kCompileTovarn, s.controller);
    Put(ini, kMachineTypeMachineType, s.kind);
    Put(ini, kMachineTypeRdf, s.rdf);
    const int singleLock = s.closeLeft ? 1 : s.closeRight ? 8 : 0;
    Put(ini, kMachineTypeSingleLock, singleLock);
    Put(ini, kMachineTypeMLen, ValueAt(kMachineLengths, s.lengthIndex, kDefaultLengthIndex));
    Put(ini, kMachineTypeStitchNum, ValueAt(kGauges, s.gaugeIndex, kDefaultGaugeIndex));
    PutSwitch(ini, kMachineTypeOptmize, s.optimize);
    PutSwitch(ini, kMachineTypeHidewnd, s.closeAfterSuccess);
    Put(ini, kMachineTypeKangt, s.noKnitWithTransfer);
    PutSwitch(ini, kCompile4p2Tran, s.fourPlainTransfer);
    Put(ini, kMachineTypeGauzeLock, s.gauzeLock);
    PutSwitch(ini, kCompileMacDrop, s.machineDrop);
    Put(ini, kCompileShoeKnit, s.shoeKnit);
    if (globalFlags != nullptr) {
        *globalFlags = s.shoeKnit ? *globalFlags | kViewShoeKnit : *globalFlags & ~kViewShoeKnit;
    }
    Put(ini, kCompileDropForTran, s.dropForTransfer);
    Put(ini, kCompileAutoAddNeedle, s.autoAddNeedle);

    uint32_t word = static_cast<uint32_t>(s.controller & 0xF) << kControllerShift |
                    static_cast<uint32_t>(s.kind & 0xF) << kMachineKindShift;
    if (s.rdf) word |= kOptRdf;
    if (singleLock & 1) word |= kOptSingleLock0;
    if (singleLock & 8) word |= kOptSingleLock3;
    if (s.variablePitch) word |= kOptSingleLock2;
    if (s.gauzeLock) word |= kOptGauzeLock;
    if (s.noKnitWithTransfer) word |= kOptKangt;
    if (s.sinker4) word |= kSinker4;
    if (s.dropForTransfer) word |= kOptDropForTran;
    if (s.autoAddNeedle) word |= kOptAutoAddNeedle;
    if (doc != nullptr && doc->GetMachineFlags() != word) {
        // The word is saved with the project: a changed one marks the design modified.
        DocEdit edit(*doc, 0);
        doc->SetMachineFlags(word);
        edit.Commit();
    }
    return word;
}

}  // namespace korvane
