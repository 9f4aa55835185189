/*
 * Paints one pass into the raster cache: loops, tucks, drops and transfer arrows bed by bed, then
 * the yarn over them. DrawPass rejects a pass it cannot draw and gives the rest to a PassPainter
 * that lives for one call. The painter's constructor splits the pass into carrier segments; the
 * bed actions draw their shapes and mark needles in m_flags, and the yarn step reads those marks
 * to find the loops to connect. The marks cover the whole grid, not just the window, and must be
 * complete before the yarn is drawn.
 */
#include "dezad/core/draw_pass.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dezad/core/carrier_segments.h"
#include "dezad/core/view_geometry.h"
#include "libs/draw/font5x7.h"
#include "libs/draw/primitives.h"

namespace dezad {
namespace {

// Bits of one m_flags entry: a needle with loops on both beds holds 3, and the yarn passes by a
// needle that holds 0.
constexpr uint8_t kBackLoop = 2;
constexpr uint8_t kFrontLoop = 1;

using Point = std::pair<int, int>;

// The shapes in the form the picture is specified in: ellipses by their bounding box
// (right and bottom edges outside), lines without their end point.
class Canvas {
public:
    Canvas(draw::Raster& raster, uint32_t colour) : m_raster(raster), m_pen{colour, kPenWidth} {}

    void Lines(std::initializer_list<Point> points) {
        const Point* previous = nullptr;
        for (const Point& p : points) {
            if (previous != nullptr)
                draw::DrawLine(m_raster, previous->first, previous->second, p.first, p.second,
                               m_pen);
            previous = &p;
        }
    }

    void Ellipse(int left, int top, int right, int bottom) {
        // With the right edge outside, a box from 3 to 12 gets centre 7 and radius 4 and so covers
        // columns 3 to 11.
        draw::DrawEllipse(m_raster, Centre(left, right), Centre(top, bottom),
                          (right - left - 1) / 2, (bottom - top - 1) / 2, m_pen);
    }

    // The part of the box's ellipse from the ray towards `from` counter-clockwise to
    // the ray towards `to`.
    void Arc(int left, int top, int right, int bottom, Point from, Point to) {
        const int cx = Centre(left, right), cy = Centre(top, bottom);
        const int rx = (right - left - 1) / 2, ry = (bottom - top - 1) / 2;
        const double start = Angle(from, cx, cy, rx, ry);
        double sweep = Angle(to, cx, cy, rx, ry) - start;
        // A sweep must be positive to run counter-clockwise. In Drop's front arc the rays lie at
        // about 344 and 201 degrees, so the difference of about -144 becomes 216 and the arc goes
        // over the top; equal rays give the full ellipse.
        if (sweep <= 0) sweep += 360.0;
        draw::DrawArc(m_raster, cx, cy, rx, ry, start, sweep, m_pen);
    }

private:
    static int Centre(int low, int high) {
        // Integer division would round towards 0: for edges -5 and 3 the centre is -2, not -1, so
        // shapes keep their form at negative coordinates.
        return static_cast<int>(std::floor((low + high - 1) / 2.0));
    }

    // Counter-clockwise as seen, measured as draw::DrawArc measures its points.
    static double Angle(Point p, int cx, int cy, int rx, int ry) {
        // Dividing by the radii measures the angle on the ellipse stretched to a circle, and y is
        // negated because raster rows grow downwards. The max with 1 keeps a flat box from
        // dividing by 0.
        const double a = std::atan2(-(p.second - cy) / static_cast<double>(std::max(ry, 1)),
                                    (p.first - cx) / static_cast<double>(std::max(rx, 1))) *
                         180.0 / std::numbers::pi;
        return a < 0 ? a + 360.0 : a;
    }

