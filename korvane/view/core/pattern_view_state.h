#pragma once

#include <cstdint>

#include "platform/win/types.h"

// The pattern view's own numbers that are not windows or buffers, with their values
// after construction. The cell size is the document's; the selection box, draw tool,
// working copy and snapshot slots are objects of their own.
namespace korvane {

// Bits of the blink word.
inline constexpr uint32_t kBlinkLocatedMask = 0x1F;  // bits 0-4: located-cell blink count
inline constexpr int kBlinkPhaseShift = 5;           // bits 5-6: code-blink phase
inline constexpr uint32_t kBlinkPhaseMask = 0x3u << kBlinkPhaseShift;

struct PatternViewState {
    bool initialised = false;  // the initial update has run
    // Scroll position in pixels; each paint clamps it.
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    // Rows a simulation program asked to be shown, and the blink count of the band.
    int32_t highlightFirst = 0;
    int32_t highlightLast = 0;
    int32_t highlightBlink = 0;
    zt::POINT anchorOffset{0, 0};
    uint8_t currentLayer = 0;     // 0 pattern, 1 structure or intarsia, 2 density map
    bool carrierOverlay = false;  // layer 0 shows the carrier overlay
    bool idle = true;             // false while a tool action is pending (the working copy shows)
    bool grabbed = false;         // the press of a block tool lay inside the box
    uint8_t grabHandle = 0;       // the box handle (CSelectBox::kHit*) the stretch grabbed
    bool stamping = false;
    zt::POINT currentCell{0, 0};
    zt::POINT previousCell{0, 0};
    zt::POINT mouse{0, 0};  // last client pixel of the pointer
    zt::POINT pieceDrag{0, 0};  // the origin of the piece tools 26 and 39 carry
    zt::POINT rightPressPoint{0, 0};
    zt::POINT panPoint{0, 0};
    zt::POINT repeatPoint{0, 0};  // batched row or column insert/delete
    zt::POINT textFrame[2]{{0, 0}, {0, 0}};
    zt::POINT curvePoints[3]{{-1, -1}, {-1, -1}, {-1, -1}};
    float centreColumn = 0.0f;  // W / 2 after the initial update
    uint32_t blinkWord = 0;
    zt::POINT locatedCell{-1, -1};
    zt::POINT lastPaintedScroll{-1, -1};  // scroll at the end of the previous paint
    uint16_t repeatCount = 0;             // clicks of a batched row or column insert/delete
};

}  // namespace korvane
