#pragma once

#include <string>

#include "libs/simpanel/core/side_files.h"
#include "stovik/core/stovik_doc.h"

// The machine panel's estimate label: the time of one piece by the estimate that fits
// the machine kind and controller type, or why there is no time.
namespace stovik {

// "估计单片时间：h : m : s", or the label followed by the reason: the machine has no
// estimate (kind 1 with a controller type other than 0), the project's .spd or .spr
// named by its file name is missing, a control row selects no carriage speed (the
// speed table is empty or lacks that speed), the gauge is 0, or a repeat block lies
// outside the program. `base` is the project path without its extension.
std::string PieceTimeText(const CStovikDoc& doc, const simpanel::ParameterFiles& files,
                          const std::string& base);

}  // namespace stovik