    draw::Raster& m_raster;
    draw::Pen m_pen;
};

// One bed of the pass: its action byte, its needle row and its two selection tables.
struct Bed {
    bool front;
    uint8_t act;
    std::span<const uint8_t> row;
    SelectTable main;
    SelectTable second;
    uint8_t flag;  // kBackLoop or kFrontLoop
};

// Keeps references to the raster, the pass and the pens, so it must not outlive them. Members are
// initialised in declaration order: m_r has to stay ahead of the beds, and m_width ahead of
// m_flags, which is sized from it.
class PassPainter {
public:
    PassPainter(draw::Raster& cache, const BuildupPicture& picture, int pass, const PassPlace& at,
                const BuildupPens& pens)
        : m_cache(cache),
          m_r(picture.passes[static_cast<size_t>(pass)]),
          m_back{false,
                 m_r.bBackAct,
                 picture.grid.Row(m_r.wBackRow),
                 SelectTable(m_r.bBackMain),
                 SelectTable(m_r.bBackSecond),
                 kBackLoop},
          m_front{true,
                  m_r.bFrontAct,
                  picture.grid.Row(m_r.wFrontRow),
                  SelectTable(m_r.bFrontMain),
                  SelectTable(m_r.bFrontSecond),
                  kFrontLoop},
          m_at(at),
          m_pens(pens),
          m_width(picture.grid.Width()),
          m_flags(static_cast<size_t>(m_width), 0) {
        uint8_t carriers[2] = {};
        int found = 0;
        for (uint8_t c : m_r.bGauze) {
            if (c != 0 && found < 2) carriers[found++] = c;
        }
        m_segments =
            PassSegments(m_r, m_back.row, m_front.row, pass % 2 == 1, carriers[0], carriers[1]);
        // The first segment decides for the whole pass whether there is yarn; without it, kActKnit
        // drops loops instead of knitting them.
        m_yarn = !m_segments.empty() && m_segments.front().bCarrier != 0;
    }

    void Paint() {
        for (const Bed* bed : {&m_back, &m_front}) {
            MainAction(*bed);
            SecondaryAction(*bed);
            if (dezad::MainAction(bed->act) == kActTransfer) Transfers(*bed);
        }
        // Runs after both beds, because a join depends on the marks of the two together. A segment
        // ending before its start is empty.
        for (const CarrierSegment& segment : m_segments) {
            if (segment.nEnd >= segment.nStart) Yarn(segment);
        }
    }

private:
    // Negative for needles left of the window, which joins across its edge need: with firstNeedle
    // 10, needle 8 lies at -40.
    int X(int needle) const { return kCellWidth * (needle - m_at.firstNeedle); }
    bool Visible(int needle) const {
        return needle >= m_at.firstNeedle && needle < m_at.firstNeedle + m_at.needles;
    }
    static uint8_t At(const Bed& bed, int j) { return bed.row[static_cast<size_t>(j)]; }
    static bool IsLine(uint8_t value) { return (value & 0x0F) == 15; }
    const Bed& Other(const Bed& bed) const { return bed.front ? m_back : m_front; }
    Canvas Pen(int pen) const { return Canvas(m_cache, m_pens.Colour(pen)); }

    // Needles first … last of the grid, clipped to it.
    template <typename Fn>
    void ForNeedles(int first, int last, Fn fn) const {
        // The clipping also keeps the unchecked accesses to the bed rows and m_flags within the
        // grid's width, so callers may pass wider ranges.
        for (int j = std::max(first, 0); j <= std::min(last, m_width - 1); ++j) fn(j);
    }
    template <typename Fn>
    void ForVisible(Fn fn) const {
        ForNeedles(m_at.firstNeedle, m_at.firstNeedle + m_at.needles - 1, fn);
    }

    // The loop ellipse around the bed's needle; `shift` moves a front loop right.
    void LoopEllipse(Canvas& c, const Bed& bed, int j, int shift) const {
        const int x = X(j) + shift, y = m_at.top;
        if (bed.front)
            c.Ellipse(x + 3, y + 18, x + 12, y + 27);
        else
            c.Ellipse(x + 8, y + 4, x + 17, y + 13);
    }

    // A knitted loop; value 15 is drawn as a short line where the loop would hang.
    void Loop(Canvas& c, const Bed& bed, int j, int shift) const {
        const int x = X(j), y = m_at.top;
        if (!IsLine(At(bed, j)))
            LoopEllipse(c, bed, j, shift);
        else if (bed.front)
            c.Lines({{x + 7, y + 18}, {x + 9, y + 18}});
        else
            c.Lines({{x + 10, y + 13}, {x + 14, y + 13}});
    }

