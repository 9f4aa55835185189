/*
 * Draws sheets of 16 × 16 cells, one cell for each code, showing either a knitting symbol or the
 * code's number. For symbols the work runs in two steps: a code is first turned into a Symbol, a
 * description without any pixel positions, and PaintSymbol then picks a layout and draws it
 * through a CellPainter. The positions come from a Geometry, so the same description serves both
 * cell sizes. Number sheets skip the description and write digits straight into the cell.
 * MakeSymbolSheet drives it all and leaves cell 0 white.
 */
#include "libs/draw/symbol_sheets.h"

#include <string>

#include "libs/draw/font5x7.h"
#include "libs/draw/primitives.h"

namespace draw {
namespace {

// Shapes that MarkAt can draw at several radii; a mark has no size of its own.
enum class Mark {
    kNone,
    kDot,
    kRing,
    kDotRing,
    kV,
    kInvV,
    kDiamond,
    kCross,
    kBar,
    kSquare,
    kBox,
    kBoxDot
};

// Named by where the tip points on the screen, with y growing downwards.
enum class Arrow { kNone, kDown, kUp, kDownLeft, kDownRight, kUpLeft, kUpRight, kLeft, kRight };

// What one cell shows. If framed is set, only the label is used besides it. Otherwise an arrow or
// a non-empty label selects the layout with small marks on top, and there an arrow takes the place
// of second, so a symbol with both would lose its second mark.
struct Symbol {
    Mark main = Mark::kNone;
    Mark second = Mark::kNone;  // below main when alone, else top right
    Arrow arrow = Arrow::kNone;
    bool returns = false;     // the loop is transferred back: heads at both ends
    bool fake = false;        // a fake transfer: dotted arrow
    bool arrowFirst = false;  // the transfer comes before the knitting: arrow left of the mark
    bool framed = false;      // markers and user colours
    std::string label;
};

// Without arrow and label, PaintSymbol draws these marks large: one centred, or two stacked.
Symbol Plain(Mark main, Mark second = Mark::kNone) {
    return Symbol{.main = main, .second = second, .label = {}};
}

// Leaves second unset, because the arrow takes its place in the top row.
Symbol Transfer(Mark main, Arrow arrow, std::string label = {}, bool returns = false) {
    return Symbol{.main = main, .arrow = arrow, .returns = returns, .label = std::move(label)};
}

Symbol Framed(std::string label) { return Symbol{.framed = true, .label = std::move(label)}; }

// A label alone already forces the small marks, so second ends up at the top right here, not below
// main.
Symbol Labelled(Mark main, Mark second, std::string label) {
    return Symbol{.main = main, .second = second, .label = std::move(label)};
}

// Only the shaft is dotted; the head stays solid, and returns stays false, so there is one head.
Symbol Fake(Mark main, Arrow arrow, std::string label = {}) {
    return Symbol{.main = main, .arrow = arrow, .fake = true, .label = std::move(label)};
}

// Carriers 9-16 are shown as 11-18.
std::string ShownCarrier(int carrier) {
    // 8 stays 8, 9 becomes 11 and 16 becomes 18, so the labels 9 and 10 are not used for carriers.
    return std::to_string(carrier <= 8 ? carrier : carrier + 2);
}

// Codes 20-119: knitting with transfers. The tens give the bed that knits
// and the transfers, the units the racking.
Symbol TransferSymbol(int code) {
    // Code 23 splits into tens 2 and units 3: a dot with a down-left arrow and the label 3. Code
    // 20 has units 0 and gets a straight down arrow without label.
    const int tens = code / 10, units = code % 10;
    const std::string shift = std::to_string(units);
    // Codes that break the tens and units scheme are taken out first. Together with the three
    // ranges after this switch they cover all of 100 to 119, so only tens 2 to 9 reach the second
    // switch.
    switch (code) {
        case 28: return Transfer(Mark::kDot, Arrow::kDown, "C1");
        case 29: return Transfer(Mark::kDot, Arrow::kUp, "C1");
        case 38: return Transfer(Mark::kRing, Arrow::kDown, "C1");
        case 39: return Transfer(Mark::kRing, Arrow::kUp, "C1");
        case 48: return Transfer(Mark::kDot, Arrow::kDown, "C2");
        case 49: return Transfer(Mark::kDot, Arrow::kUp, "C2");
        case 58: return Transfer(Mark::kRing, Arrow::kDown, "C2");
        case 59: return Transfer(Mark::kRing, Arrow::kUp, "C2");
        case 68: return Transfer(Mark::kDotRing, Arrow::kDown);
        case 69: return Transfer(Mark::kDotRing, Arrow::kUp);
        case 70: {
            // Transfer has no argument for the order, so arrowFirst is set on its result.
            Symbol s = Transfer(Mark::kDot, Arrow::kUp);
            s.arrowFirst = true;
            return s;
        }
        case 78: {
            Symbol s = Transfer(Mark::kDotRing, Arrow::kDown);
            s.arrowFirst = true;
            return s;
        }
        case 79: {
            Symbol s = Transfer(Mark::kDotRing, Arrow::kUp);
            s.arrowFirst = true;
            return s;
        }
        case 88:
        // 88 and 89 are labelled 1 and 2; 98 and 99 below carry the same symbol on with 3 and 4.
        case 89: return Transfer(Mark::kDot, Arrow::kDownRight, std::to_string(code - 87), true);
        case 90: {
            Symbol s = Transfer(Mark::kRing, Arrow::kDown);
            s.arrowFirst = true;
            return s;
        }
        case 98:
        case 99: return Transfer(Mark::kDot, Arrow::kDownRight, std::to_string(code - 95), true);
        case 100: return Transfer(Mark::kNone, Arrow::kDown);
        case 109: return Transfer(Mark::kRing, Arrow::kUpLeft, "1", true);
        case 110: return Transfer(Mark::kNone, Arrow::kUp);
        case 111: return Labelled(Mark::kDot, Mark::kNone, "+");
        case 112: return Labelled(Mark::kRing, Mark::kNone, "+");
        case 116: return Transfer(Mark::kDot, Arrow::kUpLeft, "+1");
        case 117: return Transfer(Mark::kDot, Arrow::kUpRight, "+1");
        case 118: return Transfer(Mark::kRing, Arrow::kDownRight, "+1");
        case 119: return Transfer(Mark::kRing, Arrow::kDownLeft, "+1");
        default: break;
    }
    // Here the label counts from the start of the range, not from the units: 101 to 104 give 1 to
    // 4, and so do 105 to 108 below.
    if (code >= 101 && code <= 104)
        return Transfer(Mark::kDot, Arrow::kDownLeft, std::to_string(code - 100), true);
    if (code >= 105 && code <= 108)
        return Transfer(Mark::kRing, Arrow::kUpRight, std::to_string(code - 104), true);
    // Continues code 109, which has the label 1: 113 to 115 give 2 to 4.
    if (code >= 113 && code <= 115)
        return Transfer(Mark::kRing, Arrow::kUpLeft, std::to_string(code - 111), true);
    // Tens 2-5 knit and transfer once, 6-9 transfer and bring the loop back;
    // the slant follows the racked transfer.
    const bool racked = units != 0;
    // A racked transfer gets a slanted arrow and its racking as label; with racking 0 the arrow is
    // vertical and the label empty.
    switch (tens) {
        case 2:
            return Transfer(Mark::kDot, racked ? Arrow::kDownLeft : Arrow::kDown,
                            racked ? shift : "");
        case 3:
            return Transfer(Mark::kDot, racked ? Arrow::kDownRight : Arrow::kUp,
                            racked ? shift : "");
        case 4:
            return Transfer(Mark::kRing, racked ? Arrow::kUpLeft : Arrow::kUp, racked ? shift : "");
        case 5:
            return Transfer(Mark::kRing, racked ? Arrow::kUpRight : Arrow::kDown,
                            racked ? shift : "");
        case 6:
            return Transfer(Mark::kDot, racked ? Arrow::kUpLeft : Arrow::kDown, racked ? shift : "",
                            true);
        // No test for racking 0 is needed: 70 was returned above, so the units are 1 to 7 here.
        // The default below is likewise reached only by 91 to 97.
        case 7: return Transfer(Mark::kDot, Arrow::kUpRight, shift, true);
        case 8:
            return Transfer(Mark::kRing, racked ? Arrow::kDownLeft : Arrow::kUp,
                            racked ? shift : "", true);
        default: return Transfer(Mark::kRing, Arrow::kDownRight, shift, true);
    }
}

// Expects a code from 0 to 255. The tests run from the lowest codes up, and the final switch picks
// up the single codes that lie between the ranges. Its default stands for 255 alone, so a code
// dropped from a range or a case would silently be drawn as 255.
Symbol StitchSymbol(int code) {
    // Indexed by the code itself, so the order of the entries matters. The table is built on the
    // first call and callers get copies.
    static const Symbol kBasic[20] = {
        Symbol{},                                   // 0: empty
        Plain(Mark::kDot),                          // front knit
        Plain(Mark::kRing),                         // back knit
        Plain(Mark::kDotRing),                      // both beds
        Plain(Mark::kV),                            // front tuck
        Plain(Mark::kInvV),                         // back tuck
        Plain(Mark::kDot, Mark::kInvV),             // front knit, back tuck
        Plain(Mark::kRing, Mark::kV),               // back knit, front tuck
        Plain(Mark::kDot, Mark::kBar),              // front knit without link
        Plain(Mark::kRing, Mark::kBar),             // back knit without link
        Plain(Mark::kDotRing, Mark::kBar),          // both beds without link
        Plain(Mark::kSquare),                       // coarse front
        Plain(Mark::kBox),                          // coarse back
        Plain(Mark::kBoxDot),                       // coarse both
        Plain(Mark::kDiamond),                      // tuck both
        Plain(Mark::kCross),                        // drop front
        Plain(Mark::kBar),                          // no selection front
        Plain(Mark::kRing, Mark::kCross),           // drop back
        Transfer(Mark::kNone, Arrow::kDown, "C1"),  // cables
        Transfer(Mark::kNone, Arrow::kDown, "C2"),
    };
    // A negative code would pass this test and read before the table.
    if (code < 20) return kBasic[code];
    if (code < 120) return TransferSymbol(code);
    // Three runs of 16 carriers, told apart by their mark. Code 129 is carrier 9 and is therefore
    // labelled 11.
    if (code >= 121 && code <= 136)
        return Labelled(Mark::kDotRing, Mark::kNone, ShownCarrier(code - 120));
    if (code >= 141 && code <= 156)
        return Labelled(Mark::kRing, Mark::kNone, ShownCarrier(code - 140));
    if (code >= 161 && code <= 176)
        return Labelled(Mark::kDot, Mark::kNone, ShownCarrier(code - 160));
    // Four runs for rackings 8 to 16: 188 gives 8 and 196 gives 16. Mark and arrow repeat those of
    // the codes 21-27, 31-37, 41-47 and 51-57, whose units stop at racking 7.
    if (code >= 188 && code <= 196)
        return Transfer(Mark::kDot, Arrow::kDownLeft, std::to_string(code - 180));
    if (code >= 198 && code <= 206)
        return Transfer(Mark::kDot, Arrow::kDownRight, std::to_string(code - 190));
    if (code >= 208 && code <= 216)
        return Transfer(Mark::kRing, Arrow::kUpLeft, std::to_string(code - 200));
    if (code >= 218 && code <= 226)
        return Transfer(Mark::kRing, Arrow::kUpRight, std::to_string(code - 210));
    switch (code) {
        case 120: return Framed("U");
        case 137:
        case 138:
        case 139:
        // 137 to 140 become U1 to U4, and 160 below adds U5. The cast is required because a braced
        // list does not accept the narrowing from int to char.
        case 140: return Framed(std::string{'U', static_cast<char>('0' + code - 136)});
        case 157: return Fake(Mark::kRing, Arrow::kUp);
        case 158: return Framed("B");
        case 159: return Framed("N");
        case 160: return Framed("U5");
        case 177: return Labelled(Mark::kDot, Mark::kNone, "P");
        case 178: return Labelled(Mark::kRing, Mark::kNone, "P");
        case 179: return Labelled(Mark::kDotRing, Mark::kNone, "P");
        case 180: return Framed("NF");
        case 181: return Framed("NB");
        case 182: return Framed("M");
        case 183: return Framed("#");
        case 184: return Plain(Mark::kDotRing, Mark::kCross);
        case 185: return Plain(Mark::kInvV, Mark::kCross);
        case 186: return Plain(Mark::kBar, Mark::kRing);
        case 187: return Labelled(Mark::kDot, Mark::kInvV, "T");
        case 197: return Fake(Mark::kDot, Arrow::kDown);
        case 207: return Plain(Mark::kSquare, Mark::kRing);
        case 217: return Plain(Mark::kDot, Mark::kBox);
        case 227:
        // 227 is labelled 1 and 228 is labelled 2; 231 and 232 below are numbered the same way.
        case 228: return Transfer(Mark::kDot, Arrow::kRight, std::to_string(code - 226));
        case 229: return Transfer(Mark::kDot, Arrow::kLeft, "1");
        case 230: return Transfer(Mark::kDotRing, Arrow::kRight, "1");
        case 231:
        case 232: return Transfer(Mark::kRing, Arrow::kLeft, std::to_string(code - 230));
        case 233: return Transfer(Mark::kRing, Arrow::kRight, "1");
        case 234: return Transfer(Mark::kDotRing, Arrow::kLeft, "1");
        case 235: return Fake(Mark::kNone, Arrow::kDown);
        case 236: return Fake(Mark::kNone, Arrow::kUp);
        case 237: return Framed("R1");
        case 238: return Framed("R2");
        case 239: return Framed("L1");
        case 240: return Framed("L2");
        case 241: return Framed("2R");
        case 242: return Framed("2L");
        case 243:
        case 249: return Framed("");
        case 244: return Labelled(Mark::kV, Mark::kNone, "2");
        case 245: return Labelled(Mark::kInvV, Mark::kNone, "2");
        case 246: return Labelled(Mark::kDot, Mark::kInvV, "2");
        case 247: return Labelled(Mark::kRing, Mark::kV, "2");
        case 248: return Labelled(Mark::kDiamond, Mark::kNone, "2");
        case 250: return Labelled(Mark::kCross, Mark::kRing, "P");
        case 251: return Labelled(Mark::kRing, Mark::kCross, "P");
        case 252: return Fake(Mark::kDotRing, Arrow::kUp);
        case 253: return Fake(Mark::kDotRing, Arrow::kDown);
        case 254: return Fake(Mark::kDot, Arrow::kUp, "2");
        default: return Fake(Mark::kRing, Arrow::kDown, "2");  // 255
    }
}

// The stitch symbols with some codes replaced. The replacements have to be tested before
// StitchSymbol is asked, since it has a symbol for these codes too; 193 to 199, for instance, fall
// through and look as on the stitch sheet.
Symbol ShoeSymbol(int code) {
    switch (code) {
        case 188: return Transfer(Mark::kNone, Arrow::kRight, "1");
        case 189: return Transfer(Mark::kNone, Arrow::kLeft, "1");
        case 190: return Transfer(Mark::kNone, Arrow::kDownRight, "1");
        case 191: return Transfer(Mark::kNone, Arrow::kDownLeft, "1");
        case 192: return Transfer(Mark::kNone, Arrow::kDown, "0");
        default: break;
    }
    // 200 to 220 are numbered 1 to 21.
    if (code >= 200 && code <= 220) return Framed(std::to_string(code - 199));  // module colours
    return StitchSymbol(code);
}

// Where the parts of a symbol go in its cell; the small sheet packs the same
// parts into 14 pixels.
struct Geometry {
    int size;          // side of the cell
    int centre;        // a lone mark: centre on both axes
    int radius;        // and its radius
    int upperY;        // two marks: centre of the upper one
    int lowerY;        // and of the lower one
    int smallRight;    // a small mark right of another: its centre
    int arrowX;        // the arrow's 7 × 7 box right of the mark
    int labelY;        // the racking or number below the mark and arrow
    int frame;         // the frame of markers and user colours from (frame, frame)
    int framedLabelY;  // the label inside it
};

// Stacked marks have radius 3, so the upper one takes rows 1 to 7 and the lower one rows 8 to 14.
// A small mark of radius 2 at column 3 ends at column 5, clear of the arrow box, which takes
// columns 8 to 14.
constexpr Geometry kLargeCell{.size = kSymbolSize,
                              .centre = 7,
                              .radius = 5,
                              .upperY = 4,
                              .lowerY = 11,
                              .smallRight = 11,
                              .arrowX = 8,
                              .labelY = 8,
                              .frame = 1,
                              .framedLabelY = 4};
// Nothing is left over between the parts: stacked marks take rows 0 to 6 and 7 to 13, the arrow
// box columns 7 to 13, and the label has rows 7 to 13. Moving one part by a pixel makes it touch
// another or leave the cell.
constexpr Geometry kSmallCell{.size = kSmallSymbolSize,
                              .centre = 6,
                              .radius = 4,
                              .upperY = 3,
                              .lowerY = 10,
                              .smallRight = 10,
                              .arrowX = 7,
                              .labelY = 7,
                              .frame = 0,
                              .framedLabelY = 3};

// Draws into one cell of the sheet; coordinates are the cell's own.
class CellPainter {
public:
    // Code 37 lands in column 5 of row 2. Drawing is clipped to the sheet but not to the cell, so
    // whatever is drawn has to fit the geometry or it spills into a neighbour. The geometry is
    // kept by reference and must outlive the painter.
    CellPainter(Raster& sheet, int code, const Geometry& geometry)
        : sheet_(sheet),
          geometry_(geometry),
          ox_((code % 16) * geometry.size),
          oy_((code / 16) * geometry.size) {}

