/*
 * Keeps what the machine panel shows for a project: its needle rows, control records, parameter
 * buffers, current row and labels. Needle rows and control records have to be set before the load,
 * which estimates the piece time from them and shows row 1. Later movements work out a target row
 * and pass it to Show, which refreshes columns, buttons and lookups from that one record. Rows
 * count from 1.
 */
#include "ztd/core/panel_state.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/core/row_reading.h"
#include "stovik/core/model_label.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/panel_lookup.h"
#include "ztd/core/piece_estimate.h"

namespace ztd {
namespace {

// This build shows action codes 0-9 only and never lights lamp 0.
constexpr simpanel::RowForm kThisBuild{9, 1};

// The column of `system` (1 or 2): blocks 0 (lower) and 1 (upper) for system 1, 2 and 3
// for system 2; carriers 1-8 from byte 81 or 84, 9-16 never.
void ShowColumn(simpanel::PanelColumn& c, int system, const uint8_t* r) {
    const uint8_t* lower = r + (system - 1) * simpanel::kSystemBytes;
    simpanel::ShowColumn(c, system, lower, r[system == 1 ? 81 : 84], kThisBuild);
}

// Beyond the buttons every build reads alike; button 1509 is not set by a row.
void ShowButtons(simpanel::PanelRow& s, const uint8_t* r) {
    simpanel::ShowSharedButtons(s, r);
    s.Button(1506) = r[108];
    s.Button(1512) = r[98];
    // Bit 7 is left out of the number: 0x85 shows as 5.
    s.Button(1514) = r[113] & 0x7F;
    s.Button(1516) = r[116];
    s.Button(1518) = r[112];
    s.Button(1520) = r[105];
    s.Button(1521) = r[106];
}

}  // namespace

// Copies width x height bytes, so the caller's buffer may go afterwards; a negative size counts as
// 0.
void PanelState::SetNeedleRows(const uint8_t* rows, int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    needles_.assign(rows, rows + static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

void PanelState::SetControlRecords(const uint8_t* records, int count) {
    records_.resize(static_cast<size_t>(std::max(count, 0)));
    // With no records there is nothing to copy, and the source pointer may then be null.
    if (!records_.empty()) std::memcpy(records_.data(), records, records_.size() * sizeof(tagCNTLINE));
}

void PanelState::LoadProject(const std::string& base, uint32_t word) {
    // An empty base resets only the row and the label state. Records, buffers and shown values
    // stay, and the row label reads "第1行", without a total.
    if (base.empty()) {
        row_ = 1;
        setUp_ = true;
        loaded_ = false;
        return;
    }
    Load(word, LoadPanelBuffers(base, word));
}

void PanelState::Load(uint32_t word, PanelBuffers buffers) {
    // The word and the buffers must be stored first, because both the time estimate and Show read
    // them.
    word_ = word;
    buffers_ = std::move(buffers);
    setUp_ = true;
    loaded_ = true;
    row_ = 1;
    const stovik::NeedleRowsView rows{needles_, width_, height_};
    const float seconds = EstimatePieceTime(records_, rows, buffers_, word_);
    // Converting a float beyond the int range is undefined, so such a time is capped at INT_MAX. A
    // NaN fails the comparison and ends up there too.
    seconds_ = seconds < static_cast<float>(INT_MAX) ? static_cast<int>(seconds) : INT_MAX;
    if (!records_.empty()) Show(1);
}

// The row must lie between 1 and the number of records; nothing here checks it, so the callers
// test for an empty list and keep to the range.
void PanelState::Show(int row) {
    row_ = row;
    const uint8_t* r = reinterpret_cast<const uint8_t*>(&records_[static_cast<size_t>(row - 1)]);
    // The columns follow the parity of the row alone: an odd row shows system 2 left.
    const bool odd = (row & 1) != 0;
    // Row 1 puts system 2 in the first column and system 1 in the second; row 2 puts them the
    // other way round.
    ShowColumn(shown_.columns[0], odd ? 2 : 1, r);
    ShowColumn(shown_.columns[1], odd ? 1 : 2, r);
    shown_.columnCount = 2;
    ShowButtons(shown_, r);
    // Has to follow ShowButtons, since the value just set on each index button is the entry to
    // look up.
    for (int id = 1501; id <= 1506; ++id) ShowLookup(shown_, id, shown_.Button(id), buffers_, word_);
}

bool PanelState::StepUp() {
    // At the last row nothing is redrawn, and false tells the caller that the panel did not move.
    if (records_.empty() || row_ >= RowCount()) return false;
    Show(row_ + 1);
    return true;
}

bool PanelState::StepDown() {
    if (records_.empty() || row_ <= 1) return false;
    Show(row_ - 1);
    return true;
}

bool PanelState::ScrollBar(Scroll code, int thumbPosition) {
    if (records_.empty()) return false;
    // Unlike the single steps, this redraws and reports true even when the computed row equals the
    // current one.
    Show(simpanel::ScrolledRow(code, row_, RowCount(), thumbPosition));
    return true;
}

bool PanelState::ArrowKey(bool up) {
    if (records_.empty()) return false;
    Show(simpanel::ArrowRow(up, row_, RowCount()));
    return true;
}

std::string PanelState::RowLabel() const {
    // Three states: the bare caption before any load, the row alone after an empty base, and row
    // with total after a load, such as "第3 / 120行".
    if (!setUp_) return "行数";
    if (!loaded_) return "第" + std::to_string(row_) + "行";
    return "第" + std::to_string(row_) + " / " + std::to_string(RowCount()) + "行";
}

std::string PanelState::SizeLabel() const { return simpanel::PatternSizeLabel(width_, height_); }

std::string PanelState::EfficiencyLabel() const {
    // The test for no records avoids a division by zero. 300 needle rows over a row count of 400
    // show as 0.7500.
    const double efficiency = records_.empty() ? 0.0 : static_cast<double>(height_) / RowCount();
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", efficiency);
    return std::string("编织效率：") + text;
}

std::string PanelState::TimeLabel() const { return simpanel::PieceTimeLabel(seconds_); }

std::string_view PanelState::ModelLabel() const {
    // This build names no model for machine kind 3.
    const int type = ControllerType(word_);
    // Types 1 to 3 keep the shared label even with kind 3: 0x03000000 (type 0) gets this text,
    // while 0x13000000 (type 1) goes on to the shared function.
    if ((type < 1 || type > 3) && MachineKind(word_) == 3) return "机型：ZT-XXX";
    return stovik::ModelLabel(word_);
}

}  // namespace ztd