    // A loop dropped by a pass without yarn.
    void Drop(Canvas& c, const Bed& bed, int j) const {
        const int x = X(j), y = m_at.top;
        // The front loop opens downwards with an arrowhead at its left end; the back loop opens
        // upwards with the arrowhead at its right end.
        if (bed.front) {
            c.Arc(x + 1, y + 17, x + 15, y + 35, {x + 15, y + 28}, {x + 1, y + 28});
            c.Lines({{x + 1, y + 28}, {x - 2, y + 25}});
            c.Lines({{x + 1, y + 28}, {x + 5, y + 25}});
        } else {
            c.Arc(x + 5, y - 4, x + 19, y + 14, {x + 5, y + 2}, {x + 19, y + 2});
            c.Lines({{x + 19, y + 2}, {x + 21, y + 5}});
            c.Lines({{x + 19, y + 2}, {x + 15, y + 5}});
        }
    }

    // The arrow of main action 4 from the loop towards the other bed.
    void Arrow(Canvas& c, const Bed& bed, int j) const {
        const bool line = IsLine(At(bed, j));
        const int y = m_at.top;
        if (bed.front) {
            const int x = X(j) + (line ? 1 : 0), l = y + (line ? 18 : 21);
            c.Lines({{x + 15, l}, {x + 15, l - 13}, {x + 18, l - 8}});
            c.Lines({{x + 15, l - 13}, {x + 11, l - 8}});
        } else {
            const int x = X(j) + (line ? 2 : 0), l = y + (line ? 13 : 9);
            c.Lines({{x + 6, l}, {x + 6, l + 13}, {x + 2, l + 8}});
            c.Lines({{x + 6, l + 13}, {x + 9, l + 8}});
        }
    }

    void Tuck(Canvas& c, const Bed& bed, int j) const {
        const int x = X(j), y = m_at.top;
        if (bed.front) {
            c.Lines({{x + 8, y + 26}, {x + 6, y + 22}, {x + 6, y + 18}});
            c.Lines({{x + 8, y + 26}, {x + 11, y + 22}, {x + 11, y + 18}});
        } else {
            c.Lines({{x + 12, y + 4}, {x + 10, y + 8}, {x + 10, y + 12}});
            c.Lines({{x + 12, y + 4}, {x + 15, y + 8}, {x + 15, y + 12}});
        }
    }

    // Racking of the transfers: amount in needles and side.
    int RackAmount() const { return m_r.bRockNum & 0x0F; }
    bool RacksRight() const {
        const int group = m_r.bRock & 0xF0;
        return group == 0xC0 || group == 0xD0 || group == 0xE0;
    }

    // Each racked needle moves the arrow by one column, and the two beds move opposite ways. With
    // amount 2 racking right, a front arrow ends at x + 11 - 40 and a back arrow at x + 8 + 40;
    // with amount 0 the arrow stays in its own column.
    void Transfer(Canvas& c, const Bed& bed, int j) const {
        const int x = X(j), y = m_at.top, a = RackAmount();
        if (bed.front) {
            const Point start = RacksRight() ? Point{x + 7, y + 21} : Point{x + 8, y + 21};
            const int t = RacksRight() ? x + 11 - kCellWidth * a : x + 12 + kCellWidth * a;
            c.Lines({start, {t, y + 16}, {t, y + 9}, {t + 3, y + 12}});
            c.Lines({{t, y + 9}, {t - 3, y + 12}});
        } else {
            const int t = x + 8 + kCellWidth * (RacksRight() ? a : -a);
            c.Lines({{x + 12, y + 9}, {t, y + 14}, {t, y + 21}, {t + 3, y + 18}});
            c.Lines({{t, y + 21}, {t - 3, y + 18}});
        }
    }