    // A line with both end points.
    void Line(int x0, int y0, int x1, int y1, bool dotted = false) {
        Pen pen{.color = kSymbolInk};
        // One pixel on, one off: a shaft of 6 steps draws its pixels 0, 2 and 4.
        if (dotted) pen.dashOn = pen.dashOff = 1;
        DrawLine(sheet_, ox_ + x0, oy_ + y0, ox_ + x1, oy_ + y1, pen);
        // DrawLine leaves out the end point, so a solid line adds it here. A dotted shaft goes
        // without, as the arrow head drawn after it sets the tip.
        if (!dotted) sheet_.Set(ox_ + x1, oy_ + y1, kSymbolInk);
    }

    // Centres the mark on (cx, cy) and reaches at most r pixels to each side. Squares, boxes and
    // bars are therefore 2r + 1 wide: the centre pixel and r on either side.
    void MarkAt(Mark mark, int cx, int cy, int r) {
        const Pen pen{.color = kSymbolInk};
        switch (mark) {
            case Mark::kNone: break;
            case Mark::kDot:
                // The comparison counts as 1 when true: a dot of r 5 is filled with radius 4,
                // while one of r 2 keeps its full radius.
                FillEllipse(sheet_, ox_ + cx, oy_ + cy, r - (r > 2), r - (r > 2), kSymbolInk);
                break;
            case Mark::kRing: DrawEllipse(sheet_, ox_ + cx, oy_ + cy, r, r, pen); break;
            case Mark::kDotRing:
                DrawEllipse(sheet_, ox_ + cx, oy_ + cy, r, r, pen);
                // Integer division gives the inner dot radius 1 for r 3 to 5 and radius 0 for r 2.
                FillEllipse(sheet_, ox_ + cx, oy_ + cy, r / 3, r / 3, kSymbolInk);
                break;
            case Mark::kV:
                // Both strokes end in the same bottom pixel. Setting it twice does no harm, since
                // the pen copies its colour and does not XOR it.
                Line(cx - r, cy - r, cx, cy + r);
                Line(cx + r, cy - r, cx, cy + r);
                break;
            case Mark::kInvV:
                Line(cx - r, cy + r, cx, cy - r);
                Line(cx + r, cy + r, cx, cy - r);
                break;
            case Mark::kDiamond:
                Line(cx - r, cy, cx, cy - r);
                Line(cx, cy - r, cx + r, cy);
                Line(cx + r, cy, cx, cy + r);
                Line(cx, cy + r, cx - r, cy);
                break;
            case Mark::kCross:
                Line(cx - r, cy - r, cx + r, cy + r);
                Line(cx - r, cy + r, cx + r, cy - r);
                break;
            case Mark::kBar:
                // The bar is 11 × 2 pixels at r 5 but only one pixel high at r 2.
                FillRect(sheet_, ox_ + cx - r, oy_ + cy, 2 * r + 1, r > 2 ? 2 : 1, kSymbolInk);
                break;
            case Mark::kSquare:
                FillRect(sheet_, ox_ + cx - r, oy_ + cy - r, 2 * r + 1, 2 * r + 1, kSymbolInk);
                break;
            case Mark::kBox:
                DrawRect(sheet_, ox_ + cx - r, oy_ + cy - r, 2 * r + 1, 2 * r + 1, pen);
                break;
            case Mark::kBoxDot:
                DrawRect(sheet_, ox_ + cx - r, oy_ + cy - r, 2 * r + 1, 2 * r + 1, pen);
                // The inner square is 3 × 3 for r 3 to 5 and a single pixel for r 2.
                FillRect(sheet_, ox_ + cx - r / 3, oy_ + cy - r / 3, 2 * (r / 3) + 1,
                         2 * (r / 3) + 1, kSymbolInk);
                break;
        }
    }

