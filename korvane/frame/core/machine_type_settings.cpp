/*
 * Moves the machine-type page's state between a plain struct and three stores: the document's
 * option word, the global flag word and the settings. Loading replaces values it does not know
 * with listed ones, so the page can show them. Saving writes the settings keys, then builds a new
 * option word from zero and hands it to the document only if it differs. Length and gauge live
 * only in the settings, while the pitch and sinker options live only in the word.
 */
#include "korvane/frame/core/machine_type_settings.h"

#include <algorithm>
#include <iterator>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/settings/page_values.h"
#include "korvane/settings/setting_keys.h"

namespace korvane {
namespace {

// The page's sinker option and kOptProjectOnly are one and the same bit, so changing either
// meaning affects both.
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
    // An index of -1 (no selection) or one past the end takes the fallback entry, so saving a page
    // without a chosen length stores 52.
    const bool listed = index >= 0 && index < static_cast<int>(N);
    return table[static_cast<size_t>(listed ? index : fallback)];
}

}  // namespace

MachineTypeSettings LoadMachineTypeSettings(const CKorvaneDoc* doc, uint32_t globalFlags,
                                            const zt::Settings& ini) {
    using namespace setting;
    // Without a document the word holds machine kind 1 and nothing else, so the checks below need
    // no null case.
    const uint32_t word = doc != nullptr ? doc->GetMachineFlags() : 1u << kMachineKindShift;
    MachineTypeSettings s;
    const int controller = static_cast<int>(word >> kControllerShift);
    // Any other number, such as 4, shows as controller 0.
    s.controller = controller == 1 || controller == 2 || controller == 3 || controller == 5 ? controller : 0;
    const int kind = static_cast<int>((word >> kMachineKindShift) & 0xF);
    s.kind = kind >= 1 && kind <= 3 ? kind : 4;  // "2+2 口" is never shown on loading
    s.rdf = (word & kOptRdf) != 0;
    s.closeLeft = (word & kOptSingleLock0) != 0;
    s.closeRight = (word & kOptSingleLock3) != 0;
    s.variablePitch = (word & kOptSingleLock2) != 0;
    s.sinker4 = (word & kSinker4) != 0;

    // Only the low byte counts: a stored 308 is read as 52 and selects index 3. A length that is
    // not in the list, such as 50, selects index 3 too.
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
    // Keys that loading reads with Flag go through PutSwitch, the others through PutNumber; a new
    // key should keep to that pairing.
    PutNumber(ini, kCompileTovarn, s.controller);
    PutNumber(ini, kMachineTypeMachineType, s.kind);
    PutNumber(ini, kMachineTypeRdf, s.rdf);
    // One number holds both sides, and the left one wins: with both set the result is 1, so
    // neither the key nor the word records the right side.
    const int singleLock = s.closeLeft ? 1 : s.closeRight ? 8 : 0;
    PutNumber(ini, kMachineTypeSingleLock, singleLock);
    PutNumber(ini, kMachineTypeMLen, ValueAt(kMachineLengths, s.lengthIndex, kDefaultLengthIndex));
    PutNumber(ini, kMachineTypeStitchNum, ValueAt(kGauges, s.gaugeIndex, kDefaultGaugeIndex));
    PutSwitch(ini, kMachineTypeOptmize, s.optimize);
    PutSwitch(ini, kMachineTypeHidewnd, s.closeAfterSuccess);
    PutNumber(ini, kMachineTypeKangt, s.noKnitWithTransfer);
    PutSwitch(ini, kCompile4p2Tran, s.fourPlainTransfer);
    PutNumber(ini, kMachineTypeGauzeLock, s.gauzeLock);
    PutSwitch(ini, kCompileMacDrop, s.machineDrop);
    PutNumber(ini, kCompileShoeKnit, s.shoeKnit);
    if (globalFlags != nullptr) {
        *globalFlags = s.shoeKnit ? *globalFlags | kViewShoeKnit : *globalFlags & ~kViewShoeKnit;
    }
    PutNumber(ini, kCompileDropForTran, s.dropForTransfer);
    PutNumber(ini, kCompileAutoAddNeedle, s.autoAddNeedle);

    // Built from zero, so an option bit not listed here is dropped from the document on saving. A
    // new option needs a line both here and in LoadMachineTypeSettings.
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
    // Comparing first keeps an unchanged page from opening an edit on the document.
    if (doc != nullptr && doc->GetMachineFlags() != word) {
        // The word is saved with the project: a changed one marks the design modified.
        DocEdit edit(*doc, 0);
        doc->SetMachineFlags(word);
        edit.Commit();
    }
    return word;
}

}  // namespace korvane
