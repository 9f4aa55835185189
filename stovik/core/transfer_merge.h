#pragma once

#include <vector>

#include "libs/machine_records/control_records.h"
#include "stovik/core/needle_rows_view.h"

// Shortens a loaded machine program: two carriage passes that only transfer stitches,
// followed by an empty return pass, become one control line (the second pass in cam
// systems 3 and 4) when the needles they work on lie further apart than the carriage
// head is long; the empty return pass goes.
namespace stovik {

struct TransferMergeSettings {
    float fHeadLength = 27.5f;  // carriage head length in cm (zt.ini MACLENGTH)
    int nRockType = 0;          // racking side (zt.ini ROCKTYPE); only 0 and 1 merge
    int nGauge = 0;             // needles per inch, project header byte 21
};

// Both walk `lines` over the needle rows the lines select and, on success, replace them
// with the merged lines and return their count. On failure they return 0 and leave the
// lines as they were: gauge 0 or a racking side other than 0 and 1 (no message), head
// length below 1 cm ("请先设置选针器距离"), no lines ("pConData info is null"), needle rows
// that do not match their size ("translator is null\n").
//
// Lines are merged only where no repeat block begins or ends inside the merged lines
// and none of them carries a flag in byte 116 (end mark, density section), so that
// repeat blocks, the end mark and the density sections keep their lines. The loop
// fields (first and last line) of the kept lines are renumbered to the new lines.
//
// The two-system merge, for every .con but the 128-byte .con of machine kind 1.
int MergeTransferPasses(std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
                        const TransferMergeSettings& settings);
// The single-system merge, for the 128-byte .con of machine kind 1.
int MergeTransferPassesSingle(std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
                              const TransferMergeSettings& settings);

}  // namespace stovik
