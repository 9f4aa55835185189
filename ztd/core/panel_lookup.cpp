/*
 * Fills the value buttons beside an index button from the parameter buffers. The button's setup
 * gives the caption and the first button to fill, the controller type selects the side files or
 * the .PRM, and the caption selects the table within them.
 */
#include "ztd/core/panel_lookup.h"

#include <string_view>

#include "platform/win/byte_order.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/panel_buttons.h"
#include "ztd/core/prm_layout.h"

namespace ztd {
namespace {

constexpr int kDensities = 9;
// Bytes of a .PRM density record in the order of buttons 1181-1189.
constexpr size_t kDensityBytes[kDensities] = {2, 3, 4, 5, 1, 11, 10, 13, 12};

// Byte `at` of the .PRM; 0 beyond it or without it.
int PrmByte(const PanelBuffers& buffers, size_t at) {
    // The bound matters because callers compute the offset from a button's value, which may point
    // past the last record.
    if (!buffers.prm || at >= buffers.prm->size()) return 0;
    return (*buffers.prm)[at];
}

void FromSideFiles(simpanel::PanelRow& row, std::string_view caption, int link, int v,
                   const simpanel::ParameterFiles& files) {
    if (caption == "度目") {
        for (int j = 0; j < kDensities; ++j) row.Lookup(link + j) = simpanel::StpEntry(files, j, v);
    } else if (caption == "回转距") {
        // Values count from 1 and the array from 0, so this test has to pass before v - 1 is used
        // as an index.
        const bool inRow = v >= 1 && v <= simpanel::kRowEntries;
        row.Lookup(link) = inRow && files.yrn ? (*files.yrn)[static_cast<size_t>(v - 1)] : 0;
    } else {
        row.Lookup(link) = simpanel::SpdEntry(files, simpanel::SpdRowOf(caption), v);
    }
}

void FromPrm(simpanel::PanelRow& row, std::string_view caption, int link, int v,
             const PanelBuffers& buffers) {
    // A v below 1 would wrap to a huge size_t, so the index is held at 0; the value helper then
    // gives 0 without reading.
    const size_t index = v >= 1 ? static_cast<size_t>(v - 1) : 0;
    const auto value = [&](size_t at) { return v >= 1 ? PrmByte(buffers, at) : 0; };
    if (caption == "度目") {
        // For v = 3 and j = 4 (button 1185) this reads byte 1 of the third record, at
        // kPrmDumuStart + 2 x kPrmDumuRecord + 1.
        for (int j = 0; j < kDensities; ++j)
            row.Lookup(link + j) = value(kPrmDumuStart + kPrmDumuRecord * index + kDensityBytes[j]);
    } else if (caption == "速度") {
        row.Lookup(link) = value(kPrmSpeedStart + kPrmSpeedRecord * index + kPrmSpeedAt);
    } else if (caption == "拉布") {
        row.Lookup(link) = value(kPrmSpeedStart + kPrmSpeedRecord * index + kPrmTakeDownAt);
    }
}

}  // namespace

void ShowLookup(simpanel::PanelRow& row, int id, int v, const PanelBuffers& buffers,
                uint32_t word) {
    const PanelButtonSetup setup = PanelButton(id);
    if (setup.link == 0) return;
    if (ControllerType(word) == 0)
        FromSideFiles(row, setup.caption, setup.link, v, buffers.sideFiles);
    else
        FromPrm(row, setup.caption, setup.link, v, buffers);
}

}  // namespace ztd
