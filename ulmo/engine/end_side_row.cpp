/*
 * Works out which row and carrier an end-of-program message points at, and sends it.
 * NoteCarrierTurns has to run as the rows are walked, because WarnCarriers reads the turn rows it
 * leaves in m_nGauzeTurnRow.
 */
#include "ulmo/engine/end_side_row.h"

#include <bit>

#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

int32_t EndSideRowValue(const CCompile& e, uint8_t* const* planes, const uint8_t* opt, int width, int optWidth,
                        int row) {
    if (row < 0) return 0;
    // The mask keeps the row out of the macro bits: source row 300 with macro 5 gives 0x5012C.
    const auto source = static_cast<int32_t>(CCompile::SrcRow(opt, optWidth, row) & 0xFFFF);
    const uint8_t macro = e.OptByte(opt, optWidth, row, ZT_OPT::kMacro);
    const uint8_t* cells = planes[0] + static_cast<size_t>(row) * ulmo::RowStride(width);
    const bool macroRow = macro >= 1 && macro <= 64 && CCompile::HasUnion(cells, e.m_nWidth) != 0;
    return source | (macroRow ? static_cast<int32_t>(macro) << 16 : 0);
}

void NoteCarrierTurns(CCompile& e, const uint8_t* before, int row) {
    uint8_t after[16];
    e.m_Gauze.GetGauzeDrt(after);
    for (int n = 0; n < 16; ++n) {
        if (after[n] != before[n]) e.m_nGauzeTurnRow[n] = static_cast<int16_t>(row);
    }
}

void WarnCarriers(CCompile& e, int32_t code, uint16_t mask, uint8_t* const* planes, const uint8_t* opt, int width,
                  int optWidth) {
    // Mask 0b1010 gives 3, so carrier 2 goes out through SendStatus and carrier 4 through Warn. An
    // empty mask gives -1 and the loop does not run.
    const int last = std::bit_width(mask) - 1;  // the carrier whose message pauses the run
    for (int n = 0; n <= last; ++n) {
        if ((mask & (1u << n)) == 0) continue;
        const int32_t value = EndSideRowValue(e, planes, opt, width, optWidth, e.m_nGauzeTurnRow[n]) |
                              static_cast<int32_t>(static_cast<uint32_t>(n + 1) << 24);
        if (n == last) {
            e.Warn(code, value);
        } else {
            CCPL::SendStatus(code, value);
        }
    }
}
