/*
 * Spreads a design sideways so that column c lands in column 2c - 1, with an empty column between
 * neighbours. All planes move alike, but the codes moved in plane 0 are also translated through a
 * table, and a count in each strip row is doubled. The size check comes first, so a design that
 * does not fit is left untouched.
 */
#include "korvane/document/spread_stitches.h"

#include <array>
#include <cstring>

#include "korvane/document/app_helpers.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

constexpr int kRackingCountByte = 29;

// Applied once per cell and not chained: 21 becomes 22, although 22 itself becomes 24.
constexpr uint8_t kSpreadPairs[][2] = {
    {21, 22},   {22, 24},   {23, 26},   {24, 188},  {25, 190},  {26, 192},  {27, 194},
    {31, 32},   {32, 34},   {33, 36},   {34, 198},  {35, 200},  {36, 202},  {37, 204},
    {41, 42},   {42, 44},   {43, 46},   {44, 208},  {45, 210},  {46, 212},  {47, 214},
    {51, 52},   {52, 54},   {53, 56},   {54, 218},  {55, 220},  {56, 222},  {57, 224},
    {61, 62},   {62, 64},   {63, 66},   {71, 72},   {72, 74},   {73, 76},   {81, 82},
    {82, 84},   {83, 86},   {88, 89},   {89, 99},   {91, 92},   {92, 94},   {93, 96},
    {101, 102}, {102, 104}, {105, 106}, {106, 108}, {109, 113}, {113, 115},
};

constexpr std::array<uint8_t, 256> MakeSpreadMap() {
    std::array<uint8_t, 256> map{};
    // Starting from identity lets codes without a pair pass unchanged.
    for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c);
    for (const auto& pair : kSpreadPairs) map[pair[0]] = pair[1];
    return map;
}
constexpr std::array<uint8_t, 256> kSpreadMap = MakeSpreadMap();

}  // namespace

uint8_t SpreadCode(uint8_t code) { return kSpreadMap[code]; }

bool OnSpreadStitches(CKorvaneDoc& doc) {
    if (!doc.HasCanvas()) return false;
    const int32_t width = doc.GetWidth(), height = doc.GetHeight();
    const int u = GetLastUsedCol(doc.GetPlane(0), width, 1, height);
    // On a canvas 100 wide, 50 used columns end at 99 and fit, while 51 would need 101. An empty
    // plane 0 is refused with the same message.
    if (u == 0 || 2 * u - 1 > width) {
        ShowInfoBox("针数超出画布范围");
        return false;
    }
    DocEdit edit(doc, kUndoFlagAll);
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        for (int32_t r = 0; r < height; ++r) {
            uint8_t* line = doc.GetPlane(plane) + static_cast<size_t>(r) * doc.GetRowStride();
            // The used width comes from plane 0 alone, so other planes may hold cells beyond it.
            // With u = 4 this clears columns 5 to 7, the rest of the spread area; plane 0 is
            // already empty there.
            if (plane != 0 && u > 1) std::memset(line + u, 0, static_cast<size_t>(u - 1));
            // From the right, so that every target column has already been moved away.
            for (int c = u; c >= 2; --c) {
                // With u = 3, column 3 goes to 5 and then 2 goes to 3. Column 1 is its own target,
                // so the loop stops at 2.
                const uint8_t code = line[c - 1];
                line[c - 1] = 0;
                line[2 * c - 2] = plane == 0 ? SpreadCode(code) : code;
            }
        }
    }
    for (int32_t r = 0; r < height; ++r) {
        uint8_t& count = doc.GetOptData()[static_cast<size_t>(r) * kStripStride + kRackingCountByte];
        count = static_cast<uint8_t>(count * 2);
    }
    edit.Commit();
    return true;
}

}  // namespace korvane