    void MainAction(const Bed& bed) {
        const auto takes = [&](int j) { return bed.main.Selects(At(bed, j)); };
        // The namespace must be spelled out, since the member of the same name hides the function
        // that decodes the action byte.
        switch (dezad::MainAction(bed.act)) {
            case kActKnit:
                // Drops set no flags, so a dropped loop alone gives the yarn step nothing to join.
                if (!m_yarn) {
                    Canvas c = Pen(kPenDrop);
                    ForVisible([&](int j) {
                        if (takes(j)) Drop(c, bed, j);
                    });
                    return;
                }
                for (const CarrierSegment& segment : m_segments) {
                    Canvas c = Pen(CarrierPen(segment.bCarrier));
                    ForNeedles(segment.nStart, segment.nEnd, [&](int j) {
                        if (!takes(j)) return;
                        if (Visible(j)) Loop(c, bed, j, 0);
                        // Marked even outside the window: Yarn looks past both edges for the loop
                        // a visible thread comes from or goes to.
                        m_flags[static_cast<size_t>(j)] |= bed.flag;
                    });
                }
                return;
            case kActKnitArrow: {
                // An arrow only under a loop of its own: without the loop it has no place.
                Canvas c = Pen(kPenKnitArrow);
                const Bed& other = Other(bed);
                ForNeedles(0, m_width - 1, [&](int j) {
                    if (!takes(j)) return;
                    m_flags[static_cast<size_t>(j)] |= bed.flag;
                    if (!Visible(j)) return;
                    Loop(c, bed, j, bed.front ? 1 : 0);
                    // The arrow depends on the other bed's secondary list and needle value,
                    // whatever secondary action that bed's act byte names.
                    if (other.second.Selects(At(other, j))) Arrow(c, bed, j);
                });
                return;
            }
            default: return;
        }
    }

    void SecondaryAction(const Bed& bed) {
        const int action = dezad::SecondaryAction(bed.act);
        const bool tuck = action == kActTuck || action == kActTuck2;
        // kActCarried and the remaining values leave neither a shape nor a mark.
        if (!tuck && action != kActThick) return;
        Canvas c = Pen(tuck ? kPenTuck : kPenThick);
        ForNeedles(0, m_width - 1, [&](int j) {
            if (!bed.second.Selects(At(bed, j))) return;
            m_flags[static_cast<size_t>(j)] |= bed.flag;
            if (!Visible(j)) return;
            // A thick loop has the ellipse of a plain knitted one and is painted later, so it
            // covers it; value 15 also gets the full ellipse here.
            if (tuck)
                Tuck(c, bed, j);
            else
                LoopEllipse(c, bed, j, 0);
        });
    }

    // Marks no needle, so a transfer alone does not attract the yarn.
    void Transfers(const Bed& bed) {
        Canvas c = Pen(kPenTransfer);
        ForVisible([&](int j) {
            if (bed.main.Selects(At(bed, j))) Transfer(c, bed, j);
        });
    }

    uint8_t Flags(int j) const { return m_flags[static_cast<size_t>(j)]; }

    // The yarn from the loop of needle k to the loop of needle n: it leaves a back loop
    // at its right and a front loop at its top, and reaches a front loop at its top
    // left and a back loop at its bottom.
    void Join(Canvas& c, int k, int n) const {
        // Both needles must be flagged, as the else branches take an unset bit for a loop on the
        // other bed. A needle with both loops is reached at the front one and left from the back
        // one. From a back loop at x = 40 to a front loop at x = 100 the yarn runs from (56, y +
        // 14) to (106, y + 17).
        const int y = m_at.top, xk = X(k), xn = X(n);
        Point leave;
        if ((Flags(k) & kBackLoop) != 0) {
            leave = {xk + 16, y + 14};
            c.Lines({{xk + 14, y + 12}, leave});
        } else {
            leave = {xk + 11, y + 16};
            c.Lines({{xk + 9, y + 18}, leave});
        }
        Point arrive;
        if ((Flags(n) & kFrontLoop) != 0) {
            arrive = {xn + 6, y + 17};
            c.Lines({{xn + 7, y + 18}, arrive});
        } else {
            arrive = {xn + 10, y + 14};
            c.Lines({{xn + 12, y + 12}, arrive});
        }
        c.Lines({leave, arrive});
    }

