/*
 * Fills the lookup buttons beside the index buttons of a panel row. ShowRowLookups runs
 * NotifyLookup for each index button with the value the row already holds, so the row's buttons
 * must be set before it is called. The caption from ButtonSetup picks the table, and the link says
 * where the result goes.
 */
#include "stovik/core/value_lookup.h"

#include <string_view>

#include "platform/win/byte_order.h"
#include "stovik/core/machine_files_read.h"
#include "stovik/core/value_buttons.h"

namespace stovik {
namespace {

using simpanel::PanelRow;
using simpanel::ParameterFiles;

// Density fills nine buttons from its link on: 1181 to 1189, ending just before the speed button's
// 1190.
constexpr int kDensityRows = 9;

}  // namespace

void NotifyLookup(PanelRow& row, int id, int v, const ParameterFiles& files, uint32_t systemWord) {
    const ValueButtonSetup setup = ButtonSetup(id, systemWord);
    const bool density = setup.caption == "度目";
    if (!LooksUpSideFiles(systemWord)) {
        // The parameter image is never loaded: what it would select reads 0.
        if (v == 0) return;
        if (density)
            for (int k = 0; k < kDensityRows; ++k) row.Lookup(setup.link + k) = 0;
        else if ((setup.caption == "速度" || setup.caption == "拉布") && setup.link != 0)
            row.Lookup(setup.link) = 0;
        return;
    }
    // Handled before the test for 0 below, so that a 0 is shown too.
    if (setup.caption == "回转距") {
        if (setup.link != 0) row.Lookup(setup.link) = v;
        return;
    }
    if (v <= 0) return;
    if (density) {
        for (int k = 0; k < kDensityRows; ++k)
            row.Lookup(setup.link + k) = simpanel::StpEntry(files, k, v);
        return;
    }
    if (setup.link != 0)
        row.Lookup(setup.link) = simpanel::SpdEntry(files, simpanel::SpdRowOf(setup.caption), v);
}

void ShowRowLookups(PanelRow& row, const tagCNTLINE& record, const ParameterFiles& files,
                    uint32_t systemWord) {
    for (const int id : {1501, 1502, 1503, 1504, 1505, 1513, 1518, 1522})
        NotifyLookup(row, id, row.Button(id), files, systemWord);
    const uint8_t* r = Bytes(record);
    // Taken straight from the record, low byte first: bytes 0x2C 0x01 show 300.
    row.Lookup(1194) = (r[116] & 0x10) != 0 ? zt::GetU16LE(r + 108) : 0;
}

}  // namespace stovik
