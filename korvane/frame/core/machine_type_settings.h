#pragma once
// The machine-type page's state without its window: what it loads from a document's
// machine option word, the program's global option word and the settings, and what it
// writes back to all three when a compile starts.

#include <array>
#include <cstdint>

namespace zt {
class Settings;
}  // namespace zt

namespace korvane {

class CKorvaneDoc;

// Machine lengths in inches and gauges, in the order of their drop-down lists.
inline constexpr std::array<int, 10> kMachineLengths = {42, 45, 48, 52, 53, 54, 56, 72, 80, 100};
inline constexpr std::array<int, 9> kGauges = {3, 5, 7, 8, 10, 12, 13, 14, 16};
inline constexpr int kDefaultLengthIndex = 3;  // 52"
inline constexpr int kDefaultGaugeIndex = 5;   // 12G

struct MachineTypeSettings {
    int controller = 0;  // 0, 1, 2, 3 or 5
    int kind = 1;        // 1-4, 0 for "2+2 口" (loading never gives 0)
    bool rdf = false;            // "直选", option bit 20
    bool closeLeft = false;      // option bit 16
    bool closeRight = false;     // option bit 19
    bool variablePitch = false;  // "1x1变针距", option bit 18
    bool sinker4 = false;        // "4 辛克", option bit 22
    int lengthIndex = kDefaultLengthIndex;  // -1: no selection
    int gaugeIndex = kDefaultGaugeIndex;    // -1: no selection
    bool optimize = true;
    bool closeAfterSuccess = true;
    bool machineDrop = false;
    bool noKnitWithTransfer = false;  // option bit 21
    bool fourPlainTransfer = false;
    bool gauzeLock = false;           // option bit 17
    bool shoeKnit = false;            // bit 14 of the global option word
    bool dropForTransfer = false;     // option bit 23
    bool autoAddNeedle = false;       // option bit 8
};

// doc null: machine kind 1 and every other option bit clear.
MachineTypeSettings LoadMachineTypeSettings(const CKorvaneDoc* doc, uint32_t globalFlags,
                                            const zt::Settings& ini);

// Sets the keys of zt.ini in `ini` (the caller saves it), sets bit 14 of *globalFlags
// (when given) to the shoe-knitting state and gives doc (when given) the new option word,
// which replaces the old one whole. Returns that word. A key is set only when it would
// read otherwise, so that a stored switch the page showed as on or off stays as stored
// when left so.
uint32_t SaveMachineTypeSettings(const MachineTypeSettings& settings, CKorvaneDoc* doc,
                                 uint32_t* globalFlags, zt::Settings& ini);

}  // namespace korvane
