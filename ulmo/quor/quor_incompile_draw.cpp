/*
 * Decodes one cam system of a control record into needle codes and row options. DrawConData reads
 * the front and back bed blocks and leaves at once if both are idle. If the beds name the same
 * needle-data row, a table of codes per needle value is built once and looked up for the needles;
 * otherwise the two values at a needle are combined one needle at a time. Codes of 0 are skipped
 * in both ways, so the row must be cleared beforehand. The options follow, and the caller's row
 * counter moves last.
 */
#include <algorithm>
#include <cstdlib>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace {

constexpr uint8_t kCarrierBringIn = 129;
constexpr uint8_t kCarrierTakeOut = 130;

// The 16 carrier bits of a system: bit 15 is carrier 1, bit 0 carrier 16.
uint16_t SystemCarrierBits(const uint8_t* record, int system, const uint8_t* header) {
    static constexpr int kOffset[3] = {80, 83, 86};
    // Read low byte first: for system 1, byte 81 holds carriers 1 to 8 and byte 80 carriers 9 to
    // 16. The low half is dropped unless the header or the record names the sixteen-carrier form.
    uint16_t bits = zt::GetU16LE(record + kOffset[system - 1]);
    const bool lowCounts = (header != nullptr && header[4] == cnt_at::kSixteenCarriers) ||
                           record[cnt_at::kCarrierForm] == cnt_at::kSixteenCarriers;
    return lowCounts ? bits : static_cast<uint16_t>(bits & 0xFF00);
}

// Carrier number of the k-th set carrier (k from 0) of such bits; 0 when fewer.
uint8_t NthCarrier(uint16_t bits, int k) {
    for (int carrier = 1; carrier <= 16; ++carrier) {
        // The bit is tested first, so k counts down on set carriers only: 0x2400 holds carriers 3
        // and 6, and k = 1 gives 6.
        if ((bits & (1u << (16 - carrier))) != 0 && k-- == 0) return static_cast<uint8_t>(carrier);
    }
    return 0;
}

bool IsTransfer(uint8_t action) { return action == 1 || action == 6; }
// Values 13 and 24 also appear in the tuck sets below without a clash: this test is put to a bed's
// action byte, the tuck tests, through TuckCode, to its tuck byte.
bool IsKnit(uint8_t action) { return action == 7 || action == 8 || action == 13 || action == 24; }
bool IsTuck(uint8_t action) { return action == 10 || action == 13; }
bool IsSecondTuck(uint8_t action) { return action == 11 || action == 22 || action == 24; }

// Code of a tuck action: `tuck` for tuck 10/13, `second` for 11/22/24, else 0.
uint8_t TuckCode(uint8_t action, uint8_t tuck, uint8_t second) {
    if (IsTuck(action)) return tuck;
    if (IsSecondTuck(action)) return second;
    return 0;
}

// Transfer code of a racking t (negative to the left) from the four bases of a bed.
uint8_t TransferCode(int t, int near, int far, int nearLeft, int farLeft, uint8_t zero) {
    // With the front bed's bases, t = 3 gives 33, -3 gives 23, 8 gives 198 and -8 gives 188;
    // subtracting a negative t adds its size.
    if (t >= 1 && t <= 7) return static_cast<uint8_t>(near + t);
    if (t >= 8) return static_cast<uint8_t>(far + t);
    if (t <= -1 && t >= -7) return static_cast<uint8_t>(nearLeft - t);
    if (t <= -8) return static_cast<uint8_t>(farLeft - t);
    return zero;
}

bool HasBit(uint16_t mask, int value) { return (mask & (1u << value)) != 0; }

struct Bed {
    uint16_t row;       // 1-based needle-data row, 0 none
    uint8_t action;     // knitting action
    uint16_t mask;      // knitting mask
    uint8_t tuck;       // tuck action
    uint16_t tuckMask;  // tuck mask
};

