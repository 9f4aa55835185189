/*
 * Builds zero-filled needle lines, marks single needles in them, and writes the control-record
 * bytes that run such a line by its number with one carrier.
 */
#include "ulmo/engine/aux_program.h"

#include <algorithm>

#include "platform/win/byte_order.h"
#include "ulmo/engine/aux_con.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/model/ccpl.h"

namespace {

constexpr uint8_t kAuxCommand = 8;
constexpr uint8_t kCode15Select = 0x80;  // high byte of a half's code mask: code 15
constexpr int kHalfBytes = 20;           // the two bed blocks of one cam system
constexpr int kMoveParams[] = {cnt_at::kSpeed, cnt_at::kLabu, cnt_at::kFulabu, cnt_at::kKaihe};

}  // namespace

tagLINEDATA ulmo::AuxLine(int width, bool carriers) {
    tagLINEDATA line;
    // A negative width gives an empty row, on which MarkAuxNeedle then skips every needle.
    line.pRow1.assign(static_cast<size_t>(std::max(width, 0)), 0);
    if (carriers) line.pGauzeMask.assign(line.pRow1.size(), 0);
    return line;
}

void ulmo::MarkAuxNeedle(tagLINEDATA& line, int needle, uint8_t carrier) {
    if (needle < 1 || needle > static_cast<int>(line.pRow1.size())) return;
    line.pRow1[static_cast<size_t>(needle - 1)] = ulmo::kNoSelectionByte;
    // Masks are OR-ed, so several carriers can share a needle; the code byte is simply rewritten.
    if (carrier != 0 && !line.pGauzeMask.empty()) {
        line.pGauzeMask[static_cast<size_t>(needle - 1)] |= CCPL::GetMaskFromGauze(carrier);
    }
}

void ulmo::NameAuxLine(CntLineBytes& rec, int sys, uint16_t line, uint8_t carrier) {
    // System 2 starts at byte 20, so its line number goes to bytes 20-21 and 30-31.
    uint8_t* half = rec.data() + (sys - 1) * kHalfBytes;
    zt::PutU16LE(half, line);
    half[2] = kAuxCommand;
    half[4] = kCode15Select;
    half[6] = kAuxCommand;
    zt::PutU16LE(half + 10, line);
    // Carrier bits from earlier calls stay set; carrier 10 in system 2 adds 0x40 to byte 83.
    rec[static_cast<size_t>(RecordCarrierByte(sys, carrier))] |= RecordCarrierBit(carrier);
}

void ulmo::SetAuxMoveParams(CntLineBytes& rec, uint8_t value) {
    for (const int at : kMoveParams) rec[static_cast<size_t>(at)] = value;
}
