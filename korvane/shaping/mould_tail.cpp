// The tail section above the body: its mode from the head-yarn style, the overhangs, the
// top width and the neck; its height per mode; and its outline for the piece mask.
#include <algorithm>
#include <array>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/form_text.h"
#include "korvane/shaping/piece_builder.h"

namespace korvane {

namespace {

// Tail rows by mode: one system with a standard rib, one system with a custom rib, two
// systems with a standard rib, two with a custom rib. Modes 18, 19, 29 and 30 depend on an
// overhang and are worked out apart; 7 and 9 lose rows when FSYN3 or FSYN4 is unset.
constexpr std::array<std::array<int16_t, 4>, 31> kTailRowsByMode = {{
    {0, 0, 0, 0},      // 0
    {20, 20, 20, 20},  // 1
    {20, 20, 20, 20},  // 2
    {16, 16, 16, 16},  // 3
    {16, 16, 16, 17},  // 4
    {32, 32, 32, 32},  // 5
    {24, 24, 24, 17},  // 6
    {30, 30, 30, 30},  // 7
    {28, 28, 28, 28},  // 8
    {30, 30, 30, 30},  // 9
    {12, 13, 12, 13},  // 10
    {8, 9, 8, 9},      // 11
    {24, 24, 24, 24},  // 12
    {12, 13, 12, 13},  // 13
    {8, 9, 8, 9},      // 14
    {4, 5, 4, 5},      // 15
    {48, 48, 48, 48},  // 16
    {34, 34, 38, 39},  // 17
    {0, 0, 0, 0},      // 18: by the overhang
    {0, 0, 0, 0},      // 19: by the overhang
    {40, 40, 40, 31},  // 20
    {28, 28, 34, 35},  // 21
    {39, 39, 47, 48},  // 22
    {6, 6, 6, 7},      // 23
    {13, 13, 13, 14},  // 24
    {23, 23, 31, 32},  // 25
    {23, 23, 29, 30},  // 26
    {16, 16, 18, 17},  // 27
    {14, 14, 14, 15},  // 28
    {0, 0, 0, 0},      // 29: by the overhang
    {0, 0, 0, 0},      // 30: by the overhang
}};

int TailEvenBelow(int v) { return v - v % 2; }
int TailOddBelow(int v) { return v % 2 != 0 ? v : v - 1; }

// Modes 18 and 19 (a wide negative overhang) and 29 and 30 (a narrow one) over the other
// side's overhang v, which is not negative.
int16_t TailRowsByOverhang(int mode, int v, bool twoSystems, bool customRib) {
    const bool wide = mode == 18 || mode == 19;
    if (!twoSystems)
        return static_cast<int16_t>(v < 8 ? (wide ? 18 : 6) : TailEvenBelow(v) + (wide ? 12 : 0));
    if (!customRib)
        return static_cast<int16_t>(v < 8 ? (wide ? 22 : 6) : TailEvenBelow(v) + (wide ? 16 : 0));
    if (wide) return static_cast<int16_t>(v < 8 ? 23 : TailOddBelow(v) + 16);
    return static_cast<int16_t>(v < 7 ? 5 : TailOddBelow(v));
}

void PushTailColumn(std::vector<zt::POINT>& points, int x, int fromY, int toY) {
    for (int y = fromY; y >= toY; --y) points.push_back({x, y});
}

}  // namespace

int PieceBuilder::GetTailMode(int16_t* leftOverhang, int16_t* rightOverhang) const {
    const std::string& style = GetTailName();
    const int l = GetOverhang(0);
    const int r = GetOverhang(1);
    if (leftOverhang != nullptr) *leftOverhang = static_cast<int16_t>(l);
    if (rightOverhang != nullptr) *rightOverhang = static_cast<int16_t>(r);

    // The tail knits over a shaped V-neck.
    const int neckMode = GetNeckMode();
    const bool neck = GetNeckRow() > 0 && neckMode != 1 && neckMode != 2 && neckMode != 10 &&
                      neckMode != 11 &&
                      !HasNoVNeckShaping(Table(kVNeckKind, 0), Table(kVNeckKind, 1));

    const bool headYarn = style == "STD" || style == "XYQ" || style == "ZTT";
    if (headYarn && (l < 0 || r < 0)) {
        if (l < 0 && r < 0) {
            if (neck) {
                if (l > -5) return r > -5 ? 24 : 26;
                return r > -5 ? 25 : 22;
            }
            return l > -5 && r > -5 ? 23 : 17;
        }
        if (!neck && l < 0) {
            if (r > 12) return l > -5 ? 28 : 20;
            return l > -5 ? 30 : 18;
        }
        if (!neck) {
            if (l > 12) return r > -5 ? 27 : 21;
            return r > -5 ? 29 : 19;
        }
    }
    if (style == "STD") return 1;
    if (style == "XYQ") return 2;
    if (style == "QDB") return 3;
    if (style != "ZTT") return 0;

    if (neck) return m_settings.newSink ? 4 : 1;
    // Both overhangs are at least 0 here: a negative one was taken above.
    if (m_spec.topWidth < 20) return 6;
    if (l > 12) return r > 5 ? 7 : 8;
    if (l > 5) {
        if (r > 12) return 9;
        return std::max(l, r) > 9 ? 10 : 11;
    }
    if (r > 12) return 12;
    if (r > 9) return 13;
    return r > 5 ? 14 : 15;
}

int PieceBuilder::IsFsyn34Unset() const {
    if (GetSystemNum() != 2) return 0;
    const int mode = GetTailMode();
    if (mode != 4 && mode != 7 && mode != 9 && mode != 12 && mode != 16) return 0;
    return m_settings.fsyn[2] == 0 || m_settings.fsyn[3] == 0
               ? 1
               : 0;
}

int16_t PieceBuilder::GetTailRows() const {
    int16_t left = 0;
    int16_t right = 0;
    const int mode = GetTailMode(&left, &right);
    const bool twoSystems = GetSystemNum() == 2;
    const bool customRib = IsCustomRib();
    switch (mode) {
        case 18:
        case 30: return TailRowsByOverhang(mode, right, twoSystems, customRib);
        case 19:
        case 29: return TailRowsByOverhang(mode, left, twoSystems, customRib);
        case 7:
        case 9:
            if (IsFsyn34Unset() != 0) return 19;
            break;
        default: break;
    }
    if (mode < 0 || mode >= static_cast<int>(kTailRowsByMode.size())) return 0;
    return kTailRowsByMode[static_cast<size_t>(mode)]
                          [static_cast<size_t>((twoSystems ? 2 : 0) + (customRib ? 1 : 0))];
}

void PieceBuilder::BuildTailOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    m_vTailLeft.clear();
    m_vTailRight.clear();
    m_vTailLines.clear();
    int16_t overhangL = 0;
    int16_t overhangR = 0;
    const int mode = GetTailMode(&overhangL, &overhangR);
    if (mode == 0) return;

