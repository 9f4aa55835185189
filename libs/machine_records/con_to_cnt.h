#pragma once

#include <cstdint>

#include "libs/machine_records/control_records.h"

// The 182-byte record folded into the 128-byte form, for the programs that keep every
// control record in the 128-byte form. The programs fold it differently on purpose:
// each carries what its own display shows and reads the colour lists and racking
// flags as its own screens always have. The differences are the options below; the
// rest of the fold is the same for all.

// Racking byte 100 from the side byte (162) and the amount-and-flags byte (163).
struct ConRackingRule {
    enum class OverRack : uint8_t {
        // High nibble 0xD over-racks by a needle (0xE0 / 0xA0), 0xC by half a needle
        // (0xD0 / 0x90).
        kByHighNibble,
        // Any of the bits 0xD0 gives the one far group (0xE0 / 0xA0); no half group.
        kAnyOfBitsD0,
    };
    OverRack overRack;
    // The high nibble of byte 163 that adds bit 3 (0x08).
    uint8_t bit3Nibble;
};

struct ConToCntOptions {
    enum class ColourList : uint8_t {
        // Values 1-15 up to the first 0: the compiler pads unused places with 0.
        kUpToFirstZero,
        // Every byte 0-15 sets its bit, so a padded list also sets bit 0.
        kEveryByte,
    };
    ColourList colourList;
    ConRackingRule racking;
    // Clamps (105, 106), scissors (110), start board (111), start-board pull (112)
    // and the pending speed-column value (115): the simulation's machine panel shows
    // them and writes them back.
    bool panelBytes;
    // The carrier group (170) in byte 121.
    bool carrierGroup;
};

// The knitting simulation: its panel shows the clamps, scissors and start board, and
// a 182-byte record it writes back must come out as it was read.
inline constexpr ConToCntOptions kSimulationConToCnt{
    ConToCntOptions::ColourList::kUpToFirstZero,
    {ConRackingRule::OverRack::kByHighNibble, 0xB},
    true,
    false,
};
// The machine-program viewer: shows the records as its grid always has, padding
// value 0 and the racking flag of nibble 0xA included.
inline constexpr ConToCntOptions kViewerConToCnt{
    ConToCntOptions::ColourList::kEveryByte,
    {ConRackingRule::OverRack::kByHighNibble, 0xA},
    false,
    true,
};
// The build-up simulation reads 182-byte records straight into its passes; it only
// shares the racking bytes, with its own coarser groups.
inline constexpr ConRackingRule kBuildUpConRacking{ConRackingRule::OverRack::kAnyOfBitsD0, 0xB};

// Racking flags (byte 100 of the 128-byte form) of a 182-byte racking side and byte.
uint8_t ConRackingFlags(uint8_t side, uint8_t amountAndFlags, const ConRackingRule& rule);
// Racking amount (byte 101): the low nibble, with 0x40 when the high nibble is 0xE.
uint8_t ConRackingAmount(uint8_t amountAndFlags);

// One 182-byte record in the 128-byte form; bytes the options do not carry are 0.
tagCNTLINE ConToCntLine(const tagCONLINE& in, const ConToCntOptions& options);
