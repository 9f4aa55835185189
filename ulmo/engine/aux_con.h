#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "ulmo/engine/line_data.h"

// An automatic take-out program of controller type 5: machine rows and 128-byte
// control records that move carriers, run before one line of the main program.
struct tagAUXCON {
    static constexpr uint8_t kRemove = 2;  // bState: found superfluous, to be removed

    uint16_t nConIndex = 0;  // 0-based index of the main control record it belongs to
    uint16_t nDatLine = 0;   // 1-based main .dat line before which it runs
    uint8_t bState = 0;
    // Machine rows and 128-byte control records, oldest first.
    std::vector<tagLINEDATA> vLines;
    std::vector<CntLineBytes> vRecords;
};

namespace ulmo {

// Carrier bytes of cam system sys (1 or 2) in a 128-byte record: carriers 1-8 in byte
// 81 (system 2: 84), carriers 9-16 in byte 80 (83), carrier 1 and 9 as bit 7.
inline int RecordCarrierByte(int sys, int carrier) {
    return (sys == 1 ? 80 : 83) + (carrier <= 8 ? 1 : 0);
}
inline uint8_t RecordCarrierBit(int carrier) {
    return static_cast<uint8_t>(0x80u >> ((carrier - 1) % 8));
}

}  // namespace ulmo

// The engine's auxiliary programs, newest first. Elements keep their address while
// others are added or removed, so a carrier may point at its program.
using AuxConList = std::list<tagAUXCON>;
