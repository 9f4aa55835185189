#pragma once

#include <cstdint>
#include <initializer_list>

// Code classes shared by the engine's row tests.

namespace ulmo {

// 0, 15, 17, 100, 110, 120-185 and 238-243: codes that never make a stitch, whatever
// their action-step record says.
bool IsNonKnitCode(uint8_t code);

// A stitch that the cancel-knitting flag of a row leaves out: a code outside the
// non-knitting codes whose step-1 action knits and which also transfers or racks.
bool IsCancelledKnit(uint8_t code, const uint8_t (*actStep)[5]);

// 1 when the byte is one of the listed values.
inline bool IsOneOf(uint8_t value, std::initializer_list<uint8_t> set) {
    for (uint8_t s : set) {
        if (value == s) return true;
    }
    return false;
}

}  // namespace ulmo
