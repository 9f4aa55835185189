#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// Control records of the machine files. The records are file layouts: packed,
// little-endian 16-bit values except where a field says otherwise, and no pointers
// inside. Build them as records, keep and write them as bytes (std::memcpy between
// the two).

static_assert(std::endian::native == std::endian::little,
              "the packed records keep their 16-bit fields little-endian");

// The 128-byte record of every controller type but the one-system .con.
inline constexpr int kCntLineSize = 128;
// The 182-byte record of the one-system .con of controller type 0.
inline constexpr int kConLineSize = 182;
// Heads in front of the records: a .con of 182-byte records starts with 4 bytes (the
// record count at byte 2); a .con or .cnt of 128-byte records with one record's width.
inline constexpr int kConFileHead = 4;
inline constexpr int kConFileCountAt = 2;
inline constexpr int kCntFileHead = kCntLineSize;

// A 128-byte record kept as its bytes.
using CntLineBytes = std::array<uint8_t, kCntLineSize>;

#pragma pack(push, 1)

// One needle bed of one cam system in a 128-byte record (10 bytes).
struct tagCNTBED {
    uint16_t wLine;    // .dat line of the bed in this pass, 0 = selects nothing
    uint8_t bCmd;      // command of the bed
    uint16_t wColor1;  // colour-value mask of the first action group (bit n = value n)
    uint8_t bGauze1;   // carrier of the first group, intarsia passes only
    uint8_t bCmd2;     // the command again
    uint16_t wColor2;  // colour-value mask of the second action group
    uint8_t bGauze2;   // carrier of the second group, intarsia passes only
};
static_assert(sizeof(tagCNTBED) == 10);
static_assert(offsetof(tagCNTBED, bCmd) == 2);
static_assert(offsetof(tagCNTBED, wColor1) == 3);
static_assert(offsetof(tagCNTBED, bGauze1) == 5);
static_assert(offsetof(tagCNTBED, bCmd2) == 6);
static_assert(offsetof(tagCNTBED, wColor2) == 7);
static_assert(offsetof(tagCNTBED, bGauze2) == 9);

// Carrier bytes of one cam system in a 128-byte record (3 bytes).
struct tagCNTGAUZE {
    uint8_t bHigh;  // high byte of the carrier code (type 5), else the constant 0x80
    uint8_t bLow;   // low byte of the carrier code
    uint8_t bMark;  // 0x81 carriers brought in, 0x82 taken out (systems 1 and 2)
};
static_assert(sizeof(tagCNTGAUZE) == 3);

// The 128-byte control record.
struct tagCNTLINE {
    static constexpr int kParamStart = 92;  // first byte of the parameter block
    static constexpr int kParamSize = 36;

    // Block 2 * (system - 1) + bed, bed 0 front and 1 back.
    tagCNTBED bed[8];
    // Systems 1-4. Byte 85 (mark of system 2) and 91 (mark of system 4) carry
    // parameters for controller type 4.
    tagCNTGAUZE gauze[4];
    // Bytes 92-127, laid out by the controller type's parameter writer; addressed by
    // record byte offset minus kParamStart (see CntParam below).
    uint8_t bParam[kParamSize];
};
static_assert(sizeof(tagCNTLINE) == kCntLineSize);
static_assert(offsetof(tagCNTLINE, gauze) == 80);
static_assert(offsetof(tagCNTLINE, bParam) == tagCNTLINE::kParamStart);

// Record byte offsets inside the 128-byte record's parameter block, as the
// one-system machines (controller types 0 and 5) lay it out. Other controller types
// give some of these bytes other meanings; their writers and readers say so.
namespace cnt_at {
inline constexpr int kDumu = 92;          // density
inline constexpr int kSpeed = 93;
inline constexpr int kLabu = 94;          // take-down
inline constexpr int kFulabu = 95;        // auxiliary take-down
inline constexpr int kKaihe = 96;         // roller open/close
inline constexpr int kSpread = 97;
inline constexpr int kCarrierForm = 98;   // kSixteenCarriers: bytes 80, 83, 86, 89 hold carriers 9-16
inline constexpr uint8_t kSixteenCarriers = 0xAA;
inline constexpr int kRacking = 100;      // racking flags
inline constexpr int kRackingAmount = 101;
inline constexpr int kClampClose = 105;
inline constexpr int kClampOpen = 106;
inline constexpr int kStopPos = 107;
inline constexpr int kRetLen = 108;       // return length
inline constexpr int kScissors = 110;
inline constexpr int kQidi = 111;         // start board
inline constexpr int kQdLali = 112;       // start-board pull
inline constexpr int kLink = 114;         // program link of controller type 5
inline constexpr int kConMark = 115;      // pending speed-column value
inline constexpr int kEnd = 116;          // end mark (bit 0) and density-section flag (0x10)
inline constexpr int kDumuAdjust = 119;
inline constexpr int kSink = 120;
inline constexpr int kGauzeGroup = 121;
inline constexpr int kLoopFirst = 122;    // loop triple, 16-bit each
inline constexpr int kLoopLast = 124;
inline constexpr int kLoopCount = 126;
}  // namespace cnt_at

