/*
 * Turns racking codes into panel text, into dialog choices and back, and into tick positions for
 * the ruler. All of them split the same 16-bit code into nibbles; only RackingText also looks at
 * the upper half.
 */
#include "stovik/core/racking.h"

namespace stovik {
namespace {

constexpr int kRight = 0x8;
constexpr int kLeft = 0xC;
constexpr int kSMark = 0x4;

void AppendRacking(std::string& text, int r) {
    const int direction = (r >> 12) & 0xF;
    if (direction == kRight) text += 'R';
    if (direction == kLeft) text += 'L';
    text += std::to_string(r & 0xF);
    switch ((r >> 8) & 0xF) {
        case 1: text += '*'; break;
        case 2: text += '+'; break;
        case 4: text += '-'; break;
        case 8: text += '#'; break;
        default: break;
    }
    if (((r >> 4) & 0xF) == kSMark) text += 'S';
}

}  // namespace

std::string RackingText(int value) {
    // Unsigned, so that a second racking with its top bit set shifts down without sign bits.
    // 0xC0018102 gives "R2*" from the low half and "L1" from the high half.
    const auto v = static_cast<unsigned>(value);
    std::string text;
    AppendRacking(text, static_cast<int>(v & 0xFFFF));
    if ((v >> 28) != 0) AppendRacking(text, static_cast<int>(v >> 16));
    return text;
}

RockChoice RockChoiceOf(int value) {
    RockChoice c;
    c.needles = value & 0xF;
    c.left = (value & 0xF000) >= 0xB000;
    switch (value & 0xF00) {
        case 0x100: c.special = 1; break;
        case 0x200: c.special = 2; break;
        case 0x400: c.special = 3; break;
        case 0x800: c.special = 4; break;
        default: c.special = 0; break;
    }
    return c;
}

int RockValue(const RockChoice& choice) {
    int value = choice.left ? 0xC000 : 0x8000;
    // Choices 1 to 4 become bits 8 to 11: choice 3 sets 1 << 10, which is 0x400, the code
    // RockChoiceOf reads back as 3.
    if (choice.special >= 1 && choice.special <= 4) value |= 1 << (choice.special + 7);
    if (choice.needles >= 1 && choice.needles <= 15) value += choice.needles;
    return value;
}

RackingRuler LayOutRackingRuler(int w, int h, int racking, bool transferShown) {
    RackingRuler ruler;
    ruler.x0 = (w - 320) / 2;
    for (int i = 0; i <= 64; ++i) {
        const int top = i == 32 ? 3 : (i % 2 != 0 ? 10 : 6);
        ruler.upper.push_back({ruler.x0 + 5 * i, 15, top, i == 32});
    }

    int m = racking & 0xF;
    if ((racking & 0xF000) == (kLeft << 12)) m = -m;
    int a = 0;
    if ((racking & 0xF00) == 0x100)
        a = 5;
    else if ((racking & 0xF00) == 0x200)
        a = 7;
    else if (m != 0 || transferShown)
        a = 5;
    // With a = 5 and no needles the mark lies on the centre tick, x0 + 160. For w = 400, x0 is 40,
    // so 0x8002 puts it at 220 and 0xC002 at 180.
    const int x = ruler.x0 + a + 10 * m + 155;
    ruler.mark = {x, h - 16, h - 4, true};

    bool first = true;
    // Ticks go outwards from the mark, alternately short and long, and stop at the ends of the
    // upper scale.
    for (int t = x + 5; t < ruler.x0 + 325; t += 5, first = !first)
        ruler.lower.push_back({t, h - 16, first ? h - 11 : h - 7, false});
    first = true;
    for (int t = x - 5; t >= ruler.x0; t -= 5, first = !first)
        ruler.lower.push_back({t, h - 16, first ? h - 10 : h - 7, false});
    return ruler;
}

}  // namespace stovik