    // An arrow in the 7 × 7 box from (x, y).
    void ArrowAt(Arrow arrow, int x, int y, bool returns, bool dotted) {
        // (x0, y0) is the tail and (x1, y1) the tip. The initial values are the down arrow, and
        // the other directions overwrite what differs.
        int x0 = 3, y0 = 0, x1 = 3, y1 = 6;
        switch (arrow) {
            case Arrow::kNone: return;
            case Arrow::kDown: break;
            case Arrow::kUp: y0 = 6, y1 = 0; break;
            case Arrow::kDownLeft: x0 = 6, y0 = 0, x1 = 0, y1 = 6; break;
            case Arrow::kDownRight: x0 = 0, y0 = 0, x1 = 6, y1 = 6; break;
            case Arrow::kUpLeft: x0 = 6, y0 = 6, x1 = 0, y1 = 0; break;
            case Arrow::kUpRight: x0 = 0, y0 = 6, x1 = 6, y1 = 0; break;
            case Arrow::kLeft: x0 = 6, y0 = 3, x1 = 0, y1 = 3; break;
            case Arrow::kRight: x0 = 0, y0 = 3, x1 = 6, y1 = 3; break;
        }
        Line(x + x0, y + y0, x + x1, y + y1, dotted);
        // The last two arguments lead from the tip back to the tail. For a returned loop the
        // second head swaps the ends and so points the opposite way.
        Head(x + x1, y + y1, x0 - x1, y0 - y1);
        if (returns) Head(x + x0, y + y0, x1 - x0, y1 - y0);
    }

