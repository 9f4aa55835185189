/*
 * Places carrier moves in the current system: each carrier gets a record entry and a move byte on
 * one needle, then its tracked direction and position change in both walks alike.
 */
#include "ulmo/backend2/yinta3_moves.h"

#include "ulmo/model/ccpl.h"

namespace {

constexpr uint8_t kMoveByte = 15;
constexpr int kRecordEntries = 16;

}  // namespace

void MarkYinta3Needle(CCompile2& e, CRowPass& pass, int n, uint8_t carrier) {
    if (pass.Con() || n < 0 || n >= e.m_nWidth) return;
    e.HeadLine().pGauzeMask[static_cast<size_t>(n)] |= CCPL::GetMaskFromGauze(carrier);
}

void PutYinta3Byte(CCompile2& e, CRowPass& pass, int n, uint8_t byte, uint8_t carrier) {
    if (pass.Con() || n < 0 || n >= e.m_nWidth) return;
    pass.Work()[n] = byte;
    MarkYinta3Needle(e, pass, n, carrier);
}

// Entries take two bytes: k = 2 fills bytes 4 and 5. A full record leaves k unchanged.
void AppendYinta3Carrier(CRowPass& pass, uint8_t carrier, int& k) {
    if (k >= kRecordEntries) return;
    pass.Block()[2 * k] = carrier;
    pass.Block()[2 * k + 1] = 0;
    ++k;
}

void MoveYinta3Carriers(CCompile2& e, CRowPass& pass, const std::vector<tagSUOGU>& areas,
                        Yinta3Group group, int& k) {
    // The step must not be 0, or the loop never ends; first 1 and by 2 take areas 1, 3, 5.
    for (size_t i = static_cast<size_t>(group.first); i < areas.size();
         i += static_cast<size_t>(group.by)) {
        const uint8_t c = areas[i].bValue;
        const int f = areas[i].nStart;
        AppendYinta3Carrier(pass, c, k);
        if (pass.Con()) pass.AddAction(kMoveByte, kMoveByte);
        // Index f is needle f + 1, the position set below.
        PutYinta3Byte(e, pass, f, kMoveByte, c);
        e.m_Gauze.ShiftGauzeDrt(c);
        e.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(f + 1));
    }
}
