/*
 * Checks one by one what the estimate needs and returns at the first failure, with the reason
 * behind the fixed label. The machine kind selects the method, and the inputs and the speed table
 * must both come from that method, since the table is looked up with the settings in the inputs.
 */
#include "stovik/core/piece_time_label.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "libs/simpanel/core/panel_labels.h"
#include "stovik/core/carriage_speed.h"
#include "stovik/core/piece_time.h"

namespace stovik {
namespace {

constexpr char kLabel[] = "估计单片时间：";

std::string Because(const std::string& reason) { return kLabel + reason; }

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

std::string PieceTimeText(const CStovikDoc& doc, const simpanel::ParameterFiles& files,
                          const std::string& base) {
    const bool turning = doc.MachineKind() == 1;
    if (turning && doc.ControllerType() != 0) return Because("此机型不作估计");
    if (!files.spd) return Because("缺少速度文件 " + FileName(base + ".spd"));
    if (!files.spr) return Because("缺少参数文件 " + FileName(base + ".spr"));

    const std::optional<PieceTimeInputs> inputs =
        turning ? TurningMethodInputs(files, doc.m_nWidth) : PassMethodInputs(files, doc.m_dwSystem, doc.m_nWidth);
    if (!inputs) return Because("");
    // Must come before the estimate: EstimatePieceTime also gives nullopt for such a gauge, and
    // the message below would then blame a repeat block.
    if (inputs->gauge <= 0) return Because("针数为0");
    const SpeedTable speeds = turning ? TurningSpeeds() : PassSpeeds(doc.ControllerType());
    if (const std::optional<int> row = FirstRowWithoutSpeed(doc.m_pLines, *inputs, speeds)) {
        // With no settings at all, all_of is true too, so that case also reads as an empty table.
        const bool empty = std::all_of(inputs->speedSettings.begin(), inputs->speedSettings.end(),
                                       [](int s) { return s == 0; });
        return Because(empty ? "速度表为空" : "第" + std::to_string(*row) + "行没有速度");
    }
    const NeedleRowsView rows{doc.m_pRows, doc.m_nWidth, doc.m_nHeight};
    const std::optional<float> seconds = EstimatePieceTime(doc.m_pLines, rows, *inputs, speeds);
    if (!seconds) return Because("节约范围超出程式");
    return simpanel::PieceTimeLabel(static_cast<int>(*seconds));
}

}  // namespace stovik
