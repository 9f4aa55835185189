#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The labels of the simulation's machine panel beyond those it shares with the viewer's
// (simpanel's panel_labels.h): yarn marks, the third and fourth columns, the row, the
// cursor and the sinker label.
namespace stovik {

// "纱入" for yarn mark 1, "纱出" for 2, nothing otherwise.
std::string_view YarnText(int mark);

// Column 3 shows for machine kinds 3 and 4, column 4 for kind 4.
bool ColumnShown(int column, int machineKind);

std::string RowLabel(int row, int rowCount);  // "第%d/%d行"
std::string CursorLabelX(int x);              // "X: %d"
std::string CursorLabelY(int y);              // "Y: %d"

// Label 1303 above button 1510: "展开" when the sinker option (bit 21) is clear.
std::string_view SinkerLabel(uint32_t systemWord);

}  // namespace stovik
