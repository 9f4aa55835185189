#include <algorithm>

#include "ulmo/engine/ccompile.h"

namespace {

// Carrier bytes of a 128-byte record: system 1 at 80 (carriers 9-16) and 81 (1-8),
// system 2 at 83 and 84; carrier 1 and 9 are bit 7.
constexpr int kSys1High = 80;
constexpr int kSys1Low = 81;
constexpr int kSys2High = 83;
constexpr int kSys2Low = 84;
constexpr int kBedBlocksBytes = 20;  // the two bed blocks of one cam system

// Takes the carrier out of the record (system 1 first); true when the record is left
// without any carrier.
bool DropCarrier(CntLineBytes& rec, int carrier) {
    const uint8_t bit = ulmo::RecordCarrierBit(carrier);
    uint8_t& sys1 = rec[ulmo::RecordCarrierByte(1, carrier)];
    uint8_t& sys2 = rec[ulmo::RecordCarrierByte(2, carrier)];
    if ((sys1 & bit) != 0) {
        sys1 = static_cast<uint8_t>(sys1 & ~bit);
    } else if ((sys2 & bit) != 0) {
        sys2 = static_cast<uint8_t>(sys2 & ~bit);
    }
    const bool sys1Empty = rec[kSys1High] == 0 && rec[kSys1Low] == 0;
    const bool sys2Empty = rec[kSys2High] == 0 && rec[kSys2Low] == 0;
    if (sys1Empty && sys2Empty) return true;
    // A system without carriers selects no needles.
    if (sys1Empty) std::fill_n(rec.begin(), kBedBlocksBytes, uint8_t{0});
    if (sys2Empty) std::fill_n(rec.begin() + kBedBlocksBytes, kBedBlocksBytes, uint8_t{0});
    return false;
}

}  // namespace

void CCompile::DeleteExtraAuxPro() {
    const int s = m_nStitchNum;
    for (int c = 1; c <= 16; ++c) {
        tagAUXCON* pro = m_pGauzeAuxPro[c - 1];
        if (pro == nullptr) continue;
        const int pos = m_Gauze.GetGauzePos(static_cast<uint8_t>(c));
        const int saved = m_nGauzeSavedPos[c - 1];
        const int drt = m_Gauze.GetGauzeSrcDrt(static_cast<uint8_t>(c));
        // A carrier already near where the program would take it needs no move.
        const bool near = (drt == 1 && saved >= pos - s) || (drt == 0 && pos + s >= saved);
        if (!near) continue;
        for (CntLineBytes& rec : pro->vRecords) {
            if (DropCarrier(rec, c)) {
                pro->bState = tagAUXCON::kRemove;
                break;
            }
        }
    }
    for (tagAUXCON*& pro : m_pGauzeAuxPro) {
        if (pro != nullptr && pro->bState == tagAUXCON::kRemove) pro = nullptr;
    }
    m_pAuxList.remove_if([](const tagAUXCON& pro) { return pro.bState == tagAUXCON::kRemove; });
}
