#include "stovik/core/panel_labels.h"

namespace stovik {

std::string_view SystemHeader(int system) {
    static constexpr std::string_view kHeaders[] = {"第一口", "第二口", "第三口", "第四口"};
    return system >= 1 && system <= 4 ? kHeaders[system - 1] : std::string_view{};
}

std::string_view ArrowText(const PanelRow& row) {
    return row.columns[0].system > row.columns[1].system ? ">>>>>>" : "<<<<<<";
}

std::string_view YarnText(int mark) {
    if (mark == 1) return "纱入";
    if (mark == 2) return "纱出";
    return {};
}

std::string CarrierLabel(int carrier) {
    return std::to_string(carrier <= 8 ? carrier : carrier + 2);
}

bool ColumnShown(int column, int machineKind) {
    if (column == 3) return machineKind == 3 || machineKind == 4;
    if (column == 4) return machineKind == 4;
    return column == 1 || column == 2;
}

std::string RowLabel(int row, int rowCount) {
    return "第" + std::to_string(row) + "/" + std::to_string(rowCount) + "行";
}

std::string PatternSizeLabel(int width, int height) {
    return "花样宽度: " + std::to_string(width) + " 花样高度: " + std::to_string(height);
}

std::string PieceTimeLabel(int seconds) {
    return "估计单片时间：" + std::to_string(seconds / 3600) + " : " +
           std::to_string(seconds % 3600 / 60) + " : " + std::to_string(seconds % 60);
}

std::string CursorLabelX(int x) { return "X: " + std::to_string(x); }
std::string CursorLabelY(int y) { return "Y: " + std::to_string(y); }

std::string_view SinkerLabel(uint32_t systemWord) {
    return (systemWord >> 21) & 1 ? "辛克2" : "展开";
}

std::array<std::optional<std::string_view>, 8> DensityLabels(int machineKind) {
    if (machineKind == 2) return {"前2", "后2", "前4", "后4", "前3", "后3", "前1", "后1"};
    if (machineKind == 1) return {"左前", "左后", "", "", "", "", "右前", "右后"};
    return {};
}

}  // namespace stovik
