#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dezad/core/pass_data.h"
#include "libs/draw/raster.h"

// What the bars beside the build-up view show: the row ruler's line for every pass row
// of the view, the header bar's titles of its three columns, and the needle ruler's
// numbered cells under the view.
namespace dezad {

// One row ruler line. A row without a pass holds kNoRow in the three 16-bit fields.
struct tagROWLABEL {
    uint16_t wFront;
    uint16_t wBack;
    uint16_t wLine;
    uint8_t bDirection;  // 1 rightward, 2 leftward
    bool operator==(const tagROWLABEL&) const = default;
};
inline constexpr uint16_t kNoRow = 0xFFFF;

// The ruler lines of the display rows that show passes firstPass + rows - 1 down to
// firstPass (VisibleRange), plus one more row below; empty without passes.
std::vector<tagROWLABEL> RowLabels(const std::vector<tagPASSDATA>& passes, int firstPass, int rows);

// The texts of one ruler line: "B%d" in the upper and "F%d" in the lower half of the
// left third, "C%d" in the middle third, the direction in the right third on its fill.
// A pass without a front row shows its back row under both, and the other way round.
struct RulerLineTexts {
    std::string back;
    std::string front;
    std::string line;
    std::string direction;   // ">>>>" or "<<<<"
    uint32_t directionFill;  // yellow or cyan
    bool operator==(const RulerLineTexts&) const = default;
};
// Nothing for a row without a pass (its cells stay empty).
std::optional<RulerLineTexts> RulerTexts(const tagROWLABEL& label);

// Ruler rows are 30 pixels high and start `offset` (scroll y mod 30) pixels above the
// bar: the row (0 at the top) under y.
int RulerRowAt(int y, int offset);

// Painting colours of the rulers.
inline constexpr uint32_t kRulerSelectedFill = draw::Xrgb(255, 0, 0);
inline constexpr uint32_t kFrameShadow = draw::Xrgb(127, 127, 127);  // with white highlights
inline constexpr uint32_t kRightwardFill = draw::Xrgb(255, 255, 0);
inline constexpr uint32_t kLeftwardFill = draw::Xrgb(0, 255, 255);

// The header bar: each title centred in one third of the bar, left to right.
struct HeaderTitle {
    const char* text;
    uint32_t colour;
};
inline constexpr std::array<HeaderTitle, 3> kHeaderTitles = {{
    {"花样", draw::Xrgb(128, 0, 64)},
    {"程式", draw::Xrgb(0, 0, 255)},
    {"方向", draw::Xrgb(255, 0, 128)},
}};

// One numbered cell of the needle ruler, spanning x = left … right (inclusive).
struct NeedleRulerCell {
    int left;
    int right;
    int needle;
    bool operator==(const NeedleRulerCell&) const = default;
};
// The cells over a bar `clientWidth` wide, the first showing needle firstNeedle and
// shifted `offset` pixels left (the view's scroll x mod 20).
std::vector<NeedleRulerCell> NeedleRulerCells(int offset, int firstNeedle, int clientWidth);

}  // namespace dezad
