/*
 * Folds one 182-byte control record into a zeroed 128-byte one. ConToCntLine drives it: colour
 * lists and carriers shrink to bit masks, the racking word is split into a flag byte and an amount
 * byte, and the remaining parameters are copied to their offsets. The options decide how colour
 * lists and racking are read and which extra bytes are carried. No state is kept between calls, so
 * records can be converted in any order.
 */
#include "libs/machine_records/con_to_cnt.h"

#include <cstring>
#include <span>

#include "platform/win/byte_order.h"

namespace {

constexpr uint8_t kSideBack = 0x80;
constexpr uint8_t kSideFront = 0x40;
constexpr int kCarriers = 8;

// Values 3, 5, 0, 0... give 0x0028 with kUpToFirstZero and 0x0029 with kEveryByte. Values above 15
// have no bit in the mask and are skipped; duplicates set the same bit again.
uint16_t ColourMask(std::span<const uint8_t, 15> values, ConToCntOptions::ColourList form) {
    uint16_t mask = 0;
    for (const uint8_t v : values) {
        if (form == ConToCntOptions::ColourList::kUpToFirstZero && v == 0) break;
        if (v <= 15) mask = static_cast<uint16_t>(mask | (1u << v));
    }
    return mask;
}

// Carrier c of 1-8 in bit 8 - c (carrier 1 in bit 7); other numbers set nothing.
uint8_t CarrierMask(std::span<const uint8_t, kCarriers> carriers) {
    uint8_t mask = 0;
    for (const uint8_t c : carriers)
        if (c >= 1 && c <= kCarriers) mask = static_cast<uint8_t>(mask | (1u << (kCarriers - c)));
    return mask;
}

void FillBed(tagCNTBED& bed, uint16_t line, uint8_t command, uint16_t mask1, uint16_t mask2) {
    bed.wLine = line;
    bed.bCmd = bed.bCmd2 = command;
    bed.wColor1 = mask1;
    bed.wColor2 = mask2;
}

}  // namespace

// With kByHighNibble, side 0x80 and byte 0xD3 pick group 2 and give 0xE0; the 3 is left to
// ConRackingAmount.
uint8_t ConRackingFlags(uint8_t side, uint8_t amountAndFlags, const ConRackingRule& rule) {
    const int high = amountAndFlags >> 4;
    uint8_t group = 0;  // one needle, half a needle, none: by the rule
    if (rule.overRack == ConRackingRule::OverRack::kByHighNibble) {
        group = high == 0xD ? 2 : high == 0xC ? 1 : 0;
    } else {
        // Only high nibbles 0 and 2 miss these bits, so 0xB, 0xE and 0xF land in the far group
        // too.
        group = (amountAndFlags & 0xD0) != 0 ? 2 : 0;
    }
    static constexpr uint8_t kBack[] = {0xC0, 0xD0, 0xE0};
    static constexpr uint8_t kFront[] = {0x80, 0x90, 0xA0};
    uint8_t flags = 0;
    // Any other side value leaves the group bits 0, yet the two nibble flags below can still be
    // added.
    if (side == kSideBack) flags = kBack[group];
    else if (side == kSideFront) flags = kFront[group];
    if (high == 0xF) flags |= 0x01;
    if (high == rule.bit3Nibble) flags |= 0x08;
    return flags;
}

uint8_t ConRackingAmount(uint8_t amountAndFlags) {
    return static_cast<uint8_t>((amountAndFlags & 0x0F) | ((amountAndFlags >> 4) == 0xE ? 0x40 : 0));
}

tagCNTLINE ConToCntLine(const tagCONLINE& s, const ConToCntOptions& options) {
    tagCNTLINE d;
    // Cam systems 2-4, the per-bed carrier bytes and the parameters not copied below rely on this
    // to be 0.
    std::memset(&d, 0, sizeof d);
    const auto form = options.colourList;
    FillBed(d.bed[0], s.wFrontLine, s.bFrontCmd, ColourMask(s.bFrontColor0, form),
            ColourMask(s.bFrontColor1, form));
    // The back bed takes groups 2 and 3 in that order, although the source record stores group 3
    // first.
    FillBed(d.bed[1], s.wBackLine, s.bBackCmd, ColourMask(s.bBackColor2, form),
            ColourMask(s.bBackColor3, form));
    d.gauze[0].bLow = CarrierMask(s.bGauze);

    const uint8_t side = static_cast<uint8_t>(s.wRock & 0xFF);
    const uint8_t amountAndFlags = static_cast<uint8_t>(s.wRock >> 8);
    CntParam(d, cnt_at::kDumu) = s.bDumu;
    CntParam(d, cnt_at::kSpeed) = s.bSpeed;
    CntParam(d, cnt_at::kLabu) = s.bLabu;
    CntParam(d, cnt_at::kFulabu) = s.bFulabu;
    CntParam(d, cnt_at::kKaihe) = s.bKaihe;
    CntParam(d, cnt_at::kSpread) = s.bSpread;
    CntParam(d, cnt_at::kRacking) = ConRackingFlags(side, amountAndFlags, options.racking);
    CntParam(d, cnt_at::kRackingAmount) = ConRackingAmount(amountAndFlags);
    CntParam(d, cnt_at::kStopPos) = s.bStopPos;
    CntParam(d, cnt_at::kRetLen) = s.bRetLen;
    CntParam(d, cnt_at::kEnd) = s.bEnd;
    CntParam(d, cnt_at::kDumuAdjust) = s.bDumuAdjust;
    CntParam(d, cnt_at::kSink) = s.bSink;
    // Each call fills two bytes, so the triple takes 122-127 and ends exactly at the record's end.
    zt::PutU16LE(&CntParam(d, cnt_at::kLoopFirst), s.wLoopFirst);
    zt::PutU16LE(&CntParam(d, cnt_at::kLoopLast), s.wLoopLast);
    zt::PutU16LE(&CntParam(d, cnt_at::kLoopCount), s.wLoopCount);
    if (options.panelBytes) {
        CntParam(d, cnt_at::kClampClose) = s.bClamp;
        CntParam(d, cnt_at::kClampOpen) = s.bRelease;
        CntParam(d, cnt_at::kScissors) = s.bScissors;
        CntParam(d, cnt_at::kQidi) = s.bQidi;
        CntParam(d, cnt_at::kQdLali) = s.bQdLali;
        CntParam(d, cnt_at::kConMark) = s.bConMark;
    }
    if (options.carrierGroup) CntParam(d, cnt_at::kGauzeGroup) = s.bGauzeGroup;
    return d;
}
