/*
 * Places the back stitches of one colour of a jacquard row, choosing the needles by a numbered
 * backing type. One GetBackLine applies a single type to a transfer section; the other reads a
 * type for each needle and counts from the left end of the bed. Stitches placed through Backing
 * need a back byte of 0 and a front colour, so a stitch already in the row wins over a later one.
 * The counter m_nRowMark1 shifts several of the patterns along the needles.
 */
#include <algorithm>
#include <cstring>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/smart/tflw_back_members.h"

namespace {

constexpr uint8_t kWorkMark = 0x80;

// The back-stitch tests shared by the backing types.
struct Backing {
    const uint8_t* line;
    uint8_t* back;
    uint8_t colour;

    // A back stitch where the back row is free and the needle knits some colour.
    bool Place(int i) const {
        if (back[i] != 0 || line[i] == 0) return false;
        back[i] = tflw::kBackStitch;
        return true;
    }
    // The same on the needles of the other colours only.
    bool PlaceOther(int i) const { return line[i] != colour && Place(i); }
};

}  // namespace

void CCompile::GetBackLine(const uint8_t* line, uint8_t* back, uint8_t colour,
                           const tagTRANSFER& section, uint8_t count, uint8_t type,
                           uint8_t index, const std::vector<tagYARNINFO>& yarns, uint8_t* mark) {
    const int width = m_nWidth;
    if (line == nullptr || back == nullptr || width <= 0) return;
    const Backing b{line, back, colour};
    const int s = section.nFirst;
    const int last = std::min<int>(section.nLast - 1, width - 1);
    // Fewer than two colours back as one colour: no step may become 0.
    const int n = std::max<int>(count, 1);
    const int c = index;
    const int ci = GetColorIndex(colour, yarns);
    const int counter = m_nRowMark1;
    const int wide = m_n1x1Mode != 0 ? 2 : 1;

    // A negative start is stepped over, not clamped, so the pattern keeps its phase: start -1 with
    // step 2 visits 1, 3, 5.
    const auto visit = [&](int start, int step, auto&& f) {
        for (int i = start; i <= last; i += step) {
            if (i >= 0) f(i);
        }
    };
    const auto clearWork = [&] {
        uint8_t* work = TflwBackRow();
        std::memset(work, 0, width);
        return work;
    };
    // Place, and mark the needles of any colour in the work row.
    const auto placeMarked = [&](uint8_t* work) {
        return [&b, work](int i) {
            b.Place(i);
            if (b.line[i] != 0) work[i] = kWorkMark;
        };
    };
    const auto place = [&b](int i) { b.Place(i); };
    const auto placeOther = [&b](int i) { b.PlaceOther(i); };
    // Types 6 and 7 mark the needles they backed so the last colour skips them.
    const auto placeOtherMarked = [&b, mark](int i) {
        if (b.PlaceOther(i) && mark != nullptr) mark[i] = 1;
    };

    switch (type) {
    case 2: {
        // Every needle of the section, as placeMarked would, without a branch per
        // needle: the colours change too often along the row for one to be guessed.
        uint8_t* work = clearWork();
        for (int i = std::max(s - 1, 0); i <= last; ++i) {
            // Each test becomes a mask of 0xFF or 0: an empty back byte on a coloured needle gains
            // kBackStitch, while a back byte of 3 gives free = 0 and stays 3.
            const auto knits = static_cast<uint8_t>(-static_cast<int>(line[i] != 0));
            const auto free = static_cast<uint8_t>(-static_cast<int>(back[i] == 0));
            back[i] = static_cast<uint8_t>(back[i] | (tflw::kBackStitch & knits & free));
            work[i] = static_cast<uint8_t>(kWorkMark & knits);
        }
        break;
    }
    case 3:
    case 4: {
        uint8_t* work = clearWork();
        // Types 3 and 4 run in opposite phase, and both flip when the counter moves by one: rank 1
        // with counter 0 gives k = 1 for type 3 and 0 for type 4.
        const int k = TflwPosMod(ci + (type == 4 ? 1 : 0) + counter, 2);
        if (wide == 1) {
            visit(s - 1 + k, 2, placeMarked(work));
        } else {
            visit(s - 1 + (k == 1 ? 2 : 0), 4, place);
        }
        break;
    }
    case 5: {
        uint8_t* work = clearWork();
        // Each colour takes one needle in n: with three colours, rank 2, counter 0 and single
        // spacing, k is 2 and needles 1, 4, 7 of the section are tried, counting from 0. A
        // remainder of 0 stands for the n-th place, as the start uses k - 1.
        int k = TflwPosMod(ci + counter, n);
        if (k == 0) k = n;
        visit(s - 1 + (k - 1) * wide, n * wide, placeMarked(work));
        break;
    }
    case 6:
        // The last colour fills what the others could not, so they must have run before it with
        // the same mark row. With three colours and single spacing, index 0 tries needles 0, 2, 4
        // and index 1 tries 1, 3, 5; index 2 then backs every coloured needle left unmarked,
        // whatever its back byte holds.
        if (c == n - 1) {
            visit(s - 1, wide, [&](int i) {
                if (line[i] != 0 && (mark == nullptr || mark[i] == 0)) back[i] = tflw::kBackStitch;
            });
        } else {
            visit(s - 1 + c * wide, std::max(n - 1, 1) * wide, placeOtherMarked);
        }
        break;
    case 7:
        if (count == 3) {
            // GetBackData must have left each needle's back colour in the work row beforehand, so
            // this branch reads the row without clearing it.
            const uint8_t* work = TflwBackRow();
            visit(s - 1, 1, [&](int i) {
                if (line[i] != 0 && work[i] == colour && back[i] == 0) back[i] = tflw::kBackStitch;
            });
        } else {
            const int m = std::max(n - 1, 1);
            visit(TflwPosMod(counter + TflwPosMod(ci - 1, m) - 1 + s, m), m, placeOtherMarked);
        }
        break;
    case 8:
        if (count == 3) {
            visit(s - 1 + (TflwPosMod(counter, 2) != c % 2 ? 2 : 0), 4, placeOther);
        } else {
            visit(s - 1, 2, placeOther);
        }
        break;
    case 9:
    case 10:
    case 11:
    case 12:
        // The type gives the spacing: 9 tries every third needle, 12 every sixth.
        visit(s - 1, type - 6, placeOther);
        break;
    case 13:
        visit(s - 1 + (c % 2 != 0 ? 2 : 0), 4, placeOther);
        break;
    case 14: visit(s - 1 + (TflwPosMod(c + counter, 2) == 1 ? 4 : 0), 8, placeOther); break;
    case 15:
        visit(s - 1 + (c % 2 != 0 ? 6 : 0), 12, placeOther);
        break;
    case 16: {
        // The user table, one table row per machine row; a cell outside it is empty.
        const int w = m_nTflwUserW;
        const size_t base = static_cast<size_t>(std::max<int>(m_nRowMark2, 0)) * w;
        const bool rowInside = w > 0 && m_nRowMark2 >= 0 && m_nRowMark2 < m_nTflwUserH;
        // Coloured needles are counted even when their back is taken, and empty ones use up no
        // table column. With a table 4 wide and row 2, base is 8 and the sixth coloured needle has
        // run 5, reading cell 9.
        int run = 0;
        visit(s - 1, 1, [&](int i) {
            if (back[i] == 0 && line[i] != 0) {
                const size_t cell = base + static_cast<size_t>(rowInside ? run % w : 0);
                const bool on = rowInside && cell < m_TflwUser.size() && m_TflwUser[cell] != 0;
                back[i] = on ? tflw::kBackStitch : 0;
            }
            if (line[i] != 0) ++run;
        });
        break;
    }
    case 18:
    case 19:
    case 20:
    case 21: {
        // Types 18 to 21 have periods 3 to 6 and, unlike 9 to 12, also back needles of the colour
        // itself.
        const int t = type - 15;
        visit(TflwPosMod(ci + counter, t) - 1 + s, t, place);
        break;
    }
    case 22:
        visit(s - 1, 8, placeOther);
        break;
    default:
        break;
    }
}

