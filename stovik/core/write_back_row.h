#pragma once

#include <array>
#include <cstdint>

#include "libs/machine_records/control_records.h"
#include "libs/simpanel/core/panel_row.h"

// How a control row fills the simulation's machine panel (simpanel::PanelRow) and how
// the panel's edits are written back into the row.
namespace stovik {

// Fills the state from control row `row` (1-based) of the shown program, whose first
// record is `first`. mergeOn: the transfer-pass merge is switched on (a one-system
// machine then shows system 2 from the blocks of system 3). Action pairs whose byte
// has no display code keep their code and are marked to keep the record's bytes.
void ShowRowState(simpanel::PanelRow& state, const tagCNTLINE& record, const tagCNTLINE& first,
                  int row, uint32_t systemWord, bool mergeOn);

// Stores the action that display code stands for at byte pos; codes 10-15 leave it.
void PutAction(uint8_t* record, int code, int pos);
// Stores eight lamps as one selector byte (lamp i = bit i).
void PutSelector(uint8_t* record, const bool* lamps, int pos);
// Stores sixteen carriers: carriers 1-8 as bits 7-0 of byte pos, 9-16 of byte pos - 1.
void PutCarriers(uint8_t* record, const std::array<bool, 16>& carriers, int pos);

// Copies the state into the shown record. The window layer calls it only with the
// values of one complete exchange of its controls, so that a row never receives values
// that were read for another row.
void WriteBackRow(const simpanel::PanelRow& state, tagCNTLINE& record, uint32_t systemWord);

}  // namespace stovik
