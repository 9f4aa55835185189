/*
 * Sorts colour codes by the bed they knit on and converts between a code and its carrier number.
 * Each bed has its own range of codes in carrier order, so subtracting the range's base gives the
 * carrier and adding another base moves it to another bed. Codes outside the ranges give 0.
 */
#include "ulmo/model/ccpl.h"
#include "ulmo/model/code_range.h"

namespace {

bool IsFrntYarnColor(uint8_t code) { return ulmo::InRange(code, 161, 176); }
bool IsBackYarnColor(uint8_t code) { return ulmo::InRange(code, 141, 156); }
bool IsFullYarnColor(uint8_t code) { return ulmo::InRange(code, 121, 136); }
// Air-layer carrier colours exist only for the carrier tests; the action-step table
// gives the same codes stitches of their own.
bool IsAirYarnColor(uint8_t code) { return ulmo::InRange(code, 241, 255); }

}  // namespace

int CCPL::IsFrntKnitColor(uint8_t code) {
    return code == 1 || code == 8 || IsFrntYarnColor(code) ? 1 : 0;
}

int CCPL::IsBackKnitColor(uint8_t code, int flag) {
    // These three codes count whatever the flag is; a non-zero flag shuts out only the carrier
    // colours 141-156.
    if (code == 2 || code == 5 || code == 9) return 1;
    return flag == 0 && IsBackYarnColor(code) ? 1 : 0;
}

int CCPL::IsFullKnitColor(uint8_t code) {
    return code == 3 || code == 10 || IsFullYarnColor(code) || IsAirYarnColor(code) ? 1 : 0;
}

uint8_t CCPL::GetGauzeFromYarnColor(uint8_t code) {
    if (IsFrntYarnColor(code)) return static_cast<uint8_t>(code - 160);
    if (IsBackYarnColor(code)) return static_cast<uint8_t>(code - 140);
    if (IsFullYarnColor(code)) return static_cast<uint8_t>(code - 120);
    // 241 gives carrier 1 and 255 gives 15, so this range has no code for carrier 16.
    if (IsAirYarnColor(code)) return static_cast<uint8_t>(code - 240);
    return 0;
}

uint8_t CCPL::GetKnitFromYarnColor(uint8_t code) {
    if (IsFrntYarnColor(code)) return 8;
    if (IsBackYarnColor(code)) return 9;
    if (IsFullYarnColor(code)) return 10;
    return 0;
}

uint8_t CCPL::GetYarnColor4KnitGauze(uint8_t code, int bed) {
    // Only the three ranges of 16 carriers; the air-layer colours have no other-bed form.
    if (!IsFrntYarnColor(code) && !IsBackYarnColor(code) && !IsFullYarnColor(code)) return 0;
    const int carrier = GetGauzeFromYarnColor(code);
    // Code 165 is carrier 5, so bed 2 gives 145; a bed other than 1 or 2 gives the full-knit code,
    // here 125.
    const int base = bed == 1 ? 160 : bed == 2 ? 140 : 120;
    return static_cast<uint8_t>(base + carrier);
}

uint16_t CCPL::GetGauzeMask(uint8_t code) { return GetMaskFromGauze(GetGauzeFromYarnColor(code)); }