Bed ReadBed(const uint8_t* b) {
    return {zt::GetU16LE(b), b[2], zt::GetU16LE(b + 3), b[6], zt::GetU16LE(b + 7)};
}

// The needle-data row, or null when the file names none or one it does not hold.
const uint8_t* NeedleRow(const uint8_t* data, int width, int rows, uint16_t row) {
    if (data == nullptr || row == 0 || row > rows) return nullptr;
    return data + static_cast<size_t>(row - 1) * static_cast<size_t>(width);
}

// Codes of the values 1-15 when both beds read the same needle-data row; later
// assignments win.
void SameRowCodes(uint8_t (&code)[16], Bed front, Bed back, int t, uint8_t frontKnit,
                  uint8_t backKnit, bool carriers, uint8_t* opt) {
    // front and back are copies, so a mask bit cleared here marks a value as dealt with for the
    // later loops and leaves the caller's beds as they were.
    for (int v = 1; v <= 14; ++v) {
        if (!HasBit(front.mask, v)) continue;
        const uint16_t bit = static_cast<uint16_t>(1u << v);
        if (IsTransfer(front.action)) {
            code[v] = TransferCode(t, 30, 190, 20, 180, 100);
            opt[ZT_OPT::kCancelKnit] = 1;
            // Left set, this bit would let the last loop write the back tuck code over the
            // transfer code.
            back.tuckMask &= ~bit;
        } else if (IsKnit(front.action)) {
            const bool backKnits = back.action == 8 || back.action == 13 ||
                                   back.action == 16 || back.action == 24;
            // Front action 8 and back tuck 10 on value 3 give code[3] = 6; as the tuck bit is then
            // cleared, the last loop does not turn it into 5.
            const uint8_t tuck = TuckCode(back.tuck, 6, 246);
            if (backKnits && HasBit(back.mask, v)) {
                code[v] = carriers ? 10 : 184;
                // Cleared so that the back bed's loop does not replace the two-bed code by its
                // single knit code.
                back.mask &= ~bit;
            } else if (tuck != 0 && HasBit(back.tuckMask, v)) {
                code[v] = tuck;
                back.tuckMask &= ~bit;
            } else {
                code[v] = frontKnit;
            }
        } else if (front.action == 16) {
            // A handled back tuck leaves the mask, or the back tuck below overwrites it.
            code[v] = HasBit(back.tuckMask, v) ? 111 : 8;
            back.tuckMask &= ~bit;
        }
    }
    for (int v = 1; v <= 14; ++v) {
        if (!HasBit(back.mask, v)) continue;
        const uint16_t bit = static_cast<uint16_t>(1u << v);
        if (IsTransfer(back.action)) {
            code[v] = TransferCode(t, 40, 200, 50, 210, 110);
            opt[ZT_OPT::kCancelKnit] = 1;
            front.tuckMask &= ~bit;
        } else if (IsKnit(back.action)) {
            const uint8_t tuck = TuckCode(front.tuck, 7, 247);
            if (tuck != 0 && HasBit(front.tuckMask, v)) {
                code[v] = tuck;
                // Handled here, so the front tuck below does not overwrite it.
                front.tuckMask &= ~bit;
            } else {
                code[v] = backKnit;
            }
        } else if (back.action == 16) {
            code[v] = HasBit(front.tuckMask, v) ? 112 : 9;
            front.tuckMask &= ~bit;
        }
    }
    const uint8_t frontTuck = TuckCode(front.tuck, 4, 244);
    const uint8_t backTuck = TuckCode(back.tuck, 5, 245);
    for (int v = 1; v <= 14; ++v) {
        if (frontTuck != 0 && HasBit(front.tuckMask, v)) code[v] = frontTuck;
        if (backTuck != 0 && HasBit(back.tuckMask, v)) code[v] = backTuck;
        // Has to come last: the two lines above have just written 4 and then 5 for this value, and
        // the pair has a code of its own.
        if (front.tuck == 10 && back.tuck == 10 && HasBit(front.tuckMask, v) &&
            HasBit(back.tuckMask, v))
            code[v] = 14;
    }
    // Without carriers the code of value 15 stays 0, and such needles are left alone.
    if (carriers) code[15] = 16;
}

