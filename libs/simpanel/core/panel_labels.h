#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "libs/simpanel/core/panel_row.h"

// The labels that the simulation's and the viewer's machine panels both show: column
// headers, the direction arrows between the columns, carrier buttons, the pattern size,
// the piece time and the density row's labels.
namespace simpanel {

// "第一口" to "第四口" for systems 1-4; empty otherwise.
std::string_view SystemHeader(int system);

// The arrow labels between the columns: ">>>>>>" when the columns show the systems
// from the highest down (the carriage runs right), else "<<<<<<".
std::string_view ArrowText(const PanelRow& row);

// Label of carrier button k (1-16): "1"-"8", then "11"-"18".
std::string CarrierLabel(int carrier);

// Label of selector lamp n (0-15), the colour index it stands for: "0"-"9", "A"-"F".
std::string LampLabel(int lamp);

std::string PatternSizeLabel(int width, int height);  // "花样宽度: %d 花样高度: %d"
std::string PieceTimeLabel(int seconds);              // "估计单片时间：%d : %d : %d"

// The eight labels 1196-1203 of the density row; none keeps the template's text.
std::array<std::optional<std::string_view>, 8> DensityLabels(int machineKind);

}  // namespace simpanel
