#pragma once

#include <array>
#include <cstdint>

#include "libs/machine_records/control_records.h"

// What the machine panel's controls hold for the shown control row, how a row fills
// them and how they are written back into the row. The window layer mirrors this state
// in its buttons, lamps and edit fields.
namespace stovik {

// The two linked buttons of a half-block's action: both show one display code.
struct ActionPair {
    int code = 0;
    // The row's action byte has no display code and none was chosen since: the
    // write-back then keeps the block's action bytes.
    bool keep = false;

    void Choose(int newCode) {
        code = newCode;
        keep = false;
    }
};

// One system column: upper and lower half-block, named after the half they are shown in.
struct PanelColumn {
    int system = 0;          // cam system 1-4
    unsigned topRow = 0;     // needle row of the upper half-block (edit field)
    unsigned bottomRow = 0;  // needle row of the lower half-block (edit field)
    ActionPair upper;
    ActionPair lower;
    std::array<bool, 16> upperInner{};  // first-stage selector, lamp n = colour index n
    std::array<bool, 16> upperOuter{};  // second-stage selector
    std::array<bool, 16> lowerInner{};
    std::array<bool, 16> lowerOuter{};
    std::array<bool, 16> carriers{};  // carriers 1-16 (labels 1-8, 11-18)
    int yarnMark = 0;                 // 1 "纱入", 2 "纱出", else 0 (shown only)
};

struct PanelRow {
    static constexpr int kFirstButton = 1501;
    static constexpr int kLastButton = 1522;
    static constexpr int kFirstLookup = 1181;
    static constexpr int kLastLookup = 1194;

    int columnCount = 0;
    std::array<PanelColumn, 4> columns{};
    std::array<int, kLastButton - kFirstButton + 1> buttons{};  // value buttons 1501-1522
    // Looked-up values 1181-1194: nine densities, then the parameters that 1502-1506
    // select. Shown only, never written back; an index of 0 leaves them as they were.
    std::array<int, kLastLookup - kFirstLookup + 1> lookups{};
    unsigned repeatFirst = 0;  // edit fields 1228, 1229, 1230
    unsigned repeatLast = 0;
    unsigned repeatCount = 0;

    int& Button(int id) { return buttons[static_cast<size_t>(id - kFirstButton)]; }
    int Button(int id) const { return buttons[static_cast<size_t>(id - kFirstButton)]; }
    int& Lookup(int id) { return lookups[static_cast<size_t>(id - kFirstLookup)]; }
    int Lookup(int id) const { return lookups[static_cast<size_t>(id - kFirstLookup)]; }
};

// The display code of a half-block's action byte; -1 for a byte without one.
int DisplayCode(uint8_t action);

// Fills the state from control row `row` (1-based) of the shown program, whose first
// record is `first`. mergeOn: the transfer-pass merge is switched on (a one-system
// machine then shows system 2 from the blocks of system 3). Action pairs whose byte
// has no display code keep their code and are marked to keep the record's bytes.
void ShowRowState(PanelRow& state, const tagCNTLINE& record, const tagCNTLINE& first, int row,
                  uint32_t systemWord, bool mergeOn);

// Stores the action that display code stands for at byte pos; codes 10-15 leave it.
void PutAction(uint8_t* record, int code, int pos);
// Stores eight lamps as one selector byte (lamp i = bit i).
void PutSelector(uint8_t* record, const bool* lamps, int pos);
// Stores sixteen carriers: carriers 1-8 as bits 7-0 of byte pos, 9-16 of byte pos - 1.
void PutCarriers(uint8_t* record, const std::array<bool, 16>& carriers, int pos);

// Copies the state into the shown record. The window layer calls it only with the
// values of one complete exchange of its controls, so that a row never receives values
// that were read for another row.
void WriteBackRow(const PanelRow& state, tagCNTLINE& record, uint32_t systemWord);

}  // namespace stovik
