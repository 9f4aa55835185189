#pragma once

#include <cstdint>

#include "platform/win/byte_order.h"

// One function-strip row as the compiler reads it: bytes 0-129 are the strip's
// columns at the same positions, 130-131 padding. Rows follow each other with a
// stride of 132 bytes. The byte positions below are those the library reads or
// writes; every other byte is carried through unchanged.
struct ZT_OPT {
    static constexpr int kSize = 132;

    static constexpr int kEconomy1 = 1;  // 0 off, 255 on
    static constexpr int kEconomy2 = 2;
    static constexpr int kSmallPicMark = 3;   // small-figure module mark
    static constexpr int kSmallPicCount = 4;  // small-figure segment count
    static constexpr int kSmallPicShift = 5;  // 9 right, 19 left
    static constexpr int kMacro = 9;          // user macro 1-64, 0 none
    static constexpr int kCancelKnit = 12;    // 0 reset, 1 set, 3 pleat, 15 merge
    static constexpr int kCamSlot = 13;       // cam-carrier slot to resume from (1-3)
    // kCamSlot of a generated row that the partial jacquard's clearance passes handle.
    static constexpr uint8_t kClearanceRow = 255;
    static constexpr int kNoLink = 15;
    static constexpr int kEmptyRow = 18;     // 1 insert, 2 remove
    static constexpr int kEmptyPasses = 19;  // empty passes before the row
    static constexpr int kResource = 21;     // program resource
    static constexpr int kSecondDumu = 22;   // second-stage density
    static constexpr int kKnitDumu = 24;     // density number, knitting
    static constexpr int kTranDumu = 25;     // density number, transfer
    static constexpr int kDumuLock = 26;
    static constexpr int kRockDrt = 28;  // racking direction: 0 right, 1 left
    static constexpr int kRockNum = 29;  // racking needles
    static constexpr int kRockPos = 30;
    static constexpr int kRockOver = 31;
    static constexpr int kRockSpeed = 32;
    static constexpr int kKnitSpeed = 35;
    static constexpr int kTranSpeed = 36;
    static constexpr int kConMark = 37;     // value for the row's first control record
    static constexpr int kKnitLabu = 39;  // take-down roller, knitting
    static constexpr int kTranLabu = 40;
    static constexpr int kKnitHighRoll = 43;
    static constexpr int kTranHighRoll = 44;
    static constexpr int kKnitKaihe = 47;  // high roller open/close, knitting
    static constexpr int kTranKaihe = 48;
    static constexpr int kReturnDist = 51;  // carriage return distance
    static constexpr int kKnitType = 54;    // see namespace ZtKnit
    static constexpr int kStyle = 55;       // style of the knit type
    static constexpr int kYarnGroup = 56;   // yarn group 1-32 (0 read as 1)
    static constexpr int kTflwFace = 57;    // jacquard face
    static constexpr int kGauze1 = 59;      // carriers of cam systems 1-3
    static constexpr int kGauze2 = 60;
    static constexpr int kGauze3 = 61;
    static constexpr int kKnotGauze = 62;  // yarn-knot carrier
    static constexpr int kGauzeIn = 63;
    static constexpr int kGauzeOut = 64;
    static constexpr int kGauzeDrt = 65;    // 1 left to right, 2 right to left
    static constexpr int kWideGauze1 = 67;  // wide carriers of cam systems 1-3
    static constexpr int kWideGauze2 = 68;
    static constexpr int kWideGauze3 = 69;
    static constexpr int kYarnOut1 = 70;  // yarn-out carriers of systems 1-3
    static constexpr int kSystemSelect = 73;
    static constexpr int kClampClose = 75;
    static constexpr int kClampOpen = 76;
    static constexpr int kCutter = 77;
    static constexpr int kSrcLine = 88;   // 1-based source row, big-endian 88-89
    static constexpr int kParkLow = 91;   // parking points of carriers 1-8
    static constexpr int kParkHigh = 92;  // and 9-16
    static constexpr int kEndMark = 95;   // see IsEndRowMark
    static constexpr int kBothSides = 98;
    static constexpr int kSeparateTran = 101;
    static constexpr int kKnitSinker = 104;
    static constexpr int kTranSinker = 105;
    static constexpr int kTuckSinker = 106;
    static constexpr int kExpand = 108;
    static constexpr int kStartBoard = 112;
    static constexpr int kKnitPull = 115;
    static constexpr int kTranPull = 116;
    static constexpr int kImportCam = 127;   // cam system of an imported row
    static constexpr int kImportLine = 128;  // its control line, big-endian 128-129

