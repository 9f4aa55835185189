#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Smart system 1, partial jacquard: the run of rows of knit type 70 that starts two rows
// after the 0-based row start - 1 becomes one pass per carrier section and row with its
// backing, carrier turns, fixing passes, transfer rows and the neck rows of the two
// rows before it; the design is rebuilt with them, the carriers are cleared and the
// run's source rows are removed. sides (0 left) and positions (1-based) are the carrier
// tables the walk starts from, tuckSafe the tuck interval, flag the 1x1 variant flag.
// 0 when expanded; -110 when the rows no longer fit the canvas; a row without a
// carrier plan where one is needed stops with ZT_ST_GAUZE_POS_ERROR (s.Stop) and the
// stop's status is returned.
int ExpandSmartPartTflw(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                        const uint8_t* sides, const int16_t* positions, int tuckSafe, int flag,
                        int start);

// 1 when one of the canvas rows has knit type 70, else 0.
int HasPartTflwRow(const uint8_t* records, int stride, int canvasRows);
