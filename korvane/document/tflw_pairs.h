#pragma once

#include <array>
#include <cstdint>

// What the jacquard carrier dialog ("提花纱嘴设置") shows of the carrier lock and pair
// tables, and the rule that keeps its sixteen pair choices a set of pairs.
namespace korvane {

inline constexpr int kTflwCarriers = 16;

// A stored lock as the dialog shows it: 0-2, anything else (a damaged file) 0.
uint8_t TflwLockShown(uint8_t stored);

// The pair choices, one per carrier 1-16: the partner shown (0 none, else 1-16) and
// whether its choice is open. Of a pair, the first carrier keeps the open choice and
// the partner's is closed, showing the first carrier.
class TflwPairChoices {
public:
    // Opening on a pair table: a value outside 0-16 shows 0. Carrier by carrier from 1,
    // an open choice whose partner is neither 0 nor itself closes the partner's choice.
    explicit TflwPairChoices(const std::array<uint8_t, kTflwCarriers>& pairs);

    // carrier 1-16.
    uint8_t Partner(int carrier) const { return partner_[carrier - 1]; }
    bool IsOpen(int carrier) const { return open_[carrier - 1]; }

    // The user chose `partner` (0-16) for `carrier` (1-16): the first other choice that
    // showed the carrier, then the first other one that shows the partner, are opened
    // and set to 0; a partner other than 0 and the carrier itself then shows the carrier
    // and is closed. Nothing for values out of range.
    void Choose(int carrier, uint8_t partner);

    // The sixteen choices, as the pair table stores them.
    const std::array<uint8_t, kTflwCarriers>& Table() const { return partner_; }

private:
    // The first choice other than `carrier` that shows `value`, as its carrier; 0 when none.
    int FindOther(int carrier, uint8_t value) const;

    std::array<uint8_t, kTflwCarriers> partner_{};
    std::array<bool, kTflwCarriers> open_{};
};

}  // namespace korvane
