#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The pattern view's blinking on its timer 4096: the located cell (blink count, bits
// 0-4 of the blink word) and the marked shoe codes (phase, bits 5-6: 0 off, 1 normal,
// 2 the marked codes shown as code 10).
namespace korvane {

inline constexpr uint32_t kBlinkTimer = 4096;
inline constexpr uint32_t kBlinkTimerMs = 1000;
inline constexpr int kLastLocatedBlink = 20;

// Phase of the blink word.
uint32_t CodeBlinkPhase(uint32_t blinkWord);

struct BlinkTick {
    uint32_t blinkWord = 0;
    bool stopTimer = false;
    bool repaint = false;
};

// One tick: a located-cell count that runs goes up by one and ends (0, timer stopped)
// past 20; without one a code-blink phase alternates, 2 to 1 and anything else to 2.
BlinkTick TickBlink(uint32_t blinkWord);

// Tool 41 on a cell holding `code`: codes 100-253 get 255 in the shoe-code table; false
// for the others.
bool MarkShoeCode(std::array<uint8_t, 256>& shoeCodes, uint8_t code);

// Starts the code blink at phase 2 unless the word blinks already; true when it did
// (the timer is then to be started).
bool StartCodeBlink(uint32_t& blinkWord);

// What the view shows of a plane in phase 2: every code marked 255 in the shoe-code
// table as code 10.
std::vector<uint8_t> ShowMarkedCodes(const uint8_t* plane, size_t size, const std::array<uint8_t, 256>& shoeCodes);

}  // namespace korvane
