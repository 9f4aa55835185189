#include <cstring>

#include "ulmo/engine/ccompile.h"

namespace {

// 128-byte record: bed blocks of 10 bytes (16-bit .dat line, command, 16-bit colour
// mask), system 1 at 0 and 10, system 2 at 20 and 30; densities of systems 1 and 2.
constexpr int kSys2 = 20;
constexpr int kLine = 0;
constexpr int kCmd = 2;
constexpr int kMask = 3;
constexpr int kDumu1 = 92;
constexpr int kDumu2 = 102;
constexpr uint8_t kCmdDrop = 8;

bool IsTranCmd(uint8_t cmd) { return cmd == 1 || cmd == 6; }

bool SameLine(const uint8_t* a, const uint8_t* b) { return a[0] == b[0] && a[1] == b[1]; }

// One bed block (o = 0 first blocks, 10 second blocks).
void DoubleBlock(uint8_t* rec, const uint8_t* prev, int o, bool sys1Empty, bool sys2Empty) {
    uint8_t* one = rec + o;
    uint8_t* two = rec + o + kSys2;
    const uint8_t* prevOne = prev + o;
    const uint8_t* prevTwo = prev + o + kSys2;
    if (IsTranCmd(one[kCmd]) && sys2Empty) {
        // The transfer goes on system 2 too, so both systems drop together.
        two[kCmd] = kCmdDrop;
        std::memcpy(two + kLine, one + kLine, 2);
        std::memcpy(two + kMask, one + kMask, 2);
        rec[kDumu2] = rec[kDumu1];
        if (SameLine(prevTwo + kLine, two + kLine) && IsTranCmd(prevTwo[kCmd])) {
            two[kMask] |= prevTwo[kMask];
            two[kMask + 1] |= prevTwo[kMask + 1];
        }
    } else if (sys1Empty && two[kCmd] != 1 && two[kCmd] != 4 && two[kCmd] != 6 &&
               two[kCmd] != 21 && IsTranCmd(prevTwo[kCmd])) {
        // The previous record's transfer on system 2 is dropped on system 1 now.
        one[kCmd] = kCmdDrop;
        std::memcpy(one + kLine, prevTwo + kLine, 2);
        std::memcpy(one + kMask, prevTwo + kMask, 2);
        rec[kDumu1] = prev[kDumu2];
        if (IsTranCmd(prevOne[kCmd]) && SameLine(prevOne + kLine, prevTwo + kLine)) {
            one[kMask] = prevTwo[kMask] | prevOne[kMask];
            one[kMask + 1] = prevTwo[kMask + 1] | prevOne[kMask + 1];
        }
    }
}

}  // namespace

void CCompile::AutoDrop4Transfer(uint8_t* rec) {
    if (rec == nullptr) return;
    const uint8_t* prev = m_bPrevCnt;
    const bool sys1Empty = rec[2] == 0 && rec[6] == 0 && rec[12] == 0 && rec[16] == 0;
    const bool sys2Empty = rec[22] == 0 && rec[26] == 0 && rec[32] == 0 && rec[36] == 0;
    DoubleBlock(rec, prev, 0, sys1Empty, sys2Empty);
    DoubleBlock(rec, prev, 10, sys1Empty, sys2Empty);
    std::memcpy(m_bPrevCnt, rec, kCntLineSize);
}
