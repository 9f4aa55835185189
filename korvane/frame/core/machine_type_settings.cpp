#include "korvane/frame/core/machine_type_settings.h"

#include <algorithm>
#include <iterator>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/core/display_flags.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr uint32_t kSinker4 = kOptProjectOnly;

// The index of value in table, or fallback when it is not there.
template <size_t N>
int IndexOf(const std::array<int, N>& table, int value, int fallback) {
    const auto it = std::find(table.begin(), table.end(), value);
    return it == table.end() ? fallback : static_cast<int>(std::distance(table.begin(), it));
}

template <size_t N>
int ValueAt(const std::array<int, N>& table, int index, int fallback) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<size_t>(index)] : fallback;
}

void WriteInt(const char* section, const char* key, int value, const std::string& ini) {
    zt::WritePrivateProfileString(section, key, std::to_string(value), ini);
}

}  // namespace

MachineTypeSettings LoadMachineTypeSettings(const CKorvaneDoc* doc, uint32_t globalFlags,
                                            const std::string& ini) {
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

    const int length = zt::GetPrivateProfileInt("MachineType", "MLen", 52, ini) & 0xFF;
    s.lengthIndex = IndexOf(kMachineLengths, length, kDefaultLengthIndex);
    const int gauge = zt::GetPrivateProfileInt("MachineType", "StitchNum", 12, ini) & 0xFF;
    s.gaugeIndex = IndexOf(kGauges, gauge, kDefaultGaugeIndex);

    s.optimize = zt::GetPrivateProfileInt("MachineType", "OPTMIZE", 1, ini) != 0;
    s.closeAfterSuccess = zt::GetPrivateProfileInt("MachineType", "HIDEWND", 1, ini) != 0;
    s.machineDrop = zt::GetPrivateProfileInt("Compile", "MAC_DROP", 0, ini) != 0;
    s.noKnitWithTransfer = (word & kOptKangt) != 0;
    s.fourPlainTransfer = zt::GetPrivateProfileInt("Compile", "4P2_TRAN", 0, ini) != 0;
    s.gauzeLock = (word & kOptGauzeLock) != 0;
    s.shoeKnit = (globalFlags & kViewShoeKnit) != 0;
    s.dropForTransfer = (word & kOptDropForTran) != 0;
    s.autoAddNeedle = (word & kOptAutoAddNeedle) != 0;
    return s;
}

uint32_t SaveMachineTypeSettings(const MachineTypeSettings& s, CKorvaneDoc* doc,
                                 uint32_t* globalFlags, const std::string& ini) {
    WriteInt("Compile", "Tovarn", s.controller, ini);
    WriteInt("MachineType", "MachineType", s.kind, ini);
    WriteInt("MachineType", "RDF", s.rdf, ini);
    const int singleLock = s.closeLeft ? 1 : s.closeRight ? 8 : 0;
    WriteInt("MachineType", "SingleLock", singleLock, ini);
    WriteInt("MachineType", "MLEN", ValueAt(kMachineLengths, s.lengthIndex, 52), ini);
    WriteInt("MachineType", "StitchNum", ValueAt(kGauges, s.gaugeIndex, 12), ini);
    WriteInt("MachineType", "OPTMIZE", s.optimize, ini);
    WriteInt("MachineType", "HIDEWND", s.closeAfterSuccess, ini);
    WriteInt("MachineType", "KANGT", s.noKnitWithTransfer, ini);
    WriteInt("Compile", "4P2_TRAN", s.fourPlainTransfer, ini);
    WriteInt("MachineType", "GauzeLock", s.gauzeLock, ini);
    WriteInt("Compile", "MAC_DROP", s.machineDrop, ini);
    WriteInt("Compile", "SHOE_KNIT", s.shoeKnit, ini);
    if (globalFlags != nullptr) {
        *globalFlags = s.shoeKnit ? *globalFlags | kViewShoeKnit : *globalFlags & ~kViewShoeKnit;
    }
    WriteInt("Compile", "DROP_FOR_TRAN", s.dropForTransfer, ini);
    WriteInt("Compile", "AUTO_ADD_NEEDLE", s.autoAddNeedle, ini);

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
