/*
 * Stateless helpers that turn marks, column numbers, positions and the system word into panel
 * texts. The string views point at literals, so they stay valid after the call.
 */
#include "stovik/core/panel_labels.h"

namespace stovik {

std::string_view YarnText(int mark) {
    if (mark == 1) return "纱入";
    if (mark == 2) return "纱出";
    return {};
}

bool ColumnShown(int column, int machineKind) {
    if (column == 3) return machineKind == 3 || machineKind == 4;
    if (column == 4) return machineKind == 4;
    // Columns 1 and 2 show for every machine kind; a number outside 1-4 never shows.
    return column == 1 || column == 2;
}

std::string RowLabel(int row, int rowCount) {
    return "第" + std::to_string(row) + "/" + std::to_string(rowCount) + "行";
}

std::string CursorLabelX(int x) { return "X: " + std::to_string(x); }
std::string CursorLabelY(int y) { return "Y: " + std::to_string(y); }

std::string_view SinkerLabel(uint32_t systemWord) {
    // For example 0x00200000 has only bit 21 set and gives "辛克2".
    return (systemWord >> 21) & 1 ? "辛克2" : "展开";
}

}  // namespace stovik