    void Text(const std::string& text, int y) {
        // Centres the text across the cell; y is relative to the top of the cell.
        DrawText5x7(sheet_, ox_ + (geometry_.size - TextWidth5x7(text)) / 2, oy_ + y, text,
                    kSymbolInk);
    }

    void Frame() {
        const int f = geometry_.frame;
        // The inset is taken off on both sides. In the small cell it is 0, so the frame runs along
        // the very edge and meets the frames of neighbouring cells.
        DrawRect(sheet_, ox_ + f, oy_ + f, geometry_.size - 2 * f, geometry_.size - 2 * f,
                 Pen{.color = kSymbolInk});
    }

private:
    // Two barbs at the tip, pointing back along (bx, by) turned by ±45°.
    void Head(int tipX, int tipY, int bx, int by) {
        // Only the signs of the direction count, so the barbs do not grow with the shaft.
        const int sx = (bx > 0) - (bx < 0), sy = (by > 0) - (by < 0);
        const bool axis = sx == 0 || sy == 0;
        // Both vectors are the direction turned by 45°, one each way, without normalising. An axis
        // direction gives components of ±1, a diagonal one gives 0 and ±2.
        const int ax = sx - sy, ay = sx + sy, cx = sx + sy, cy = sy - sx;
        // Barbs reach 2 pixels in x and y on an axis arrow, and 3 pixels along one axis on a
        // diagonal one. A down arrow with its tip at (3, 6) has barbs from (5, 4) and (1, 4); a
        // down-right one with its tip at (6, 6) has them from (6, 3) and (3, 6).
        const int scale = axis ? 2 : 3, div = axis ? 1 : 2;
        // Multiplying before dividing matters: 2 * 3 / 2 is 3, whereas 3 / 2 on its own would be
        // cut to 1.
        Line(tipX + ax * scale / div, tipY + ay * scale / div, tipX, tipY);
        Line(tipX + cx * scale / div, tipY + cy * scale / div, tipX, tipY);
    }

