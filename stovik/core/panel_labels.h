#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stovik/core/write_back_row.h"

// The labels of the machine panel: column headers, the direction arrows between the
// columns, yarn marks, the row, size, time and cursor labels and the labels that
// depend on the machine.
namespace stovik {

// "第一口" to "第四口" for systems 1-4; empty otherwise.
std::string_view SystemHeader(int system);

// The arrow labels between the columns: ">>>>>>" when the columns show the systems
// from the highest down (the carriage runs right), else "<<<<<<".
std::string_view ArrowText(const PanelRow& row);

// "纱入" for yarn mark 1, "纱出" for 2, nothing otherwise.
std::string_view YarnText(int mark);

// Label of carrier button k (1-16): "1"-"8", then "11"-"18".
std::string CarrierLabel(int carrier);

// Column 3 shows for machine kinds 3 and 4, column 4 for kind 4.
bool ColumnShown(int column, int machineKind);

std::string RowLabel(int row, int rowCount);          // "第%d/%d行"
std::string PatternSizeLabel(int width, int height);  // "花样宽度: %d 花样高度: %d"
std::string PieceTimeLabel(int seconds);              // "估计单片时间：%d : %d : %d"
std::string CursorLabelX(int x);                      // "X: %d"
std::string CursorLabelY(int y);                      // "Y: %d"

// Label 1303 above button 1510: "展开" when the sinker option (bit 21) is clear.
std::string_view SinkerLabel(uint32_t systemWord);

// The eight labels 1196-1203 of the density row; none keeps the template's text.
std::array<std::optional<std::string_view>, 8> DensityLabels(int machineKind);

}  // namespace stovik
