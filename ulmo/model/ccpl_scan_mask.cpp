/*
 * Picks, counts and combines carriers held as bits of a 16-bit mask. A single carrier comes out
 * either as a number from 1 or as a one-bit mask, and the scans over arrays of masks or plans take
 * 1-based positions.
 */
#include <algorithm>
#include <bit>

#include "platform/win/byte_order.h"
#include "ulmo/model/ccpl.h"

// Arithmetic on 16-bit carrier masks (bit n-1 for carrier n).

int CCPL::GetColorNum(uint16_t mask) { return std::popcount(mask); }

uint16_t CCPL::GetMinMask(uint16_t mask) { return static_cast<uint16_t>(mask & (~mask + 1u)); }

uint16_t CCPL::GetMaxMask(uint16_t mask) { return std::bit_floor(mask); }

// An empty mask gives 17, because countr_zero then counts all 16 bits; mask 0x000C gives 3.
int CCPL::GetMinIndex(uint16_t mask) { return std::countr_zero(mask) + 1; }

uint8_t CCPL::GetGauzeFromMask(uint16_t mask, int k) {
    if (k < 0) return 0;
    for (int carrier = 1; carrier <= 16; ++carrier) {
        // k counts from 0 and drops only at carriers in the mask, as && skips k-- for the others:
        // mask 0x000B with k = 2 gives carrier 4.
        if ((mask & GetMaskFromGauze(carrier)) != 0 && k-- == 0) {
            return static_cast<uint8_t>(carrier);
        }
    }
    return 0;
}

uint16_t CCPL::GetLowerGauzeMask(uint8_t carrier, uint16_t mask) {
    if (carrier < 1 || carrier > 16) return 0;
    for (int c = carrier - 1; c >= 1; --c) {
        if ((mask & GetMaskFromGauze(c)) != 0) return GetMaskFromGauze(c);
    }
    // With nothing lower, the search wraps round to the highest carrier: in a mask of carriers 2,
    // 5 and 9, carrier 2 gives 9.
    for (int c = 16; c > carrier; --c) {
        if ((mask & GetMaskFromGauze(c)) != 0) return GetMaskFromGauze(c);
    }
    return GetMaskFromGauze(carrier);
}

uint16_t CCPL::GetPairMask(uint16_t mask, const uint8_t* pairs) {
    if (pairs == nullptr) return 0;
    uint16_t result = 0;
    for (int c = 1; c <= 16; ++c) {
        const int p = pairs[c - 1];
        if (p == c || p < 1 || p > 16) continue;
        // A pairing works both ways even when only one entry names it: with pairs[0] = 2, carrier
        // 1 yields 2 and carrier 2 yields 1.
        if ((mask & GetMaskFromGauze(c)) != 0) result |= GetMaskFromGauze(p);
        if ((mask & GetMaskFromGauze(p)) != 0) result |= GetMaskFromGauze(c);
    }
    return result;
}

uint16_t CCPL::GetTflwPairMask(uint16_t mask, const uint8_t* pairs) {
    if (pairs == nullptr) return 0;
    uint16_t result = 0;
    for (int c = 1; c <= 16; ++c) {
        // Unlike GetPairMask, this follows an entry one way only and keeps a carrier that is its
        // own partner.
        if ((mask & GetMaskFromGauze(c)) != 0) result |= GetMaskFromGauze(pairs[c - 1]);
    }
    return result;
}

int CCPL::GetMoreThanOneColor(const uint16_t* masks, int from, int to) {
    if (masks == nullptr) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (GetColorNum(masks[i - 1]) > 1) return i;
    }
    return 0;
}

int CCPL::GetFewColors(const uint16_t* masks, int from, int to) {
    if (masks == nullptr) return 0;
    int best = 0;
    // 17 is above the highest count of a 16-bit mask, so the first mask with two or more carriers
    // is taken; a tie keeps the earlier position.
    int bestCount = 17;
    for (int i = std::max(from, 1); i <= to; ++i) {
        const int count = GetColorNum(masks[i - 1]);
        if (count > 1 && count < bestCount) {
            best = i;
            bestCount = count;
        }
    }
    return best;
}

uint16_t CCPL::GetGauzeMaskFromGauzeVct(const std::vector<tagSUOGU>& sections) {
    uint16_t mask = 0;
    for (const tagSUOGU& section : sections) mask |= GetMaskFromGauze(section.bValue);
    return mask;
}

int CCPL::IsGauzeUsed(const tagGAUZEINFO* plans, int from, int to, uint8_t carrier) {
    const uint16_t bit = GetMaskFromGauze(carrier);
    if (plans == nullptr || bit == 0) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if ((plans[i - 1].wGauzeMask & bit) != 0) return 1;
    }
    return 0;
}

uint8_t CCPL::ShiftBit(uint8_t value) { return zt::ReverseBits(value); }
