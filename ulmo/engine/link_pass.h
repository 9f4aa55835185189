#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"

// The transfer passes that move the loops of a row to the beds the next row knits
// from, as both back ends place them. A link row holds one kind per needle; the
// kinds are looked up in a table, since every needle of a wide row is asked.
namespace link_pass {

inline constexpr uint8_t kToBack = 1;   // kinds 4, 6, 8, 10
inline constexpr uint8_t kToFront = 2;  // kinds 5, 7, 9, 11
inline constexpr uint8_t kPlaced = 4;   // a needle was placed

// The way each link kind moves its loop.
inline constexpr std::array<uint8_t, 256> kWays = [] {
    std::array<uint8_t, 256> ways{};
    for (int kind = 0; kind < 256; ++kind) {
        const auto k = static_cast<uint8_t>(kind);
        ways[kind] = CCompile::IsLinkToBack(k) ? kToBack : CCompile::IsLinkToFront(k) ? kToFront : 0;
    }
    return ways;
}();

// The first needle from `from` on whose byte in row[0..len) is set; len when none.
// Reads eight bytes at a time: link rows hold runs with long gaps between.
inline int NextSetByte(const uint8_t* row, int from, int len) {
    while (from + 8 <= len) {
        uint64_t word;
        std::memcpy(&word, row + from, sizeof word);
        if (word != 0) break;
        from += 8;
    }
    while (from < len && row[from] == 0) ++from;
    return from;
}

// The needles one pass selected: each takes its kind in the machine row and leaves
// the link row; a transfer is listed for cam system sys (1-4) and moves its loop.
// Returns kPlaced when a needle was placed, with the ways the pass moved loops
// (kToBack, kToFront); `waiting` loses every needle placed.
inline uint8_t PlaceLinkPass(CCompile& e, const uint8_t* select, uint8_t* link, uint8_t* machine,
                             int width, int sys, int row, long& waiting) {
    std::vector<tagACTINFO>& acts = e.m_vActInfo[sys - 1];
    uint8_t moved = 0;
    uint8_t listed = 0;  // the kind listed last: its record is in acts already
    const auto place = [&](int k) {
        const uint8_t kind = link[k];
        machine[k] = kind;
        moved |= kPlaced;
        if (const uint8_t way = kWays[kind]; way != 0) {
            if (kind != listed) {
                CCompile::AddActInfo(
                    acts, tagACTINFO{way == kToFront ? ulmo::ACT_TRAN_TO_FRONT : ulmo::ACT_TRAN_TO_BACK, kind});
                listed = kind;
            }
            if (CCompile::IsLinkFake(kind)) e.m_Cam.AddJiaFZ(tagJIAFZ{kind, static_cast<uint8_t>(sys)});
            e.MoveLinkLoop(k, kind, row);
            moved |= way;
        }
        if (kind != 0) --waiting;
        link[k] = 0;
    };
    int from = 0;
    for (; from + 8 <= width; from += 8) {
        uint64_t word;
        std::memcpy(&word, select + from, sizeof word);
        // Bit 7 of each byte that is set: the selected needles of the eight, taken in
        // order without a test per needle (rib rows select every other one).
        static_assert(std::endian::native == std::endian::little);
        constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
        for (uint64_t set = (((word & kLow7) + kLow7) | word) & ~kLow7; set != 0; set &= set - 1) {
            place(from + std::countr_zero(set) / 8);
        }
    }
    for (; from < width; ++from) {
        if (select[from] != 0) place(from);
    }
    return moved;
}

// Needles the grouping held back come in a later pass under the next kind of the
// ways this pass moved.
inline void NextLinkKinds(std::vector<uint8_t>& link, uint8_t moved) {
    for (uint8_t& kind : link) {
        if ((kWays[kind] & moved) != 0) kind += 2;
    }
}

}  // namespace link_pass
