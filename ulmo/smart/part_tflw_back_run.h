#pragma once

#include <cstdint>

// The backings of partial-jacquard rows that work run by run: a run is a maximal
// stretch of needles with one non-zero carrier mask (a run still open at the last
// needle ends there). `prev` holds the masks the previous row of the jacquard ended
// with, `masks` the masks of this row, rewritten in place; one 16-bit mask per needle
// (index = needle - 1). Run members take the run's 1-based first and last needle.

// Type 2 ("02. 1x2天竺") / 3 ("03. 1x3天竺"): only needles whose 0-based index is a
// multiple of 3 / 4 keep carriers; with n carriers each carrier comes back every 3n /
// 4n needles, anchored where the previous row had it.
void PartTflwBackStep3Run(const uint16_t* prev, uint16_t* masks, int first, int last);
void PartTflwBackStep4Run(const uint16_t* prev, uint16_t* masks, int first, int last);
void PartTflwBackStep3(const uint16_t* prev, uint16_t* masks, int width);
void PartTflwBackStep4(const uint16_t* prev, uint16_t* masks, int width);

// Type 11 ("11. 鹿子"): every needle; each of the n carriers every n-th needle, one
// needle right of where the previous row had it. Type 13 ("13. 袋+鹿子") leaves a run
// of one carrier as it is.
void PartTflwBackBirdseyeRun(const uint16_t* prev, uint16_t* masks, int first, int last);
void PartTflwBackTubeBirdseyeRun(const uint16_t* prev, uint16_t* masks, int first, int last);
void PartTflwBackBirdseye(const uint16_t* prev, uint16_t* masks, int width);
void PartTflwBackTubeBirdseye(const uint16_t* prev, uint16_t* masks, int width);