    const int rows = GetTailRows();
    const int bottom = rows - 1;
    // A line of the outline: the cells from .. to of row y.
    const auto line = [this](int from, int to, int y) {
        PushCellRun(m_vTailLines, from, y, 1, 0, to - from);
    };
    // The body's top-left and top-right cells, and the tail's reach past them.
    const int b = GetLeftExtension(outline, vneck) - GetNetWidthChange(outline[0]);
    const int c = b + m_spec.topWidth - 1;
    const int l = b - overhangL;
    const int r = c + overhangR;

    if (mode == 1) {  // STD: the overhangs start 13 (two systems: 14) rows above the body
        const bool twoSystems = GetSystemNum() == 2;
        line(std::min(b, l), c, bottom);
        int yL = bottom;
        m_vTailLeft.push_back({std::min(l, b), yL--});
        if (twoSystems) {
            line(l + 1, b, yL);
            m_vTailLeft.push_back({std::min(l, b), yL--});
        }
        for (int i = 0; i < 12; ++i) m_vTailLeft.push_back({b, yL--});
        if (l < b) {
            PushCellRun(m_vTailLines, b, yL, -1, 0, b - l - 1);
        } else if (l > b) {
            line(b, l - 1, yL + 1);
        }
        for (int n = twoSystems ? 14 : 13; n < rows; ++n) m_vTailLeft.push_back({l, yL--});

        int yR = bottom;
        for (int i = 0; i < 12; ++i) m_vTailRight.push_back({c, yR--});
        if (c < r) {
            line(c, r - 1, yR);
        } else if (c > r) {
            PushCellRun(m_vTailLines, c, yR + 1, -1, 0, c - r - 1);
        }
        for (int n = 12; n < rows; ++n) m_vTailRight.push_back({r, yR--});
        line(l + 1, r - 1, 0);
        return;
    }

    if (mode == 2) {  // XYQ: the right overhang starts five rows above the body
        line(l, c, bottom);
        PushTailColumn(m_vTailLeft, l, bottom, 0);
        m_vTailRight.push_back({c, bottom});
        int column = c;
        if (c < r) {
            m_vTailLines.push_back({c, bottom - 1});
            column = c + 1;
        }
        PushTailColumn(m_vTailRight, column, bottom - 1, bottom - 3);
        line(column + 1, r - 1, bottom - 4);
        PushTailColumn(m_vTailRight, r, bottom - 4, 0);
        line(l + 1, r - 1, 0);
        return;
    }

    // The plain outline, QDB's without its overhangs.
    const int e = mode != 3 && overhangL >= 0 ? l : b;
    const int f = mode != 3 && overhangR >= 0 ? r : c;
    line(e + 1, f - 1, bottom);
    PushTailColumn(m_vTailLeft, e, bottom, 0);
    PushTailColumn(m_vTailRight, f, bottom, 0);
    line(e + 1, f - 1, 0);
}

}  // namespace korvane