    Raster& sheet_;
    const Geometry& geometry_;
    // Top left pixel of the cell on the sheet, added to each coordinate before drawing.
    int ox_, oy_;
};

// Chooses between three layouts: a framed label, large marks alone, or a top row of small parts
// with the label below.
void PaintSymbol(Raster& sheet, int code, const Symbol& symbol, const Geometry& g) {
    CellPainter cell(sheet, code, g);
    if (symbol.framed) {
        cell.Frame();
        cell.Text(symbol.label, g.framedLabelY);
        return;
    }
    // Code 6 has two marks and nothing else, so they are stacked; code 187 has two marks and a
    // label, so they stand side by side above it.
    const bool small = symbol.arrow != Arrow::kNone || !symbol.label.empty();
    if (!small) {
        if (symbol.second == Mark::kNone) {
            cell.MarkAt(symbol.main, g.centre, g.centre, g.radius);
        } else {
            cell.MarkAt(symbol.main, g.centre, g.upperY, 3);
            cell.MarkAt(symbol.second, g.centre, g.lowerY, 3);
        }
        return;
    }
    // Top row: the knitting mark and the arrow (or a second mark), in the
    // order they happen; the racking or number below.
    const int markX = symbol.arrowFirst ? g.smallRight : 3;
    // With the arrow first its box takes columns 0 to 6, and the mark moves to smallRight, where
    // it begins at column 9 of the large cell or column 8 of the small one.
    const int arrowX = symbol.arrowFirst ? 0 : g.arrowX;
    // Row 3 is the middle of the 7 rows of the arrow box, so mark and arrow line up.
    cell.MarkAt(symbol.main, markX, 3, 2);
    if (symbol.arrow != Arrow::kNone)
        cell.ArrowAt(symbol.arrow, arrowX, 0, symbol.returns, symbol.fake);
    else
        cell.MarkAt(symbol.second, g.smallRight, 3, 2);
    cell.Text(symbol.label, g.labelY);
}

// Three digits are split over two lines: 205 shows 2 above 05.
void PaintNumber(Raster& sheet, int value) {
    CellPainter cell(sheet, value, kLargeCell);
    if (value < 100) {
        cell.Text(std::to_string(value), 4);
    } else {
        cell.Text(std::to_string(value / 100), 0);
        const int rest = value % 100;
        // The two digits are built one by one to keep a leading zero, which to_string would drop
        // from 05.
        cell.Text(
            std::string{static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)}, 8);
    }
}

}  // namespace

