/*
 * Turns panel values into the label texts, with no state kept between calls. A number out of range
 * gives an empty text for systems and lamps, while carrier numbers and times are formatted
 * unchecked.
 */
#include "libs/simpanel/core/panel_labels.h"

namespace simpanel {

std::string_view SystemHeader(int system) {
    static constexpr std::string_view kHeaders[] = {"第一口", "第二口", "第三口", "第四口"};
    return system >= 1 && system <= 4 ? kHeaders[system - 1] : std::string_view{};
}

std::string_view ArrowText(const PanelRow& row) {
    // Just the first two columns are compared; equal systems give the left arrows.
    return row.columns[0].system > row.columns[1].system ? ">>>>>>" : "<<<<<<";
}

std::string CarrierLabel(int carrier) {
    // The labels skip 9 and 10: carrier 8 gives "8", carrier 9 gives "11".
    return std::to_string(carrier <= 8 ? carrier : carrier + 2);
}

std::string LampLabel(int lamp) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return lamp >= 0 && lamp < 16 ? std::string(1, kDigits[lamp]) : std::string();
}

std::string PatternSizeLabel(int width, int height) {
    return "花样宽度: " + std::to_string(width) + " 花样高度: " + std::to_string(height);
}

std::string PieceTimeLabel(int seconds) {
    // The parts are not zero-padded: 3725 seconds end in "1 : 2 : 5".
    return "估计单片时间：" + std::to_string(seconds / 3600) + " : " +
           std::to_string(seconds % 3600 / 60) + " : " + std::to_string(seconds % 60);
}

std::array<std::optional<std::string_view>, 8> DensityLabels(int machineKind) {
    if (machineKind == 2) return {"前2", "后2", "前4", "后4", "前3", "后3", "前1", "后1"};
    // The empty strings here are present values, unlike the absent ones returned for other kinds.
    if (machineKind == 1) return {"左前", "左后", "", "", "", "", "右前", "右后"};
    return {};
}

}  // namespace simpanel