// What one bed does at a needle of value v.
struct Stitch {
    bool knit = false;
    bool tuck = false;
};

Stitch BedStitch(const Bed& bed, int v) {
    Stitch s;
    // Needle values can go up to 255; the range keeps the shift in HasBit within its 16 bits and
    // keeps 0 and 15 from being taken for stitches.
    if (v >= 1 && v <= 14) {
        s.knit = bed.action != 0 && HasBit(bed.mask, v);
        s.tuck = bed.tuck != 0 && HasBit(bed.tuckMask, v);
    }
    return s;
}

// Code of a needle when the beds read different needle-data rows (-1: no value).
uint8_t DifferentRowCode(const Bed& front, int w, const Bed& back, int b, uint8_t frontKnit,
                         uint8_t backKnit) {
    const Stitch f = BedStitch(front, w);
    const Stitch k = BedStitch(back, b);
    const bool frontWorks = f.knit || f.tuck;
    const bool backWorks = k.knit || k.tuck;
    if (frontWorks && backWorks) {
        // The last match wins, so a bed that both knits and tucks counts as tucking: front knit
        // against back knit and tuck gives 10, then 6.
        uint8_t code = 0;
        if (f.knit && k.knit) code = 10;
        if (f.knit && k.tuck) code = 6;
        if (f.tuck && k.knit) code = 7;
        if (f.tuck && k.tuck) code = 14;
        return code;
    }
    if (frontWorks) return f.knit ? frontKnit : 4;
    if (backWorks) return k.knit ? backKnit : 5;
    // Reached only when neither bed works at this needle. The front value is asked first, so 15 in
    // both rows gives 16.
    if (w == 15) return 16;
    if (b == 15) return 186;
    return 0;
}

void WriteOptions(uint8_t* opt, const uint8_t* record, int system, uint16_t carriers,
                  bool transfer, int t, const std::vector<DST_SECT>& dumu) {
    static constexpr int kDumu[3] = {92, 102, 103};
    const uint8_t density = dumu.empty() ? record[kDumu[system - 1]] : dumu.front().bDumu;
    opt[ZT_OPT::kKnitDumu] = density;
    opt[ZT_OPT::kTranDumu] = density;
    const uint8_t rock = record[100];
    // TransferCode works the racking of a transfer into the stitch code, so these fields are
    // filled for other rows only. Byte 0xD1, for example, gives position 1, over 2 and direction
    // 1.
    if (!transfer) {
        switch (rock & 0x0F) {
            case 1: opt[ZT_OPT::kRockPos] = 1; break;
            case 2: opt[ZT_OPT::kRockPos] = 3; break;
            case 4: opt[ZT_OPT::kRockPos] = 4; break;
            case 8: opt[ZT_OPT::kRockPos] = 5; break;
            default: break;
        }
        const int over = rock >> 4;
        if (over == 9 || over == 13) opt[ZT_OPT::kRockOver] = 2;
        if (over == 10 || over == 14) opt[ZT_OPT::kRockOver] = 1;
        // The same limit gives t its sign in DrawConData, so this flag and the size below together
        // hold the signed racking.
        if (rock > 191) opt[ZT_OPT::kRockDrt] = 1;
        // The direction is in byte 28: byte 29 holds the number of needles.
        opt[ZT_OPT::kRockNum] = static_cast<uint8_t>(std::abs(t));
    }
    // This range is a high nibble of 4; the low nibble of the same byte is the racking.
    if (record[101] >= 64 && record[101] <= 79) opt[ZT_OPT::kRockSpeed] = 2;
    opt[ZT_OPT::kKnitSpeed] = opt[ZT_OPT::kTranSpeed] = record[93];
    opt[ZT_OPT::kKnitLabu] = opt[ZT_OPT::kTranLabu] = record[94];
    opt[ZT_OPT::kKnitHighRoll] = opt[ZT_OPT::kTranHighRoll] = record[95];
    opt[ZT_OPT::kKnitKaihe] = opt[ZT_OPT::kTranKaihe] = record[96];
    opt[ZT_OPT::kReturnDist] = 1;
    opt[ZT_OPT::kGauze1] = NthCarrier(carriers, 0);
    opt[ZT_OPT::kWideGauze1] = NthCarrier(carriers, 1);
    opt[ZT_OPT::kParkLow] = record[107];
    opt[ZT_OPT::kKnitSinker] = opt[ZT_OPT::kTranSinker] = record[120];
    opt[ZT_OPT::kExpand] = record[97];
    opt[ZT_OPT::kKnitPull] = opt[ZT_OPT::kTranPull] = record[112];
    opt[ZT_OPT::kDumuLock] = record[119];
    if (system == 1) opt[37] = record[115];
    const uint8_t inOut = record[system == 1 ? 82 : 85];
    if (inOut == kCarrierBringIn) opt[ZT_OPT::kGauzeIn] = 1;
    if (inOut == kCarrierTakeOut) opt[ZT_OPT::kGauzeOut] = 2;
}

}  // namespace

