#pragma once

#include <optional>
#include <string>

#include "platform/win/types.h"

// What a value button of the machine panel shows: its text and the colour of its
// interior, by the button's kind.
namespace simpanel {

enum ValueKind : int {
    kDisplayNumber = 0,
    kNumber = 1,
    kStitchAction = 2,
    kTuckAction = 4,
    kCarrierSet = 7,
    kRacking = 8,
    kBracketedNumber = 16,
    kNumberWithLookup = 32,
};

struct ValueFace {
    std::string text;                      // empty: no text
    std::optional<zt::COLORREF> interior;  // none: the button-face colour
};

// How a program writes a racking value; the simulation and the viewer each have their own
// form of it.
using RackingForm = std::string (*)(int value);

ValueFace FaceOf(int kind, int value, RackingForm rackingText);

}  // namespace simpanel
