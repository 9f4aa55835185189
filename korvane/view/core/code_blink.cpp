/*
 * Keeps two blinks in one word, a located count and a code phase, and prepares the data to show
 * them. TickBlink advances the count while it is not 0 and touches the phase only otherwise;
 * StartCodeBlink refuses to start while either is running. MarkShoeCode sets the table entries
 * that ShowMarkedCodes later reads.
 */
#include "korvane/view/core/code_blink.h"

#include "korvane/view/core/pattern_view_state.h"

namespace korvane {
namespace {

constexpr uint32_t kBlinkBits = kBlinkLocatedMask | kBlinkPhaseMask;
constexpr uint8_t kFirstShoeCode = 100;
constexpr uint8_t kLastShoeCode = 253;
constexpr uint8_t kMarked = 255;
constexpr uint8_t kMarkedShownAs = 10;

uint32_t WithPhase(uint32_t blinkWord, uint32_t phase) {
    return (blinkWord & ~kBlinkPhaseMask) | ((phase << kBlinkPhaseShift) & kBlinkPhaseMask);
}

}  // namespace

uint32_t CodeBlinkPhase(uint32_t blinkWord) { return (blinkWord & kBlinkPhaseMask) >> kBlinkPhaseShift; }

BlinkTick TickBlink(uint32_t blinkWord) {
    BlinkTick tick{blinkWord, false, false};
    const uint32_t count = blinkWord & kBlinkLocatedMask;
    if (count != 0) {
        uint32_t next = (count + 1) % 32;
        if (next > kLastLocatedBlink) {
            next = 0;
            tick.stopTimer = true;
        }
        tick.blinkWord = (blinkWord & ~kBlinkLocatedMask) | next;
        tick.repaint = true;
    } else if (CodeBlinkPhase(blinkWord) != 0) {
        // The phase alternates between 2 and 1 and never returns to 0 here, so ticks alone do not
        // end a code blink.
        tick.blinkWord = WithPhase(blinkWord, CodeBlinkPhase(blinkWord) == 2 ? 1 : 2);
        tick.repaint = true;
    }
    return tick;
}

bool MarkShoeCode(std::array<uint8_t, 256>& shoeCodes, uint8_t code) {
    if (code < kFirstShoeCode || code > kLastShoeCode) return false;
    shoeCodes[code] = kMarked;
    return true;
}

bool StartCodeBlink(uint32_t& blinkWord) {
    if ((blinkWord & kBlinkBits) != 0) return false;
    blinkWord = WithPhase(blinkWord, 2);
    return true;
}

// Works on a copy, so the plane keeps its codes; the caller must pass at least size readable
// bytes.
std::vector<uint8_t> ShowMarkedCodes(const uint8_t* plane, size_t size, const std::array<uint8_t, 256>& shoeCodes) {
    std::vector<uint8_t> shown(plane, plane + size);
    for (uint8_t& code : shown)
        if (shoeCodes[code] == kMarked) code = kMarkedShownAs;
    return shown;
}

}  // namespace korvane