    // Faces (byte 57) of the V-neck rows of any knit type.
    static constexpr uint8_t kFaceVNeckLeft = 10;
    static constexpr uint8_t kFaceVNeckRight = 11;

    // End-mark values of byte 95.
    static constexpr uint8_t kEndPiece = 1;
    static constexpr uint8_t kMastEnd = 4;  // automatic start board (body end)

    uint8_t bData[kSize];
};
using ULMO_OPT = ZT_OPT;
static_assert(sizeof(ZT_OPT) == ZT_OPT::kSize);

// Knit types (byte 54) as the compiler dispatches them.
namespace ZtKnit {
inline constexpr uint8_t kPlain = 0;
inline constexpr uint8_t kPlainAlias = 1;   // read as 0
inline constexpr uint8_t kAutoInlay = 40;   // "自动嵌花"
inline constexpr uint8_t kHangInlay = 50;   // "吊线嵌花"
inline constexpr uint8_t kTflwAll = 59;     // normal jacquard, global
inline constexpr uint8_t kTflwAuto = 60;    // normal jacquard, automatic
inline constexpr uint8_t kTflwSpread = 70;  // partial jacquard
inline constexpr uint8_t kFastIntasia = 71;
inline constexpr uint8_t kAirLayer = 76;
inline constexpr uint8_t kComplex = 77;  // one pass per carrier
inline constexpr uint8_t kIntasia = 81;
inline constexpr uint8_t kVNeck = 91;
// Byte 55 ("式样") of a V-neck row: both sides knitted in one machine row, each with its
// carrier, or each side in a machine row of its own.
inline constexpr uint8_t kVNeckSidesApart = 1;
inline constexpr uint8_t kVNeckSidesInOneRow = 2;

// Knit type with 1 read as 0.
constexpr uint8_t Normalize(uint8_t type) { return type == kPlainAlias ? kPlain : type; }

// Knit types whose carrier colours (121-136, 141-156, 161-176) are stitches of the
// carriers they name; in rows of any other type they are user-macro colours.
constexpr bool HasOwnCarrierColors(uint8_t type) {
    switch (type) {
    case kAutoInlay: case kTflwAll: case kTflwAuto: case kTflwSpread: case kFastIntasia:
    case kAirLayer: case kComplex: case kIntasia: case kVNeck: return true;
    default: return false;
    }
}

// The jacquard types of 2 to 16 colours: 21, 31, 41, 51, 61, 72, 82, ..., 162.
constexpr bool IsJacquard(uint8_t type) {
    if (type >= 21 && type <= 61) return type % 10 == 1;
    if (type >= 72 && type <= 162) return type % 10 == 2;
    return false;
}
}  // namespace ZtKnit

namespace ulmo {

// Byte 95 of the end row: 1, or 10-19 for an end combined with another mark.
constexpr bool IsEndRowMark(uint8_t mark) { return mark == 1 || (mark >= 10 && mark <= 19); }

// The 1-based source row of an option row (bytes 88-89, high byte first).
inline uint16_t GetOptSrcLine(const uint8_t* opt) { return zt::GetU16BE(opt + ZT_OPT::kSrcLine); }
inline void SetOptSrcLine(uint8_t* opt, uint16_t row) { zt::PutU16BE(opt + ZT_OPT::kSrcLine, row); }

// The carriers the yarn-out bytes (70-72) of a record take out, bit n - 1 for carrier
// n: a value 11-18 names carrier 9-16; a value outside 1-16 after that names none.
inline uint16_t GetYarnOutMask(const uint8_t* opt) {
    uint16_t mask = 0;
    for (int b = ZT_OPT::kYarnOut1; b < ZT_OPT::kYarnOut1 + 3; ++b) {
        int c = opt[b];
        if (c >= 11 && c <= 18) c -= 2;
        if (c >= 1 && c <= 16) mask = static_cast<uint16_t>(mask | (1u << (c - 1)));
    }
    return mask;
}

}  // namespace ulmo
