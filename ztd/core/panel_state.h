#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "libs/simpanel/core/panel_row.h"
#include "libs/simpanel/core/row_steps.h"
#include "ztd/core/panel_buffers.h"

// The viewer's machine panel without its window: an earlier, smaller build of the
// simulation's panel that only shows. It keeps its own copies of the program handed to
// it, shows one control row at a time in two columns, one per cam system, and looks up
// the row's parameters in the project's parameter files. Nothing is ever written back.
//
// The window shows Shown(): column 0 is the left column (its header 1154, row fields
// 1131 top and 1150 bottom, carrier buttons 1133-1140), column 1 the right one (header
// 1153, fields 1151/1152, carriers 1142-1149). A column's header is
// simpanel::SystemHeader(column.system), the direction label 1290 simpanel::ArrowText(Shown());
// the value buttons take Shown().Button(id) (1501-1521) and Shown().Lookup(id)
// (1181-1194) with the faces of panel_buttons.h, the edits 1207-1209 repeatFirst,
// repeatLast and repeatCount. Lamp 0 and carriers 9-16 are never set. The density
// labels 1196-1203 are simpanel::DensityLabels(1), set when the panel is made.
namespace ztd {

class PanelState {
public:
    using Scroll = simpanel::Scroll;

    // The machine-file readers hand the program over; each keeps a copy.
    void SetNeedleRows(const uint8_t* rows, int width, int height);
    void SetControlRecords(const uint8_t* records, int count);

    // Both machine files were handed over: reads the parameter buffers of base by the
    // word's controller type and shows row 1 (see Load). An empty base only returns to
    // row 1 with the row label "第1行".
    void LoadProject(const std::string& base, uint32_t word);
    // Takes the buffers, works out the estimate and shows row 1.
    void Load(uint32_t word, PanelBuffers buffers);

    int Row() const { return row_; }
    int RowCount() const { return static_cast<int>(records_.size()); }
    // Scroll range 1 to the row count; row 1 sits at the bottom of the bar.
    int ScrollPosition() const { return simpanel::ScrollPosition(row_, RowCount()); }
    uint32_t Word() const { return word_; }
    const PanelBuffers& Buffers() const { return buffers_; }
    const simpanel::PanelRow& Shown() const { return shown_; }

    // The moves, as the simulation's but without write-back; each shows the row it
    // reaches and returns true, false when nothing was shown (no program, or "+" on the
    // last row and "-" on the first).
    bool StepUp();
    bool StepDown();
    bool ScrollBar(Scroll code, int thumbPosition);
    bool ArrowKey(bool up);

    // Label 1130: "行数" before any project, "第%d / %d行" once one is shown.
    std::string RowLabel() const;
    // Label 1195: "花样宽度: %d 花样高度: %d".
    std::string SizeLabel() const;
    // Label 1210: "编织效率：" and the needle rows per control row, "%.4f".
    std::string EfficiencyLabel() const;
    // Label 1206: "估计单片时间：%d : %d : %d".
    std::string TimeLabel() const;
    int PieceSeconds() const { return seconds_; }
    // Label 1211 by the machine word: controller types 1-3 by controller, any other by
    // machine kind 1 or 2, else "机型：ZT-XXX".
    std::string_view ModelLabel() const;

private:
    void Show(int row);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> needles_;
    std::vector<tagCNTLINE> records_;
    uint32_t word_ = 0;
    PanelBuffers buffers_;
    int seconds_ = 0;
    int row_ = 1;
    bool loaded_ = false;  // a project's rows are shown
    bool setUp_ = false;   // LoadProject ran
    simpanel::PanelRow shown_;
};

}  // namespace ztd
