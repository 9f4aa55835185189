#pragma once

#include <cstddef>

#include "libs/machine_records/control_records.h"

// The largest machine files a compile writes, which bound what every reader takes in:
// a file larger than these is refused from its size before any of it is read.
//
// A needle file holds at most kMostMachineRows rows (the compile counts them in a
// signed 16-bit word) of at most kMostMachineNeedles needles (the widest canvas, doubled
// by the 1x1 layout); a control file at most kMostControlRecords records (the
// 182-byte form counts them in 16 bits; the automatic programs of controller type 5
// name a record by a 16-bit index).
inline constexpr size_t kMostMachineRows = 32767;
inline constexpr size_t kMostMachineNeedles = 4096;
inline constexpr size_t kMostControlRecords = 65535;

// The byte-per-needle .dat is the largest needle form; the packed .dat with its
// automatic programs and the .pat stay below it.
inline constexpr size_t kNeedleFileLargest = 4 + kMostMachineNeedles * kMostMachineRows;
// The 182-byte .con is the largest control form; the 128-byte .con and .cnt stay below it.
inline constexpr size_t kControlFileLargest = kConFileHead + kMostControlRecords * kConLineSize;
// The parameter files (.PRM, .SET) have fixed sizes, but their writers open them
// without cutting them, so an older, longer file keeps its tail: a generous bound.
inline constexpr size_t kParamFileLargest = size_t{1} << 20;
static_assert(kControlFileLargest >= kCntFileHead + kMostControlRecords * kCntLineSize);
static_assert(kNeedleFileLargest >=
              16 + kMostMachineNeedles / 2 * kMostMachineRows + 32 + kMostControlRecords * kCntLineSize);
