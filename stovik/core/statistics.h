#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "libs/machine_records/control_records.h"

// The statistics of a loaded knitting program that the statistics dialog and the
// dialog bar show, computed over the control lines of the shown program.
namespace stovik {

// A carrier of the program and the side from which the first line that brings it
// starts: 0 left (odd line number), 1 right (even).
struct CarrierStart {
    int carrier = 0;  // 1-16
    int side = 0;
    bool operator==(const CarrierStart&) const = default;
};

// Numbers (1-based) of the lines whose eight needle-row words are all 0, ascending.
std::vector<int> CollectEmptyRows(std::span<const tagCNTLINE> lines);

// Each carrier once, ascending, with the side of the first line that brings it. A
// system's carriers count as its highest carrier; systems 1 and 2 count on every
// machine, system 3 on kinds 3 and 4, system 4 on kind 4.
std::vector<CarrierStart> CollectCarrierStarts(std::span<const tagCNTLINE> lines, int machineKind);

// The largest racking needle count among the lines racking to the left (byte 100 from
// 0xC0) or to the right (byte 100 from 0x80 to 0xBF); 0 when none.
int GetMaxRackLeft(std::span<const tagCNTLINE> lines);
int GetMaxRackRight(std::span<const tagCNTLINE> lines);

// The number a carrier is shown under: 1-8 as themselves, 9-16 as 11-18.
int ShownCarrierNumber(int carrier);
// "左边" for side 0, "右边" for side 1, else empty.
std::string CarrierSideText(int side);

// The seven read-only fields of the statistics dialog, top to bottom: lines, empty
// lines, their share in percent, carriers, machine rows per line, the largest racking
// to the left and to the right. Share and rows per line are "0" without lines.
std::array<std::string, 7> StatisticsTexts(std::span<const tagCNTLINE> lines, int machineKind,
                                           int machineRows);

// The dialog bar's efficiency label: machine rows per control line with four decimals.
// The bar is updated only for programs with lines; without lines it reads 0.
std::string EfficiencyLabel(int machineRows, int lineCount);

}  // namespace stovik