// The parameter byte at record offset `at` (92-127).
inline uint8_t& CntParam(tagCNTLINE& line, int at) {
    return line.bParam[at - tagCNTLINE::kParamStart];
}
inline uint8_t CntParam(const tagCNTLINE& line, int at) {
    return line.bParam[at - tagCNTLINE::kParamStart];
}
// The little-endian 16-bit parameter at record offsets at, at + 1.
inline uint16_t CntParamU16(const tagCNTLINE& line, int at) {
    return static_cast<uint16_t>(CntParam(line, at) | (CntParam(line, at + 1) << 8));
}

// The 182-byte control record of a one-system machine of controller type 0.
struct tagCONLINE {
    uint16_t wBackLine;       // 0-1 .dat line of the back bed
    uint8_t bQidi;            // 2 start board
    uint8_t bScissors;        // 3
    uint16_t wBackLine2;      // 4-5 copy of 0-1
    uint8_t bClamp;           // 6
    uint8_t bRelease;         // 7
    uint8_t bBackCmd;         // 8
    uint8_t bBackColor3[15];  // 9-23 colour values of action group 3
    uint8_t bBackCmd2;        // 24
    uint8_t bBackColor3b[15]; // 25-39
    uint8_t bBackColor2[15];  // 40-54 colour values of action group 2
    uint8_t bBackColor2b[15]; // 55-69
    uint8_t bGauze[8];        // 70-77 carriers, 9-16 reduced to 1-8
    uint8_t bGauze2[8];       // 78-85
    uint8_t bFrontCmd;        // 86
    uint8_t bFrontColor0[15]; // 87-101 colour values of action group 0
    uint8_t bFrontCmd2;       // 102
    uint8_t bFrontColor0b[15];// 103-117
    uint8_t bFrontColor1[15]; // 118-132 colour values of action group 1
    uint8_t bFrontColor1b[15];// 133-147
    uint16_t wFrontLine;      // 148-149 .dat line of the front bed
    uint16_t wZero1;          // 150-151
    uint16_t wFrontLine2;     // 152-153
    uint16_t wZero2;          // 154-155
    uint8_t bDumu;            // 156 density
    uint8_t bSpeed;           // 157
    uint8_t bLabu;            // 158 take-down
    uint8_t bFulabu;          // 159 auxiliary take-down
    uint8_t bKaihe;           // 160 roller open/close
    uint8_t bRetLen;          // 161 return length
    uint16_t wRock;           // 162-163 racking: side in the low byte, amount and flags high
    uint8_t bGauzeIO;         // 164 0x81 in, 0x82 out
    uint8_t bConMark;         // 165 pending speed-column value
    uint8_t bConFlag;         // 166 the row holds colour code 185
    uint8_t bQdLali;          // 167 start-board pull
    uint8_t bSpread;          // 168
    uint8_t bSink;            // 169
    uint8_t bGauzeGroup;      // 170
    uint8_t bStopPos;         // 171
    uint8_t bYintaHigh;       // 172 intarsia carrier word, high byte first
    uint8_t bYintaLow;        // 173
    uint8_t bDumuAdjust;      // 174
    uint8_t bEnd;             // 175 1 on the last record of the program
    uint16_t wLoopFirst;      // 176-177 loop triple on the record that closes a loop
    uint16_t wLoopLast;       // 178-179
    uint16_t wLoopCount;      // 180-181
};
static_assert(sizeof(tagCONLINE) == kConLineSize);
static_assert(offsetof(tagCONLINE, bBackCmd) == 8);
static_assert(offsetof(tagCONLINE, bBackColor2) == 40);
static_assert(offsetof(tagCONLINE, bGauze) == 70);
static_assert(offsetof(tagCONLINE, bFrontCmd) == 86);
static_assert(offsetof(tagCONLINE, bFrontColor1) == 118);
static_assert(offsetof(tagCONLINE, wFrontLine) == 148);
static_assert(offsetof(tagCONLINE, bDumu) == 156);
static_assert(offsetof(tagCONLINE, wRock) == 162);
static_assert(offsetof(tagCONLINE, bConMark) == 165);
static_assert(offsetof(tagCONLINE, bSpread) == 168);
static_assert(offsetof(tagCONLINE, bYintaHigh) == 172);
static_assert(offsetof(tagCONLINE, bEnd) == 175);
static_assert(offsetof(tagCONLINE, wLoopFirst) == 176);

// One density section of a record: a run of equal density codes.
struct tagDUMUENTRY {
    uint16_t wNeedle;  // 1-based first needle of the run in the carriage's direction
    uint16_t wZero;
    uint8_t bSlot;     // system slot 0-5 (bed block) of the record
    uint8_t bDumu;     // density code
};
static_assert(sizeof(tagDUMUENTRY) == 6);

#pragma pack(pop)
