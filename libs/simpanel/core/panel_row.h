#pragma once

#include <array>
#include <cstddef>

// What the machine panel's controls hold for the shown control row. The window layers
// mirror it in their buttons, lamps and edit fields.
namespace simpanel {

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
    // select. Shown only, never written back.
    std::array<int, kLastLookup - kFirstLookup + 1> lookups{};
    unsigned repeatFirst = 0;  // the repeat block's edit fields
    unsigned repeatLast = 0;
    unsigned repeatCount = 0;

    int& Button(int id) { return buttons[static_cast<size_t>(id - kFirstButton)]; }
    int Button(int id) const { return buttons[static_cast<size_t>(id - kFirstButton)]; }
    int& Lookup(int id) { return lookups[static_cast<size_t>(id - kFirstLookup)]; }
    int Lookup(int id) const { return lookups[static_cast<size_t>(id - kFirstLookup)]; }
};

}  // namespace simpanel
