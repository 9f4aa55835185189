#pragma once

#include <cstdint>

#include "libs/simpanel/core/panel_row.h"

// How a 128-byte control record fills the panel's row: what every build of the panel
// reads alike. Each program adds the columns' order and the fields it reads its own way.
namespace simpanel {

// The bytes of one cam system in a record: its lower half-block, then its upper one.
inline constexpr int kSystemBytes = 20;
inline constexpr int kUpperBlock = 10;

// What a build of the panel shows of a half-block. The simulation shows every display
// code and all sixteen lamps; the viewer, an earlier build, only codes 0-9 and never
// lights lamp 0.
struct RowForm {
    int lastActionCode = 15;
    int firstLamp = 0;
};

// The display code of a half-block's action byte; -1 for a byte without one.
int DisplayCode(uint8_t action);

// Column c shows cam system `system` from its blocks at `lower`: the needle rows, the
// actions, the four selectors and carriers 1-16 of `carriers` (carrier k at bit 8 - k,
// carrier 8 + k at bit 16 - k). An action the form has no code for leaves the pair's
// code as it was and marks it to keep the record's bytes; lamps below the form's first
// are left as they were.
void ShowColumn(PanelColumn& c, int system, const uint8_t* lower, uint16_t carriers,
                const RowForm& form);

// The value buttons that every build reads alike from record bytes r, and the repeat
// block's fields: the densities and speeds (1501-1505), the racking word of bytes 100-101
// (1507) and 1508, 1510, 1511, 1513, 1515, 1517 and 1519.
void ShowSharedButtons(PanelRow& row, const uint8_t* r);

}  // namespace simpanel