void CCompile::GetBackLine(const uint8_t* const* rows, uint8_t* back, uint8_t colour,
                           int16_t width, uint8_t count, uint8_t index,
                           const std::vector<tagYARNINFO>& yarns, uint8_t*) {
    if (rows == nullptr || rows[1] == nullptr || rows[2] == nullptr || back == nullptr) return;
    const uint8_t* line = rows[1];
    const uint8_t* types = rows[2];
    const Backing b{line, back, colour};
    const int w = std::min<int>(width, m_nWidth);
    const int n = std::max<int>(count, 1);
    const int c = index;
    const int ci = GetColorIndex(colour, yarns);
    const int counter = m_nRowMark1;
    const int m = std::max(n - 1, 1);

    // Patterns count from needle 0 here, not from a section start, so separate stretches of the
    // same type share one phase.
    for (int i = 0; i < w; ++i) {
        const int d = types[i];
        switch (d) {
        case 2:
            b.Place(i);
            break;
        case 3:
        case 4: {
            const int g = TflwPosMod(ci + (d == 4 ? 1 : 0) + counter, 2);
            if (i >= g && (i - g) % 2 == 0) b.Place(i);
            break;
        }
        case 5: {
            const int k = TflwPosMod(ci + counter, n);
            const int f = k == 0 ? n - 1 : k - 1;
            if (i >= f && (i - f) % n == 0) b.Place(i);
            break;
        }
        case 6: {
            if (line[i] == 0 || line[i] == colour) {
                ++i;  // the neighbour of a needle of no other colour gets no stitch
                break;
            }
            if (back[i] != 0) break;
            const int g = c == 0 ? 0 : c - 1;
            // A needle whose front colour ranks above this one is shifted by a place: with three
            // colours, c = 2 and ci = 2, a needle of rank 3 is backed at even i and one of rank 1
            // at odd i.
            const int t = c != 0 && ci < GetColorIndex(line[i], yarns) ? 1 : 0;
            if (TflwPosMod(i - g + t, m) == 0) back[i] = tflw::kBackStitch;
            break;
        }
        case 7: {
            const int g = TflwPosMod(counter + TflwPosMod(ci - 1, m), m);
            if (line[i] != colour && i >= g && (i - g) % m == 0) b.Place(i);
            break;
        }
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            if (i % (d - 6) == 0) b.PlaceOther(i);
            break;
        case 13: {
            const int o = c % 2 != 0 ? 2 : 0;
            if (i >= o && (i - o) % 4 == 0) b.PlaceOther(i);
            break;
        }
        case 14:
            if (TflwPosMod(i - (c % 2 != 0 ? 4 : 0), 8) == 0) b.PlaceOther(i);
            break;
        case 15:
            if (TflwPosMod(i - (c % 2 != 0 ? 6 : 0), 12) == 0) b.PlaceOther(i);
            break;
        default:
            break;
        }
    }
}
