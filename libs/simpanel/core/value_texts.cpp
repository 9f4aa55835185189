#include "libs/simpanel/core/value_texts.h"

namespace simpanel {
namespace {

using zt::RGB;

// The colour takes effect only with a non-empty text, so the 0 in the blank entries is never shown
// as black.
struct ActionFace {
    const char* text;
    zt::COLORREF colour;
};

constexpr zt::COLORREF kKnit = RGB(0, 255, 0);
constexpr zt::COLORREF kTransfer = RGB(255, 100, 0);
constexpr zt::COLORREF kHalf = RGB(100, 255, 100);
constexpr zt::COLORREF kTuck = RGB(0, 255, 100);
constexpr zt::COLORREF kReceive = RGB(100, 255, 0);
constexpr zt::COLORREF kCoarse = RGB(100, 0, 255);
constexpr zt::COLORREF kGather = RGB(255, 100, 100);
constexpr zt::COLORREF kTuckTwice = RGB(255, 0, 100);
constexpr zt::COLORREF kReceiveTwice = RGB(0, 100, 255);

// Display codes 0-15; an empty text shows nothing on the face colour.
constexpr ActionFace kStitch[16] = {
    {"", 0},
    {"编织", kKnit},
    {"编织", kKnit},
    {"翻针", kTransfer},
    {"翻针", kTransfer},
    {"编织", kKnit},
    {"", 0},
    {"编织", kKnit},
    {"", 0},
    {"挑半目", kHalf},
    {"", 0},
    {"", 0},
    {"", 0},
    {"编织", kKnit},
    {"", 0},
    {"翻针", kTransfer},
};
// The position is the display code, so entries must not be moved. One code reads differently in
// the two tables: 2 is "编织" in kStitch but "吊目" here, and only code 0 is blank in both.
constexpr ActionFace kTuckFaces[16] = {
    {"", 0},
    {"", 0},
    {"吊目", kTuck},
    {"", 0},
    {"接针", kReceive},
    {"接针", kReceive},
    {"吊目", kTuck},
    {"粗目", kCoarse},
    {"接针", kReceive},
    {"", 0},
    {"集", kGather},
    {"粗目", kCoarse},
    {"吊目二度", kTuckTwice},
    {"吊目二度", kTuckTwice},
    {"接针二度", kReceiveTwice},
    {"接针二度", kReceiveTwice},
};
// These two faces stand for every code from 16 up, one for each table.
constexpr ActionFace kStitchAbove{"挑半目", kHalf};
constexpr ActionFace kTuckAbove{"粗目", kCoarse};

ValueFace Action(const ActionFace (&table)[16], const ActionFace& above, int code) {
    // Negative codes fall back to entry 0, which is blank in both tables, so no code can index
    // outside the table.
    const ActionFace& f = code >= 16 ? above : table[code < 0 ? 0 : code];
    if (*f.text == '\0') return {};
    return {f.text, f.colour};
}

// A value of 0 keeps its text but gets no interior, so a number 0 shows "0" on the plain face.
// Negative values are coloured like positive ones.
ValueFace Marked(std::string text, int value, zt::COLORREF colour) {
    ValueFace face{std::move(text), std::nullopt};
    if (value != 0) face.interior = colour;
    return face;
}

std::string CarrierSetText(int value) {
    std::string text;
    // Bits 0-3 become the digits 1-4 in rising order: value 5 gives "13". Higher bits add no
    // digit, yet Marked still colours the face: value 16 is an empty text on a coloured interior.
    for (int bit = 0; bit < 4; ++bit)
        if ((value >> bit) & 1) text += static_cast<char>('1' + bit);
    return text;
}

}  // namespace

ValueFace FaceOf(int kind, int value, RackingForm rackingText) {
    switch (kind) {
        case kDisplayNumber:
        case kNumber:
        case kNumberWithLookup: return Marked(std::to_string(value), value, RGB(0, 255, 255));
        case kStitchAction: return Action(kStitch, kStitchAbove, value);
        case kTuckAction: return Action(kTuckFaces, kTuckAbove, value);
        case kCarrierSet: return Marked(CarrierSetText(value), value, RGB(0, 100, 255));
        // The caller's formatter runs for value 0 too, so it must accept 0 and supply the text for
        // it.
        case kRacking: return Marked(rackingText(value), value, RGB(0, 100, 255));
        case kBracketedNumber:
            return Marked("(" + std::to_string(value) + ")", value, RGB(100, 100, 255));
        default: return {};
    }
}

}  // namespace simpanel
