/*
 * Estimates the seconds for one piece from the control records, the needle rows and the parameter
 * buffers. The machine word picks the method and the source of its inputs, and the shared stovik
 * estimator then does the calculation with the speed table belonging to that method. Whatever
 * prevents an estimate ends as 0 seconds, so callers get no separate error.
 */
#include "ztd/core/piece_estimate.h"

#include <array>
#include <optional>

#include "ztd/core/machine_word.h"
#include "ztd/core/prm_layout.h"

namespace ztd {
namespace {

constexpr int kFirstSetting = 20;

constexpr std::array<double, 85> kPassSpeeds = {
    0.40, 0.41, 0.41, 0.42, 0.42, 0.42, 0.43, 0.43, 0.43, 0.44, 0.44, 0.45, 0.45, 0.46, 0.46,
    0.47, 0.47, 0.48, 0.48, 0.49, 0.50, 0.51, 0.51, 0.52, 0.52, 0.53, 0.53, 0.54, 0.55, 0.56,
    0.57, 0.58, 0.59, 0.60, 0.61, 0.62, 0.63, 0.64, 0.65, 0.66, 0.67, 0.68, 0.69, 0.71, 0.72,
    0.73, 0.74, 0.76, 0.77, 0.79, 0.81, 0.83, 0.84, 0.85, 0.88, 0.89, 0.92, 0.93, 0.96, 0.98,
    1.01, 1.04, 1.07, 1.09, 1.13, 1.17, 1.20, 1.24, 1.26, 1.27, 1.29, 1.31, 1.34, 1.38, 1.40,
    1.42, 1.44, 1.46, 1.48, 1.51, 1.53, 1.53, 1.53, 1.53, 1.53,
};

constexpr std::array<double, 85> kTurningSpeeds = {
    0.25, 0.25, 0.26, 0.26, 0.26, 0.26, 0.27, 0.27, 0.27, 0.27, 0.28, 0.28, 0.28, 0.29, 0.29,
    0.29, 0.29, 0.30, 0.30, 0.30, 0.31, 0.31, 0.31, 0.32, 0.32, 0.33, 0.33, 0.33, 0.34, 0.34,
    0.34, 0.35, 0.35, 0.36, 0.37, 0.37, 0.37, 0.38, 0.39, 0.39, 0.40, 0.41, 0.41, 0.42, 0.42,
    0.43, 0.44, 0.44, 0.45, 0.46, 0.46, 0.47, 0.48, 0.49, 0.50, 0.51, 0.52, 0.53, 0.54, 0.55,
    0.56, 0.57, 0.58, 0.60, 0.61, 0.62, 0.64, 0.65, 0.67, 0.68, 0.70, 0.72, 0.73, 0.75, 0.77,
    0.80, 0.82, 0.85, 0.87, 0.90, 0.92, 0.96, 1.00, 1.05, 1.10,
};


// The turning method's inputs from the .PRM: speed settings of indexes 1-24 and
// turning distances of systems 1-4, each the low byte of its word; the gauge is the
// settings' and the right end is never moved.
std::optional<stovik::PieceTimeInputs> PrmInputs(const PanelBuffers& buffers) {
    // Both buffers are required although only the ".PRM" is read below; without the ".SET" there
    // is no estimate.
    if (!buffers.prm || !buffers.set) return std::nullopt;
    const auto& prm = *buffers.prm;
    stovik::PieceTimeInputs in;
    in.method = stovik::PieceTimeMethod::Turning;
    in.gauge = stovik::GaugeSetting();
    for (size_t v = 0; v < kSpeedPages; ++v)
        in.speedSettings.push_back(prm[kPrmSpeedStart + kPrmSpeedRecord * v + kPrmSpeedAt]);
    // The distances are 16-bit words, hence the step of 2; taking only the low byte turns a stored
    // 300 into 44.
    for (size_t t = 0; t < in.turnNeedles.size(); ++t) in.turnNeedles[t] = prm[kPrmTurnDistanceStart + 2 * t];
    return in;
}

}  // namespace

stovik::SpeedTable PassSpeeds() { return {kFirstSetting, kPassSpeeds, false}; }

stovik::SpeedTable TurningSpeeds() { return {kFirstSetting, kTurningSpeeds, false}; }

float EstimatePieceTime(std::span<const tagCNTLINE> lines, const stovik::NeedleRowsView& rows,
                        const PanelBuffers& buffers, uint32_t word) {
    // Machine kind 1 uses the turning method, with the side files for controller type 0 and the
    // ".PRM" for other types; other kinds use the pass method whatever the controller.
    const bool turning = MachineKind(word) == 1;
    std::optional<stovik::PieceTimeInputs> inputs;
    if (!turning)
        inputs = stovik::PassMethodInputs(buffers.sideFiles, word, rows.width);
    else if (ControllerType(word) == 0)
        inputs = stovik::TurningMethodInputs(buffers.sideFiles, rows.width);
    else
        inputs = PrmInputs(buffers);
    if (!inputs) return 0.0f;
    // Set after the branches so that it holds for all three sources of inputs.
    inputs->clipBlocks = true;
    const std::optional<float> seconds =
        stovik::EstimatePieceTime(lines, rows, *inputs, turning ? TurningSpeeds() : PassSpeeds());
    // An estimator without a result gives the same 0 as missing inputs.
    return seconds.value_or(0.0f);
}

}  // namespace ztd
