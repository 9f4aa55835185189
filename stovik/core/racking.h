#pragma once

#include <string>
#include <vector>

// The racking code of a control row as the machine panel shows and edits it. The low
// 16 bits hold one racking: bits 12-15 the direction (8 right, 0xC left), bits 8-11 a
// special position (1 "*", 2 "+", 4 "-", 8 "#"), bits 4-7 equal to 4 the "S" mark, bits
// 0-3 the number of needles. The high 16 bits may hold a second racking coded alike.
namespace stovik {

// "R"/"L", the needle count, the special sign and "S" of the first racking, then those
// of the second when its direction nibble is set. Value 0 reads "0".
std::string RackingText(int value);

// The choices of the racking dialog: needle count 0-15, the direction and the special
// position (0 none, 1 "*", 2 "+", 3 "-", 4 "#").
struct RockChoice {
    int needles = 0;
    bool left = false;
    int special = 0;
};

// What the dialog checks when it opens on a value.
RockChoice RockChoiceOf(int value);
// The value the dialog gives back. The "S" mark and a second racking are not kept.
int RockValue(const RockChoice& choice);

// The racking ruler of a client area w × h: an upper scale of 65 ticks 5 px apart
// around a centre tick, and a lower scale shifted by the racking (one needle = 10 px).
struct RackingRuler {
    struct Tick {
        int x = 0;
        int y0 = 0;  // from this y ...
        int y1 = 0;  // ... to this one
        bool red = false;
    };
    int x0 = 0;  // the upper scale's first tick
    std::vector<Tick> upper;
    Tick mark;  // the lower scale's mark (red)
    std::vector<Tick> lower;

    int CentreX() const { return x0 + 160; }
};

// transferShown: a stitch button of column 1 or 2 shows a transfer (code 3 or 4).
RackingRuler LayOutRackingRuler(int w, int h, int racking, bool transferShown);

}  // namespace stovik
