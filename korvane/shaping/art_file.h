#pragma once
// The shaping parameter file (.art): the shaping form's five tables byte for byte and
// the parameters around them, little-endian, without padding. Version 3 is written;
// versions 2 and 1 and an older form without header are read. Every form holds the same
// common block, only at a different offset.

#include <cstddef>
#include <cstdint>

#include "korvane/document/shape_records.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

inline constexpr size_t kArtTableBytes = kShapeTableSteps * sizeof(tagSHAPEROW);

#pragma pack(push, 1)
// From the flags byte on: the same in every form of the file.
struct tagARTCOMMON {
    uint8_t flags;                          // kArtOneSystem, kArtSymmetric
    uint8_t baseLeft;                       // bit 0: "左侧" is the reference side
    uint8_t outline[2 * kArtTableBytes];    // left table, then right table
    uint8_t vneck[2 * kArtTableBytes];      // left table, then right table
    uint8_t marks[kArtTableBytes];
    int16_t startWidth;
    int16_t neckMode;                       // index of "开领模式"; read: low byte modulo 9
    float neckPosition;                     // turns
    int16_t baseWidth;
    int16_t offset;
    int16_t splitRows;                      // bit 0: "左右分行"
    uint8_t ribKind;                        // as CMould::GetRibKind
    uint8_t reserved1;
    int16_t tailMaxWidth;
    uint8_t reserved2[4];
    uint8_t backPiece;                      // 1: "后片"
    float idleTurns;
    float ribTurns;
    uint8_t startSetting;                   // index of "起针设定"
    uint8_t castOff;                        // index of "落布"
    uint8_t startBoard;                     // "起底板"
};

// Version 3, as written.
struct tagARTFILE {
    uint8_t signature[2];  // AA BB
    uint8_t zero;
    uint8_t version;
    uint32_t length;       // of the whole file
    uint8_t unit;          // rows per turn
    uint8_t markKind;      // index of the mark combo
    uint8_t sizeMarks;     // index of the size combo
    uint16_t markSpacing;  // needles between the centre marks
    uint8_t lycraTurns;
    uint8_t knitType;      // index of the knit-type combo
    uint8_t centreNeedle;  // "抽中心针"
    uint8_t reserved[97];
    tagARTCOMMON common;
};
#pragma pack(pop)

static_assert(sizeof(tagARTCOMMON) == 5036);
static_assert(offsetof(tagARTCOMMON, outline) == 2 && offsetof(tagARTCOMMON, vneck) == 2002 &&
              offsetof(tagARTCOMMON, marks) == 4002 && offsetof(tagARTCOMMON, startWidth) == 5002 &&
              offsetof(tagARTCOMMON, neckPosition) == 5006 && offsetof(tagARTCOMMON, ribKind) == 5016 &&
              offsetof(tagARTCOMMON, tailMaxWidth) == 5018 && offsetof(tagARTCOMMON, backPiece) == 5024 &&
              offsetof(tagARTCOMMON, idleTurns) == 5025 && offsetof(tagARTCOMMON, ribTurns) == 5029 &&
              offsetof(tagARTCOMMON, startBoard) == 5035);
static_assert(sizeof(tagARTFILE) == 5149);
// Bytes after a form are passed over, so a file a little longer still reads; one larger
// than this generous bound is no form and is refused unread.
inline constexpr size_t kArtLargestFile = size_t{1} << 20;
static_assert(offsetof(tagARTFILE, length) == 4 && offsetof(tagARTFILE, unit) == 8 &&
              offsetof(tagARTFILE, markSpacing) == 11 && offsetof(tagARTFILE, centreNeedle) == 15 &&
              offsetof(tagARTFILE, common) == 113);

inline constexpr uint8_t kArtSignature0 = 0xAA;
inline constexpr uint8_t kArtSignature1 = 0xBB;
inline constexpr uint8_t kArtVersion = 3;
inline constexpr uint8_t kArtOneSystem = 0x10;  // "1口"
inline constexpr uint8_t kArtSymmetric = 0x01;  // "对称"

// Where the common block starts in each form.
inline constexpr size_t kArtCommonV3 = offsetof(tagARTFILE, common);
inline constexpr size_t kArtCommonV2 = 13;
inline constexpr size_t kArtCommonV1 = 9;
inline constexpr size_t kArtCommonOld = 0;

// Turns and positions beyond this (or not numbers) mark a damaged file.
inline constexpr float kArtMaxTurns = 10000.0F;

}  // namespace korvane
