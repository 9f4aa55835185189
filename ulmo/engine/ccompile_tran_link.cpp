#include <algorithm>
#include <array>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/engine/link_pass.h"

using ulmo::IsNonKnitCode;

namespace {

constexpr uint32_t kTranModeAbove10 = 1u << 4;  // m_nDrop4Tran: option byte 101 above 10

// The loops a loop-bed byte holds (1 front, 2 back, 3 both; any other byte none).
constexpr uint8_t kOnFront = 1;
constexpr uint8_t kOnBack = 2;
constexpr std::array<uint8_t, 256> kLoopsOn = [] {
    std::array<uint8_t, 256> on{};
    on[1] = kOnFront;
    on[2] = kOnBack;
    on[3] = kOnFront | kOnBack;
    return on;
}();

// out[i] := the preset byte where one is set (with preset), else 4 or 5 where the loops
// on beds[i] are not where next[i]'s stitch wants them (moves, by code: the loop it
// moves); other needles are left. 1 when a needle was written. In a function of its
// own, with few values to hold, the loop keeps its pointers in registers.
template <bool kPreset>
[[gnu::noinline]] int LinkRow(uint8_t* out, const uint8_t* next, const uint8_t* beds,
                              const uint8_t* preset, const uint8_t (&moves)[256], int count) {
    uint8_t any = 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t set = kPreset ? preset[i] : 0;
        const auto way = static_cast<uint8_t>(kLoopsOn[beds[i]] & moves[next[i]]);
        if ((set | way) == 0) continue;
        out[i] = set != 0 ? set : static_cast<uint8_t>(3 + way);
        any = 1;
    }
    return any;
}

}  // namespace

int CCompile::GetTransfer4Link(uint8_t* out, const uint8_t*, const uint8_t* next,
                               const uint8_t* beds, int len, int skipRock) const {
    if (out == nullptr || next == nullptr || beds == nullptr) return 0;
    // Read once: a byte written to out could otherwise be one of them.
    const int count = std::min<int>(len, m_nWidth);
    const uint8_t* preset = m_pLinkTran;
    // A needle whose loops (1 front, 2 back, 3 both) are not on the bed its next stitch
    // wants moves them: 4 to the back, 5 to the front; a stitch of the next row that
    // racks first moves its own loop. The bed each code of the next row wants is looked
    // up per code of the row instead of asked at every needle: per code the loop it
    // moves, kOnFront for a stitch on the back (kind 4), kOnBack for one on the front
    // (kind 5), none otherwise.
    uint8_t moves[256] = {};
    uint8_t wanted = 0;  // the loops some code of the next row moves
    m_rowCodes.ForEach(next, count, [&](uint8_t code) {
        const bool racksFirst = skipRock && !IsNonKnitCode(code) && HasRock(code);
        const uint8_t bed = racksFirst ? 0 : m_bActStep[code][0];
        moves[code] = bed == 2 ? kOnFront : bed == 1 ? kOnBack : 0;
        wanted |= moves[code];
    });
    if (preset == nullptr) {
        // Whether any loop could move at all, from the codes alone: rows mostly need none.
        const CRowCodes::Set& bedCodes = m_rowCodes.Of(beds, count);
        const uint8_t held = static_cast<uint8_t>(
            (bedCodes[1] || bedCodes[3] ? kOnFront : 0) | (bedCodes[2] || bedCodes[3] ? kOnBack : 0));
        if ((held & wanted) == 0) return 0;
    }
    return preset != nullptr ? LinkRow<true>(out, next, beds, preset, moves, count)
                             : LinkRow<false>(out, next, beds, nullptr, moves, count);
}

int CCompile::GetTransferStep(uint8_t* sel, const uint8_t* link, int len) const {
    if (sel == nullptr || link == nullptr) return 0;
    if (len > m_nWidth) len = m_nWidth;
    if (len <= 0) return 0;
    std::fill(sel, sel + len, 0);
    const int stride = m_n1x1Mode ? 2 : 1;
    const int group = m_nTranMode;
    using link_pass::kToBack;
    using link_pass::kToFront;
    using link_pass::kWays;
    uint8_t ways = 0;  // the ways of the needles selected (kToBack, kToFront)
    bool any = false;  // a needle was selected
    // Read once: a byte written to sel could otherwise be it.
    const bool rdf = m_bRDF != 0;

    // One needle of a run: its group state decides, and with RDF the direction
    // opposite to one already selected waits.
    const auto choose = [&](int i, int state) {
        const uint8_t way = kWays[link[i]];
        if (rdf && (((way & kToFront) && (ways & kToBack)) || ((way & kToBack) && (ways & kToFront)))) return;
        sel[i] = static_cast<uint8_t>(state);
        if (state) {
            any = true;
            ways |= way;
        }
    };

    // The run at the right edge of the knitting, counted from its right end.
    int runFirst = len;
    if (group != 0) {
        const int loops = std::min<int>(len, static_cast<int>(m_pLoopOrigin.size()));
        int last = loops - 1;
        while (last >= 0 && !m_pLoopOrigin[last].bFront && !m_pLoopOrigin[last].bBack) --last;
        if (last >= 0 && link[last] != 0) {
            int counter = 0;
            int state = 1;
            for (int i = last; i >= 0 && link[i] != 0; i -= stride) {
                if (++counter > group) {
                    counter = 1;
                    state = !state;
                }
                choose(i, state);
                runFirst = i;
            }
        }
    }
    // The rest from the left; an empty link byte restarts the grouping.
    if (group == 0 && !rdf) {
        // Without a grouping and without RDF every link needle goes now: no branch per
        // needle.
        uint8_t set = 0;
        for (int i = 0; i < runFirst; i += stride) {
            const uint8_t kind = link[i];
            sel[i] = kind != 0 ? 1 : 0;
            ways |= kWays[kind];
            set |= kind;
        }
        any = set != 0;
    } else {
        int counter = 0;
        int state = 1;
        for (int i = 0; i < runFirst; i += stride) {
            if (link[i] == 0) {
                counter = 0;
                state = 1;
                // Further empty bytes restart the grouping no differently.
                if (stride == 1 && i + 1 < runFirst && link[i + 1] == 0) {
                    i = link_pass::NextSetByte(link, i + 1, runFirst) - 1;
                }
                continue;
            }
            if (group != 0 && ++counter > group) {
                counter = 1;
                state = !state;
            }
            choose(i, state);
        }
    }
    // Option byte 101 above 10: the needles still waiting that go the way of a selected
    // one make a pass of their own.
    if (m_nDrop4Tran & kTranModeAbove10) {
        std::vector<int> added;
        for (int i = 0; i < len; ++i) {
            if (sel[i] || link[i] == 0) continue;
            const uint8_t v = link[i];
            if (((ways & kToFront) && (v == 5 || v == 9)) || ((ways & kToBack) && (v == 4 || v == 8))) added.push_back(i);
        }
        if (!added.empty()) {
            std::fill(sel, sel + len, 0);
            for (int i : added) sel[i] = 1;
            any = true;
        }
    }
    return any ? 1 : 0;
}
