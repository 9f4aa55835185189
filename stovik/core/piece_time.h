#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "libs/simpanel/core/side_files.h"
#include "stovik/core/needle_rows_view.h"

// How long the machine needs to knit one piece, worked out from the main program's
// control lines: the carriage travel of each row at the row's speed, fixed times for
// turns and transfers, and repeat blocks counted as often as they repeat. The walk is
// shared by the simulation and the viewer; each program brings its own carriage-speed
// tables and reads the rows' indexes in its own parameter files.
namespace stovik {

// Carriage speeds in metres per second of consecutive speed settings.
struct SpeedTable {
    int first = 0;  // the speed setting of the first entry
    std::span<const double> metresPerSecond;
    // A setting outside the table takes its nearest entry when set; else it has no speed.
    bool clamp = false;

    // The speed of a setting; 0 for none.
    double At(int setting) const;
};

enum class PieceTimeMethod {
    Pass,     // a shortest pass and fixed times for turns and transfers
    Turning,  // the turning distance that the row names and a fixed time per row
};

// What the rows' indexes select, apart from the carriage speeds.
struct PieceTimeInputs {
    PieceTimeMethod method = PieceTimeMethod::Pass;
    int gauge = 0;  // needles per inch
    // The speed setting of speed index 1, 2, ... (record byte 93); any other index reads
    // setting 0.
    std::vector<int> speedSettings;
    // Turning method: extra needles of turning index 1-4 (record byte 108).
    std::array<int, 4> turnNeedles{};
    // Added to the right extent of every row (the .spr correction of the right end).
    int rightEndShift = 0;
    // A repeat block naming lines outside the program: those lines add nothing when
    // set; else the estimate is refused.
    bool clipBlocks = false;
};

// The first (side 0) or last (side 1) needle of 0-based needle row `needleRow` whose
// colour index is not 0 and selected by `selector`; width (side 0) or 0 (side 1) when
// none, or when the row does not exist.
int FindSelectedNeedle(const NeedleRowsView& rows, unsigned selector, int needleRow, int side);

// The leftmost (side 0) or rightmost (side 1) needle that control line `row` (0-based)
// selects, from the next line that selects any when it selects none; 0 for the last
// line and when no later line selects.
int GetRowExtent(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows, int row, int side);

// Seconds for one piece. 0 as soon as a row's speed index selects no speed. Refused
// (nullopt) for a gauge of 0 or below, and for a repeat block outside the program
// unless the inputs clip it.
std::optional<float> EstimatePieceTime(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows,
                                       const PieceTimeInputs& inputs, const SpeedTable& speeds);

// The first control row (1-based) whose speed index selects no carriage speed, which
// makes the estimate 0; none when every row has a speed.
std::optional<int> FirstRowWithoutSpeed(std::span<const tagCNTLINE> lines, const PieceTimeInputs& inputs,
                                        const SpeedTable& speeds);

// The inputs from the project's side files for a pattern `width` needles wide: the
// speed settings of .spd row 1 and the right-end correction of the .spr. None without
// the .spd or the .spr (the estimate is then 0).
// Pass method: the gauge is the system word's low byte.
std::optional<PieceTimeInputs> PassMethodInputs(const simpanel::ParameterFiles& files,
                                                uint32_t system, int width);
// Turning method: the gauge is zt.ini [MachineType] StitchNum (default 12), the turning
// distances the first four .yrn bytes (0 without the .yrn).
std::optional<PieceTimeInputs> TurningMethodInputs(const simpanel::ParameterFiles& files,
                                                   int width);

// zt.ini [MachineType] StitchNum, default 12.
int GaugeSetting();

}  // namespace stovik
