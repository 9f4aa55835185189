/*
 * Builds a display plane row by row from two document planes and the strip. ReadGauzeMouth first
 * fills one carrier per row, then each row's knit type decides whether its cells come from plane 0
 * and that carrier or from StructureCell.
 */
#include "korvane/view/core/carrier_overlay.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/act_step_tables.h"
#include "korvane/document/korvane_doc.h"
#include "ulmo/model/ccam.h"
#include "ulmo/model/ccpl.h"

namespace korvane {
namespace {

// Bit n stands for remainder n: code 40 gives 8, whose bit is set, so it takes the carrier; code
// 36 gives 4 and stays as it is.
constexpr uint32_t kCarrierCodeMask = 0x1078E;  // c mod 32 of the codes a carrier knits

uint8_t StructureCell(uint8_t c, uint8_t plane1Code) {
    if (c == 0) return 0;
    if (c >= 161 && c <= 176) return static_cast<uint8_t>(c - 160);
    if (c >= 141 && c <= 156) return static_cast<uint8_t>(c - 140);
    if (c >= 121 && c <= 136) return static_cast<uint8_t>(c - 120);
    return plane1Code;
}

}  // namespace

std::vector<uint8_t> BuildCarrierOverlay(const uint8_t* plane0, const uint8_t* plane1,
                                         int32_t width, int32_t height, const uint8_t* strip) {
    if (width <= 0 || height <= 0) return {};
    const size_t stride = static_cast<size_t>((width + 3) / 4 * 4);
    std::vector<uint8_t> out(stride * static_cast<size_t>(height), 0);
    if (plane0 == nullptr || plane1 == nullptr || strip == nullptr) return out;
    // The clamp to height keeps the later copy into out within its size.
    const int end = std::min(CCPL::GetHeight(strip, kStripStride, height), height);
    if (end <= 0) return out;

    std::vector<uint8_t> carriers(static_cast<size_t>(end), 0);
    CCam cam;
    cam.Reset();
    cam.ReadGauzeMouth(plane0, width, strip, kStripWidth, end, StandardActStepTable(),
                       carriers.data());

    // Plane 1 must be in place before the loop, because StructureCell gets the copied cell as its
    // fallback; plain rows overwrite it.
    std::memcpy(out.data(), plane1, stride * static_cast<size_t>(end));
    for (int r = 0; r < end; ++r) {
        const uint8_t* codes = plane0 + r * stride;
        uint8_t* cells = out.data() + r * stride;
        const bool plain = strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kKnitType] == 0;
        for (int32_t c = 0; c < width; ++c) {
            const uint8_t code = codes[c];
            if (!plain) {
                cells[c] = StructureCell(code, cells[c]);
            } else {
                cells[c] = (kCarrierCodeMask >> (code % 32)) & 1 ? carriers[r] : code;
            }
        }
    }
    return out;
}

}  // namespace korvane