// Must agree with the geometry MakeSymbolSheet passes for the same kind: the sheet's side is
// computed from this size, but the cells are placed by Geometry::size.
int SymbolSizeOf(SymbolSheet kind) {
    return kind == SymbolSheet::kSmallStitches ? kSmallSymbolSize : kSymbolSize;
}

Raster MakeSymbolSheet(SymbolSheet kind) {
    const int side = 16 * SymbolSizeOf(kind);
    // White is the colour BlitTransparent leaves out, so the background of a cell does not cover
    // what lies beneath it.
    Raster sheet(side, side, kWhite);
    // Starts at 1 because code 0 is the empty stitch; on the number sheet its cell stays blank as
    // well.
    for (int code = 1; code < 256; ++code) {
        switch (kind) {
            case SymbolSheet::kStitches:
                PaintSymbol(sheet, code, StitchSymbol(code), kLargeCell);
                break;
            case SymbolSheet::kShoeStitches:
                PaintSymbol(sheet, code, ShoeSymbol(code), kLargeCell);
                break;
            case SymbolSheet::kSmallStitches:
                PaintSymbol(sheet, code, StitchSymbol(code), kSmallCell);
                break;
            case SymbolSheet::kNumbers: PaintNumber(sheet, code); break;
        }
    }
    return sheet;
}

}  // namespace draw
