/*
 * Keeps two constant tables and answers from them alone. One pairs setting keys with the codes a
 * restore gives them and is handed out whole as a view; the other drives a lookup that takes a
 * code to its partner on the opposite side. Neither function touches the current settings, so
 * storing a result is left to the caller.
 */
#include "korvane/settings/stitch_sgn_codes.h"

#include "korvane/settings/setting_keys.h"

namespace korvane {
namespace {

using namespace setting;

constexpr StitchSgnField kStitchSgnFields[] = {
    {kStitchSgnShapeLeft1, 71},  {kStitchSgnShapeLeft2, 72},  {kStitchSgnShapeLeft3, 73},
    {kStitchSgnShapeLeft4, 74},  {kStitchSgnShapeLeft5, 75},  {kStitchSgnShapeLeft6, 76},
    {kStitchSgnShapeLeft7, 77},  {kStitchSgnShapeRght1, 101}, {kStitchSgnShapeRght2, 102},
    {kStitchSgnShapeRght3, 103}, {kStitchSgnShapeRght4, 104}, {kStitchSgnShapeRght5, 65},
    {kStitchSgnShapeRght6, 66},  {kStitchSgnShapeRght7, 67},  {kStitchSgnVcllrLeft1, 101},
    {kStitchSgnVcllrLeft2, 102}, {kStitchSgnVcllrLeft3, 103}, {kStitchSgnVcllrLeft4, 104},
    {kStitchSgnVcllrLeft5, 65},  {kStitchSgnVcllrLeft6, 66},  {kStitchSgnVcllrLeft7, 67},
    {kStitchSgnVcllrRght1, 71},  {kStitchSgnVcllrRght2, 72},  {kStitchSgnVcllrRght3, 73},
    {kStitchSgnVcllrRght4, 74},  {kStitchSgnVcllrRght5, 75},  {kStitchSgnVcllrRght6, 76},
    {kStitchSgnVcllrRght7, 77},  {kStitchSgnLeftBian, 71},    {kStitchSgnRghtBian, 101},
};

// Ranges of codes whose images are a shifted range of the same length; both directions.
struct SgnCodeShift {
    uint8_t first;
    uint8_t last;
    uint8_t image;  // the image of `first`
};
// Every range is listed together with its inverse, so mirroring twice gives the first code back; a
// new range needs both rows. No two ranges overlap, so their order is free.
constexpr SgnCodeShift kSgnCodeShifts[] = {
    {61, 67, 81},   {71, 77, 91},   {81, 87, 61},   {91, 97, 71},   {88, 89, 105},
    {105, 106, 88}, {98, 99, 107},  {107, 108, 98}, {101, 101, 109}, {109, 109, 101},
    {102, 104, 113}, {113, 115, 102},
};

}  // namespace

std::span<const StitchSgnField> StitchSgnFields() { return kStitchSgnFields; }

uint8_t MirrorSgnCode(uint8_t code) {
    for (const SgnCodeShift& shift : kSgnCodeShifts) {
        // Code 73 lies in 71-77 and becomes 91 + 2 = 93.
        if (code >= shift.first && code <= shift.last)
            return static_cast<uint8_t>(shift.image + (code - shift.first));
    }
    return code;
}

}  // namespace korvane
