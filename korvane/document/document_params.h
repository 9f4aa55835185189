#pragma once

#include <cstddef>
#include <cstdint>

#include "ulmo/model/compile_settings.h"

// The fixed-size parameter blocks a design carries besides its planes and strip. Their
// layouts are those of the project side files, byte for byte (little-endian).
namespace korvane {

// Expansion segments 1-12 of the expansion dialog: entry k is segment k+1.
struct tagEXPANDPARAM {
    int16_t nCommand[12];
    int16_t nBedStart[12];  // needle-bed start
    int16_t nBedEnd[12];
    int16_t nFlwStart[12];  // pattern start
    int16_t nFlwEnd[12];
};
static_assert(sizeof(tagEXPANDPARAM) == 120);

// Continuation pieces 1-7.
#pragma pack(push, 1)
struct tagNEXTPIECE {
    uint16_t nStart[7];      // start needle of each piece
    uint16_t nEnd[7];        // end needle
    uint8_t bGauze[8][7];    // [r][p]: carrier field r+1 of piece p+1
    uint8_t bEnable[7];      // 1 = piece used
};
#pragma pack(pop)
static_assert(sizeof(tagNEXTPIECE) == 91);
static_assert(offsetof(tagNEXTPIECE, bGauze) == 28);
static_assert(offsetof(tagNEXTPIECE, bEnable) == 84);

// Stitch densities of segments 1-32; the rows in this order.
enum DumuRow : int {
    kDumuFront2, kDumuBack2, kDumuFront4, kDumuBack4, kDumuAll,  // "前2" "后2" "前4" "后4" "全口"
    kDumuFront3, kDumuBack3, kDumuFront1, kDumuBack1,            // "前3" "后3" "前1" "后1"
    kDumuRowCount
};
struct tagDUMUPARAM {
    int16_t nDumu[kDumuRowCount][32];
};
static_assert(sizeof(tagDUMUPARAM) == 576);

// Speeds and take-down of segments 1-32.
struct tagSPEEDPARAM {
    int8_t nRude[32];    // "二段度目" two-stage density
    uint8_t bSpeed[32];  // "主速度" main speed
    uint8_t bKaihe[32];  // "开合" roller open/close
    int8_t nRab[32];     // "低罗拉" low roller
    int8_t nRoll[32];    // "高罗拉" high roller
    uint8_t bPull[32];   // "起底拉力" comb pull
};
static_assert(sizeof(tagSPEEDPARAM) == 192);

// Multi-piece knitting: the compiler's record, carried by the document as it is.
using tagMultiKnit = ::tagMultiKnit;

// The carrier parking area: the parking table (9 pages of 32 bytes, page-major; in a
// page carrier c 0-15 has its left byte at 2c and its right byte at 2c+1), then bytes
// the program only carries.
inline constexpr size_t kYarnStopAreaSize = 576;
inline constexpr size_t kYarnStopTableSize = 288;
inline constexpr int kYarnStopPages = 9;
// The .yrn: the yarn head value (32 bits), then the parking area.
inline constexpr size_t kYrnFileSize = 4 + kYarnStopAreaSize;

// Yarn table: 32 carrier groups of 32 tagYARNINFO records of 3 bytes, group-major.
inline constexpr size_t kYarnTableSize = 3072;

}  // namespace korvane
