#pragma once
// Test helper: one normal jacquard row in carrier colours, the next row, the backing
// masks and the smart context its passes are pushed into, with the settings the
// passes read saved and restored.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

namespace tflw_color_test {

using smart_test::Codes;
using smart_test::CodesOf;
using smart_test::Fill;
using Gauzes = std::vector<tagSUOGU>;

constexpr int kWidth = 40;
constexpr int kRow = 1;          // 0-based list row of the passes
constexpr uint8_t kNeck = 37;    // neck density
constexpr uint8_t kTrocar = 44;  // bind-off density
constexpr uint8_t kTrocarTran = 45;

inline Gauzes GauzesOf(std::initializer_list<int> carriers) {
    Gauzes out;
    for (const int c : carriers) out.push_back(tagSUOGU{static_cast<uint8_t>(c), 0, 0, 0});
    return out;
}

inline std::vector<int> CarriersOf(const Gauzes& list) {
    std::vector<int> out;
    for (const tagSUOGU& e : list) out.push_back(e.bValue);
    return out;
}

struct ColorRow {
    SmartContext s;
    std::vector<uint8_t> row = std::vector<uint8_t>(kWidth);
    std::vector<uint8_t> next = std::vector<uint8_t>(kWidth);

    uint8_t savedTuck = CCPL::m_nTflwTuckSafe;
    uint8_t savedNeck = CCPL::m_nNeckMode;
    uint8_t savedLaika = CCPL::m_nLaikaTuckMode;
    uint8_t savedShoe = CCPL::m_bShoe;
    ST_DUMU savedDumu = CCPL::m_stDumu;
    uint8_t savedPairs[16] = {};

    ColorRow() {
        std::memcpy(savedPairs, CCPL::m_nGauzePair, sizeof savedPairs);
        std::memset(CCPL::m_nGauzePair, 0, sizeof savedPairs);
        CCPL::m_nTflwTuckSafe = 0;
        CCPL::m_nNeckMode = 3;
        CCPL::m_nLaikaTuckMode = 0;
        CCPL::m_bShoe = 0;
        CCPL::m_stDumu.bNeck = kNeck;
        CCPL::m_stDumu.bPingShou = kTrocar;
        CCPL::m_stDumu.bTrocarTran = kTrocarTran;
        s.m_pInsRows.resize(kRow + 2);
        s.m_pTrocarRecs.resize(kRow + 2);
        s.m_pNeedleMask.assign(kWidth, 0);
        s.m_nNeckStart = s.m_nNeckEnd = -1;
    }
    ~ColorRow() {
        std::memcpy(CCPL::m_nGauzePair, savedPairs, sizeof savedPairs);
        CCPL::m_nTflwTuckSafe = savedTuck;
        CCPL::m_nNeckMode = savedNeck;
        CCPL::m_nLaikaTuckMode = savedLaika;
        CCPL::m_bShoe = savedShoe;
        CCPL::m_stDumu = savedDumu;
    }
    ColorRow(const ColorRow&) = delete;
    ColorRow& operator=(const ColorRow&) = delete;

    static void Paint(std::vector<uint8_t>& r, int code, int from, int to) {
        for (int n = from; n <= to; ++n) r[n - 1] = static_cast<uint8_t>(code);
    }
    void Paint(int code, int from, int to) { Paint(row, code, from, to); }
    void Backing(int carrier, int from, int to) {
        for (int n = from; n <= to; ++n) s.m_pNeedleMask[n - 1] |= CCPL::GetMaskFromGauze(carrier);
    }
    void Stand(int carrier, int side) { s.m_nGauzeDrt[carrier - 1] = static_cast<uint8_t>(side); }
    void Neck(int from, int to) {
        s.m_nNeckStart = static_cast<int16_t>(from);
        s.m_nNeckEnd = static_cast<int16_t>(to);
    }
    const InsRowList& List() const { return s.m_pInsRows[kRow]; }
};

// A bind-off step: 71 at k and 8 two to the right (side 0) or 61 and 8 two to the left.
inline Codes Step(int k, int side) {
    return side == 0 ? Codes{{k, 71}, {k + 2, 8}} : Codes{{k - 2, 8}, {k, 61}};
}

}  // namespace tflw_color_test
