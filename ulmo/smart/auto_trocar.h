#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

struct tagKNITINFO;

// Smart system 5, the automatic bind-off. Every run of the bind-off colour 158 at an
// edge of a row becomes a staircase of step rows, each knitting one needle of the run
// and moving its loop one needle inwards (71 walking right, 61 walking left) with the
// bind-off densities. Needles are 1-based, rows 0-based.

// Status of a 158 run that touches neither edge of the row, or covers it.
inline constexpr int kTrocarRunMidRow = -123;
// Status of a bind-off run whose row names no carrier in bytes 59-61, nor (a row of
// two carriers) in its carrier line at the run's first needle.
inline constexpr int kTrocarNoGauze = -124;

// Expands the bind-off runs of row r (planes, width, canvas rows, 132-byte records,
// row count height, carrier sides 0 left / 1 right). slot is the carrier slot that
// CCam::SetTrocarGauze kept (1-3, or 0); it goes into byte 13 of the topmost carrier
// row that follows row r, or of row r itself. 0 when rebuilt (or when row r lies
// outside the design); -110 when the canvas
// has no room; kTrocarRunMidRow or kTrocarNoGauze stop before the rebuild (the runs
// handled until then stay rewritten, the offending run keeps its 158) and leave the
// context's stop: ZT_ST_KNIT_TYPE_ERROR at row r, as the steps of those runs are lost.
int ExpandSmartTrocar(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                      int height, int r, const uint8_t* sides, const tagKNITINFO* loops,
                      int slot);

// Pushes the staircase of the run first..last onto the insertion list of listRow:
// side 0 steps rightwards from first, side 1 leftwards from last, with carrier h; an
// odd run ends with a row of 186 just past the run. Codes off the row are dropped, the
// rows pushed all the same.
void AddTrocarSteps(tagINSROWS& s, int first, int last, int width, int listRow, int side,
                    uint8_t h);
