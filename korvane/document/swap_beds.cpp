/*
 * Reverses the used columns of the design and translates plane 0 through a table built at compile
 * time. OnSwapBeds finds the last used column, opens one edit, rewrites the planes row by row,
 * then adjusts the strip and commits. The early returns come before the edit opens, so they leave
 * the document as it was.
 */
#include "korvane/document/swap_beds.h"

#include <algorithm>
#include <array>
#include <utility>

#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

constexpr int kKnitTypeByte = 54;
constexpr int kJacquardFaceByte = 57;
constexpr uint8_t kJacquardTypes[] = {21, 31, 41, 51, 61, 72, 82, 92, 102, 112, 122, 132, 142, 152, 162};

// Codes exchanged both ways.
constexpr uint8_t kBedPairs[][2] = {
    {1, 2},     {4, 5},     {6, 7},     {8, 9},     {11, 12},   {15, 17},   {20, 40},   {21, 51},
    {22, 52},   {23, 53},   {24, 54},   {25, 55},   {26, 56},   {27, 57},   {30, 50},   {31, 41},
    {32, 42},   {33, 43},   {34, 44},   {35, 45},   {36, 46},   {37, 47},   {60, 80},   {61, 91},
    {62, 92},   {63, 93},   {64, 94},   {65, 95},   {66, 96},   {67, 97},   {68, 69},   {70, 90},
    {71, 81},   {72, 82},   {73, 83},   {74, 84},   {75, 85},   {76, 86},   {77, 87},   {78, 79},
    {88, 109},  {89, 113},  {98, 114},  {99, 115},  {100, 110}, {101, 105}, {102, 106}, {103, 107},
    {104, 108}, {111, 112}, {116, 119}, {117, 118}, {188, 218}, {189, 219}, {190, 220}, {191, 221},
    {192, 222}, {193, 223}, {194, 224}, {195, 225}, {196, 226}, {198, 208}, {199, 209}, {200, 210},
    {201, 211}, {202, 212}, {203, 213}, {204, 214}, {205, 215}, {206, 216}, {227, 231}, {228, 232},
    {229, 233}, {230, 234},
};

// Starts from the identity, so codes outside the pairs map to themselves. A code may stand in one
// pair at most; listed twice, it would keep the partner written last and the exchange would no
// longer be mutual.
constexpr std::array<uint8_t, 256> MakeBedMap() {
    std::array<uint8_t, 256> map{};
    for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c);
    for (const auto& pair : kBedPairs) {
        map[pair[0]] = pair[1];
        map[pair[1]] = pair[0];
    }
    // 242 still maps to itself, so swapping twice turns 241 into 242, while paired codes come
    // back.
    map[241] = 242;
    return map;
}
constexpr std::array<uint8_t, 256> kBedMap = MakeBedMap();

}  // namespace

uint8_t SwapBedCode(uint8_t code) { return kBedMap[code]; }

bool OnSwapBeds(CKorvaneDoc& doc) {
    if (!doc.HasCanvas()) return false;
    const int32_t height = doc.GetHeight();
    const int n = GetLastNonZeroCol(doc.GetPlane(0), doc.GetWidth(), 1, height);
    if (n == 0) return false;
    DocEdit edit(doc, kUndoFlagAll);
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        for (int32_t r = 0; r < height; ++r) {
            uint8_t* line = doc.GetPlane(plane) + static_cast<size_t>(r) * doc.GetRowStride();
            // Column c goes to n + 1 - c: with n = 5, column 1 becomes 5 and column 3 stays. As n
            // comes from plane 0 alone, cells of planes 1 and 2 beyond it keep their place.
            std::reverse(line, line + n);
            if (plane == 0) std::transform(line, line + n, line, SwapBedCode);
        }
    }
    for (int32_t r = 0; r < height; ++r) {
        uint8_t* row = doc.GetOptData() + static_cast<size_t>(r) * kStripStride;
        // A face of 0 becomes 1 and any other value becomes 0.
        if (std::find(std::begin(kJacquardTypes), std::end(kJacquardTypes), row[kKnitTypeByte]) !=
            std::end(kJacquardTypes))
            row[kJacquardFaceByte] = row[kJacquardFaceByte] == 0 ? 1 : 0;
    }
    edit.Commit();
    return true;
}

}  // namespace korvane