    // The last flagged needle of first … last (-1 when none), and the first.
    int LastFlagged(int first, int last) const {
        for (int j = std::min(last, m_width - 1); j >= std::max(first, 0); --j) {
            if (Flags(j) != 0) return j;
        }
        return -1;
    }
    int FirstFlagged(int first, int last) const {
        for (int j = std::max(first, 0); j <= std::min(last, m_width - 1); ++j) {
            if (Flags(j) != 0) return j;
        }
        return -1;
    }

    // The carrier's number in white, centred in the box at column w of the row's top
    // edge; longer numbers widen the box to the right.
    void Label(int carrier, int w) const {
        const std::string text = CarrierLabel(carrier);
        // In column 2 a one-character label gets a box from 36 to 48, a longer one from 36 to 62;
        // the box itself is not painted.
        const int left = kCellWidth * w - 4, top = m_at.top - 8;
        const int boxWidth = 12 + (text.size() > 1 ? 14 : 0), boxHeight = 16;
        draw::DrawText5x7(m_cache, left + (boxWidth - draw::TextWidth5x7(text)) / 2,
                          top + (boxHeight - draw::kGlyphHeight) / 2, text, draw::kWhite);
    }

    void Yarn(const CarrierSegment& segment) const {
        Canvas c = Pen(CarrierPen(segment.bCarrier));
        const int f = m_at.firstNeedle, end = f + m_at.needles;
        // A segment beginning at the grid's first needle is labelled one column in, as column 0
        // would start the box at -4.
        if (segment.nStart >= f)
            Label(segment.bCarrier, segment.nStart == 0 && f == 0 ? 1 : segment.nStart - f);

        int k = -1;
        ForNeedles(std::max(segment.nStart, f), std::min(segment.nEnd, end - 1), [&](int j) {
            if (Flags(j) == 0) return;
            if (Flags(j) == (kBackLoop | kFrontLoop)) {
                const int x = X(j);
                c.Lines({{x + 9, m_at.top + 18}, {x + 12, m_at.top + 12}});
            }
            // k is the previous loop in view; the first loop has none and gets its join from the
            // edge step below.
            if (k >= 0) Join(c, k, j);
            k = j;
        });

        if (segment.nEnd >= f) {
            const uint8_t carrier = segment.bSecond != 0 ? segment.bSecond : segment.bCarrier;
            Label(carrier, segment.nEnd == f ? 1 : segment.nEnd - f);
        }

        // The yarn that runs on past either edge of the window.
        for (const int edge : {f, end}) {
            // Goes on only when the segment has needles on both sides of the edge. With a window
            // of 10 to 29 and loops at 8 and 12, edge 10 joins 8 to 12. If no loop is in view,
            // both edges find the same pair and draw the same line.
            if (segment.nStart >= edge || segment.nEnd < edge) continue;
            const int before = LastFlagged(segment.nStart, edge - 1);
            const int after = FirstFlagged(edge, segment.nEnd);
            if (before >= 0 && after >= 0) Join(c, before, after);
        }
    }

    draw::Raster& m_cache;
    const tagPASSDATA& m_r;
    Bed m_back;
    Bed m_front;
    PassPlace m_at;
    const BuildupPens& m_pens;
    int m_width;
    std::vector<uint8_t> m_flags;
    std::vector<CarrierSegment> m_segments;
    bool m_yarn = false;
};

}  // namespace

void DrawPass(draw::Raster& cache, const BuildupPicture& picture, int pass, const PassPlace& at,
              const BuildupPens& pens) {
    // Both tests must precede the painter, whose constructor indexes the pass list unchecked. A
    // pass that fails them leaves the cache as it was.
    if (pass < 0 || static_cast<size_t>(pass) >= picture.passes.size()) return;
    if (!IsShownPass(picture, picture.passes[static_cast<size_t>(pass)])) return;
    PassPainter(cache, picture, pass, at, pens).Paint();
}

}  // namespace dezad