int CQUOR::DrawConData(uint8_t* row0, uint8_t* opt, const uint8_t* record,
                       const uint8_t* needleData, int needleWidth, int needleRows, int width,
                       int system, int& rowCounter, const uint8_t* header,
                       const std::vector<DST_SECT>& dumu) {
    if (row0 == nullptr || opt == nullptr || record == nullptr || system < 1 || system > 3)
        return 0;
    // A system has 20 bytes, front bed first: system 3 has its front bed at 40 and its back bed at
    // 50.
    const uint8_t* block = record + (system == 1 ? 0 : system == 3 ? 40 : 20);
    const Bed front = ReadBed(block);
    const Bed back = ReadBed(block + 10);
    // Nothing may be written before this return, because Incompile offers the same row to the next
    // system.
    if (front.action == 0 && front.tuck == 0 && back.action == 0 && back.tuck == 0) return 0;

    const uint16_t carriers = SystemCarrierBits(record, system, header);
    // Without a carrier the knit codes are 15 and 17, which ApplyCarrierList does not recolour.
    const uint8_t frontKnit = carriers != 0 ? 8 : 15;
    const uint8_t backKnit = carriers != 0 ? 9 : 17;
    int t = record[101] & 0x0F;
    if (record[100] >= 192) t = -t;

    const int needles = std::max(0, std::min(width, needleWidth));
    const uint8_t* frontRow = NeedleRow(needleData, needleWidth, needleRows, front.row);
    const uint8_t* backRow = NeedleRow(needleData, needleWidth, needleRows, back.row);
    // Two row numbers of 0 also count as equal: no needle is drawn then, yet the options are
    // written and the row is counted.
    if (front.row == back.row) {
        uint8_t code[16] = {};
        SameRowCodes(code, front, back, t, frontKnit, backKnit, carriers != 0, opt);
        for (int n = 0; frontRow != nullptr && n < needles; ++n) {
            const uint8_t v = frontRow[n];
            if (v < 16 && code[v] != 0) row0[n] = code[v];
        }
    } else {
        for (int n = 0; n < needles; ++n) {
            // A missing row reads as 0, which BedStitch takes for no stitch, so the other bed can
            // still draw.
            const int w = frontRow != nullptr ? frontRow[n] : 0;
            const int b = backRow != nullptr ? backRow[n] : 0;
            const uint8_t code = DifferentRowCode(front, w, back, b, frontKnit, backKnit);
            if (code != 0) row0[n] = code;
        }
    }
    WriteOptions(opt, record, system, carriers,
                 IsTransfer(front.action) || IsTransfer(back.action), t, dumu);
    ++rowCounter;
    return 1;
}
