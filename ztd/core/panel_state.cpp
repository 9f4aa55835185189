#include "ztd/core/panel_state.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/win/byte_order.h"
#include "stovik/core/model_label.h"
#include "stovik/core/panel_labels.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/panel_lookup.h"
#include "ztd/core/piece_estimate.h"

namespace ztd {
namespace {

constexpr int kPage = 5;
constexpr int kSystemBytes = 20;
constexpr int kUpperBlock = 10;
constexpr int kLastActionCode = 9;  // this build shows action codes 0-9 only

void ShowAction(stovik::ActionPair& pair, uint8_t action) {
    const int code = stovik::DisplayCode(action);
    if (code >= 0 && code <= kLastActionCode) pair.code = code;
}

// Lamps 1-15; lamp 0 is never set.
void ShowLamps(std::array<bool, 16>& lamps, uint16_t selector) {
    for (size_t n = 1; n < lamps.size(); ++n) lamps[n] = (selector >> n) & 1u;
}

// The column of `system` (1 or 2): blocks 0 (lower) and 1 (upper) for system 1, 2 and 3
// for system 2; carriers 1-8 from byte 81 or 84, carrier k at bit 8 - k.
void ShowColumn(stovik::PanelColumn& c, int system, const uint8_t* r) {
    c.system = system;
    const uint8_t* lower = r + (system - 1) * kSystemBytes;
    const uint8_t* upper = lower + kUpperBlock;
    c.topRow = zt::GetU16LE(upper);
    c.bottomRow = zt::GetU16LE(lower);
    ShowAction(c.lower, lower[2]);
    ShowAction(c.upper, upper[2]);
    ShowLamps(c.lowerInner, zt::GetU16LE(lower + 3));
    ShowLamps(c.lowerOuter, zt::GetU16LE(lower + 7));
    ShowLamps(c.upperInner, zt::GetU16LE(upper + 3));
    ShowLamps(c.upperOuter, zt::GetU16LE(upper + 7));
    const uint8_t carriers = r[system == 1 ? 81 : 84];
    for (int k = 1; k <= 8; ++k) c.carriers[static_cast<size_t>(k - 1)] = (carriers >> (8 - k)) & 1u;
}

// Button 1509 is not set by a row.
void ShowButtons(stovik::PanelRow& s, const uint8_t* r) {
    s.Button(1501) = r[92];
    s.Button(1502) = r[93];
    s.Button(1503) = r[94];
    s.Button(1504) = r[95] & 0x7F;
    s.Button(1505) = r[96] & 0x7F;
    s.Button(1506) = r[108];
    s.Button(1507) = (r[100] << 8) | r[101];
    s.Button(1508) = r[107];
    s.Button(1510) = r[97];
    s.Button(1511) = r[120];
    s.Button(1512) = r[98];
    s.Button(1513) = r[102];
    s.Button(1514) = r[113] & 0x7F;
    s.Button(1515) = r[119];
    s.Button(1516) = r[116];
    s.Button(1517) = r[111];
    s.Button(1518) = r[112];
    s.Button(1519) = r[110];
    s.Button(1520) = r[105];
    s.Button(1521) = r[106];
    s.repeatFirst = zt::GetU16LE(r + 122);
    s.repeatLast = zt::GetU16LE(r + 124);
    s.repeatCount = zt::GetU16LE(r + 126);
}

}  // namespace

void PanelState::SetNeedleRows(const uint8_t* rows, int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    needles_.assign(rows, rows + static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

void PanelState::SetControlRecords(const uint8_t* records, int count) {
    records_.resize(static_cast<size_t>(std::max(count, 0)));
    if (!records_.empty()) std::memcpy(records_.data(), records, records_.size() * sizeof(tagCNTLINE));
}

void PanelState::LoadProject(const std::string& base, uint32_t word) {
    if (base.empty()) {
        row_ = 1;
        setUp_ = true;
        loaded_ = false;
        return;
    }
    Load(word, LoadPanelBuffers(base, word));
}

void PanelState::Load(uint32_t word, PanelBuffers buffers) {
    word_ = word;
    buffers_ = std::move(buffers);
    setUp_ = true;
    loaded_ = true;
    row_ = 1;
    const stovik::NeedleRowsView rows{needles_, width_, height_};
    const float seconds = EstimatePieceTime(records_, rows, buffers_, word_);
    seconds_ = seconds < static_cast<float>(INT_MAX) ? static_cast<int>(seconds) : INT_MAX;
    if (!records_.empty()) Show(1);
}

void PanelState::Show(int row) {
    row_ = row;
    const uint8_t* r = reinterpret_cast<const uint8_t*>(&records_[static_cast<size_t>(row - 1)]);
    // The columns follow the parity of the row alone: an odd row shows system 2 left.
    const bool odd = (row & 1) != 0;
    ShowColumn(shown_.columns[0], odd ? 2 : 1, r);
    ShowColumn(shown_.columns[1], odd ? 1 : 2, r);
    shown_.columnCount = 2;
    ShowButtons(shown_, r);
    for (int id = 1501; id <= 1506; ++id) ShowLookup(shown_, id, shown_.Button(id), buffers_, word_);
}

bool PanelState::StepUp() {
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
    int row = row_;
    switch (code) {
        case Scroll::LineUp: row += 1; break;
        case Scroll::LineDown: row -= 1; break;
        case Scroll::PageUp: row += kPage; break;
        case Scroll::PageDown: row -= kPage; break;
        case Scroll::ThumbTrack: row = RowCount() - thumbPosition + 1; break;
        case Scroll::Other: break;
    }
    Show(std::clamp(row, 1, RowCount()));
    return true;
}

bool PanelState::ArrowKey(bool up) {
    if (records_.empty()) return false;
    Show(std::clamp(up ? row_ + 1 : row_ - 1, 1, RowCount()));
    return true;
}

std::string PanelState::RowLabel() const {
    if (!setUp_) return "行数";
    if (!loaded_) return "第" + std::to_string(row_) + "行";
    return "第" + std::to_string(row_) + " / " + std::to_string(RowCount()) + "行";
}

std::string PanelState::SizeLabel() const { return stovik::PatternSizeLabel(width_, height_); }

std::string PanelState::EfficiencyLabel() const {
    const double efficiency = records_.empty() ? 0.0 : static_cast<double>(height_) / RowCount();
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", efficiency);
    return std::string("编织效率：") + text;
}

std::string PanelState::TimeLabel() const { return stovik::PieceTimeLabel(seconds_); }

std::string_view PanelState::ModelLabel() const {
    // This build names no model for machine kind 3.
    const int type = ControllerType(word_);
    if ((type < 1 || type > 3) && MachineKind(word_) == 3) return "机型：ZT-XXX";
    return stovik::ModelLabel(word_);
}

}  // namespace ztd
